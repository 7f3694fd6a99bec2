#pragma once
// What the game-world fixtures share: a save manager holding a new game in a temporary folder,
// the content database, a world on a content folder, the long-lived GameManager object built
// from the game's own template (its start-up owner switched off, so it loads no save of its
// own), and a finger that taps as the app's input does. Each fixture picks the steps it needs
// in its SetUp and adds its own helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/EventSystem.h"
#include "platform/input/HitTester.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "support/RegisterAll.h"

namespace gptest {

// The game's GameManager template as shipped, with the start-up owner switched off.
inline nlohmann::json GameManagerTemplate() {
    std::ifstream in(std::string(GP_SOURCE_CONTENT_DIR) + "/resources/GameManager.json");
    nlohmann::json j = nlohmann::json::parse(in);
    for (auto& c : j["components"])
        if (c["type"] == "GameManager") c["enabled"] = false;
    return j;
}

// The same template keeping, beside the GameManager, only the services named.
inline nlohmann::json GameManagerTemplate(const std::vector<std::string>& services) {
    nlohmann::json j = GameManagerTemplate();
    nlohmann::json kept = nlohmann::json::array();
    for (auto& c : j["components"]) {
        const std::string type = c["type"];
        if (type == "GameManager" || std::find(services.begin(), services.end(), type) != services.end())
            kept.push_back(c);
    }
    j["components"] = kept;
    return j;
}

// The game's content seen through a temporary folder whose "scenes" holds only the stand-in
// scenes given (name, JSON text), so a test controls what a scene load builds.
class ContentWithScenes {
  public:
    explicit ContentWithScenes(const std::vector<std::pair<std::string, std::string>>& scenes) {
        namespace fs = std::filesystem;
        const fs::path root(dir_.Path());
        for (const auto& e : fs::directory_iterator(fs::path(GP_SOURCE_CONTENT_DIR)))
            if (e.path().filename() != "scenes") fs::create_symlink(e.path(), root / e.path().filename());
        fs::create_directories(root / "scenes");
        for (const auto& [name, json] : scenes) std::ofstream(root / "scenes" / (name + ".json")) << json;
    }
    const std::string& Path() const { return dir_.Path(); }

  private:
    TestFolder dir_;
};

class GameWorld : public ::testing::Test {
  protected:
    void TearDown() override {
        world.reset();
        save.reset();
        gp::Input::Get().Reset();
        gp::Log::SetQuiet(false);
    }

    // Quiet log, every component registered, and a save manager holding a new game in English.
    void MakeSave() {
        gp::Log::SetQuiet(true);
        RegisterAll();
        game::SaveManager::Services s;
        s.prefs = &prefs;
        s.clipboard = &clipboard;
        s.systemLanguage = "en";
        s.scheduleRealTime = [](float, std::function<void()>) {};
        s.folder = saveDir.Path();
        save = std::make_unique<game::SaveManager>(std::move(s));
        save->data = game::SaveManager::NewGameData();
        save->lang = "EN";
    }

    // The content database and a world reading `contentDir`, its tweens the current ones.
    void MakeWorld(const std::string& contentDir = GP_SOURCE_CONTENT_DIR) {
        ASSERT_TRUE(db.Load(std::string(GP_SOURCE_CONTENT_DIR) + "/db"));
        world = std::make_unique<gp::World>(contentDir);
        world->tweens().MakeCurrent();
    }

    // Taps become pointer events through an event system on the long-lived root.
    void AddEventSystem() {
        world->CreateObject("EventSystem", world->persistentRoot())->AddComponent<gp::EventSystem>();
    }

    // Builds the long-lived GameManager object from `node` and takes its services.
    void BuildGameManager(const nlohmann::json& node) {
        gmObject = world->Build(node, world->persistentRoot(), "GameManager.json");
        ASSERT_NE(gmObject, nullptr);
        gm = gmObject->GetComponent<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        gm->database = &db;
        ui = gm->uiManager;
    }

    // One frame as the app runs it: the queued pointer events become the frame's input.
    void Frame(float dt = 0.02f) {
        gp::Input::Get().BeginFrame();
        world->Tick(dt);
    }

    // Puts a finger down and up at a screen point if `obj` is the top-most thing there.
    // Returns what went wrong, or "" when tapped.
    std::string FingerTap(gp::SceneObject* obj, gp::Vec2 screen) {
        gp::HitResult hit = gp::HitTester::Test(*world, screen);
        if (!hit || hit.object != obj)
            return "covered by " + (hit ? hit.object->Path() : std::string("nothing"));
        auto& input = gp::Input::Get();
        input.QueuePointer(gp::PointerAction::Down, screen);
        Frame();
        input.QueuePointer(gp::PointerAction::Up, screen);
        Frame();
        input.BeginFrame();  // the next frames see no pointer
        return "";
    }

    // Runs the world for `seconds` of game time in frames of 20 ms.
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Taps the centre of a world object's collider as a finger would; "" when it was the one hit.
    std::string TapCollider(gp::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return "not shown";
        auto* box = obj->GetComponent<gp::BoxCollider2D>();
        if (!box) return "no collider";
        gp::UiLayout::Run(*world);
        gp::Vec2 p = gp::Camera::MainView(*world).WorldToScreen(obj->TransformPoint(box->offset));
        return FingerTap(obj, p);
    }

    // The text now in the player's speech bubble ("" when none was shown).
    std::string Bubble() {
        game::CharDialog* d = gm->characterManager->ui ? gm->characterManager->ui->dialog.get() : nullptr;
        return d ? d->message() : std::string();
    }

    // Taps an interface element at its centre as a finger would: it must be shown and the
    // top-most thing under the finger.
    std::string TapElement(gp::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return "not shown";
        gp::UiLayout::Run(*world);
        auto* rt = obj->GetComponent<gp::RectTransform>();
        if (!rt) return "no rectangle";
        return FingerTap(obj, gp::Camera::MainView(*world).WorldToScreen(rt->WorldCenter()));
    }

    // Sound effects of this name requested so far.
    static int SfxCount(const std::string& name) {
        int n = 0;
        for (const auto& r : gp::AudioManager::Get().History())
            if (r.kind == gp::AudioRequest::Kind::Sfx && r.name == name) ++n;
        return n;
    }

    game::SaveData& data() { return *save->data; }

    gptest::TestFolder saveDir;
    gp::Preferences prefs;
    gp::MemoryClipboard clipboard;
    std::unique_ptr<game::SaveManager> save;
    game::Database db;
    std::unique_ptr<gp::World> world;
    gp::SceneObject* gmObject = nullptr;
    game::GameManager* gm = nullptr;
    game::UIManager* ui = nullptr;
};

}  // namespace gptest
