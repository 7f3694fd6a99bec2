#pragma once
// A world for the bag, chest and item-flight tests: the game's content seen through a
// temporary folder that adds an empty house interior scene ("InHouse"), every component
// registered, a save manager holding a new game, the content database, the long-lived
// GameManager object built from the game's own template with what the inventory needs (the
// delivery service, the character service, the energy bar, the bag and chest panels), and an
// event system so that tests tap the panels the way a finger does.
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
#include "game/inventory/ItemSlot.h"
#include "game/inventory/Product.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/StorageManager.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/EventSystem.h"
#include "platform/input/HitTester.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace invtest {

using gptest::RegisterAll;

// The game's GameManager template with the services the inventory uses and the whole
// interface root (menu, energy bar, bag, chest, tools). The start-up owner is switched off so
// that it does not load a save of its own.
inline nlohmann::json InventoryGameManagerNode() {
    std::ifstream in(std::string(GP_SOURCE_CONTENT_DIR) + "/resources/GameManager.json");
    nlohmann::json j = nlohmann::json::parse(in);
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : j["components"]) {
        std::string type = c["type"];
        if (type == "GameManager") {
            c["enabled"] = false;
            comps.push_back(c);
        } else if (type == "CharacterManager" || type == "ParticlesManager" || type == "ProductManager") {
            comps.push_back(c);
        }
    }
    j["components"] = comps;
    j["children"] = nlohmann::json::array({{{"template", "ui/CharUI"}}, {{"template", "ui/MainCanvas"}}});
    return j;
}

// The game's content folder with an extra, empty "InHouse" scene beside the real ones.
class ContentWithHouse {
  public:
    ContentWithHouse() {
        namespace fs = std::filesystem;
        fs::path src(GP_SOURCE_CONTENT_DIR);
        for (const auto& e : fs::directory_iterator(src))
            if (e.path().filename() != "scenes") fs::create_symlink(e.path(), fs::path(dir_.Path()) / e.path().filename());
        fs::create_directories(fs::path(dir_.Path()) / "scenes");
        for (const char* scene : {"InHouse", "Farm"}) {
            std::ofstream(fs::path(dir_.Path()) / "scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        }
    }
    const std::string& Path() const { return dir_.Path(); }

  private:
    gptest::TestFolder dir_;
};

class InventoryWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        RegisterAll();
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
        ASSERT_TRUE(world->LoadSceneNow("Farm"));
        gp::SceneObject* events = world->CreateObject("EventSystem", world->persistentRoot());
        events->AddComponent<gp::EventSystem>();
        gmObject = world->Build(InventoryGameManagerNode(), world->persistentRoot(), "GameManager.json");
        ASSERT_NE(gmObject, nullptr);
        gm = gmObject->GetComponent<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        gm->database = &db;
        ui = gm->uiManager;
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->bag, nullptr);
        ASSERT_NE(ui->storage, nullptr);
        ASSERT_NE(gm->productManager, nullptr);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
    }

    void TearDown() override {
        world.reset();
        save.reset();
        gp::Input::Get().Reset();
        gp::Log::SetQuiet(false);
    }

    // The start-up's steps for the inventory: bag, chest, the player's actor, the energy bar.
    void StartGame(bool withPlayer = true) {
        bag().InitBag();
        chest().InitStorage();
        if (withPlayer && gm->characterManager) gm->characterManager->SetMainCharacter();
        if (ui->energy) ui->energy->InitEnergy();
        ui->HideAll();
        Run(0.1f);
    }

    // One frame as the app runs it: the queued pointer events become the frame's input.
    void Frame(float dt = 0.02f) {
        gp::Input::Get().BeginFrame();
        world->Tick(dt);
    }
    // Frames of 1/50 s (real and game time alike).
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Taps an interface element as a finger would: it must be on screen, visible and the
    // top-most thing under the finger. Returns what went wrong, or "" when tapped.
    std::string Tap(gp::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return "not shown";
        gp::UiLayout::Run(*world);
        auto* rt = obj->GetComponent<gp::RectTransform>();
        if (!rt) return "no rectangle";
        gp::Vec2 p = gp::Camera::MainView(*world).WorldToScreen(rt->WorldCenter());
        gp::HitResult hit = gp::HitTester::Test(*world, p);
        if (!hit || hit.object != obj) return "covered by " + (hit ? hit.object->Path() : std::string("nothing"));
        gp::Input::Get().QueuePointer(gp::PointerAction::Down, p);
        Frame();
        gp::Input::Get().QueuePointer(gp::PointerAction::Up, p);
        Frame();
        return "";
    }
    std::string Tap(game::ItemSlot* slot) { return Tap(&slot->object()); }
    std::string Tap(gp::Button* b) { return Tap(&b->object()); }

    // Puts the interface in the house interior (the keep button's place).
    void EnterHouse() {
        ASSERT_TRUE(world->LoadSceneNow("InHouse"));
        Run(0.04f);
    }

    // The bag's tile of record entry `index`.
    game::ItemSlot* BagTile(size_t index) { return TileOf(bag(), index); }
    game::ItemSlot* ChestTile(size_t index) { return TileOf(chest(), index); }
    static game::ItemSlot* TileOf(game::AStorage& s, size_t index) {
        for (game::ItemSlot* t : s.tmpSlot)
            if (t->index() == index) return t;
        return nullptr;
    }

    int SfxCount(const std::string& name) const {
        int n = 0;
        for (const auto& r : gp::AudioManager::Get().History())
            if (r.kind == gp::AudioRequest::Kind::Sfx && r.name == name) ++n;
        return n;
    }

    // The icons flying now.
    std::vector<game::Product*> Flights() { return world->FindAll<game::Product>(); }

    game::BagManager& bag() { return *ui->bag; }
    game::StorageManager& chest() { return *ui->storage; }
    game::SaveData& data() { return *save->data; }
    game::Character* player() { return gm->characterManager ? gm->characterManager->current.get() : nullptr; }

    gptest::TestFolder saveDir;
    ContentWithHouse content;
    gp::Preferences prefs;
    gp::MemoryClipboard clipboard;
    std::unique_ptr<game::SaveManager> save;
    game::Database db;
    std::unique_ptr<gp::World> world;
    gp::SceneObject* gmObject = nullptr;
    game::GameManager* gm = nullptr;
    game::UIManager* ui = nullptr;
};

}  // namespace invtest
