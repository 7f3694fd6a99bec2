#pragma once
// A world for the menu and tool-panel tests: the game's own GameManager template (with its
// MainCanvas: energy bar, bag, chest, tool panel and menu), a save manager holding a new game,
// the content database, the player's actor, and an event system so that tests tap buttons and
// tiles the way a finger does. The start-up owner is switched off so that it loads no save of
// its own; the tests run the start-up steps they need.
#include <gtest/gtest.h>

#include "support/RegisterAll.h"

#include <algorithm>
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
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/inventory/ToolSlot.h"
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
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace menutest {

using gptest::RegisterAll;

// The game's GameManager template as shipped, with the start-up owner switched off.
inline nlohmann::json GameManagerNode() {
    std::ifstream in(std::string(GP_SOURCE_CONTENT_DIR) + "/resources/GameManager.json");
    nlohmann::json j = nlohmann::json::parse(in);
    for (auto& c : j["components"])
        if (c["type"] == "GameManager") c["enabled"] = false;
    return j;
}

class MenuWorld : public ::testing::Test {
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
        save->SetIsSFX_ON(true);
        ASSERT_TRUE(db.Load(std::string(GP_SOURCE_CONTENT_DIR) + "/db"));
        world = std::make_unique<gp::World>(GP_SOURCE_CONTENT_DIR);
        world->tweens().MakeCurrent();
        gp::SceneObject* events = world->CreateObject("EventSystem", world->persistentRoot());
        events->AddComponent<gp::EventSystem>();
        gmObject = world->Build(GameManagerNode(), world->persistentRoot(), "GameManager.json");
        ASSERT_NE(gmObject, nullptr);
        gm = gmObject->GetComponent<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        gm->database = &db;
        ui = gm->uiManager;
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->menu, nullptr);
        ASSERT_NE(ui->tool, nullptr);
        ASSERT_NE(ui->bag, nullptr);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
    }

    void TearDown() override {
        world.reset();
        save.reset();
        gp::Input::Get().Reset();
        gp::Log::SetQuiet(false);
    }

    // The start-up steps the menu and the tools need, in the game's order.
    void StartGame() {
        menu().CheckNotificationTool();
        ui->bag->InitBag();
        if (ui->storage) ui->storage->InitStorage();
        tools().InitTool();
        if (gm->characterManager) gm->characterManager->SetMainCharacter();
        if (ui->energy) ui->energy->InitEnergy();
        ui->HideAll();
        Run(0.1f);
        gp::AudioManager::Get().ClearHistory();
    }

    // Frames of 1/50 s.
    void Run(float seconds) {
        const float step = 0.02f;
        int frames = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i) world->Tick(step);
    }

    // Taps an interface element as a finger would: it must be shown and the top-most thing
    // under the finger. Returns what went wrong, or "" when tapped.
    std::string Tap(gp::SceneObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return "not shown";
        gp::UiLayout::Run(*world);
        auto* rt = obj->GetComponent<gp::RectTransform>();
        if (!rt) return "no rectangle";
        gp::Vec2 p = gp::Camera::MainView(*world).WorldToScreen(rt->WorldCenter());
        gp::HitResult hit = gp::HitTester::Test(*world, p);
        if (!hit || hit.object != obj)
            return "covered by " + (hit ? hit.object->Path() : std::string("nothing"));
        auto& input = gp::Input::Get();
        input.QueuePointer(gp::PointerAction::Down, p);
        input.BeginFrame();
        world->Tick(0.02f);
        input.QueuePointer(gp::PointerAction::Up, p);
        input.BeginFrame();
        world->Tick(0.02f);
        input.BeginFrame();  // the next frames see no pointer
        return "";
    }
    std::string Tap(gp::Component* c) { return c ? Tap(&c->object()) : "missing"; }
    std::string TapMenu(const char* path) { return Tap(menu().object().Find(path)); }

    int SfxCount(const std::string& name) const {
        int n = 0;
        for (const auto& r : gp::AudioManager::Get().History())
            if (r.kind == gp::AudioRequest::Kind::Sfx && r.name == name) ++n;
        return n;
    }

    // Puts `num` of an item in bag entry `index` and rebuilds nothing: call before StartGame.
    void PutInBag(size_t index, const std::string& item, int num) {
        auto& bagList = data().bag;
        ASSERT_LT(index, bagList.size());
        bagList[index].name = item;
        bagList[index].num = num;
    }

    bool HasNews(const std::string& name) const {
        const auto& n = save->data->notifications;
        return std::find(n.begin(), n.end(), name) != n.end();
    }

    game::MenuController& menu() { return *ui->menu; }
    game::ToolManager& tools() { return *ui->tool; }
    game::SaveData& data() { return *save->data; }
    game::Character* player() { return gm->characterManager ? gm->characterManager->current.get() : nullptr; }
    game::CharDialog* bubble() {
        auto* cm = gm->characterManager;
        return cm && cm->ui ? cm->ui->dialog.get() : nullptr;
    }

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

}  // namespace menutest
