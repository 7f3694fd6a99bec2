// What a tap lands on: the top-most interface element, never a hidden or covered one, taps
// passing through groups that let them, and world colliders only where no interface is.
#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/HitTester.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectMask2D.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"

namespace {

class HitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Screen::SetSize(1000, 500);  // default view: 10 units high, 50 px per unit
        gp::SortingLayers::Set(gp::SortingLayers::DefaultNames());
        world = std::make_unique<gp::World>(".");
    }
    void TearDown() override { gp::Screen::SetSize(1280, 720); }

    gp::SceneObject* Canvas(const char* name, int order = 0) {
        gp::SceneObject* c = world->CreateObject(name);
        c->AddComponent<gp::RectTransform>();
        c->AddComponent<gp::Canvas>()->sortingOrder = order;
        return c;
    }
    // An image filling the part of the parent between the anchors.
    gp::SceneObject* Panel(gp::SceneObject* parent, const char* name, gp::Vec2 amin, gp::Vec2 amax) {
        gp::SceneObject* o = world->CreateObject(name, parent);
        auto* rt = o->AddComponent<gp::RectTransform>();
        rt->anchorMin = amin;
        rt->anchorMax = amax;
        rt->sizeDelta = {0, 0};
        o->AddComponent<gp::Image>();
        return o;
    }
    gp::SceneObject* Box(const char* name, gp::Vec2 pos, const char* layer, int order) {
        gp::SceneObject* o = world->CreateObject(name);
        o->localPosition = pos;
        o->AddComponent<gp::BoxCollider2D>()->size = {2, 2};
        auto* sr = o->AddComponent<gp::SpriteRenderer>();
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
        return o;
    }
    gp::SceneObject* At(float x, float y) {
        gp::UiLayout::Run(*world);
        return gp::HitTester::Test(*world, {x, y}).object;
    }
    std::unique_ptr<gp::World> world;
};

TEST_F(HitTest, TheTopMostElementWinsAndHiddenOrCoveredOnesLose) {
    gp::SceneObject* c = Canvas("Canvas");
    gp::SceneObject* back = Panel(c, "Back", {0, 0}, {1, 1});
    gp::SceneObject* left = Panel(c, "Left", {0, 0}, {0.5f, 1});
    gp::SceneObject* button = Panel(left, "Button", {0.25f, 0.25f}, {0.75f, 0.75f});
    EXPECT_EQ(At(250, 250), button);
    EXPECT_EQ(At(50, 250), left);
    EXPECT_EQ(At(750, 250), back);
    // A later sibling covers the button.
    gp::SceneObject* cover = Panel(c, "Cover", {0, 0}, {0.5f, 1});
    EXPECT_EQ(At(250, 250), cover);
    // Hidden, the cover no longer catches anything.
    cover->SetActive(false);
    EXPECT_EQ(At(250, 250), button);
    button->SetActive(false);
    EXPECT_EQ(At(250, 250), left);
    // A text does not catch taps unless asked to.
    button->SetActive(true);
    gp::SceneObject* label = world->CreateObject("Label", button);
    label->AddComponent<gp::RectTransform>()->sizeDelta = {1000, 1000};
    label->AddComponent<gp::Text>()->text = "press";
    EXPECT_EQ(At(250, 250), button);
    label->GetComponent<gp::Text>()->raycastTarget = true;
    EXPECT_EQ(At(250, 250), label);
    // An image that does not catch taps lets them through.
    label->GetComponent<gp::Text>()->raycastTarget = false;
    button->GetComponent<gp::Image>()->raycastTarget = false;
    EXPECT_EQ(At(250, 250), left);
}

TEST_F(HitTest, AGroupThatDoesNotBlockRaycastsIsTappedThrough) {
    gp::SceneObject* c = Canvas("Canvas");
    gp::SceneObject* under = Panel(c, "Under", {0, 0}, {1, 1});
    gp::SceneObject* over = Panel(c, "Over", {0, 0}, {1, 1});
    Panel(over, "Inner", {0, 0}, {1, 1});
    auto* group = over->AddComponent<gp::CanvasGroup>();
    EXPECT_EQ(At(500, 250)->name(), "Inner");
    group->blocksRaycasts = false;
    EXPECT_EQ(At(500, 250), under);
    // A fully faded group still blocks (it is there, only invisible).
    group->blocksRaycasts = true;
    group->SetAlpha(0);
    EXPECT_EQ(At(500, 250)->name(), "Inner");
}

TEST_F(HitTest, WhatAMaskClipsAwayCannotBeTapped) {
    gp::SceneObject* c = Canvas("Canvas");
    gp::SceneObject* view = Panel(c, "View", {0, 0}, {0.5f, 1});  // the left half of the screen
    view->GetComponent<gp::Image>()->raycastTarget = false;
    view->AddComponent<gp::RectMask2D>();
    gp::SceneObject* item = Panel(view, "Item", {0, 0.4f}, {2, 0.6f});  // reaches past the view
    EXPECT_EQ(At(250, 250), item);
    EXPECT_EQ(At(750, 250), nullptr);  // drawn there without the mask, but clipped
    view->GetComponent<gp::RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(At(750, 250), item);
}

TEST_F(HitTest, ALaterOverlayCanvasIsOnTopByItsOrder) {
    gp::SceneObject* low = Canvas("Low", 5);
    gp::SceneObject* high = Canvas("High", 1);
    Panel(low, "LowPanel", {0, 0}, {1, 1});
    Panel(high, "HighPanel", {0, 0}, {1, 1});
    EXPECT_EQ(At(500, 250)->name(), "LowPanel");  // order 5 is drawn after order 1
}

TEST_F(HitTest, WorldCollidersAreHitTopMostFirstAndOnlyWhereNoInterfaceIs) {
    gp::SceneObject* a = Box("A", {0, 0}, "Objects", 0);
    gp::SceneObject* b = Box("B", {1, 0}, "Default", 9);  // overlaps A's right half
    EXPECT_EQ(At(525, 250), a);                           // both: Objects is above Default
    EXPECT_EQ(At(575, 250), b);                           // only B
    EXPECT_EQ(At(460, 250), a);                           // only A
    b->GetComponent<gp::SpriteRenderer>()->sortingLayer = "Front";
    EXPECT_EQ(At(525, 250), b);
    b->GetComponent<gp::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(At(525, 250), a);
    EXPECT_EQ(At(900, 250), nullptr);
    // An interface element over the world takes the tap.
    gp::SceneObject* c = Canvas("Canvas");
    gp::SceneObject* bar = Panel(c, "Bar", {0, 0}, {1, 0.6f});
    EXPECT_EQ(At(525, 250), bar);
    EXPECT_EQ(At(525, 150), nullptr);  // above the bar, at y = 2 world units: outside both boxes
    EXPECT_EQ(gp::HitTester::TestWorld(*world, {525, 250}).object, a);
}

TEST_F(HitTest, ARotatedOrScaledElementIsHitWhereItIsDrawn) {
    gp::SceneObject* c = Canvas("Canvas");
    gp::SceneObject* bar = world->CreateObject("Bar", c);
    auto* rt = bar->AddComponent<gp::RectTransform>();
    rt->sizeDelta = {400, 40};
    bar->AddComponent<gp::Image>();
    EXPECT_EQ(At(500 + 150, 250), bar);
    EXPECT_EQ(At(500, 250 - 150), nullptr);
    bar->localRotation = 90;  // now standing upright
    EXPECT_EQ(At(500 + 150, 250), nullptr);
    EXPECT_EQ(At(500, 250 - 150), bar);
    bar->localScale = {0, 1};  // collapsed (a panel before it opens)
    EXPECT_EQ(At(500, 250), nullptr);
}

}  // namespace
