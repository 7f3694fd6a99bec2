/*
 * Empties the bag's trash on a tap: Action bounces the bin, notes the names of the trash stacks,
 * removes them from the bag and only then sends the icons flying. The bag is therefore up to date
 * before the animation ends.
 */
#include "game/places/TrashBin.h"

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ProductManager.h"
#include "game/places/FieldLinks.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void TrashBin::Describe(gp::Fields& f) {
    f("trashSign", trashSign);
}

void TrashBin::Start() {
    gm = GameManager::Ins;
    bag = FieldLinks::Bag();
    if (trashSign) trashSign->SetActive(bag && bag->AnyTrash());
}

void TrashBin::Action() {
    // Stops a bounce still running, so quick taps don't leave two tweens driving the same scale.
    bounce_.Kill();
    object().localScale = {1.2f, 0.9f};
    bounce_ = world().tweens().Scale(&object(), 1.0f, 0.5f).SetEase(gp::Ease::OutElastic);
    if (!bag) bag = FieldLinks::Bag();
    if (!bag) return;
    // The names are copied first, because the removal below changes the bag that owns the slots.
    std::vector<std::string> names;
    for (ItemSlot* slot : bag->GetItemListByType(NameList::ItemType::_13Trash))
        names.push_back(slot->itemName);
    if (names.empty()) return;
    for (const std::string& name : names) bag->RemoveItemByName(name, 99);
    for (size_t k = 0; k < names.size(); ++k) {
        // Keeps a handle and its own copy of the name, since a delayed call can outlast both the
        // bin and this function's list.
        auto fly = [self = HandleAs<TrashBin>(), name = names[k]] {
            TrashBin* bin = self.get();
            GameManager* owner = GameManager::Ins;
            if (bin && owner && owner->productManager)
                owner->productManager->SendToTrashBin(name, &bin->object());
        };
        // The first icon leaves at once, the next after 0.2 s, the third after 0.4 s.
        if (k == 0)
            fly();
        else
            world().tweens().DelayedCall(kFlightGap * static_cast<float>(k), fly, true, this);
    }
    if (trashSign) trashSign->SetActive(false);
}

}  // namespace game
