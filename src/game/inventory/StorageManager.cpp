/*
 * Moves stacks from the chest to the bag in two stages. A tap goes through SelectSlot, which
 * queues the slot and hands its tile a callback; the callback runs RemoveQueue, which takes the
 * oldest queued slot, measures the bag's room and sends what fits. Taps, queue steps and Show
 * share the queue, and Show refuses to close the chest while it holds anything.
 */
#include "game/inventory/StorageManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ProductManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/SceneObject.h"

namespace game {

BagManager* StorageManager::Bag() {
    Resolve();
    if (!bag && gm && gm->uiManager) bag = gm->uiManager->bag;
    return bag;
}

void StorageManager::InitStorage() {
    Resolve();
    if (!save || !save->data) return;
    // The queue points at earlier tiles, so it is emptied before new ones are built.
    slotForRemove.clear();
    BuildSlots(save->data->storage);
}

void StorageManager::AddStorageSlot(int num) {
    Resolve();
    if (num <= 0 || !save || !save->data) return;
    std::vector<ItemSlotData>& list = save->data->storage;
    list_ = &list;
    for (int i = 0; i < num; ++i) {
        list.emplace_back("", 1);
        ItemSlot* slot = CreateSlot(list, list.size() - 1);
        if (!slot) continue;
        freeSlot.push_back(slot);
        tmpSlot.push_back(slot);
        PlaceTile(slot, tmpSlot.size() - 1);
    }
}

void StorageManager::SelectSlot(ItemSlot* slot) {
    BagManager* b = Bag();
    if (!slot || slot->IsEmpty() || !b) return;
    if (b->IsSlotFullByName(slot->itemName)) {
        slot->ActiveOnly();
        InventoryLinks::BagFullIcon();
        return;
    }
    // A second tap on a waiting slot is ignored; queued twice, it would be handled twice.
    if (std::find(slotForRemove.begin(), slotForRemove.end(), slot) != slotForRemove.end()) return;
    slotForRemove.push_back(slot);
    // RemoveQueue takes the front entry, not necessarily this slot.
    slot->ActiveSlot([this] { RemoveQueue(); });
}

void StorageManager::RemoveQueue() {
    if (slotForRemove.empty()) return;
    ItemSlot* slot = slotForRemove.front();
    slotForRemove.erase(slotForRemove.begin());
    BagManager* b = Bag();
    if (slot->IsEmpty() || !b) return;
    Resolve();
    // Stacks tapped in quick succession may together be more than the bag can hold: only what
    // fits leaves the chest, the rest stays in it.
    int count = slot->data().num;
    // With 8 in the stack and room for 5, 5 leave and 3 stay; the check made at the tap may be out
    // of date by now.
    int send = b->RoomFor(slot->itemName, count);
    if (send <= 0) {
        slot->InactiveSlot();
        InventoryLinks::BagFullIcon();
        return;
    }
    if (gm && gm->productManager) {
        gm->productManager->CreateProduct(slot->itemName, send, slot->object().position(), "UI", 1);
    } else {
        // Without the delivery service the stack goes to the bag at once, unanimated.
        b->AddItem(slot->itemName, send);
    }
    if (send >= count) {
        slot->RemoveNum(-1, false);
    } else {
        slot->RemoveNum(send, false);
        slot->InactiveSlot();
    }
}

void StorageManager::Show(bool value) {
    if (!value && !slotForRemove.empty()) return;  // stacks still on their way out
    AStorage::Show(value);
    InventoryLinks::EnableCharAndToolButton(!value);
}

}  // namespace game
