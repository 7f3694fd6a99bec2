#pragma once
// Junk that keeps coming back around an open place: a number of pieces, each cleared piece
// replaced by a new draw that waits a random number of days (SaveData::junk_random, counted down
// at each day end) before it shows. Mostly the three common kinds, now and then a rarer one.
#include <string>
#include <vector>

#include "game/places/UsefulArea.h"

namespace game {

class JunkArea : public UsefulArea {
    GP_COMPONENT(JunkArea)
  public:
    std::string requiredUnlock;         // a place or area that must be open; "" for none
    std::vector<std::string> junkList;  // the first three are the common kinds
    int dayRandomMin = 1;
    int dayRandomMax = 4;  // upper end excluded

    void Describe(gp::Fields& f) override;
    // Shows the pieces whose countdown is over and tops the list up with new draws.
    void StartArea() override;
    // A regrowing area has no cover to clear.
    void junkCleared() override {}
};

}  // namespace game
