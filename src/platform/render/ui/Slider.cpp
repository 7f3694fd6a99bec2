/*
 * Turns a pointer position into a value, and the value into anchors and notifications. Presses and
 * drags go through SetFromWorld to Set, which clamps, rounds, updates the visuals and only then
 * notifies. A drag counts only after an accepted press, and the release that ends it reports the
 * final value.
 */
#include "platform/render/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace gp {

namespace {
// Default stream formatting keeps six significant digits, so 1234567 becomes "1.23457e+06".
std::string FloatText(float v) {
    std::ostringstream ss;
    ss << v;
    return ss.str();
}
}  // namespace

void Slider::Describe(Fields& f) {
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("value", value);
    f("wholeNumbers", wholeNumbers);
    f("interactable", interactable);
    f("direction", direction);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
    f("onValueChanged", onValueChanged);
    f("onRelease", onRelease);
}

void Slider::Awake() {
    // Brings the authored value within the limits without running actions or listeners.
    Set(value, false);
    UpdateVisuals();
}

bool Slider::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero; the slider then shows as empty.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    // Clamping needs ordered bounds, yet minValue may be the larger: with 10 to 0, a value of 8
    // normalizes to 0.2.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so with whole numbers a drag from 3.2 to 3.4 notifies nobody.
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (!changed || !notify) return;
    // Copies are run because a handler may add or clear listeners, which would invalidate the loop
    // over the originals.
    auto actions = onValueChanged;
    auto listeners = listeners_;
    InvokeAll(actions, object(), FloatText(value));
    for (auto& [id, fn] : listeners)
        if (fn) fn(value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    // Writes only the slider's own axis; the anchors across it keep their authored values.
    auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        Vec2 amin = fill->anchorMin, amax = fill->anchorMax;
        if (reverse) {
            // At t = 0.3 a reversed fill spans 0.7 to 1, growing from the far end.
            setAxis(amin, 1 - t);
            setAxis(amax, 1);
        } else {
            setAxis(amin, 0);
            setAxis(amax, t);
        }
        // Only the anchors change here; the rectangle follows at the next layout.
        fill->anchorMin = amin;
        fill->anchorMax = amax;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 amin = handle->anchorMin, amax = handle->anchorMax;
        float at = reverse ? 1 - t : t;
        setAxis(amin, at);
        setAxis(amax, at);
        handle->anchorMin = amin;
        handle->anchorMax = amax;
    }
}

void Slider::SetFromWorld(Vec2 world) {
    auto* rt = object().GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    Vec2 local = object().InverseTransformPoint(world);
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    // A rectangle without extent gives 0 instead of dividing by zero.
    float t = vertical ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    // Pressing a quarter of the way from the left on a RightToLeft slider gives 0.75, or 7.5 for
    // limits 0 to 10.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetValue(minValue + (maxValue - minValue) * t);
}

int Slider::AddListener(std::function<void(float)> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

int Slider::AddReleaseListener(std::function<void(float)> fn) {
    // Both lists draw from the same counter, so an id is never shared between them.
    releaseListeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (!IsInteractable()) return;
    pressed_ = true;
    SetFromWorld(e.world);
}

void Slider::OnDrag(const PointerEvent& e) {
    // Losing interactability during a drag freezes the value but keeps the press, so the release
    // is still reported.
    if (pressed_ && IsInteractable()) SetFromWorld(e.world);
}

void Slider::OnPointerUp(const PointerEvent&) {
    // A press that was refused leaves the flag unset, so its release runs nothing.
    if (!pressed_) return;
    pressed_ = false;
    auto actions = onRelease;
    auto listeners = releaseListeners_;
    InvokeAll(actions, object(), FloatText(value));
    for (auto& [id, fn] : listeners)
        if (fn) fn(value);
}

}  // namespace gp
