/*
 * Walks both object trees from their roots, stops at the outermost canvas of each branch, sizes it
 * and hands its rectangle down to the descendants. Each rectangle depends on the one above it, so
 * parents are laid out before children. Nothing here tests whether an object is active; only
 * destroyed ones are skipped.
 */
#include "platform/render/ui/UiLayout.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/World.h"

namespace gp {

namespace {
void LayoutChildren(SceneObject* obj, const Rect& rect) {
    for (auto& child : obj->children()) {
        if (child->destroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) {
            rt->ApplyLayout(rect);
            LayoutChildren(child.get(), rt->rect());
        } else {
            // Without a RectTransform an object passes the rectangle it was given straight on to
            // its children.
            LayoutChildren(child.get(), rect);
        }
    }
}

void LayoutCanvas(Canvas& canvas, const CameraView& view) {
    SceneObject& obj = canvas.object();
    auto* rt = obj.GetComponent<RectTransform>();
    Rect rect;
    if (canvas.renderMode == CanvasRenderMode::WorldSpace) {
        Vec2 size = rt ? rt->sizeDelta : Vec2{100, 100};
        Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        if (rt) rt->SetRootRect(size);
        // Measured from the pivot: size 100 x 100 with pivot 0.5 starts at -50, -50.
        rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        canvas.SetScaleFactor(obj.lossyScale().y * view.pixelsPerUnit());
    } else {
        float s = 1.0f;
        if (auto* scaler = obj.GetComponent<CanvasScaler>())
            s = scaler->ScaleFor(view.screenWidth, view.screenHeight);
        // The negated test also catches NaN; s is a divisor below.
        if (!(s > 0)) s = 1.0f;
        canvas.SetScaleFactor(s);
        // A 1920 x 1080 view with s = 2 gives 960 x 540 canvas units; at 100 pixels per unit k is
        // 0.02, so the canvas spans 19.2 x 10.8 world units.
        Vec2 size{view.screenWidth / s, view.screenHeight / s};
        // One canvas unit = s pixels = s / ppu world units; the canvas covers the camera's view.
        float k = s / view.pixelsPerUnit();
        Vec2 parentScale = obj.parent() ? obj.parent()->lossyScale() : Vec2{1, 1};
        obj.localRotation = 0;
        // Dividing by the parent's scale cancels it out; a zero scale is skipped to avoid dividing
        // by zero.
        obj.localScale = {parentScale.x != 0 ? k / parentScale.x : k,
                          parentScale.y != 0 ? k / parentScale.y : k};
        obj.SetPosition(view.center);
        if (rt) {
            rt->pivot = {0.5f, 0.5f};
            rt->SetRootRect(size);
        }
        rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    LayoutChildren(&obj, rect);
}

void FindRootCanvases(SceneObject* obj, const CameraView& view) {
    if (!obj || obj->destroyed()) return;
    if (auto* c = obj->GetComponent<Canvas>()) {
        LayoutCanvas(*c, view);
        return;  // nested canvases are laid out as part of this one
    }
    for (auto& child : obj->children()) FindRootCanvases(child.get(), view);
}
}  // namespace

void UiLayout::Run(World& world) {
    CameraView view = Camera::MainView(world);
    FindRootCanvases(world.persistentRoot(), view);
    FindRootCanvases(world.sceneRoot(), view);
}

}  // namespace gp
