/*
 * Turns content enumerators into the names used in content files, and back, with one string table
 * per enumeration. Two templates do the work and the public overloads only choose the table. An
 * enumerator's value is its index there, so the order of a table has to follow the enumeration:
 * Place::Home is 8 and takes the ninth string.
 */
#include "game/core/ContentRecords.h"

namespace game {
namespace {
constexpr const char* kItemTypes[] = {"_1Food",     "_2Seed",         "_3AnimalFood",  "_4Veg",
                                      "_5Product",  "_6Fish",         "_7Ingredient",  "_8MixedIngredient",
                                      "_9FixParts", "_10Kitchenware", "_11Fertilizer", "_12Misc",
                                      "_13Trash",   "_14None"};
constexpr const char* kPlaces[] = {"Farmhouse",  "Farm",     "Livestock",  "Engineer", "Lakehouse",
                                   "FlowerShop", "MarketUp", "MarketDown", "Home",     "Activities"};
constexpr const char* kRewardTypes[] = {"Item",     "Recipe", "Tool",         "Money", "Mix",
                                        "Decorate", "Dress",  "Construction", "Animal"};
constexpr const char* kPhases[] = {"Morning", "Noon", "Evening", "Night"};

template <class E, std::size_t N>
const char* NameOf(E v, const char* const (&names)[N]) {
    // The bounds check turns a stray value into an empty string instead of a read past the table:
    // kPhases has four entries, so 3 gives "Night" and 4 gives "".
    auto i = static_cast<std::int32_t>(v);
    return i >= 0 && static_cast<std::size_t>(i) < N ? names[i] : "";
}

// The comparison is exact and case-sensitive. out is written only on a match, so a failed parse
// leaves the caller's value alone.
template <class E, std::size_t N>
bool ParseName(const std::string& name, const char* const (&names)[N], E& out) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}
}  // namespace

const char* NameList::Name(ItemType v) {
    return NameOf(v, kItemTypes);
}
const char* NameList::Name(Place v) {
    return NameOf(v, kPlaces);
}
const char* NameList::Name(RewardType v) {
    return NameOf(v, kRewardTypes);
}
bool NameList::Parse(const std::string& name, ItemType& out) {
    return ParseName(name, kItemTypes, out);
}
bool NameList::Parse(const std::string& name, Place& out) {
    return ParseName(name, kPlaces, out);
}
bool NameList::Parse(const std::string& name, RewardType& out) {
    return ParseName(name, kRewardTypes, out);
}

const char* TimeGameName(TimeGame phase) {
    return NameOf(phase, kPhases);
}
bool TimeGameFromName(const std::string& name, TimeGame& out) {
    return ParseName(name, kPhases, out);
}

}  // namespace game
