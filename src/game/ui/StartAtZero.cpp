/*
 * Hides the title's interface in Awake, before Start schedules its return.
 */
#include "game/ui/StartAtZero.h"

#include "platform/render/ui/CanvasGroup.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void StartAtZero::Describe(gp::Fields& f) {
    f("delay", delay);
    f("group", group);
    f("option", option);
}

void StartAtZero::Awake() {
    if (group) group->SetAlpha(0.0f);
    if (option) option->SetActive(false);
}

void StartAtZero::Start() {
    // With the default delay of 1.1 s the options appear at 1.1 s and the fade ends at about 3.1
    // s.
    world().tweens().DelayedCall(delay, [this] {
        if (group) world().tweens().Fade(group.get(), 1.0f, 2.0f);
        if (option) option->SetActive(true);
    }, false, this);
}

}  // namespace game
