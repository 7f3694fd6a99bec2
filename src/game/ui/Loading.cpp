/*
 * Runs an endless rotation tween from enable to disable, on the given circle or else on its own
 * object.
 */
#include "game/ui/Loading.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

void Loading::Describe(gp::Fields& f) {
    f("time", time);
    f("circle", circle);
}

void Loading::OnEnable() {
    gp::SceneObject* target = circle ? circle.get() : &object();
    // Ends a tween left from before, so two never turn the same object, and the turn starts from
    // angle zero.
    tw.Kill();
    target->localRotation = 0;
    // Clockwise on screen: the angle grows negative.
    tw = world().tweens().Rotate(target, -360.0f, time, gp::RotateMode::Full).SetEase(gp::Ease::Linear).SetLoops(-1);
}

void Loading::OnDisable() {
    tw.Kill();
}

}  // namespace game
