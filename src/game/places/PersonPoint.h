#pragma once
// A standing spot for a villager in a place. The place controller hands it one villager when
// the scene starts; the spot's own name may be a villager's career, which reserves it for them.
#include "platform/scene/Component.h"

namespace game {

class Character;

class PersonPoint : public gp::Component {
    GP_COMPONENT(PersonPoint)
  public:
    // Facing given to the villager: 1 or -1; 0 draws it at random.
    int direction = 0;

    void Describe(gp::Fields& f) override;
    // Moves the villager here, turns it, shows it idle and lets it answer taps.
    void SetUpPerson(Character* person);
};

}  // namespace game
