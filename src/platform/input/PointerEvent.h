#pragma once
// What a handler is told about the pointer: where it is on the screen (pixels from the top
// left) and in the world, where the press began, and what the press hit.
#include "platform/scene/Math.h"

namespace gp {

class SceneObject;

struct PointerEvent {
    Vec2 screen;       // pixels, y down
    Vec2 world;        // world units, y up
    Vec2 pressScreen;  // where the press began
    Vec2 pressWorld;
    SceneObject* hit = nullptr;  // the object the press landed on
};

}  // namespace gp
