/*
 * Converts decoration kinds to and from their saved names through one table indexed by the enum
 * value, so the table's order and both bounds must follow DecType.
 */
#include "game/core/SaveData.h"

namespace game {

namespace {
constexpr const char* kDecTypeNames[] = {"wall", "floor", "wallobj", "floorobj", "bed", "door"};
}

// A value outside 0..5 gives the record's default kind.
const char* DecTypeName(DecType type) {
    auto i = static_cast<std::int32_t>(type);
    if (i < 0 || i > 5) return "floorobj";
    return kDecTypeNames[i];
}

bool DecTypeFromName(const std::string& name, DecType& type) {
    for (std::int32_t i = 0; i < 6; ++i) {
        if (name == kDecTypeNames[i]) {
            type = static_cast<DecType>(i);
            return true;
        }
    }
    return false;
}

}  // namespace game
