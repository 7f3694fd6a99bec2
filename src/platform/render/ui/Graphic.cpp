/*
 * Describes the fields shared by drawn elements and looks up the RectTransform afresh on each
 * call, without caching it.
 */
#include "platform/render/ui/Graphic.h"

#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void Graphic::Describe(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return object().GetComponent<RectTransform>();
}

}  // namespace gp
