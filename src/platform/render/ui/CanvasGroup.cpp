/*
 * Combines the groups on an object and its ancestors, walking upward from the object itself and
 * passing over disabled groups. The permission checks stop at the first refusal, while the alpha
 * walk multiplies as it goes.
 */
#include "platform/render/ui/CanvasGroup.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void CanvasGroup::Describe(Fields& f) {
    f("alpha", groupAlpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& obj) {
    for (const SceneObject* p = &obj; p; p = p->parent())
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            // Tested after the group's own flag: such a group still applies itself and cuts off
            // only those above it.
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& obj) {
    for (const SceneObject* p = &obj; p; p = p->parent())
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

float CanvasGroup::AlphaOf(const SceneObject& obj) {
    float a = 1.0f;
    for (const SceneObject* p = &obj; p; p = p->parent())
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) {
            // Nested groups of 0.5 and 0.8 give 0.4; values are not clamped here.
            a *= g->groupAlpha;
            if (g->ignoreParentGroups) break;
        }
    return a;
}

}  // namespace gp
