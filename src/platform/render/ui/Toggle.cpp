/*
 * Keeps an on/off state and spreads each change of it. Clicks, SetIsOn and SetIsOnWithoutNotify
 * all end in Set, which updates the graphic, lets the group turn its other toggles off and then,
 * unless asked to be quiet, runs actions and listeners. Awake joins the group, so the group can
 * reach a toggle only from then until OnDestroy.
 */
#include "platform/render/ui/Toggle.h"

#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/ToggleGroup.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void Toggle::Describe(Fields& f) {
    f("isOn", isOn);
    f("interactable", interactable);
    f("graphic", graphic);
    f("group", group);
    f("onValueChanged", onValueChanged);
}

void Toggle::Awake() {
    if (group) group->Add(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group) group->Remove(this);
}

bool Toggle::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Toggle::ShowGraphic() {
    if (graphic && graphic->activeSelf() != isOn) graphic->SetActive(isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (group && group->Toggles().size() > 0 && !value && isOn && !group->allowSwitchOff && notify) {
        // The last one on in a group that must keep one: only another toggle turns it off.
        bool anotherOn = false;
        for (Toggle* t : group->Toggles())
            if (t != this && t->isOn) anotherOn = true;
        if (!anotherOn) return;
    }
    if (isOn == value) return;
    // Stored before the group is told: with A on and B clicked, B is already on when NotifyOn
    // turns A off, so A's check above finds another one on and lets it go.
    isOn = value;
    ShowGraphic();
    if (value && group) group->NotifyOn(this);
    if (!notify) return;
    // Copies, so a callback may add or remove listeners while the loop runs; one removed meanwhile
    // still gets this call.
    auto actions = onValueChanged;
    auto listeners = listeners_;
    InvokeAll(actions, object(), value ? "true" : "false");
    for (auto& [id, fn] : listeners)
        if (fn) fn(value);
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

int Toggle::AddListener(std::function<void(bool)> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void Toggle::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace gp
