/*
 * Loads a regrowing area's saved pieces, puts on the ground those whose wait is over, then tops
 * the saved list up to numJunk. The showing loop runs first, so a piece drawn here appears at a
 * later start of the area at the earliest.
 */
#include "game/places/JunkArea.h"

#include <algorithm>

#include "game/core/SaveManager.h"
#include "game/places/Junk.h"
#include "platform/scene/Fields.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace game {

void JunkArea::Describe(gp::Fields& f) {
    UsefulArea::Describe(f);
    f("requiredUnlock", requiredUnlock);
    f("junkList", junkList);
    f("dayRandomMin", dayRandomMin);
    f("dayRandomMax", dayRandomMax);
}

void JunkArea::StartArea() {
    TakeServices();
    if (!save || !save->data) return;
    SaveData& data = *save->data;
    if (!requiredUnlock.empty() && std::find(data.unlocked_places.begin(), data.unlocked_places.end(),
                                             requiredUnlock) == data.unlocked_places.end())
        return;
    if (positions.empty()) GetValues();
    std::vector<BloomObjectData>& list = data.junk_random[key()];
    for (const BloomObjectData& piece : list) {
        if (piece.day > 0) continue;
        if (Junk* j = CreatePiece(piece.name, piece.position)) {
            j->regrowData = piece;
            j->isCover = false;
        }
    }
    // Leaves before the draws below, which would otherwise index an empty list.
    if (junkList.empty() || positions.empty()) {
        if (static_cast<int>(list.size()) < numJunk)
            gp::Log::Error(key() + ": a regrowing junk area needs junkList and positions");
        return;
    }
    gp::Random& random = gp::GameRandom();
    const int common = std::min<int>(3, static_cast<int>(junkList.size()));
    while (static_cast<int>(list.size()) < numJunk) {
        // A rare draw picks from the whole list, so with five names it can still give one of the
        // first three.
        const bool rare = random.Range(0, 5) >= 4;
        const int pool = rare ? static_cast<int>(junkList.size()) : common;
        BloomObjectData piece(junkList[random.Range(0, pool - 1)]);
        // The max keeps the range from turning over: 1 and 4 ask for 1 to 3, 1 and 1 for 1 to 1.
        piece.day = random.Range(dayRandomMin, std::max(dayRandomMin, dayRandomMax - 1));
        piece.position = positions[random.Range(0, static_cast<int>(positions.size()) - 1)];
        list.push_back(piece);
    }
}

}  // namespace game
