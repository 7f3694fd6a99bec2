#pragma once
// Moves its object with the finger and reports the drag: start, every step, end, each with the
// object's world position. Works on world objects (with a BoxCollider2D) and on interface
// elements. Disabling the component stops it taking drags.
#include <functional>

#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {

class Draggable : public Component, public PointerHandler {
    GP_COMPONENT(Draggable)
  public:
    bool moveObject = true;  // false: only report, the listeners move things themselves
    float threshold = 8.0f;  // pixels the finger moves before a drag starts

    std::function<void(Vec2)> onDragStart;
    std::function<void(Vec2)> onDrag;
    std::function<void(Vec2)> onDragEnd;

    void Describe(Fields& f) override;
    bool WantsDrag() const override { return true; }
    float DragThreshold() const override { return threshold; }
    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool dragging() const { return dragging_; }

  private:
    Vec2 grabOffset_{};
    bool dragging_ = false;
};

}  // namespace gp
