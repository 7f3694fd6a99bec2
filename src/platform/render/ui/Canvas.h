#pragma once
// The root of an interface tree. Its elements are laid out in canvas units and drawn in tree
// order (later siblings on top).
//   ScreenSpaceOverlay  covers the screen and is drawn after the whole world, canvases by
//                       sortingOrder;
//   ScreenSpaceCamera   covers the camera's view and is drawn among the world's sprites by its
//                       sorting layer and order (so effects can be drawn over it);
//   WorldSpace          a rectangle placed in the world by its own transform (its
//                       RectTransform's size in canvas units, its scale making them world units).
// A canvas inside another is part of it unless it overrides the sorting, in which case it is
// drawn on its own by its own layer and order (e.g. a flying icon above everything).
// In the screen modes the layout places the canvas object at the camera and scales it so that
// one canvas unit is 1/scaleFactor screen pixels: interface elements have world positions that
// line up with the world under them.
#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gp {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<const char*, 3> names{"ScreenSpaceOverlay", "ScreenSpaceCamera",
                                                      "WorldSpace"};
};

class Canvas : public Component {
    GP_COMPONENT(Canvas)
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    std::string sortingLayer = "UI";
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Describe(Fields& f) override;
    // Screen pixels per canvas unit, as laid out last.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s; }
    // Whether this canvas is drawn on its own (a root, or a nested one that overrides sorting).
    bool IsDrawRoot() const;
    // The root canvas this one belongs to (itself when it is a root).
    Canvas* RootCanvas() const;

  private:
    float scaleFactor_ = 1.0f;
};

}  // namespace gp
