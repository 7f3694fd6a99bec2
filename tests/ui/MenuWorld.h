#pragma once
// A world for the menu and tool-panel tests: the game's own GameManager template (with its
// MainCanvas: energy bar, bag, chest, tool panel and menu), a save manager holding a new game,
// the content database, the player's actor, and an event system so that tests tap buttons and
// tiles the way a finger does. The start-up owner is switched off so that it loads no save of
// its own; the tests run the start-up steps they need.

#include "support/GameWorld.h"


#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/inventory/ToolSlot.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"

namespace menutest {

using gptest::RegisterAll;

class MenuWorld : public gptest::GameWorld {
  protected:
    void SetUp() override {
        MakeSave();
        gp::Screen::SetSize(1920, 1080);
        save->SetIsSFX_ON(true);
        MakeWorld();
        AddEventSystem();
        BuildGameManager(gptest::GameManagerTemplate());
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->menu, nullptr);
        ASSERT_NE(ui->tool, nullptr);
        ASSERT_NE(ui->bag, nullptr);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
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

    std::string Tap(gp::SceneObject* obj) { return TapElement(obj); }
    std::string Tap(gp::Component* c) { return c ? Tap(&c->object()) : "missing"; }
    std::string TapMenu(const char* path) { return Tap(menu().object().Find(path)); }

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
    game::Character* player() { return gm->characterManager ? gm->characterManager->current.get() : nullptr; }
    game::CharDialog* bubble() {
        auto* cm = gm->characterManager;
        return cm && cm->ui ? cm->ui->dialog.get() : nullptr;
    }
};

}  // namespace menutest
