/*
 * Supplies the view that converts between screen pixels and world units. MainView finds the first
 * usable camera and takes a snapshot of its position, size and the current screen size; later
 * changes need a new call.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace gp {

void Camera::Describe(Fields& f) {
    f("orthographicSize", orthographicSize);
    f("backgroundColor", backgroundColor);
}

float Camera::aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

// With size 5 on a 1280 by 720 screen the view is 10 units high, which makes 72 pixels per unit.
CameraView Camera::View() const {
    CameraView v;
    v.center = object().position();
    v.size = orthographicSize;
    v.screenWidth = static_cast<float>(Screen::Width());
    v.screenHeight = static_cast<float>(Screen::Height());
    return v;
}

namespace {
// Depth first, parent before children. An inactive object hides every camera below it, while a
// disabled camera is passed over and the search goes on into the children.
Camera* FirstCamera(SceneObject* obj) {
    if (!obj || !obj->activeSelf() || obj->destroyed()) return nullptr;
    if (auto* c = obj->GetComponent<Camera>())
        if (c->enabled()) return c;
    for (auto& child : obj->children())
        if (Camera* c = FirstCamera(child.get())) return c;
    return nullptr;
}
}  // namespace

Camera* Camera::Main(const World& world) {
    if (Camera* c = FirstCamera(world.sceneRoot())) return c;
    return FirstCamera(world.persistentRoot());
}

CameraView Camera::MainView(const World& world) {
    if (Camera* c = Main(world)) return c->View();
    // Centre and size keep CameraView's defaults, so conversions still work without a camera.
    CameraView v;
    v.screenWidth = static_cast<float>(Screen::Width());
    v.screenHeight = static_cast<float>(Screen::Height());
    return v;
}

}  // namespace gp
