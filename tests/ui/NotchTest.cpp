// A phone held with its notch on the left: the interface the player reads and taps (the energy
// bar, the clock and work plates, the gear, the menu) stays clear of the notch. The real game,
// headless, at 2340x1080 with the notch simulated as the platform reports one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Graphic.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace {

constexpr float kNotch = 132;  // screen pixels kept clear on the left

class NotchTest : public ::testing::Test {
  protected:
    void Start(const std::string& scene) {
        auto options = gptest::GameDriver::Options::Game(hooks);
        options.scene = scene;
        options.width = 2340;
        options.height = 1080;
        driver = std::make_unique<gptest::GameDriver>(options);
        ASSERT_TRUE(driver->ok()) << driver->error();
        driver->wait(1.0f);
        ASSERT_NE(game::GameManager::Ins, nullptr);
        if (scene != "_Menu") game::GameManager::Ins->StartGame();
        gp::Screen::SetSafeMargins({kNotch, 0, 0, 0});
        driver->wait(0.2f);
        gp::UiLayout::Run(driver->world());
    }
    void TearDown() override {
        driver.reset();
        gp::Screen::ResetSafeArea();
    }

    // The left edge on screen of an element, in pixels.
    float LeftEdge(gp::SceneObject& o) {
        auto* rt = o.GetComponent<gp::RectTransform>();
        gp::Vec2 c[4];
        rt->WorldCorners(c);
        const gp::CameraView view = gp::Camera::MainView(driver->world());
        float left = view.WorldToScreen(c[0]).x;
        for (gp::Vec2 w : c) left = std::min(left, view.WorldToScreen(w).x);
        return left;
    }

    gp::GreenpatchGame hooks;
    std::unique_ptr<gptest::GameDriver> driver;
};

TEST_F(NotchTest, TheHudAndEveryControlStayClearOfALeftNotch) {
    Start("Home");
    if (HasFatalFailure()) return;
    gp::SceneObject* canvas = driver->world().Find("~/GameManager/MainCanvas");
    ASSERT_NE(canvas, nullptr);
    std::vector<gp::SceneObject*> checked;
    for (const char* hud : {"EnergyBar", "DayHud"}) {
        gp::SceneObject* root = canvas->FindChild(hud);
        ASSERT_NE(root, nullptr) << hud;
        for (gp::Graphic* g : root->GetComponentsInChildren<gp::Graphic>(false)) checked.push_back(&g->object());
    }
    for (gp::Button* b : canvas->GetComponentsInChildren<gp::Button>(false)) checked.push_back(&b->object());
    ASSERT_GE(checked.size(), 6u);
    for (gp::SceneObject* o : checked)
        if (o->activeInHierarchy())
            EXPECT_GE(LeftEdge(*o), kNotch - 0.5f) << o->Path() << " lies under the notch";
}

// The title: its start, backup and gear buttons, and the credit and version lines.
TEST_F(NotchTest, TheTitleStaysClearOfALeftNotch) {
    Start("_Menu");
    if (HasFatalFailure()) return;
    driver->wait(2.0f);  // the title has faded in
    gp::UiLayout::Run(driver->world());
    gp::SceneObject* canvas = driver->world().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    int checked = 0;
    for (gp::Graphic* g : canvas->GetComponentsInChildren<gp::Graphic>(false)) {
        if (!g->object().activeInHierarchy()) continue;
        ++checked;
        EXPECT_GE(LeftEdge(g->object()), kNotch - 0.5f) << g->object().Path() << " lies under the notch";
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
