#pragma once
// Adding items straight into a slot list of the record (the bag, the chest) when no container
// tiles are involved: a copy of the record about to be saved gets back what is still on its
// way, by the same rules as a container's AddItem.
#include <string>
#include <vector>

#include "game/core/SaveData.h"

namespace game {

// Tops up the stacks of the item below `stackLimit`, then puts the whole rest into the first
// free slot (above the limit, as AddItem does). Returns how many found no room.
int PutIntoSlots(std::vector<ItemSlotData>& list, const std::string& name, int num, int stackLimit);

}  // namespace game
