/*
 * Finds, by walking up from the parent object, the outermost canvas and whether a canvas is drawn
 * on its own. Nothing is cached, so each call reflects the current tree.
 */
#include "platform/render/ui/Canvas.h"

#include "platform/render/SortingLayers.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void Canvas::Describe(Fields& f) {
    f("renderMode", renderMode);
    f("sortingLayer", sortingLayer);
    f("sortingOrder", sortingOrder);
    f("overrideSorting", overrideSorting);
    // Only reported while loading; the unknown name stays in the field.
    if (f.loading() && f.context() && !SortingLayers::Has(sortingLayer))
        f.context()->Error("sortingLayer", "unknown sorting layer \"" + sortingLayer + "\"");
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk never stops early, so the last canvas found is the outermost.
    for (SceneObject* p = object().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::IsDrawRoot() const {
    if (overrideSorting) return true;
    for (SceneObject* p = object().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace gp
