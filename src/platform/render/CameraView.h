#pragma once
// What an orthographic camera sees, as plain numbers: the world point at the centre of the
// screen, the half height of the view in world units, and the screen size in pixels. Screen
// coordinates are pixels from the top-left corner, y pointing down; world y points up.
#include "platform/scene/Math.h"

namespace gp {

struct CameraView {
    Vec2 center{0, 0};
    float size = 5.0f;  // half the visible height, in world units
    float screenWidth = 1280;
    float screenHeight = 720;

    float aspect() const { return screenHeight > 0 ? screenWidth / screenHeight : 1.0f; }
    // Pixels per world unit.
    float pixelsPerUnit() const { return size > 0 ? screenHeight / (2.0f * size) : 1.0f; }
    Vec2 WorldToScreen(Vec2 world) const {
        float ppu = pixelsPerUnit();
        return {(world.x - center.x) * ppu + screenWidth * 0.5f,
                screenHeight * 0.5f - (world.y - center.y) * ppu};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        float ppu = pixelsPerUnit();
        return {(screen.x - screenWidth * 0.5f) / ppu + center.x,
                (screenHeight * 0.5f - screen.y) / ppu + center.y};
    }
    // The world points of the view's lower-left and upper-right corners.
    Vec2 Min() const { return {center.x - size * aspect(), center.y - size}; }
    Vec2 Max() const { return {center.x + size * aspect(), center.y + size}; }
};

}  // namespace gp
