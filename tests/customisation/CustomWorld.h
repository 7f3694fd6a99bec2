#pragma once
// A world for the wardrobe, the decorated room and the catalogue: the game's own content with
// the real house interior, a save manager holding a new game (tests change it before the room
// is built), the long-lived GameManager object as shipped with its panels, the player's actor,
// and finger taps on interface elements.
#include "support/GameWorld.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/customisation/AvatarManager.h"
#include "game/customisation/AvatarScroller.h"
#include "game/customisation/DecoScroller.h"
#include "game/customisation/DecoSlot.h"
#include "game/customisation/DecoUIManager.h"
#include "game/customisation/DecorationManager.h"
#include "game/customisation/DecorationObject.h"
#include "game/customisation/DressSlot.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Text.h"
#include "platform/system/Random.h"

namespace customtest {

class CustomWorld : public gptest::GameWorld {
  protected:
    void SetUp() override {
        MakeSave();
        gp::GameRandom().Seed(3);
        gp::Screen::SetSize(screenWidth, screenHeight);
        MakeWorld();
    }


    // Loads the house interior and brings the services up as the game's start does.
    void Enter() {
        prefs.SetInt("tut", 1);  // the tutorial seen: nothing covers the room
        ASSERT_TRUE(world->LoadSceneNow("InHouse"));
        AddEventSystem();
        BuildGameManager(gptest::GameManagerTemplate());
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->avatar, nullptr);
        ASSERT_NE(ui->deco, nullptr);
        ui->bag->InitBag();
        if (ui->storage) ui->storage->InitStorage();
        ui->tool->InitTool();
        ui->avatar->InitAvatar();
        ui->deco->InitDecoUI();
        gm->characterManager->SetMainCharacter();
        if (ui->energy) ui->energy->InitEnergy();
        Run(0.2f);
        room = game::DecorationManager::Find(*world);
        ASSERT_NE(room, nullptr);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
    }

    // Taps an interface element by its path under the interface root; fails the test if a
    // finger could not reach it.
    void TapUi(const std::string& path) {
        gp::SceneObject* o = ui->object().Find(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_EQ(TapElement(o), "") << path;
        Run(0.1f);
    }

    game::Character& player() { return *gm->characterManager->current; }
    game::PersonSaveData& look() { return data().people.at("main"); }

    // The sprite of a part of an actor ("" when the part is absent).
    static std::string PartSprite(const gp::Handle<gp::SceneObject>& part) {
        if (!part) return "";
        auto* sr = part->GetComponentInChildren<gp::SpriteRenderer>(true);
        return sr ? sr->sprite : "";
    }

    game::AvatarScroller& dressTab(const std::string& category) {
        return *ui->object().Find("Wardrobe/Panel/Grid/" + category)->GetComponent<game::AvatarScroller>();
    }
    game::DecoScroller& decoTab(const std::string& category) {
        return *ui->object().Find("DecoPanel/Panel/Grid/" + category)->GetComponent<game::DecoScroller>();
    }
    static game::DecoSlot* SlotOf(game::DecoScroller& s, const std::string& name) {
        for (auto& h : s.slots)
            if (h && h->DecoName == name) return h.get();
        return nullptr;
    }
    static bool Usable(const gp::Handle<gp::Button>& b) { return b && b->interactable; }
    static std::string NumText(game::DecoSlot* s) { return s && s->numText ? s->numText->text : "?"; }
    // A tab carries a news marker.
    bool TabMarked(const std::string& panelTabs, const std::string& category) {
        gp::SceneObject* tab = ui->object().Find(panelTabs + "/" + category);
        return tab && tab->FindChild("Notification") != nullptr;
    }

    game::DecorationManager* room = nullptr;
    int screenWidth = 1920, screenHeight = 1080;
};

}  // namespace customtest
