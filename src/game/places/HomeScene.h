#pragma once
// The house front: the player's plot, the first hen area, the door into the house.
#include "game/places/AScene.h"

namespace game {

class HomeScene : public AScene {
    GP_COMPONENT(HomeScene)
  public:
    void Awake() override;
    // Coming out of the house plays the door.
    void Start() override;
};

}  // namespace game
