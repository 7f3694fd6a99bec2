/*
 * Moves the content by pointer drags and pulls it back inside the view. A drag start records the
 * content's anchored position and the pointer, each move is applied relative to that record, and
 * Clamp then corrects the result. Without content, or with content that has no parent, dragging
 * does nothing.
 */
#include "platform/render/ui/ScrollRect.h"

#include <algorithm>

#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void ScrollRect::Describe(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || !c->object().parent()) return;
    startAnchored_ = c->anchoredPosition;
    // The parent's space stays put while the content moves, so pointer differences there are true
    // content offsets.
    startPointer_ = c->object().parent()->InverseTransformPoint(e.pressWorld);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c || !c->object().parent()) return;
    Vec2 now = c->object().parent()->InverseTransformPoint(e.world);
    Vec2 delta = now - startPointer_;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Starting from the recorded position, not the current one, keeps earlier corrections by Clamp
    // from adding up.
    c->SetAnchoredPosition(startAnchored_ + delta);
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    auto* view = object().GetComponent<RectTransform>();
    if (!c || !view || !c->object().parent()) return;
    SceneObject* space = c->object().parent();
    // The view's and the content's boxes in the content's parent space.
    Rect vr = view->rect();
    Vec2 v0 = space->InverseTransformPoint(object().TransformPoint({vr.x, vr.y}));
    Vec2 v1 = space->InverseTransformPoint(object().TransformPoint({vr.x + vr.w, vr.y + vr.h}));
    Rect cr = c->rect();
    Vec2 pos = c->object().localPosition;
    float cx0 = pos.x + cr.x, cx1 = cx0 + cr.w, cy0 = pos.y + cr.y, cy1 = cy0 + cr.h;
    Vec2 fix{0, 0};
    if (horizontal) {
        // A mirrored or turned view can swap the corners, so the edges are sorted.
        float vx0 = std::min(v0.x, v1.x), vx1 = std::max(v0.x, v1.x);
        // For a view from 0 to 100, content at 20..320 moves by -20 and content at -250..50 by
        // +50, closing the gap on either side.
        if (cr.w <= vx1 - vx0)
            fix.x = vx0 - cx0;  // smaller than the view: at the left edge
        else if (cx0 > vx0)
            fix.x = vx0 - cx0;
        else if (cx1 < vx1)
            fix.x = vx1 - cx1;
    }
    if (vertical) {
        float vy0 = std::min(v0.y, v1.y), vy1 = std::max(v0.y, v1.y);
        // The vertical axis starts at the top, so short content is aligned by its upper edge.
        if (cr.h <= vy1 - vy0)
            fix.y = vy1 - cy1;  // smaller than the view: at the top edge
        else if (cy1 < vy1)
            fix.y = vy1 - cy1;
        else if (cy0 > vy0)
            fix.y = vy0 - cy0;
    }
    // The correction is in parent units, which layout adds straight to the local position, so it
    // can be added to anchoredPosition unchanged.
    if (fix.x != 0 || fix.y != 0) c->SetAnchoredPosition(c->anchoredPosition + fix);
}

void ScrollRect::ScrollToStart() {
    RectTransform* c = content.get();
    if (!c) return;
    // Far past the start edge, then the limits bring it back exactly to it.
    Vec2 p = c->anchoredPosition;
    // Down is away from the start here: the content's top falls below the view's top and Clamp
    // lifts it back.
    if (vertical) p.y = -1e7f;
    if (horizontal) p.x = 1e7f;
    c->SetAnchoredPosition(p);
    Clamp();
}

}  // namespace gp
