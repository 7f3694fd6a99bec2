// The lake's fishing spots in the real game at the screen shapes players have: each spot is on
// screen and the top-most thing under the finger, a cast from it starts, and the whole gauge
// shows inside the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fishing/FishCircle.h"
#include "game/fishing/FishingSpot.h"
#include "game/fishing/Rope.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace {

// A screen size in pixels, given to the driver and used as the limits for the gauge.
struct Size {
    int w, h;
};

class FishingReachTest : public ::testing::TestWithParam<Size> {};

// Both spots are tried in one running game per screen size, so each pass has to end its cast
// before the next can begin.
TEST_P(FishingReachTest, BothSpotsCanBeTappedAndTheirGaugesShowWhole) {
    gp::GreenpatchGame hooks;
    auto options = gptest::GameDriver::Options::Game(hooks);
    options.scene = "Home";
    options.width = GetParam().w;
    options.height = GetParam().h;
    gptest::GameDriver driver(options);
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.wait(0.6f);  // the record is announced half a second after loading
    game::GameManager* gm = game::GameManager::Ins;
    // The pointers are tested from the outside in, so a missing manager fails the test here
    // instead of crashing it further down.
    ASSERT_TRUE(gm && gm->uiManager && gm->uiManager->map && gm->uiManager->tool && gm->uiManager->bag);
    gm->StartGame();
    game::SaveData& d = *game::SaveManager::Ins->data;
    // The place is unlocked and its junk list emptied before travelling, so the lake scene finds
    // both when it loads.
    d.unlocked_places.push_back("Lakehouse");
    d.junk["Lakehouse"] = {};
    gm->uiManager->tool->UnlockTool("fishingrod");
    gm->uiManager->bag->AddItem("fish_lure", 5);
    gm->uiManager->map->GoToScene("Lakehouse");
    driver.wait(0.1f);
    ASSERT_EQ(driver.scene(), "Lakehouse");

    for (const char* name : {"fishing1", "fishing2"}) {
        SCOPED_TRACE(name);
        gp::SceneObject* obj = driver.world().Find(std::string("/LakeHouse/") + name);
        ASSERT_NE(obj, nullptr);
        auto* spot = obj->GetComponent<game::FishingSpot>();
        ASSERT_NE(spot, nullptr);
        // The rod is selected again on each pass, so the second cast does not depend on what the
        // first left in hand.
        gm->uiManager->tool->SelectTool("fishingrod", false);
        ASSERT_TRUE(driver.tap(std::string("/LakeHouse/") + name)) << driver.lastLine();
        ASSERT_TRUE(spot->isFishing);
        // Calling this directly skips the random wait for a bite, which would otherwise come
        // between the tap and the gauge.
        spot->rope->StartFishing();  // the gauge as it shows after the bite
        driver.wait(0.05f);
        const gp::CameraView view = gp::Camera::MainView(driver.world());
        // Each sprite under the gauge is measured by itself, so a failure names the part that
        // sticks out.
        for (auto* sprite : spot->rope->fishCircle->object().GetComponentsInChildren<gp::SpriteRenderer>()) {
            const gp::Rect b = sprite->WorldBounds();
            // Two opposite corners are enough for an upright box. Which of them ends up left or
            // lower depends on the direction of the screen axes, hence the min and max below.
            const gp::Vec2 a = view.WorldToScreen({b.x, b.y}), c = view.WorldToScreen({b.x + b.w, b.y + b.h});
            EXPECT_GE(std::min(a.x, c.x), 0) << sprite->object().Path();
            EXPECT_LE(std::max(a.x, c.x), GetParam().w) << sprite->object().Path();
            EXPECT_GE(std::min(a.y, c.y), 0) << sprite->object().Path();
            EXPECT_LE(std::max(a.y, c.y), GetParam().h) << sprite->object().Path();
        }
        // Ends the cast and hides the gauge. Without this the next spot would refuse its tap, as
        // only one cast can run at a time.
        spot->cancelFishing();
        EXPECT_FALSE(spot->rope->fishCircle->object().activeInHierarchy());
    }
}

// Covers a 16:9, a 4:3 and a much wider 19.5:9 screen.
INSTANTIATE_TEST_SUITE_P(Screens, FishingReachTest,
                         ::testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}),
                         [](const auto& info) {
                             // Gives names such as "1024x768", made only of letters and digits
                             // because the test library does not accept other signs here.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
