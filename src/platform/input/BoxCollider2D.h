#pragma once
// A rectangle in the object's local space (its centre offset and size, world units before the
// object's scale) that catches taps and drags in the world.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {

class BoxCollider2D : public Component {
    GP_COMPONENT(BoxCollider2D)
  public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    void Describe(Fields& f) override;
    // Whether a world point lies inside (rotation and scale included).
    bool OverlapPoint(Vec2 world) const;
    // The world position of the box's centre.
    Vec2 WorldCenter() const;
};

}  // namespace gp
