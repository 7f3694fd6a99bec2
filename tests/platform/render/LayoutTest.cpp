// Interface layout: the canvas scaler's factor for different screens, and the placement of
// elements from their anchors, pivot, anchored position and size inside a parent.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"

namespace {

TEST(CanvasScaler, ScaleBlendsWidthAndHeightFits) {
    struct Case {
        float w, h, match, expected;
    };
    // Where both fits agree, match has no effect: 1280/1920 and 720/1080 are both 2/3. 1024x768 at
    // match 0 ignores its height fit of 0.711 and takes 0.533.
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.0f},                                            // the reference itself
        {1280, 720, 0.5f, 2.0f / 3},                                         // same shape, smaller
        {3840, 2160, 0.0f, 2.0f},           {2340, 1080, 1.0f, 1.0f},        // wider phone, fit the height
        {2340, 1080, 0.0f, 2340.0f / 1920}, {2340, 1080, 0.5f, 1.1039542f},  // sqrt(1.21875 * 1)
        {1024, 768, 0.0f, 1024.0f / 1920},
    };
    for (const Case& c : cases) {
        gp::CanvasScaler s;
        s.referenceResolution = {1920, 1080};
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.expected, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    }
    gp::CanvasScaler fixed;
    fixed.uiScaleMode = gp::CanvasScaleMode::ConstantPixelSize;
    fixed.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(fixed.ScaleFor(800, 600), 1.5f);
}

class Layout : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Screen::SetSize(1920, 1080);
        world = std::make_unique<gp::World>(".");
        gp::SceneObject* cam = world->CreateObject("Camera");
        // orthographicSize is half the view's height, so the view is 10.8 world units high and 100
        // canvas units make one world unit.
        cam->AddComponent<gp::Camera>()->orthographicSize = 5.4f;
        canvasObj = world->CreateObject("Canvas");
        canvasObj->AddComponent<gp::RectTransform>();
        canvasObj->AddComponent<gp::Canvas>()->renderMode = gp::CanvasRenderMode::ScreenSpaceCamera;
        canvasObj->AddComponent<gp::CanvasScaler>()->referenceResolution = {1920, 1080};
        panel = world->CreateObject("Panel", canvasObj);
        panelRt = panel->AddComponent<gp::RectTransform>();
        panelRt->sizeDelta = {800, 400};  // centred 800x400 panel
    }
    // The screen size is static and outlives the fixture, so it is put back for tests that run
    // later.
    void TearDown() override { gp::Screen::SetSize(1280, 720); }

    std::unique_ptr<gp::World> world;
    gp::SceneObject* canvasObj = nullptr;
    gp::SceneObject* panel = nullptr;
    gp::RectTransform* panelRt = nullptr;
};

TEST_F(Layout, AnchorsPivotPositionAndSizePlaceAChild) {
    struct Case {
        const char* what;
        gp::Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        gp::Vec2 localPosition;  // in the panel (whose rectangle is -400..400 x -200..200)
        gp::Vec2 size;
    };
    // The anchors' span in the panel plus sizeDelta gives the size; the pivot's point on that span
    // plus the anchored position gives the local position. Top-left: (-400, 200) + (10, -10) =
    // (-390, 190). Margin of 20: 800 - 40 by 400 - 40 = 760x360. Left half: the span runs from
    // -400 to 0, so its middle is -200 and its width 400.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {100, 50}},
        {"offset from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {30, -20},
         {100, 50}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 50},
         {-390, 190},
         {100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 60}, {395, -195}, {60, 60}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {800, 400}},
        {"stretched with a 20 margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {0, 0}, {760, 360}},
        {"a bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 200}, {800, 80}},
        {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, 0}, {400, 400}},
    };
    for (const Case& c : cases) {
        // Children of earlier cases stay in the panel, but each is placed from the panel's
        // rectangle alone.
        gp::SceneObject* child = world->CreateObject(c.what, panel);
        auto* rt = child->AddComponent<gp::RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchored;
        rt->sizeDelta = c.sizeDelta;
        gp::UiLayout::Run(*world);
        EXPECT_NEAR(child->localPosition.x, c.localPosition.x, 1e-3) << c.what;
        EXPECT_NEAR(child->localPosition.y, c.localPosition.y, 1e-3) << c.what;
        EXPECT_NEAR(rt->size().x, c.size.x, 1e-3) << c.what;
        EXPECT_NEAR(rt->size().y, c.size.y, 1e-3) << c.what;
    }
}

TEST_F(Layout, TheCanvasCoversTheCameraViewAndElementsHaveWorldPositions) {
    gp::UiLayout::Run(*world);
    auto* rt = canvasObj->GetComponent<gp::RectTransform>();
    EXPECT_NEAR(rt->size().x, 1920, 1e-2);
    EXPECT_NEAR(rt->size().y, 1080, 1e-2);
    // 1080 canvas units span the camera's 10.8 world units: a top-right child sits at the
    // view's top-right corner.
    gp::SceneObject* corner = world->CreateObject("Corner", canvasObj);
    auto* crt = corner->AddComponent<gp::RectTransform>();
    // Equal anchors and no size leave a single point, so the pivot cannot shift the result: (960,
    // 540) / 100 = (9.6, 5.4).
    crt->anchorMin = crt->anchorMax = {1, 1};
    crt->sizeDelta = {0, 0};
    gp::UiLayout::Run(*world);
    EXPECT_NEAR(corner->position().x, 9.6f, 1e-3);
    EXPECT_NEAR(corner->position().y, 5.4f, 1e-3);

    // On a smaller screen of the same shape the canvas keeps its units.
    gp::Screen::SetSize(1280, 720);
    // Both fits are now 2/3, and 1280 / (2/3) = 1920: only the scale factor changes.
    gp::UiLayout::Run(*world);
    EXPECT_NEAR(rt->size().x, 1920, 1e-2);
    EXPECT_NEAR(canvasObj->GetComponent<gp::Canvas>()->scaleFactor(), 2.0f / 3, 1e-4);
}

TEST_F(Layout, MovingAnElementDirectlyKeepsTheMoveAcrossLayouts) {
    gp::UiLayout::Run(*world);
    // The first run settled the panel at (0, 0). The next must take this change into
    // anchoredPosition; placing the panel from the old value would undo the move.
    panel->localPosition += gp::Vec2{50, 25};  // as a move tween would
    gp::UiLayout::Run(*world);
    EXPECT_NEAR(panel->localPosition.x, 50, 1e-3);
    EXPECT_NEAR(panelRt->anchoredPosition.x, 50, 1e-3);
    EXPECT_NEAR(panelRt->anchoredPosition.y, 25, 1e-3);
    // Offsets are the other view of the same numbers.
    panelRt->SetOffsetMin({-400, -200});
    // The 800 wide panel centred on x = 50 runs from -350 to 450. Moving its lower edge to -400
    // widens it by 50 and leaves the upper edge at 450.
    EXPECT_NEAR(panelRt->sizeDelta.x, 850, 1e-3);
    EXPECT_NEAR(panelRt->offsetMax().x, 450, 1e-3);
}

}  // namespace
