/*
 * Turns pointer events into click actions and a pressed or disabled look. A press sets pressed_
 * and, for the Scale transition, saves and changes the object's scale; release or disabling
 * restores it. Click runs the onClick actions first and then the listeners added from code, while
 * StateTint derives the colour for the ColorTint transition from the same state.
 */
#include "platform/render/ui/Button.h"

#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Graphic.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void Button::Describe(Fields& f) {
    f("interactable", interactable);
    f("transition", transition);
    f("targetGraphic", targetGraphic);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    f("pressedScale", pressedScale);
    f("onClick", onClick);
}

void Button::OnDisable() {
    // Disabling a held button ends the press here; with pressed_ cleared, a later release leaves
    // the scale alone.
    if (pressed_ && transition == ButtonTransition::Scale) object().localScale = restScale_;
    pressed_ = false;
}

int Button::AddListener(std::function<void()> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    // Ids count upwards and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    return nextId_++;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Button::Click() {
    if (!IsInteractable()) return;
    // Copies: a listener may add or remove listeners, or destroy the button.
    auto actions = onClick;
    auto listeners = listeners_;
    SceneObject& owner = object();
    InvokeAll(actions, owner);
    for (auto& [id, fn] : listeners)
        if (fn) fn();
}

Color Button::StateTint() const {
    if (transition != ButtonTransition::ColorTint) return {};
    // Being disabled wins over being pressed.
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    return {};
}

Graphic* Button::TargetGraphic() const {
    // A target that is set is the only place searched; the button's own object is no fallback.
    if (targetGraphic) return targetGraphic->GetComponent<Graphic>();
    return object().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (transition == ButtonTransition::Scale) {
        restScale_ = object().localScale;
        object().localScale = restScale_ * pressedScale;
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    // restScale_ holds a saved scale only after a press, hence the test of pressed_.
    if (pressed_ && transition == ButtonTransition::Scale) object().localScale = restScale_;
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace gp
