/*
 * Finds the object under a screen point by asking the interface first and the colliders second.
 * The interface test builds the draw list and reads it backwards, so what is drawn last is hit
 * first. The collider test walks the object tree and keeps the hit with the greatest sort key,
 * built to match the one used for drawing.
 */
#include "platform/input/HitTester.h"

#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Graphic.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/World.h"

namespace gp {

namespace {
struct ColliderWalk {
    Vec2 point;
    BoxCollider2D* best = nullptr;
    SortKey bestKey;
    int tree = 0;

    // Visits and numbers objects as the draw list's walk does: parents before children, inactive
    // branches skipped whole. The tree indexes therefore agree with drawing order, and z adds up
    // from the root.
    void Walk(SceneObject* obj, float parentZ) {
        if (!obj->activeSelf() || obj->destroyed()) return;
        float z = parentZ + obj->z;
        int index = tree++;
        if (auto* col = obj->GetComponent<BoxCollider2D>();
            col && col->enabled() && col->OverlapPoint(point)) {
            // Used as is when no sprite is found. z is negated, so z 2 gives -2 and z -1 gives 1,
            // the greater value. A sprite replaces layer and order, while z and index stay those
            // of the collider's object.
            SortKey key{SortingLayers::IndexOf("Default"), 0, -z, index};
            SpriteRenderer* sr = obj->GetComponent<SpriteRenderer>();
            if (!sr) sr = obj->GetComponentInChildren<SpriteRenderer>();
            if (sr) {
                key.layer = SortingLayers::IndexOf(sr->sortingLayer);
                key.order = sr->sortingOrder;
            }
            if (!best || bestKey < key) {
                best = col;
                bestKey = key;
            }
        }
        for (auto& child : obj->children()) Walk(child.get(), z);
    }
};
}  // namespace

HitResult HitTester::TestUi(const World& world, Vec2 screen) {
    CameraView view = Camera::MainView(world);
    Vec2 p = view.ScreenToWorld(screen);
    std::vector<DrawItem> items;
    DrawList::Build(world, items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Clipping is tested in screen pixels, the rectangle below in world units, hence the two
        // forms of the point.
        if (it->kind != DrawItem::Kind::Graphic || !it->raycastable || !it->ClipContains(screen.x, screen.y))
            continue;
        auto* g = static_cast<Graphic*>(it->component);
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ContainsWorldPoint(p)) return {&g->object(), g, true};
    }
    return {};
}

HitResult HitTester::TestWorld(const World& world, Vec2 screen) {
    CameraView view = Camera::MainView(world);
    ColliderWalk w;
    w.point = view.ScreenToWorld(screen);
    // One walker covers both roots, persistent first as in DrawList::Build, so tree indexes run on
    // and the best hit is shared.
    w.Walk(world.persistentRoot(), 0);
    w.Walk(world.sceneRoot(), 0);
    if (!w.best) return {};
    return {&w.best->object(), w.best, false};
}

HitResult HitTester::Test(const World& world, Vec2 screen) {
    if (HitResult r = TestUi(world, screen)) return r;
    return TestWorld(world, screen);
}

}  // namespace gp
