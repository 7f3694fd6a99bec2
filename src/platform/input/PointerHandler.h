#pragma once
// Interface controls (buttons, toggles, sliders) and drag components implement this to hear
// the pointer. The event system finds the handler by walking up from the element that was hit:
// a label on a button gives the press to the button.
#include "platform/input/PointerEvent.h"

namespace gp {

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    // Down and up on the same handler without a drag in between.
    virtual void OnPointerClick(const PointerEvent& e) {}
    // Whether this handler takes drags, and how far (pixels) the pointer must move first.
    virtual bool WantsDrag() const { return false; }
    virtual float DragThreshold() const { return 8.0f; }
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnEndDrag(const PointerEvent& e) {}
    // Whether it takes events now (enabled, interactable...).
    virtual bool AcceptsPointer() const { return true; }
};

}  // namespace gp
