/*
 * Adds a count to a plain slot list in two passes, matching stacks first, and hands back what
 * found no place.
 */
#include "game/inventory/RecordSlots.h"

#include <algorithm>

namespace game {

int PutIntoSlots(std::vector<ItemSlotData>& list, const std::string& name, int num, int stackLimit) {
    int left = std::max(num, 0);
    for (ItemSlotData& s : list)
        if (left > 0 && s.name == name && s.num < stackLimit) {
            const int put = std::min(left, stackLimit - s.num);
            s.num += put;
            left -= put;
        }
    for (ItemSlotData& s : list)
        if (left > 0 && s.name.empty()) {
            // Adding 8 to a stack of 7, limit 10, leaves 5 for this slot.
            s = ItemSlotData(name, left);
            left = 0;
        }
    return left;
}

}  // namespace game
