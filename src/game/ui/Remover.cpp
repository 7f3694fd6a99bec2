/*
 * Starts one delayed call that destroys the object, and keeps its tween so that disabling the
 * component can cancel it.
 */
#include "game/ui/Remover.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void Remover::Describe(gp::Fields& f) {
    f("delayTime", delayTime);
}

void Remover::Start() {
    gp::SceneObject* self = &object();
    // The tween is tied to the object as its target, since the callback holds a plain pointer to
    // it.
    tw = world().tweens().DelayedCall(
        delayTime, [self] { self->world().Destroy(self); }, false, gp::TweenTarget(self));
}

void Remover::OnDisable() {
    tw.Kill();
}

}  // namespace game
