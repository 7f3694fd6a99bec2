#pragma once
// A world for the bag, chest and item-flight tests: the game's content seen through a
// temporary folder that adds an empty house interior scene ("InHouse"), every component
// registered, a save manager holding a new game, the content database, the long-lived
// GameManager object built from the game's own template with what the inventory needs (the
// delivery service, the character service, the energy bar, the bag and chest panels), and an
// event system so that tests tap the panels the way a finger does.

#include <optional>

#include "support/GameWorld.h"


#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/Product.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/StorageManager.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"

namespace invtest {

using gptest::RegisterAll;

// The game's GameManager template with the services the inventory uses and the whole
// interface root (menu, energy bar, bag, chest, tools).
inline nlohmann::json InventoryGameManagerNode() {
    nlohmann::json j = gptest::GameManagerTemplate({"CharacterManager", "ParticlesManager", "ProductManager"});
    j["children"] = nlohmann::json::array({{{"template", "ui/CharUI"}}, {{"template", "ui/MainCanvas"}}});
    return j;
}

// The game's content with empty "InHouse" and "Farm" scenes in place of the real ones.
class ContentWithHouse : public gptest::ContentWithScenes {
  public:
    ContentWithHouse() : ContentWithScenes({{"InHouse", R"({"objects": []})"}, {"Farm", R"({"objects": []})"}}) {}
};

class InventoryWorld : public gptest::GameWorld {
  protected:
    void SetUp() override {
        MakeSave();
        gp::Screen::SetSize(1920, 1080);
        MakeWorld(content.Path());
        ASSERT_TRUE(world->LoadSceneNow("Farm"));
        AddEventSystem();
        BuildGameManager(InventoryGameManagerNode());
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->bag, nullptr);
        ASSERT_NE(ui->storage, nullptr);
        ASSERT_NE(gm->productManager, nullptr);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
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

    // Frames of 1/50 s (real and game time alike).
    std::string Tap(gp::SceneObject* obj) { return TapElement(obj); }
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

    // How many of the item a save taken now would hold, in the bag and the chest together.
    int SavedCount(const std::string& name) {
        std::optional<game::SaveData> saved = save->LoadFromString(save->SaveToString());
        if (!saved) {
            ADD_FAILURE() << "the saved game does not load back";
            return -1;
        }
        int n = 0;
        for (const auto* list : {&saved->bag, &saved->storage})
            for (const game::ItemSlotData& s : *list)
                if (s.name == name) n += s.num;
        return n;
    }

    // The icons flying now.
    std::vector<game::Product*> Flights() { return world->FindAll<game::Product>(); }

    game::BagManager& bag() { return *ui->bag; }
    game::StorageManager& chest() { return *ui->storage; }
    game::Character* player() { return gm->characterManager ? gm->characterManager->current.get() : nullptr; }

    ContentWithHouse content;
};

}  // namespace invtest
