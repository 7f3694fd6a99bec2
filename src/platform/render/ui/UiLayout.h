#pragma once
// The interface layout pass: places every canvas (at the camera for the screen modes, scaled
// by its canvas scaler) and every RectTransform below it inside its parent's rectangle. Runs
// before hit-testing and before drawing, so both see the same rectangles.
namespace gp {

class World;

class UiLayout {
  public:
    static void Run(World& world);
};

}  // namespace gp
