#pragma once
// The layout of an interface element inside its parent's rectangle, in canvas units (reference
// pixels once the canvas scaler has scaled the screen):
//   anchorMin/anchorMax  the corners of the anchor box as fractions of the parent (equal = a
//                        point; apart = the element stretches with the parent)
//   pivot                the element's own reference point, fractions of its size
//   anchoredPosition     the pivot's offset from the anchor box's reference point
//   sizeDelta            the size beyond the anchor box (the size itself when anchors meet)
// The layout pass writes the element's local position from these every frame; moving the
// object directly (a tween) moves its anchored position by the same amount.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {

class RectTransform : public Component {
    GP_COMPONENT(RectTransform)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void Describe(Fields& f) override;

    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);
    // The lower-left corner's offset from the anchor box's lower-left corner, and the
    // upper-right corner's offset from the anchor box's upper-right corner.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors at 0..1 and offsets 0: covers the parent.
    void StretchToParent();

    // The element's rectangle in its own local space (lower-left and size), as laid out last.
    Rect rect() const { return rect_; }
    Vec2 size() const { return {rect_.w, rect_.h}; }
    // The world points of its corners: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec2 out[4]) const;
    Vec2 WorldCenter() const;
    // Whether a world point lies inside the element (rotation and scale included).
    bool ContainsWorldPoint(Vec2 world) const;

    // Lays the element out inside its parent's rectangle (parent-local space).
    void ApplyLayout(const Rect& parentRect);
    // For a canvas root: sets the rectangle directly.
    void SetRootRect(Vec2 size);

  private:
    Rect rect_{-50, -50, 100, 100};
    Rect parentRect_{};
    Vec2 appliedLocal_{};
    bool laidOut_ = false;
};

}  // namespace gp
