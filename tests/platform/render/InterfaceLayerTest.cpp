// An interface canvas drawn with the camera on the interface layer: sprites on that layer with
// a higher order (flying icons, a speaker's portrait) draw over its panels, lower layers stay
// under it, taps still reach its top-most element, and the night light never tints anything on
// the interface layer.
#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/HitTester.h"
#include "platform/render/Camera.h"
#include "platform/render/GlobalLight2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"

namespace {

class InterfaceLayer : public gptest::RenderFixture {
  protected:
    // A persistent canvas drawn with the camera on "UI" at order 0, like the game's own.
    gp::SceneObject* CameraCanvas() {
        gp::SceneObject* c = world->CreateObject("Interface");
        world->DontDestroyOnLoad(c);
        c->AddComponent<gp::RectTransform>();
        auto* cv = c->AddComponent<gp::Canvas>();
        cv->renderMode = gp::CanvasRenderMode::ScreenSpaceCamera;
        cv->sortingLayer = "UI";
        cv->sortingOrder = 0;
        return c;
    }
    // A white panel over the whole canvas.
    gp::Image* Panel(gp::SceneObject* canvas) {
        gp::SceneObject* o = world->CreateObject("Panel", canvas);
        auto* rt = o->AddComponent<gp::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* img = o->AddComponent<gp::Image>();
        img->color = {1, 1, 1, 1};
        return img;
    }
    void Light(float grey) {
        gp::SceneObject* l = world->CreateObject("Light");
        l->AddComponent<gp::GlobalLight2D>()->color = {grey, grey, grey, 1};
    }
    // The colour at a world point after drawing.
    uint32_t At(gp::Vec2 p) {
        scene->Draw(*world);
        SDL_RenderPresent(renderer);
        gp::Vec2 s = gp::Camera::MainView(*world).WorldToScreen(p);
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
};

TEST_F(InterfaceLayer, OnlySpritesAboveTheCanvasOrderOnItsLayerDrawOverThePanels) {
    Panel(CameraCanvas());
    auto* sprite = Sprite("Icon", "t/red", "Front", 100);
    struct Case {
        const char* layer;
        int order;
        uint32_t seen;
    } cases[] = {
        {"Front", 100, 0xFFFFFFu},  // a lower layer stays under the interface whatever its order
        {"Characters", 0, 0xFFFFFFu}, {"UI", -1, 0xFFFFFFu},  // the interface layer, below the canvas's order
        {"UI", 1, 0xFF0000u},                                 // above the canvas's order: over the panels
        {"UI", 20, 0xFF0000u},
    };
    for (const Case& c : cases) {
        sprite->sortingLayer = c.layer;
        sprite->sortingOrder = c.order;
        EXPECT_EQ(At({0, 0}), c.seen) << c.layer << " " << c.order;
    }
}

TEST_F(InterfaceLayer, TheCameraCanvasCoversTheWholeView) {
    Panel(CameraCanvas());
    Sprite("Ground", "t/blue", "Background", 0);
    scene->Draw(*world);
    SDL_RenderPresent(renderer);
    for (auto [x, y] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {kW / 2, kH / 2}})
        EXPECT_EQ(Pixel(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST_F(InterfaceLayer, TapsReachThePanelEvenUnderASpriteDrawnOverIt) {
    gp::Image* panel = Panel(CameraCanvas());
    Sprite("Icon", "t/red", "UI", 20);  // drawn over the panel, catches no taps
    gp::SceneObject* crate = world->CreateObject("Crate");
    crate->AddComponent<gp::BoxCollider2D>()->size = {2, 2};
    auto* sr = crate->AddComponent<gp::SpriteRenderer>();
    sr->sortingLayer = "UI";
    sr->sortingOrder = 30;
    gp::UiLayout::Run(*world);
    gp::HitResult hit = gp::HitTester::Test(*world, {kW / 2.0f, kH / 2.0f});
    EXPECT_TRUE(hit.ui);
    EXPECT_EQ(hit.element, panel);
    // Where the interface lets taps through, the world collider hears them again.
    panel->raycastTarget = false;
    gp::UiLayout::Run(*world);
    EXPECT_EQ(gp::HitTester::Test(*world, {kW / 2.0f, kH / 2.0f}).object, crate);
}

TEST_F(InterfaceLayer, TheNightLightNeverTintsSpritesOnTheInterfaceLayer) {
    Light(0.5f);
    auto* world1 = Sprite("Tree", "t/red", "Front", 0, {-3, 0});
    auto* icon = Sprite("Icon", "t/red", "UI", 5, {3, 0});
    EXPECT_NEAR(Red(At({-3, 0})), 128, 2);
    EXPECT_EQ(At({3, 0}), 0xFF0000u);
    // Moving a sprite between the layers moves it into and out of the light.
    world1->sortingLayer = "UI";
    icon->sortingLayer = "Default";
    EXPECT_EQ(At({-3, 0}), 0xFF0000u);
    EXPECT_NEAR(Red(At({3, 0})), 128, 2);
}

TEST_F(InterfaceLayer, AnUnlitSpriteKeepsItsColourAtNightOnAnyLayer) {
    Light(0.5f);
    auto* lamp = Sprite("Lamp", "t/red", "Objects", 0, {-3, 0});
    Sprite("Post", "t/red", "Objects", 0, {3, 0});
    lamp->unlit = true;
    EXPECT_EQ(At({-3, 0}), 0xFF0000u);
    EXPECT_NEAR(Red(At({3, 0})), 128, 2);
}

TEST_F(InterfaceLayer, TheNightLightNeverTintsParticlesOnTheInterfaceLayer) {
    Light(0.5f);
    gp::SceneObject* o = world->CreateObject("Sparks");
    auto* ps = o->AddComponent<gp::ParticleSystem>();
    ps->playOnAwake = false;
    ps->speed = {0, 0};
    ps->gravity = {0, 0};
    ps->startSize = {3, 3};
    ps->endSize = 1;
    ps->lifetime = {10, 10};
    ps->endColor = {1, 1, 1, 1};
    ps->Emit(1);
    ps->sortingLayer = "UI";
    EXPECT_EQ(At({0, 0}) & 0xFF, 0xFFu);
    ps->sortingLayer = "Objects";
    EXPECT_NEAR(static_cast<int>(At({0, 0}) & 0xFF), 128, 2);
}

TEST_F(InterfaceLayer, WhichLayersTheLightReaches) {
    struct Case {
        const char* layer;
        bool lit;
    } cases[] = {{"Background", true}, {"Default", true}, {"Objects", true},  {"Characters", true},
                 {"Front", true},      {"UI", false},     {"Overlay", false}, {"NoSuchLayer", true}};
    // A layer added after the interface layer is interface too; an unknown one counts as Default.
    gp::SortingLayers::Set({"Background", "Default", "Objects", "Characters", "Front", "UI", "Overlay"});
    for (const Case& c : cases) EXPECT_EQ(gp::GlobalLight2D::Lights(c.layer), c.lit) << c.layer;
    // A game without an interface layer lights everything.
    gp::SortingLayers::Set({"Default", "Front"});
    EXPECT_TRUE(gp::GlobalLight2D::Lights("Front"));
    gp::SortingLayers::Set(gp::SortingLayers::DefaultNames());
}

}  // namespace
