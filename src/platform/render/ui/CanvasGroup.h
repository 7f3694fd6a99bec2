#pragma once
// A fading group: its alpha multiplies everything drawn below it; `interactable` false makes
// the controls below it unusable; `blocksRaycasts` false lets taps pass through everything
// below it, as if it were not there.
#include "platform/scene/Component.h"
#include "platform/scene/Fadeable.h"

namespace gp {

class CanvasGroup : public Component, public Fadeable {
    GP_COMPONENT(CanvasGroup)
  public:
    float groupAlpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Describe(Fields& f) override;
    float alpha() const override { return groupAlpha; }
    void SetAlpha(float value) override { groupAlpha = value; }

    // Whether controls on this object are usable as far as the groups above them say.
    static bool AllowsInteraction(const SceneObject& obj);
    // Whether taps can hit this object as far as the groups above it say.
    static bool AllowsRaycasts(const SceneObject& obj);
    // The product of the alphas of the groups above (and on) this object.
    static float AlphaOf(const SceneObject& obj);
};

}  // namespace gp
