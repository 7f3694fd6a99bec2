#pragma once
// A loading circle: while enabled it turns one full turn every `time` seconds without end.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace game {

class Loading : public gp::Component {
    GP_COMPONENT(Loading)
  public:
    float time = 1.0f;
    gp::Handle<gp::SceneObject> circle;  // none = this object
    gp::Tween tw;

    void Describe(gp::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
