#pragma once
// A world on the game's real content for the yards: a save manager holding a new game, the
// database, the long-lived GameManager as shipped (start-up owner switched off), the player's
// actor and taps that go through the event system as a finger's would. A test lays out the
// record it needs and then enters the real place ("Home" or "Livestock").
#include "support/GameWorld.h"

#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/livestock/Chicken.h"
#include "game/livestock/ChickenArea.h"
#include "game/livestock/ChickenHatch.h"
#include "game/livestock/Cow.h"
#include "game/livestock/Foodtray.h"
#include "game/livestock/LivestockArea.h"
#include "game/time/EnergyBar.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Screen.h"
#include "platform/system/Random.h"

namespace livestocktest {

class LivestockWorld : public gptest::GameWorld {
  protected:
    void SetUp() override {
        MakeSave();
        gp::GameRandom().Seed(11);
        gp::Screen::SetSize(1920, 1080);
        MakeWorld();
        ASSERT_TRUE(world->LoadSceneNow("InHouse"));
        AddEventSystem();
        BuildGameManager(gptest::GameManagerTemplate());
        ASSERT_NE(ui, nullptr);
        ui->bag->InitBag();
        if (ui->storage) ui->storage->InitStorage();
        ui->tool->InitTool();
        gm->characterManager->SetMainCharacter();
        if (ui->energy) ui->energy->InitEnergy();
        ui->HideAll();
        gm->autoTool = true;
        Run(0.1f);
        gp::Input::Get().Reset();
    }

    // A hen yard's record: `hens` grown hens of the three varieties, then `chicks` chicks.
    static game::ChickenAreaData Yard(int hens, int chicks = 0) {
        game::ChickenAreaData yard;
        for (int i = 0; i < hens + chicks; ++i) {
            game::ChickenData c(i % 3);
            c.growStatus = i < hens ? 3 : 0;
            c.dayGrowth = i < hens ? 6 : 1;
            c.lifespan = 15;
            yard.chicken.push_back(c);
        }
        return yard;
    }

    // Opens a hen yard: built (its name unlocked, its capacity set) and cleared of junk.
    void OpenHenYard(const std::string& name, game::ChickenAreaData yard) {
        auto& open = data().unlocked_places;
        if (std::find(open.begin(), open.end(), name) == open.end()) open.push_back(name);
        data().junk[name] = {};
        data().chickens[name] = std::move(yard);
        if (name == "hen_area1") gm->maxChicken1 = 6;
        if (name == "hen_area2") gm->maxChicken2 = 10;
    }

    // The livestock place open, its yards cleared, the grazing yard holding these types.
    void OpenLivestock(const std::vector<int>& types, int tray = 0) {
        auto& open = data().unlocked_places;
        for (const char* key : {"Livestock", "foodtray"})
            if (std::find(open.begin(), open.end(), key) == open.end()) open.push_back(key);
        data().junk["hen_area2"] = {};
        data().junk["livestock_area1"] = {};
        game::LivestockData herd;
        for (int t : types) herd.animal.emplace_back(t);
        data().livestock["livestock_area1"] = herd;
        data().foodtray[0] = tray;
    }

    void Enter(const std::string& scene) {
        ASSERT_TRUE(world->LoadSceneNow(scene));
        Run(0.1f);
    }

    template <class T>
    T* Find(const std::string& path) {
        gp::SceneObject* obj = world->Find(path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    game::ChickenArea* HenYard(const std::string& name) { return Find<game::ChickenArea>("/" + name); }
    game::LivestockArea* Grazing() { return Find<game::LivestockArea>("/livestock_area1"); }
    game::Foodtray* Tray() { return Find<game::Foodtray>("/foodtray"); }

    std::string Tap(gp::SceneObject* obj) { return TapCollider(obj); }

    void ClearBubble() {
        if (game::CharDialog* d = gm->characterManager->ui ? gm->characterManager->ui->dialog.get() : nullptr)
            d->Hide();
    }
    std::string Msg(const std::string& key) { return db.Message(key).EN; }

    // Puts items in the bag and selects their slot.
    void SelectInBag(const std::string& item, int num = 3) {
        if (bag().GetTotalNumItemByName(item) == 0) bag().AddItem(item, num);
        for (game::ItemSlot* s : bag().GetItemListByType(db.Item(item).type))
            if (s->itemName == item) return bag().SelectSlot(s);
    }
    // Fills every free bag slot with a stack of something else, full.
    void FillBagWith(const std::string& item) {
        while (bag().NumFreeSlot() > 0) bag().AddItem(item, db.Item(item).max);
    }
    float FeedDelay() const { return gm->characterManager->delay_feeding + 0.3f; }
    float GatherDelay() const { return gm->characterManager->delay_gather + 0.3f; }

    game::BagManager& bag() { return *ui->bag; }
    game::Character& player() { return *gm->characterManager->current; }
};

}  // namespace livestocktest
