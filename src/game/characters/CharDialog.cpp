#include "game/characters/CharDialog.h"

#include "game/ui/LanguageSelector.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
const std::string kEmpty;
}

// The bubble's authored parts.
void CharDialog::Describe(gp::Fields& f) {
    f("text", text);
    f("showSeconds", showSeconds);
}

// Stops whatever grow, wait or shrink animation runs on the bubble.
void CharDialog::KillAnimation() {
    anim_.Kill();
    world().tweens().Kill(&object());
}

// Grows the bubble from nothing with the new text, holds it, then shrinks and hides it.
void CharDialog::ShowMessage(const std::string& msg) {
    KillAnimation();
    object().localScale = {0, 0};
    if (text) text->SetText(msg);
    object().SetActive(true);
    gp::Tweens& tweens = world().tweens();
    gp::SceneObject* self = &object();
    float hold = showSeconds;
    anim_ = tweens.Scale(self, 1.0f, 0.2f).SetEase(gp::Ease::OutBack).OnComplete([this, self, hold] {
        anim_ = world()
                    .tweens()
                    .Scale(self, 0.0f, 0.2f)
                    .SetDelay(hold)
                    .SetEase(gp::Ease::InBack)
                    .OnComplete([self] { self->SetActive(false); });
    });
}

// Hides the bubble at once.
void CharDialog::Hide() {
    KillAnimation();
    object().SetActive(false);
}

// Whether the bubble is on screen (growing, showing or shrinking).
bool CharDialog::IsShown() const {
    return object().activeSelf();
}

// The text shown last ("" without a text element).
const std::string& CharDialog::message() const {
    return text ? text->text() : kEmpty;
}

}  // namespace game
