#pragma once
// The farm: six plots behind junk until the farm opens; only the player's arrival here.
#include "game/places/AScene.h"

namespace game {

class FarmScene : public AScene {
    GP_COMPONENT(FarmScene)
  public:
    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
