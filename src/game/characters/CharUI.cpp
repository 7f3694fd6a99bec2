#include "game/characters/CharUI.h"

#include "game/characters/CharDialog.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

// The bar and bubble parts, set on the template.
void CharUI::Describe(gp::Fields& f) {
    f("dialog", dialog);
    f("progress", progress);
    f("bar", bar);
}

// Both start hidden.
void CharUI::Awake() {
    if (gp::SceneObject* b = BarObject()) b->SetActive(false);
    if (dialog) dialog->object().SetActive(false);
}

// The object that shows and hides the bar.
gp::SceneObject* CharUI::BarObject() const {
    if (bar) return bar.get();
    return progress ? &progress->object() : nullptr;
}

// Fills the bar over the action's seconds; the bubble makes way for it.
void CharUI::ActionProgress(float time) {
    fill_.Kill();
    if (dialog) dialog->Hide();
    if (!progress) return;
    gp::Image* img = progress.get();
    img->fillAmount = 0;
    if (gp::SceneObject* b = BarObject()) b->SetActive(true);
    fill_ = world()
                .tweens()
                .To(
                    0.0f, 1.0f, time, [img](float v) { img->fillAmount = v; }, img)
                .SetEase(gp::Ease::Linear)
                .SetRealTime()
                .OnComplete([this] { EndFill(); });
}

// The bar has filled: it goes. The bubble was hidden when the action began, so a bubble on
// screen now was shown by the action's own end in this same frame (the last gathering action's
// "needSleep", say) and stays for the player to read.
void CharUI::EndFill() {
    fill_.Kill();
    if (gp::SceneObject* b = BarObject()) b->SetActive(false);
}

// Stops the fill and hides the bar and the bubble.
void CharUI::StopAction() {
    fill_.Kill();
    if (gp::SceneObject* b = BarObject()) b->SetActive(false);
    if (dialog) dialog->Hide();
}

// Passes a message on to the bubble.
void CharUI::ShowMessage(const std::string& msg) {
    if (dialog) dialog->ShowMessage(msg);
}

// Whether the bar is on screen.
bool CharUI::IsBarShown() const {
    gp::SceneObject* b = BarObject();
    return b && b->activeSelf();
}

}  // namespace game
