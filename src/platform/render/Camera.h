#pragma once
// The orthographic camera of a scene: its object's position is the centre of the view and
// `orthographicSize` is half the visible height in world units; the width follows the screen's
// aspect. The first active camera (scene, then persistent objects) is the main camera.
#include "platform/render/CameraView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {

class World;

class Camera : public Component {
    GP_COMPONENT(Camera)
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.53f, 0.75f, 0.92f, 1.0f};

    void Describe(Fields& f) override;

    float aspect() const;
    CameraView View() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return View().ScreenToWorld(screen); }
    // The world points of the lower-left and upper-right corners of the view.
    Vec2 ViewMin() const { return View().Min(); }
    Vec2 ViewMax() const { return View().Max(); }

    // The main camera of the world, or nullptr when the scene has none.
    static Camera* Main(const World& world);
    // The main camera's view, or a default view (size 5 at the origin) when there is none.
    static CameraView MainView(const World& world);
};

}  // namespace gp
