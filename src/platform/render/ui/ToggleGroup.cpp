/*
 * Keeps the toggles that joined and, when one goes on, switches the others off through SetIsOn, so
 * their own actions and listeners run too.
 */
#include "platform/render/ui/ToggleGroup.h"

#include "platform/render/ui/Toggle.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void ToggleGroup::Describe(Fields& f) {
    f("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Add(Toggle* t) {
    for (auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.push_back(t->HandleAs<Toggle>());
}

void ToggleGroup::Remove(Toggle* t) {
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

// Builds a fresh list, so callbacks that join or leave the group do not invalidate a caller's
// iteration.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (h && !h->destroyed()) out.push_back(h.get());
    return out;
}

void ToggleGroup::NotifyOn(Toggle* on) {
    for (Toggle* t : Toggles())
        if (t != on && t->isOn) t->SetIsOn(false);
}

}  // namespace gp
