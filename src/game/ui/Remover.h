#pragma once
// Destroys its own object a while after it starts (one-shot effects); disabling it first
// cancels that, so the object stays.
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace game {

class Remover : public gp::Component {
    GP_COMPONENT(Remover)
  public:
    float delayTime = 2.0f;
    gp::Tween tw;

    void Describe(gp::Fields& f) override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace game
