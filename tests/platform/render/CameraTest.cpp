// The orthographic camera: world points and screen pixels convert both ways, and the view's
// corners follow the size and the screen's aspect.
#include <gtest/gtest.h>

#include "platform/render/CameraView.h"

namespace {

TEST(CameraView, WorldAndScreenPointsConvertBothWays) {
    gp::CameraView v;
    v.center = {2, 1};
    v.size = 5;  // 10 units high on 720 px: 72 px per unit
    v.screenWidth = 1280;
    v.screenHeight = 720;
    struct Case {
        gp::Vec2 world, screen;
    };
    const Case cases[] = {
        {{2, 1}, {640, 360}},               // the centre
        {{2, 6}, {640, 0}},                 // the top edge
        {{2, -4}, {640, 720}},              // the bottom edge
        {{3, 1}, {712, 360}},               // one unit right
        {{2 - 1280.f / 144, 1}, {0, 360}},  // the left edge
    };
    for (const Case& c : cases) {
        gp::Vec2 s = v.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
        gp::Vec2 w = v.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
}

TEST(CameraView, CornersFollowSizeAndAspect) {
    gp::CameraView v;
    v.center = {0, 0};
    v.size = 6;
    v.screenWidth = 2340;  // a 19.5:9 phone held sideways
    v.screenHeight = 1080;
    EXPECT_NEAR(v.aspect(), 2.1666667f, 1e-5);
    EXPECT_NEAR(v.Min().x, -13.0f, 1e-4);
    EXPECT_NEAR(v.Min().y, -6.0f, 1e-4);
    EXPECT_NEAR(v.Max().x, 13.0f, 1e-4);
    EXPECT_NEAR(v.Max().y, 6.0f, 1e-4);
    EXPECT_NEAR(v.pixelsPerUnit(), 90.0f, 1e-4);
}

}  // namespace
