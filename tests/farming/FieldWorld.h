#pragma once
// A world for the outdoor work tests (plots, junk): the game's content seen through a folder
// that adds empty "Farm" and "Home" scenes, a save manager holding a new game, the database,
// the long-lived GameManager object as shipped (start-up owner switched off), the player's
// actor, and taps on world objects that go through the event system as a finger's would.
#include <gtest/gtest.h>

#include "support/RegisterAll.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/GameComponents.h"
#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/EventSystem.h"
#include "platform/input/HitTester.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace fieldtest {

using gptest::RegisterAll;

// The game's content folder with empty place scenes beside the real ones.
class ContentWithPlaces {
  public:
    ContentWithPlaces() {
        namespace fs = std::filesystem;
        fs::path src(GP_SOURCE_CONTENT_DIR);
        for (const auto& e : fs::directory_iterator(src))
            if (e.path().filename() != "scenes")
                fs::create_symlink(e.path(), fs::path(dir_.Path()) / e.path().filename());
        fs::create_directories(fs::path(dir_.Path()) / "scenes");
        for (const char* scene : {"Farm", "Home"})
            std::ofstream(fs::path(dir_.Path()) / "scenes" / (std::string(scene) + ".json"))
                << R"({"objects": [{"name": "Stand", "position": [-4, -1]}]})";
    }
    const std::string& Path() const { return dir_.Path(); }

  private:
    gptest::TestFolder dir_;
};

class FieldWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        RegisterAll();
        gp::GameRandom().Seed(7);
        gp::Screen::SetSize(1920, 1080);
        game::SaveManager::Services s;
        s.prefs = &prefs;
        s.clipboard = &clipboard;
        s.systemLanguage = "en";
        s.scheduleRealTime = [](float, std::function<void()>) {};
        s.folder = saveDir.Path();
        save = std::make_unique<game::SaveManager>(std::move(s));
        save->data = game::SaveManager::NewGameData();
        save->lang = "EN";
        ASSERT_TRUE(db.Load(std::string(GP_SOURCE_CONTENT_DIR) + "/db"));
        world = std::make_unique<gp::World>(content.Path());
        world->tweens().MakeCurrent();
        ASSERT_TRUE(world->LoadSceneNow(SceneName()));
        world->CreateObject("EventSystem", world->persistentRoot())->AddComponent<gp::EventSystem>();
        std::ifstream in(std::string(GP_SOURCE_CONTENT_DIR) + "/resources/GameManager.json");
        nlohmann::json node = nlohmann::json::parse(in);
        for (auto& c : node["components"])
            if (c["type"] == "GameManager") c["enabled"] = false;
        gmObject = world->Build(node, world->persistentRoot(), "GameManager.json");
        ASSERT_NE(gmObject, nullptr);
        gm = gmObject->GetComponent<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        gm->database = &db;
        ui = gm->uiManager;
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->bag, nullptr);
        ASSERT_NE(ui->tool, nullptr);
        ui->bag->InitBag();
        if (ui->storage) ui->storage->InitStorage();
        ui->tool->InitTool();
        gm->characterManager->SetMainCharacter();
        if (ui->energy) ui->energy->InitEnergy();
        ui->HideAll();
        Run(0.1f);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
    }

    void TearDown() override {
        world.reset();
        save.reset();
        gp::Input::Get().Reset();
        gp::Log::SetQuiet(false);
    }

    virtual const char* SceneName() const { return "Home"; }

    // Builds a template in the scene at a position and lets it start.
    gp::SceneObject* Place(const std::string& templatePath, const std::string& name, gp::Vec2 at) {
        gp::SceneObject* obj = world->Instantiate(templatePath, world->sceneRoot());
        if (!obj) return nullptr;
        obj->SetName(name);
        obj->localPosition = at;
        Run(0.04f);
        return obj;
    }

    // One frame: the queued pointer events become the frame's input.
    void Frame(float dt = 0.02f) {
        gp::Input::Get().BeginFrame();
        world->Tick(dt);
    }
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Taps the centre of an object's collider as a finger would; "" when it was the one hit.
    std::string Tap(gp::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return "not shown";
        auto* box = obj->GetComponent<gp::BoxCollider2D>();
        if (!box) return "no collider";
        gp::UiLayout::Run(*world);
        gp::Vec2 p = gp::Camera::MainView(*world).WorldToScreen(obj->TransformPoint(box->offset));
        gp::HitResult hit = gp::HitTester::Test(*world, p);
        if (!hit || hit.object != obj)
            return "covered by " + (hit ? hit.object->Path() : std::string("nothing"));
        gp::Input::Get().QueuePointer(gp::PointerAction::Down, p);
        Frame();
        gp::Input::Get().QueuePointer(gp::PointerAction::Up, p);
        Frame();
        return "";
    }

    // The text now in the player's speech bubble ("" when none was shown).
    std::string Bubble() {
        game::CharDialog* d = gm->characterManager->ui ? gm->characterManager->ui->dialog.get() : nullptr;
        return d ? d->message() : std::string();
    }
    // The English text of a message key.
    std::string Msg(const std::string& key) { return db.Message(key).EN; }

    // Owns a tool at a level and holds it.
    void Hold(const std::string& tool, int level = 1) {
        game::SaveData& d = data();
        if (std::find(d.unlocked_tool.begin(), d.unlocked_tool.end(), tool) == d.unlocked_tool.end())
            ui->tool->UnlockTool(tool);
        d.tool_data[tool].level = level;
        ui->tool->SelectTool(tool, false);
    }

    game::SaveData& data() { return *save->data; }
    game::BagManager& bag() { return *ui->bag; }
    game::Character& player() { return *gm->characterManager->current; }

    gp::Preferences prefs;
    gp::MemoryClipboard clipboard;
    gptest::TestFolder saveDir;
    ContentWithPlaces content;
    std::unique_ptr<game::SaveManager> save;
    game::Database db;
    std::unique_ptr<gp::World> world;
    gp::SceneObject* gmObject = nullptr;
    game::GameManager* gm = nullptr;
    game::UIManager* ui = nullptr;
};

}  // namespace fieldtest
