#pragma once
// Turns its object by `speed` degrees every frame about the axis out of the screen.
#include "platform/scene/Component.h"

namespace game {

class Rotater : public gp::Component {
    GP_COMPONENT(Rotater)
  public:
    float speed = 1.0f;  // degrees per frame, not per second

    void Describe(gp::Fields& f) override;
    void Update(float dt) override;
};

}  // namespace game
