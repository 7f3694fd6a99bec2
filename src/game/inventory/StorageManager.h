#pragma once
// The storage chest in the house. Tapping one of its slots sends the whole stack back to the
// bag; stacks tapped in quick succession wait in a queue, and the chest cannot close until the
// queue is empty. The chest never keeps a selection.
#include <vector>

#include "game/inventory/AStorage.h"

namespace game {

class BagManager;

class StorageManager : public AStorage {
    GP_COMPONENT(StorageManager)
  public:
    BagManager* bag = nullptr;            // the bag (UIManager.bag when first needed)
    std::vector<ItemSlot*> slotForRemove;  // the storage queue, oldest first

    void SelectSlot(ItemSlot* slot) override;
    void Show(bool value) override;

    // Builds the tiles from the record's storage (once, after the bag).
    void InitStorage();
    // Appends `num` empty slots to the record and to the panel (chest upgrades).
    void AddStorageSlot(int num);
    // One queue step: the oldest queued stack flies to the bag.
    void RemoveQueue();

  private:
    BagManager* Bag();
};

}  // namespace game
