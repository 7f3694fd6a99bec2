#pragma once
// A game component on an object with a BoxCollider2D implements this to be told of taps on
// that collider (a press and release on it without dragging, when it is the top-most collider
// under the finger and no interface element covers it).
#include "platform/input/PointerEvent.h"

namespace gp {

class Tappable {
  public:
    virtual ~Tappable() = default;
    virtual void OnTap(const PointerEvent& e) = 0;
};

}  // namespace gp
