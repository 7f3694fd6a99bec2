/*
 * Tests world points against a box by bringing them into the object's local space, where the box
 * is axis-aligned.
 */
#include "platform/input/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void BoxCollider2D::Describe(Fields& f) {
    f("size", size);
    f("offset", offset);
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Affine m = object().WorldMatrix();
    // A near-zero determinant means a flattened object, whose matrix has no usable inverse.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    Vec2 local = m.Inverse().Apply(world) - offset;
    // Edges count as inside and a negative size works like a positive one: width 2 or -2 accepts x
    // from -1 to 1.
    return std::abs(local.x) <= std::abs(size.x) * 0.5f && std::abs(local.y) <= std::abs(size.y) * 0.5f;
}

Vec2 BoxCollider2D::WorldCenter() const {
    return object().TransformPoint(offset);
}

}  // namespace gp
