/*
 * Shows whether a tray's saved counter is above zero and lets the player fill it. A tap goes
 * through Action, which checks the conditions and hands Feeded to the player as a callback; Feeded
 * then raises the counter, spends the food and refreshes the displays. Show passes the same state
 * to the yard, where the animals read it before going to eat.
 */
#include "game/livestock/Foodtray.h"

#include "game/characters/Character.h"
#include "game/core/SaveData.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/livestock/LivestockArea.h"
#include "game/livestock/LivestockLinks.h"
#include "game/places/FieldLinks.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace game {

void Foodtray::Describe(gp::Fields& f) {
    f("index", index);
    f("food", food);
    f("point", point);
    f("livestock", livestock);
}

int Foodtray::Counter() const {
    const SaveData* d = FieldLinks::Data();
    if (!d || index < 0 || index >= static_cast<int>(d->foodtray.size())) return 0;
    return d->foodtray[static_cast<size_t>(index)];
}

void Foodtray::Show(bool full) {
    hasFood = full;
    if (food) food->SetActive(full);
    // Cow::Decision reads this flag, so it has to change together with the food shown.
    if (livestock) livestock->feeded = full;
}

void Foodtray::Start() {
    if (index < 0) gp::Log::Error(object().name() + ": a food tray with a negative index");
    // A negative index counts as 0 in Counter, so such a tray shows empty.
    Show(Counter() > 0);
}

void Foodtray::Action(bool) {
    if (FieldLinks::IsDark()) return FieldLinks::Message("dark");
    if (FieldLinks::NoGatheringLeft()) return FieldLinks::Message("needSleep");
    // A tray that still holds food ignores the tap without a message.
    if (hasFood) return;
    if (FieldLinks::EnergyEmpty()) return FieldLinks::Message("noEnergy");
    BagManager* bag = FieldLinks::Bag();
    if (!bag || !bag->AnyAnimalFood()) return FieldLinks::Message("noAnimalFood");
    if (FieldLinks::AutoTool() && LivestockLinks::SelectedItem() != "animal_food") bag->CarryItem("animal_food");
    Character* player = FieldLinks::Player();
    if (LivestockLinks::SelectedItem() != "animal_food" || !player) {
        FieldLinks::StopPlayer();
        return FieldLinks::Message("noAnimalFoodCarried");
    }
    player->HoldTool("animal_food");
    player->object().SetPosition(point ? point->position() : object().position());
    player->action = [self = HandleAs<Foodtray>()] {
        if (Foodtray* t = self.get()) t->Feeded();
    };
    player->actionTransform = object().handle();
    player->FeedAnimal(player->object().position().x < object().position().x ? -1 : 1);
}

void Foodtray::Feeded() {
    SaveData* d = FieldLinks::Data();
    if (!d || index < 0) return;
    // The saved list can be shorter than the index. With index 2 and one entry it grows to three,
    // the new ones at 0.
    if (index >= static_cast<int>(d->foodtray.size())) d->foodtray.resize(static_cast<size_t>(index) + 1, 0);
    d->foodtray[static_cast<size_t>(index)] += 2;
    Show(true);
    LivestockLinks::ResetStandPosition();
    // The selection is tested again because this runs after the tap, and another item must not be
    // used up.
    if (BagManager* bag = FieldLinks::Bag())
        if (bag->curItem && bag->curItem->itemName == "animal_food") bag->curItem->RemoveNum(1, true);
    FieldLinks::SetCurrentBagIcon();
    // Must follow the removal: if that was the last food, the slot is now empty and the hand is
    // shown instead.
    LivestockLinks::HoldSelectedOrHand();
    FieldLinks::UseGatheringAction();
    LivestockLinks::CheckFoodtray();
}

}  // namespace game
