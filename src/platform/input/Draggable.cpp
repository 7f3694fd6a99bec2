/*
 * Keeps the distance between object and finger fixed during a drag, and calls each listener after
 * any move so that it receives the updated position.
 */
#include "platform/input/Draggable.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void Draggable::Describe(Fields& f) {
    f("moveObject", moveObject);
    f("threshold", threshold);
}

void Draggable::OnBeginDrag(const PointerEvent& e) {
    dragging_ = true;
    // Measured from the press point, not the current one, so the threshold distance is not lost:
    // object at 5, press at 4 and finger now at 6 put the object at 7.
    grabOffset_ = object().position() - e.pressWorld;
    if (moveObject) object().SetPosition(e.world + grabOffset_);
    if (onDragStart) onDragStart(object().position());
}

void Draggable::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    if (moveObject) object().SetPosition(e.world + grabOffset_);
    if (onDrag) onDrag(object().position());
}

void Draggable::OnEndDrag(const PointerEvent& e) {
    if (!dragging_) return;
    dragging_ = false;
    if (moveObject) object().SetPosition(e.world + grabOffset_);
    if (onDragEnd) onDragEnd(object().position());
}

}  // namespace gp
