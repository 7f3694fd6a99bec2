#include "platform/render/Screen.h"

namespace gp {

namespace {
int gWidth = 1280;
int gHeight = 720;
bool gHasSafeArea = false;
Rect gSafeArea{};
}  // namespace

int Screen::Width() {
    return gWidth;
}
int Screen::Height() {
    return gHeight;
}

void Screen::SetSize(int width, int height) {
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}

Rect Screen::SafeArea() {
    if (gHasSafeArea) return gSafeArea;
    return {0, 0, static_cast<float>(gWidth), static_cast<float>(gHeight)};
}

void Screen::SetSafeArea(Rect area) {
    gSafeArea = area;
    gHasSafeArea = true;
}

void Screen::ResetSafeArea() {
    gHasSafeArea = false;
}

}  // namespace gp
