#pragma once
// A pressable control: a tap (press and release on it) runs its authored actions ("onClick")
// and the listeners added from code, when it is interactable (and no fading group above it
// forbids interaction). While pressed it gives feedback: its target graphic is tinted
// (ColorTint) or its object shrinks a little (Scale). A non-interactable button is drawn with
// the disabled tint and still catches taps (so nothing behind it gets them).
#include <array>
#include <functional>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/render/ui/UiAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gp {

class Graphic;

enum class ButtonTransition { None, ColorTint, Scale };
template <>
struct EnumNames<ButtonTransition> {
    static constexpr std::array<const char*, 3> names{"None", "ColorTint", "Scale"};
};

class Button : public Component, public PointerHandler {
    GP_COMPONENT(Button)
  public:
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Handle<SceneObject> targetGraphic;  // none = the Image or Text on the button's own object
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;
    std::vector<UiAction> onClick;

    void Describe(Fields& f) override;
    void OnDisable() override;

    int AddListener(std::function<void()> fn);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    // Usable now: enabled, interactable and allowed by the fading groups above.
    bool IsInteractable() const;
    // Runs the click as a tap would (used by tests and the runner only through taps).
    void Click();
    bool pressed() const { return pressed_; }
    // The tint multiplied into the target graphic's colour while drawing.
    Color StateTint() const;

    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    Graphic* TargetGraphic() const;

  private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
    bool pressed_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace gp
