// Pointer events reaching controls: a tap clicks a button (and only when released on it), a
// drag reports start, steps and end, toggles and sliders follow the pointer, and world objects
// hear taps on their colliders.
#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/Draggable.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/TapReceiver.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/ScrollRect.h"
#include "platform/render/ui/Slider.h"
#include "platform/render/ui/Toggle.h"
#include "platform/render/ui/ToggleGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace {

class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Screen::SetSize(1000, 500);
        gp::SortingLayers::Set(gp::SortingLayers::DefaultNames());
        gp::RegisterPlatformComponents();
        gp::Input::Get().Reset();
        world = std::make_unique<gp::World>(".");
        world->CreateObject("EventSystem", world->persistentRoot())->AddComponent<gp::EventSystem>();
        canvas = world->CreateObject("Canvas");
        canvas->AddComponent<gp::RectTransform>();
        canvas->AddComponent<gp::Canvas>();
    }
    void TearDown() override {
        gp::Input::Get().Reset();
        gp::Screen::SetSize(1280, 720);
    }
    gp::SceneObject* Element(const char* name, gp::Vec2 size, gp::Vec2 pos = {0, 0}) {
        gp::SceneObject* o = world->CreateObject(name, canvas);
        auto* rt = o->AddComponent<gp::RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        o->AddComponent<gp::Image>();
        return o;
    }
    // Queues the events and runs one frame.
    void Frame(std::initializer_list<std::pair<gp::PointerAction, gp::Vec2>> events = {}) {
        for (auto& [a, p] : events) gp::Input::Get().QueuePointer(a, p);
        gp::Input::Get().BeginFrame();
        world->Tick(1.0f / 60);
    }
    void Tap(gp::Vec2 p) {
        Frame({{gp::PointerAction::Down, p}});
        Frame({{gp::PointerAction::Up, p}});
    }
    std::unique_ptr<gp::World> world;
    gp::SceneObject* canvas = nullptr;
};

using A = gp::PointerAction;

TEST_F(Events, ATapClicksAButtonOnlyWhenReleasedOnIt) {
    gp::SceneObject* b = Element("Button", {200, 100});
    auto* button = b->AddComponent<gp::Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Frame();
    Tap({500, 250});
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released elsewhere: no click.
    Frame({{A::Down, {500, 250}}});
    EXPECT_TRUE(button->pressed());
    Frame({{A::Move, {900, 250}}, {A::Up, {900, 250}}});
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);
    // Not interactable, or under a group that forbids it: no click, but nothing behind gets it.
    button->interactable = false;
    Tap({500, 250});
    button->interactable = true;
    auto* group = canvas->AddComponent<gp::CanvasGroup>();
    group->interactable = false;
    Tap({500, 250});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    // Down and up within one frame (a quick tap) still clicks.
    Frame({{A::Down, {500, 250}}, {A::Up, {500, 250}}});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Events, AButtonThatDestroysItsPanelWhenClickedIsGoneAfterTheFrame) {
    gp::SceneObject* b = Element("Button", {200, 100});
    auto* button = b->AddComponent<gp::Button>();
    std::string nameDuringClick;
    button->AddListener([&] {
        world->Destroy(b);
        nameDuringClick = b->name();  // still safe to touch: destruction waits for the frame's end
    });
    Frame();
    Tap({500, 250});
    EXPECT_EQ(nameDuringClick, "Button");
    EXPECT_EQ(world->Find("Canvas/Button"), nullptr);
    Tap({500, 250});  // nothing left to press; nothing breaks
}

TEST_F(Events, ADragReportsStartStepsAndEndAndIsNoClick) {
    gp::SceneObject* box = world->CreateObject("Box");
    box->AddComponent<gp::BoxCollider2D>()->size = {1, 1};  // 50 px wide on this screen
    auto* drag = box->AddComponent<gp::Draggable>();
    auto* tap = box->AddComponent<gp::TapReceiver>();
    int taps = 0, starts = 0, steps = 0, ends = 0;
    gp::Vec2 endAt;
    tap->AddListener([&](const gp::PointerEvent&) { ++taps; });
    drag->onDragStart = [&](gp::Vec2) { ++starts; };
    drag->onDrag = [&](gp::Vec2) { ++steps; };
    drag->onDragEnd = [&](gp::Vec2 p) {
        ++ends;
        endAt = p;
    };
    Frame();
    Frame({{A::Down, {500, 250}}});
    Frame({{A::Move, {503, 250}}});  // within the threshold: not yet a drag
    EXPECT_EQ(starts, 0);
    Frame({{A::Move, {550, 250}}});
    Frame({{A::Move, {600, 200}}});
    Frame({{A::Up, {600, 200}}});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(taps, 0);
    // The object followed the finger: at 50 px a unit, 100 px right and 50 px up is (2, 1).
    EXPECT_NEAR(box->position().x, 2.0f, 1e-4);
    EXPECT_NEAR(box->position().y, 1.0f, 1e-4);
    EXPECT_NEAR(endAt.x, 2.0f, 1e-4);
    // A press and release without moving is a tap.
    Tap({600, 200});
    EXPECT_EQ(taps, 1);
    // A disabled drag component takes no drags.
    drag->SetEnabled(false);
    Frame({{A::Down, {600, 200}}});
    Frame({{A::Move, {700, 200}}});
    Frame({{A::Up, {700, 200}}});
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(box->position().x, 2.0f, 1e-4);
}

TEST_F(Events, TogglesInAGroupActLikeRadioButtons) {
    gp::SceneObject* g = world->CreateObject("Group", canvas);
    auto* group = g->AddComponent<gp::ToggleGroup>();
    std::vector<gp::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        gp::SceneObject* t = Element(("T" + std::to_string(i)).c_str(), {100, 100}, {-200.0f + 200 * i, 0});
        auto* toggle = t->AddComponent<gp::Toggle>();
        toggle->isOn = i == 0;
        toggle->group = group->HandleAs<gp::ToggleGroup>();
        toggle->Awake();  // as content loading would, once the reference is set
        toggles.push_back(toggle);
    }
    std::vector<bool> seen;
    toggles[2]->AddListener([&](bool v) { seen.push_back(v); });
    Frame();
    Tap({700, 250});  // the third
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[2]->isOn);
    EXPECT_EQ(seen, std::vector<bool>{true});
    Tap({700, 250});  // the last one on cannot be turned off by a tap
    EXPECT_TRUE(toggles[2]->isOn);
    toggles[2]->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Events, AScrolledListMovesWithTheFingerWithinItsLimitsAndDoesNotClickItsItems) {
    gp::SceneObject* view = Element("View", {400, 200});  // screen y 150..350
    auto* scroll = view->AddComponent<gp::ScrollRect>();
    gp::SceneObject* content = world->CreateObject("Content", view);
    auto* crt = content->AddComponent<gp::RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 600};  // three times as tall as the view
    scroll->content = crt->HandleAs<gp::RectTransform>();
    gp::SceneObject* item = world->CreateObject("Item", content);
    auto* irt = item->AddComponent<gp::RectTransform>();
    irt->anchorMin = irt->anchorMax = {0.5f, 1};
    irt->pivot = {0.5f, 1};
    irt->sizeDelta = {300, 100};
    item->AddComponent<gp::Image>();
    int clicks = 0;
    item->AddComponent<gp::Button>()->AddListener([&] { ++clicks; });
    Frame();
    // Drag up by 150 px: the list scrolls by 150 canvas units.
    Frame({{A::Down, {500, 200}}});
    Frame({{A::Move, {500, 120}}});
    Frame({{A::Move, {500, 50}}, {A::Up, {500, 50}}});
    EXPECT_NEAR(crt->anchoredPosition.y, 150, 1e-3);
    EXPECT_EQ(clicks, 0);
    // Dragging far down stops at the top of the list; far up, at its bottom.
    Frame({{A::Down, {500, 300}}});
    Frame({{A::Move, {500, 490}}, {A::Up, {500, 490}}});
    EXPECT_NEAR(crt->anchoredPosition.y, 0, 1e-3);
    Frame({{A::Down, {500, 340}}});
    Frame({{A::Move, {500, 0}}});
    Frame({{A::Move, {500, -400}}, {A::Up, {500, -400}}});
    EXPECT_NEAR(crt->anchoredPosition.y, 400, 1e-3);
    // A tap on an item without moving is still a click.
    scroll->ScrollToStart();
    EXPECT_NEAR(crt->anchoredPosition.y, 0, 1e-3);
    Tap({500, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ASliderFollowsThePointerAndReportsTheRelease) {
    gp::SceneObject* s = Element("Slider", {400, 40});  // from x 300 to 700 on screen
    auto* slider = s->AddComponent<gp::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    float released = -1;
    int changes = 0;
    slider->AddListener([&](float) { ++changes; });
    slider->AddReleaseListener([&](float v) { released = v; });
    Frame();
    Frame({{A::Down, {400, 250}}});
    EXPECT_NEAR(slider->value, 2.5f, 1e-3);
    Frame({{A::Move, {600, 250}}});
    EXPECT_NEAR(slider->value, 7.5f, 1e-3);
    Frame({{A::Move, {950, 250}}, {A::Up, {950, 250}}});
    EXPECT_NEAR(slider->value, 10.0f, 1e-3);
    EXPECT_NEAR(released, 10.0f, 1e-3);
    EXPECT_EQ(changes, 3);
}

}  // namespace
