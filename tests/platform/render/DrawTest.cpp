// What reaches the screen: sprites by layer and order, the global light on the world only,
// fill amounts, fading groups; what is not seen in a frame is prepared after it.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/GlobalLight2D.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectMask2D.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"

namespace {

class Draw : public gptest::RenderFixture {
  protected:
    gp::Image* OverlayImage(gp::Color c, gp::Vec2 anchorMin, gp::Vec2 anchorMax) {
        if (!canvas) {
            canvas = world->CreateObject("Canvas");
            canvas->AddComponent<gp::RectTransform>();
            canvas->AddComponent<gp::Canvas>();
        }
        gp::SceneObject* o = world->CreateObject("Image", canvas);
        auto* rt = o->AddComponent<gp::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->sizeDelta = {0, 0};
        auto* img = o->AddComponent<gp::Image>();
        img->color = c;
        return img;
    }
    gp::SceneObject* canvas = nullptr;
};

TEST_F(Draw, LaterLayersAndHigherOrdersAreOnTop) {
    Sprite("Red", "t/red", "Objects", 0);
    auto* blue = Sprite("Blue", "t/blue", "Default", 5);
    EXPECT_EQ(DrawAndRead(kW / 2, kH / 2), 0xFF0000u);  // Objects is after Default
    blue->sortingLayer = "Objects";
    blue->sortingOrder = 1;
    EXPECT_EQ(DrawAndRead(kW / 2, kH / 2), 0x0000FFu);
    blue->sortingOrder = 0;  // a tie: the later object in the tree
    EXPECT_EQ(DrawAndRead(kW / 2, kH / 2), 0x0000FFu);
    blue->object().z = 1;  // farther away
    EXPECT_EQ(DrawAndRead(kW / 2, kH / 2), 0xFF0000u);
}

TEST_F(Draw, TheGlobalLightTintsTheWorldButNotTheInterface) {
    Sprite("Red", "t/red", "Default", 0, {-2, 0});
    OverlayImage({1, 1, 1, 1}, {0.75f, 0.75f}, {1, 1});  // a white square top right
    gp::SceneObject* l = world->CreateObject("Light");
    l->AddComponent<gp::GlobalLight2D>()->color = {0.5f, 0.5f, 0.5f, 1};
    scene->Draw(*world);
    SDL_RenderPresent(renderer);
    gp::Vec2 red = gp::Camera::MainView(*world).WorldToScreen({-2, 0});
    uint32_t p = Pixel(static_cast<int>(red.x), static_cast<int>(red.y));
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(Pixel(kW - 5, 5), 0xFFFFFFu);
}

TEST_F(Draw, AFilledImageShowsOnlyItsFillAmount) {
    auto* img = OverlayImage({0, 1, 0, 1}, {0, 0}, {1, 1});
    img->type = gp::ImageType::Filled;
    img->fillAmount = 0.5f;
    struct Case {
        gp::FillMethod method;
        int origin;
        int x, y;    // a pixel that is filled
        int ex, ey;  // a pixel that is not
    };
    const Case cases[] = {
        {gp::FillMethod::Horizontal, 0, 40, 90, 280, 90},
        {gp::FillMethod::Horizontal, 1, 280, 90, 40, 90},
        {gp::FillMethod::Vertical, 0, 160, 170, 160, 10},
        {gp::FillMethod::Vertical, 1, 160, 10, 160, 170},
        // From the bottom, clockwise: half a turn covers the left half.
        {gp::FillMethod::Radial360, 0, 40, 90, 280, 90},
    };
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        scene->Draw(*world);
        SDL_RenderPresent(renderer);
        EXPECT_EQ(Pixel(c.x, c.y), 0x00FF00u) << static_cast<int>(c.method) << "/" << c.origin;
        EXPECT_NE(Pixel(c.ex, c.ey), 0x00FF00u) << static_cast<int>(c.method) << "/" << c.origin;
    }
    img->fillAmount = 0;
    scene->Draw(*world);
    SDL_RenderPresent(renderer);
    EXPECT_NE(Pixel(40, 90), 0x00FF00u);
}

TEST_F(Draw, AMaskClipsWhatIsBelowIt) {
    world->CreateObject("Cam")->AddComponent<gp::Camera>()->backgroundColor = {0, 0, 0, 1};
    auto* view = OverlayImage({0, 0, 0, 0}, {0, 0}, {0.5f, 1});  // the left half, invisible
    view->object().AddComponent<gp::RectMask2D>();
    gp::SceneObject* item = world->CreateObject("Item", &view->object());
    auto* rt = item->AddComponent<gp::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {2, 1};  // as wide as the screen
    rt->sizeDelta = {0, 0};
    item->AddComponent<gp::Image>()->color = {1, 1, 1, 1};
    EXPECT_EQ(DrawAndRead(40, 90), 0xFFFFFFu);
    EXPECT_EQ(Pixel(280, 90), 0x000000u);
    view->object().GetComponent<gp::RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(DrawAndRead(280, 90), 0xFFFFFFu);
}

TEST_F(Draw, AFadingGroupFadesWhatIsBelowIt) {
    OverlayImage({1, 1, 1, 1}, {0, 0}, {1, 1});  // white over the whole screen
    auto* group = canvas->AddComponent<gp::CanvasGroup>();
    world->CreateObject("Cam")->AddComponent<gp::Camera>()->backgroundColor = {0, 0, 0, 1};
    EXPECT_EQ(DrawAndRead(10, 10), 0xFFFFFFu);
    group->SetAlpha(0.5f);
    uint32_t p = DrawAndRead(10, 10);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 128, 2);
    group->SetAlpha(0);
    EXPECT_EQ(DrawAndRead(10, 10), 0x000000u);
}

// A picture or text on the draw list but faded out is not rasterised before the frame is shown:
// it is prepared after the frame, and when it fades in it is drawn without rasterising again.
TEST_F(Draw, WhatAFrameDoesNotShowIsPreparedAfterIt) {
    world->CreateObject("Cam")->AddComponent<gp::Camera>()->backgroundColor = {0, 0, 0, 1};
    gp::Image* img = OverlayImage({1, 1, 1, 1}, {0, 0}, {1, 1});
    img->sprite = "t/dot";
    gp::SceneObject* label = world->CreateObject("Label", canvas);
    label->AddComponent<gp::RectTransform>()->sizeDelta = {200, 50};
    auto* text = label->AddComponent<gp::Text>();
    text->text = "Play";
    text->font = "Loma";
    auto* group = canvas->AddComponent<gp::CanvasGroup>();
    group->SetAlpha(0);
    auto* hidden = Sprite("Hidden", "t/blue", "Default", 0);
    hidden->color.a = 0;

    EXPECT_EQ(DrawAndRead(10, 10), 0x000000u);
    EXPECT_EQ(sprites->rasterCount(), 0);
    EXPECT_EQ(texts->renderCount(), 0);
    EXPECT_EQ(sprites->deferredCount(), 2u);
    EXPECT_EQ(texts->deferredCount(), 1u);

    EXPECT_EQ(scene->WarmUp(1.0), 0u);  // after the frame: all of it, given the time
    EXPECT_EQ(sprites->rasterCount(), 2);
    EXPECT_EQ(texts->renderCount(), 1);

    group->SetAlpha(1);
    hidden->color.a = 1;
    EXPECT_NE(DrawAndRead(kW / 2, kH / 2), 0x000000u);
    EXPECT_EQ(sprites->rasterCount(), 2);
    EXPECT_EQ(texts->renderCount(), 1);
    EXPECT_EQ(sprites->deferredCount(), 0u);
}

// With no time to spare nothing is prepared, and what waits is asked for again by the next frame.
TEST_F(Draw, WarmingUpKeepsToItsTime) {
    auto* hidden = Sprite("Hidden", "t/blue", "Default", 0);
    hidden->color.a = 0;
    scene->Draw(*world);
    EXPECT_EQ(scene->WarmUp(0), 1u);
    EXPECT_EQ(sprites->rasterCount(), 0);
    scene->Draw(*world);
    EXPECT_EQ(sprites->deferredCount(), 1u);
    world->Destroy(&hidden->object());
    world->Tick(0);
    scene->Draw(*world);  // gone: nothing is prepared for it
    EXPECT_EQ(scene->WarmUp(1.0), 0u);
    EXPECT_EQ(sprites->rasterCount(), 0);
}

}  // namespace
