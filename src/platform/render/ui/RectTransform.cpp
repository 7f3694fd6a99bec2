/*
 * Turns anchors, pivot, offset and size into the object's local position and a rectangle around
 * its pivot. ApplyLayout does this and remembers the parent rectangle, so that later setters can
 * lay the element out again at once. Before the first layout the setters change only the fields.
 * The world queries use the last computed rectangle together with the object's current matrix.
 */
#include "platform/render/ui/RectTransform.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void RectTransform::Describe(Fields& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition = p;
    if (laidOut_) ApplyLayout(parentRect_);
}

void RectTransform::SetSizeDelta(Vec2 s) {
    sizeDelta = s;
    if (laidOut_) ApplyLayout(parentRect_);
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 off = v - offsetMin();
    // Shrinking by the corner's move and shifting by the pivot's share leaves the upper-right
    // corner in place: pivot 0.5 and a move of 10 give size -10, position +5.
    sizeDelta -= off;
    anchoredPosition += off * (Vec2{1, 1} - pivot);
    if (laidOut_) ApplyLayout(parentRect_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 off = v - offsetMax();
    sizeDelta += off;
    // The pivot's share of the growth keeps the lower-left corner where it was.
    anchoredPosition += off * pivot;
    if (laidOut_) ApplyLayout(parentRect_);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    if (laidOut_) ApplyLayout(parentRect_);
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    SceneObject& obj = object();
    // Someone moved the object since the last layout (a tween, the game): keep that move.
    if (laidOut_ && !(obj.localPosition == appliedLocal_))
        anchoredPosition += obj.localPosition - appliedLocal_;
    Vec2 pmin{parentRect.x, parentRect.y};
    Vec2 psize{parentRect.w, parentRect.h};
    Vec2 amin = pmin + psize * anchorMin;
    Vec2 amax = pmin + psize * anchorMax;
    Vec2 size = (amax - amin) + sizeDelta;
    // With a parent 200 wide from 0, anchors 0.25 and 0.75 span 50 to 150; sizeDelta 20 makes the
    // width 120, and pivot 0.5 puts the reference at 100.
    Vec2 ref = amin + (amax - amin) * pivot;
    obj.localPosition = ref + anchoredPosition;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    parentRect_ = parentRect;
    // The next call compares against this position to detect a direct move.
    appliedLocal_ = obj.localPosition;
    laidOut_ = true;
}

void RectTransform::SetRootRect(Vec2 size) {
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    sizeDelta = size;
    // Stops the setters from repositioning a root from an old parent rectangle; its position is
    // left untouched here.
    laidOut_ = false;
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    Affine m = object().WorldMatrix();
    out[0] = m.Apply({rect_.x, rect_.y});
    out[1] = m.Apply({rect_.x, rect_.y + rect_.h});
    out[2] = m.Apply({rect_.x + rect_.w, rect_.y + rect_.h});
    out[3] = m.Apply({rect_.x + rect_.w, rect_.y});
}

Vec2 RectTransform::WorldCenter() const {
    return object().WorldMatrix().Apply({rect_.x + rect_.w * 0.5f, rect_.y + rect_.h * 0.5f});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Affine m = object().WorldMatrix();
    // A collapsed element (scale 0 on an axis) contains nothing.
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    Vec2 local = m.Inverse().Apply(world);
    return rect_.Contains(local);
}

}  // namespace gp
