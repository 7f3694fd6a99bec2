/*
 * Holds the surface size and either an explicit safe rectangle or margins, from which the safe
 * area is worked out on each call.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace gp {

namespace {
int gWidth = 1280;
int gHeight = 720;
bool gHasSafeArea = false;
Rect gSafeArea{};
SafeMargins gMargins{};
}  // namespace

int Screen::Width() {
    return gWidth;
}
int Screen::Height() {
    return gHeight;
}

void Screen::SetSize(int width, int height) {
    // At least 1, so the upper limits of the clamps in SafeArea never fall below zero.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}

Rect Screen::SafeArea() {
    if (gHasSafeArea) return gSafeArea;
    // Left and bottom are served first: on a width of 100, margins of 80 and 50 become 80 and 19.
    const float w = static_cast<float>(gWidth), h = static_cast<float>(gHeight);
    // Margins wider than the screen leave a safe area of at least one pixel.
    float left = std::clamp(gMargins.left, 0.0f, w - 1), right = std::clamp(gMargins.right, 0.0f, w - 1 - left);
    float bottom = std::clamp(gMargins.bottom, 0.0f, h - 1), top = std::clamp(gMargins.top, 0.0f, h - 1 - bottom);
    return {left, bottom, w - left - right, h - bottom - top};
}

void Screen::SetSafeArea(Rect area) {
    gSafeArea = area;
    gHasSafeArea = true;
}

void Screen::SetSafeMargins(SafeMargins margins) {
    gMargins = margins;
    // An explicit rectangle would hide the margins.
    gHasSafeArea = false;
}

void Screen::ResetSafeArea() {
    gHasSafeArea = false;
    gMargins = {};
}

}  // namespace gp
