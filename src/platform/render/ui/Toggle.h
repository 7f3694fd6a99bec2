#pragma once
// An on/off control: a tap flips it (unless its group forbids turning the last one off), its
// check graphic shows while it is on, and it runs its authored actions ("onValueChanged",
// given "true" or "false" when they have no argument of their own) and listeners with the new
// value. SetIsOnWithoutNotify changes it quietly (settings read at start).
#include <functional>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/render/ui/UiAction.h"
#include "platform/scene/Component.h"

namespace gp {

class ToggleGroup;

class Toggle : public Component, public PointerHandler {
    GP_COMPONENT(Toggle)
  public:
    bool isOn = true;
    bool interactable = true;
    Handle<SceneObject> graphic;  // shown while on
    Handle<ToggleGroup> group;
    std::vector<UiAction> onValueChanged;

    void Describe(Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    int AddListener(std::function<void(bool)> fn);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    bool IsInteractable() const;

    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerClick(const PointerEvent& e) override;

  private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    int nextId_ = 1;
};

}  // namespace gp
