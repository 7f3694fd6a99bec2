#pragma once
// A goat: the cow's behaviour under a goat template, whose `product` is "milk_goat" (it walks
// to stand half a unit left of an eat point).
#include "game/livestock/Cow.h"

namespace game {

class Goat : public Cow {
    GP_COMPONENT(Goat)
};

}  // namespace game
