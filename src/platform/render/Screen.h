#pragma once
// The size of the drawing surface in pixels and its safe area (the part clear of notches).
// The backend sets them when the window opens or changes size; tests set them directly.
#include "platform/scene/Math.h"

namespace gp {

// Margins of the screen that are not safe to draw controls in, in pixels.
struct SafeMargins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Screen {
  public:
    static int Width();
    static int Height();
    // Sets the size in pixels; the safe area follows it unless one was set explicitly.
    static void SetSize(int width, int height);
    // The safe area in pixels, x from the left edge and y from the bottom edge.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Margins kept clear on each side whatever the size (a notch, a rounded corner, the
    // home indicator); they follow a resize, unlike an explicit SetSafeArea rectangle.
    static void SetSafeMargins(SafeMargins margins);
    // Forgets an explicit safe area and any margins: the whole screen is safe again.
    static void ResetSafeArea();
};

}  // namespace gp
