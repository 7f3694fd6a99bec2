#pragma once
// A scrolled list: dragging inside it moves its content (a RectTransform, usually under a
// masked viewport) along the allowed axes, kept so that the content always covers the view
// (or sits at its start edge when it is smaller). A press that turns into a drag is no tap on
// the item under the finger.
#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
    GP_COMPONENT(ScrollRect)
  public:
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void Describe(Fields& f) override;
    bool WantsDrag() const override { return true; }
    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    // Moves the content back inside the limits (after its size changed, say).
    void Clamp();
    // Puts the content at its start: the top for a vertical list, the left for a horizontal one.
    void ScrollToStart();

  private:
    Vec2 startAnchored_{};
    Vec2 startPointer_{};  // in the content's parent space
};

}  // namespace gp
