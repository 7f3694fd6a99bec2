/*
 * Flattens the object tree into one list in drawing order, back to front. Walker collects sprites,
 * particle systems and canvases with their sort keys; Build sorts them, then replaces each canvas
 * by the graphics that EmitCanvas finds below it. Overlay canvases are kept apart and come after
 * everything in the world. Alpha, tap blocking and clipping are passed down the canvas tree and
 * stored in each item.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Graphic.h"
#include "platform/render/ui/RectMask2D.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/World.h"

namespace gp {

namespace {
struct Entry {
    SortKey key;
    Component* component;
    DrawItem::Kind kind;  // Graphic here stands for "a canvas"
};

// The tree counter runs on across both roots, so each visited object has its own index to settle
// ties.
struct Walker {
    std::vector<Entry> world;
    std::vector<Entry> overlay;
    int tree = 0;

    void Walk(SceneObject* obj, float parentZ) {
        if (!obj->activeSelf() || obj->destroyed()) return;
        // z accumulates from the parents: a child at 1 under a parent at 2 has 3, and -3 goes into
        // the key.
        float z = parentZ + obj->z;
        int index = tree++;
        for (auto& c : obj->components()) {
            Component* comp = c.get();
            if (comp->destroyed() || !comp->enabled()) continue;
            if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
                world.push_back({{SortingLayers::IndexOf(sr->sortingLayer), sr->sortingOrder, -z, index},
                                 sr,
                                 DrawItem::Kind::Sprite});
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                world.push_back({{SortingLayers::IndexOf(ps->sortingLayer), ps->sortingOrder, -z, index},
                                 ps,
                                 DrawItem::Kind::Particles});
            } else if (auto* cv = dynamic_cast<Canvas*>(comp)) {
                // Only canvases that draw on their own get an entry; otherwise their graphics
                // would be listed twice.
                if (!cv->IsDrawRoot()) continue;
                Canvas* root = cv->RootCanvas();
                SortKey key{SortingLayers::IndexOf(cv->sortingLayer), cv->sortingOrder, -z, index};
                // The root canvas decides between world and overlay, even when a nested canvas
                // brings its own layer and order.
                if (root->renderMode == CanvasRenderMode::ScreenSpaceOverlay)
                    overlay.push_back({key, cv, DrawItem::Kind::Graphic});
                else
                    world.push_back({key, cv, DrawItem::Kind::Graphic});
            }
        }
        for (auto& child : obj->children()) Walk(child.get(), z);
    }
};

// The images and texts of one canvas in tree order; nested canvases that sort on their own
// are left to their own entry.
struct Clip {
    // While this is false the edges below mean nothing. They are screen pixels, with y0 the upper
    // edge.
    bool on = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// State is passed by value, so a mask or group affects its own object and descendants but not its
// siblings.
void EmitCanvas(SceneObject* obj, bool isRoot, float alpha, bool raycastable, Clip clip,
                const CameraView& view, std::vector<DrawItem>& out) {
    if (!obj->activeSelf() || obj->destroyed()) return;
    if (auto* m = obj->GetComponent<RectMask2D>(); m && m->enabled())
        if (auto* rt = obj->GetComponent<RectTransform>()) {
            Vec2 c[4];
            rt->WorldCorners(c);
            // Starts inside out, so the first corner sets all four edges. A rotated mask ends up
            // as the upright box around its corners.
            Clip mine{true, 1e30f, 1e30f, -1e30f, -1e30f};
            for (auto& p : c) {
                Vec2 s = view.WorldToScreen(p);
                mine.x0 = std::min(mine.x0, s.x);
                mine.y0 = std::min(mine.y0, s.y);
                mine.x1 = std::max(mine.x1, s.x);
                mine.y1 = std::max(mine.y1, s.y);
            }
            // Nested masks intersect: 100 to 300 with 200 to 400 leaves 200 to 300. Masks that do
            // not meet leave x0 above x1 or y0 above y1.
            if (clip.on) {
                mine.x0 = std::max(mine.x0, clip.x0);
                mine.y0 = std::max(mine.y0, clip.y0);
                mine.x1 = std::min(mine.x1, clip.x1);
                mine.y1 = std::min(mine.y1, clip.y1);
            }
            clip = mine;
        }
    // The root must pass this test, or a canvas with overrideSorting would drop its own contents
    // when its entry is emitted.
    if (!isRoot)
        if (auto* c = obj->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    if (auto* g = obj->GetComponent<CanvasGroup>(); g && g->enabled()) {
        // Has to come before this group's own values, so that only what the parents passed down is
        // discarded.
        if (g->ignoreParentGroups) {
            alpha = 1.0f;
            raycastable = true;
        }
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25. Once a group lets taps through, a deeper
        // one cannot undo it without ignoreParentGroups.
        alpha *= g->groupAlpha;
        raycastable = raycastable && g->blocksRaycasts;
    }
    for (auto& c : obj->components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* gr = dynamic_cast<Graphic*>(c.get()))
            out.push_back({DrawItem::Kind::Graphic, gr, alpha, raycastable, clip.on, clip.x0, clip.y0,
                           clip.x1, clip.y1});
    }
    // Children follow their parent's graphics in the list, so they are drawn over it.
    for (auto& child : obj->children()) EmitCanvas(child.get(), false, alpha, raycastable, clip, view, out);
}
}  // namespace

void DrawList::Build(const World& world, std::vector<DrawItem>& out) {
    out.clear();
    CameraView view = Camera::MainView(world);
    Walker w;
    w.Walk(world.persistentRoot(), 0);
    w.Walk(world.sceneRoot(), 0);
    auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    std::stable_sort(w.world.begin(), w.world.end(), byKey);
    // Overlay canvases compare order and then tree position; layer and z play no part.
    std::stable_sort(w.overlay.begin(), w.overlay.end(), [](const Entry& a, const Entry& b) {
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        return a.key.tree < b.key.tree;
    });
    // The world list goes first. HitTester reads the result backwards and so meets overlay
    // graphics before the others.
    for (auto* list : {&w.world, &w.overlay})
        for (auto& e : *list) {
            if (e.kind != DrawItem::Kind::Graphic) {
                out.push_back({e.kind, e.component, 1.0f, true});
                continue;
            }
            // EmitCanvas starts at the canvas and cannot see what lies above, so the parents'
            // group state is fetched here. The clip starts empty: masks above a separately sorted
            // canvas do not cut it.
            SceneObject& canvasObj = e.component->object();
            // Groups above a nested canvas still apply to it.
            float alpha = canvasObj.parent() ? CanvasGroup::AlphaOf(*canvasObj.parent()) : 1.0f;
            bool ray = canvasObj.parent() ? CanvasGroup::AllowsRaycasts(*canvasObj.parent()) : true;
            EmitCanvas(&canvasObj, true, alpha, ray, Clip{}, view, out);
        }
}

}  // namespace gp
