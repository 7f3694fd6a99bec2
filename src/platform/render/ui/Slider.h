#pragma once
// A value between min and max set by pressing or dragging along the slider's rectangle. The
// fill rectangle's right (or top) anchor and the handle's anchors follow the value. Authored
// actions run on every change ("onValueChanged", given the value) and when the finger lifts
// ("onRelease").
#include <array>
#include <functional>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/render/ui/UiAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gp {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array<const char*, 4> names{"LeftToRight", "RightToLeft", "BottomToTop",
                                                      "TopToBottom"};
};

class Slider : public Component, public PointerHandler {
    GP_COMPONENT(Slider)
  public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    std::vector<UiAction> onValueChanged;
    std::vector<UiAction> onRelease;

    void Describe(Fields& f) override;
    void Awake() override;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    int AddListener(std::function<void(float)> fn);
    void RemoveAllListeners() { listeners_.clear(); }
    int AddReleaseListener(std::function<void(float)> fn);
    bool IsInteractable() const;

    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    bool WantsDrag() const override { return true; }
    float DragThreshold() const override { return 0.0f; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  private:
    void Set(float v, bool notify);
    void SetFromWorld(Vec2 world);
    void UpdateVisuals();
    std::vector<std::pair<int, std::function<void(float)>>> listeners_, releaseListeners_;
    int nextId_ = 1;
    bool pressed_ = false;
};

}  // namespace gp
