// The places and the map at the screen shapes players have (phones from 4:3 to 2340x1080,
// desktop windows, a notch): what the player must tap is on the screen and not under the
// interface, the map's Close can be tapped, and the map button closes an open map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/MapManager.h"
#include "game/places/PersonPoint.h"
#include "game/ui/UIManager.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/HitTester.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace {

struct Shape {
    int width, height;
    const char* name;
};
const Shape kShapes[] = {{2340, 1080, "2340x1080"}, {2160, 1080, "2:1"},   {1920, 1080, "16:9"},
                         {1280, 720, "16:9 small"}, {1024, 768, "4:3"},     {1620, 1080, "3:2"},
                         {1600, 1000, "8:5"},       {1800, 1080, "5:3"},    {2400, 1080, "20:9"}};

class ScreenShapes : public ::testing::Test {
  protected:
    void SetUp() override {
        driver = std::make_unique<gptest::GameDriver>(gptest::GameDriver::Options::Game(hooks));
        ASSERT_TRUE(driver->ok()) << driver->error();
        driver->wait(1.0f);  // the record is announced half a second after loading
        gm = game::GameManager::Ins;
        ASSERT_TRUE(gm && gm->uiManager && gm->uiManager->map);
        gm->StartGame();
        driver->wait(0.1f);
    }
    void TearDown() override {
        driver.reset();
        gp::Screen::ResetSafeArea();
        gp::Screen::SetSize(1280, 720);
    }
    // The scaler and the safe areas refit on the next frame (run here without drawing it).
    void Resize(int w, int h) {
        gp::Screen::SetSize(w, h);
        driver->world().Tick(1.0f / 60.0f);
    }
    // Lets the game run without drawing the frames (the opening of a panel, say).
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) driver->world().Tick(1.0f / 60.0f);
    }
    bool MapOpen() { return gm->uiManager->map->object().activeSelf(); }

    gp::GreenpatchGame hooks;
    std::unique_ptr<gptest::GameDriver> driver;
    game::GameManager* gm = nullptr;
};

const std::string kMenuMap = "~/GameManager/MainCanvas/Menu/Map";
const std::string kClose = "~/GameManager/MainCanvas/MapPanel/Frame/Close";

TEST_F(ScreenShapes, TheMapsCloseCanBeTappedAtEveryShape) {
    for (const Shape& s : kShapes) {
        Resize(s.width, s.height);
        ASSERT_TRUE(driver->tap(kMenuMap)) << s.name << ": " << driver->lastLine();
        Run(0.35f);
        ASSERT_TRUE(MapOpen()) << s.name;
        EXPECT_TRUE(driver->tap(kClose)) << s.name << ": " << driver->lastLine();
        EXPECT_FALSE(MapOpen()) << s.name;
        if (MapOpen()) gm->uiManager->map->Show(false);
    }
}

TEST_F(ScreenShapes, TheMapsCloseCanBeTappedWithANotch) {
    // Phones with a notch on either side and a home bar; a tablet with a home bar only.
    const struct {
        Shape shape;
        gp::SafeMargins margins;
    } cases[] = {{kShapes[0], {132, 0, 132, 63}}, {kShapes[1], {100, 0, 100, 50}}, {kShapes[4], {0, 0, 0, 40}}};
    for (const auto& [s, margins] : cases) {
        gp::Screen::SetSafeMargins(margins);
        Resize(s.width, s.height);
        ASSERT_TRUE(driver->tap(kMenuMap)) << s.name << ": " << driver->lastLine();
        Run(0.35f);
        EXPECT_TRUE(driver->tap(kClose)) << s.name << ": " << driver->lastLine();
        EXPECT_FALSE(MapOpen()) << s.name;
    }
}

TEST_F(ScreenShapes, TheMapButtonClosesAnOpenMapWithoutCelebratingAgain) {
    game::SaveData& data = *game::SaveManager::Ins->data;
    data.notifications = {"FlowerShop", "hen_area1"};
    for (const Shape& s : {kShapes[2], kShapes[4], kShapes[0]}) {
        Resize(s.width, s.height);
        ASSERT_TRUE(driver->tap(kMenuMap)) << s.name << ": " << driver->lastLine();
        Run(0.35f);
        ASSERT_TRUE(MapOpen()) << s.name;
        ASSERT_TRUE(driver->tap(kMenuMap)) << s.name << ": " << driver->lastLine();
        Run(0.2f);
        EXPECT_FALSE(MapOpen()) << s.name << ": the second tap closes the map";
    }
    // Three openings celebrated the two waiting constructions once each; the closing taps
    // celebrated nothing more.
    EXPECT_TRUE(data.notifications.empty());
}

// Every active collider of the place (the things the player taps) and every villager's
// standing point lies inside the camera's view, and its centre is not under the interface.
std::vector<std::string> OffScreen(gp::World& world) {
    std::vector<std::string> problems;
    gp::UiLayout::Run(world);
    gp::CameraView view = gp::Camera::MainView(world);
    const gp::Vec2 lo = view.Min(), hi = view.Max();
    for (gp::BoxCollider2D* col : world.FindAll<gp::BoxCollider2D>()) {
        gp::SceneObject& o = col->object();
        if (!col->enabled() || !o.activeInHierarchy()) continue;
        // The player's own actor and the villagers move; their points are checked below.
        bool underScene = false;
        for (const gp::SceneObject* p = &o; p; p = p->parent())
            if (p == world.sceneRoot()) underScene = true;
        if (!underScene) continue;
        gp::Vec2 c = col->WorldCenter();
        if (c.x < lo.x || c.x > hi.x || c.y < lo.y || c.y > hi.y) {
            problems.push_back(o.Path() + " is outside the view");
            continue;
        }
        // Covered by the interface that stays on screen (the menu, the energy bar); a place's
        // own modal panels (the first visit's help) are meant to cover it until closed.
        gp::HitResult hit = gp::HitTester::TestUi(world, view.WorldToScreen(c));
        if (hit && hit.object->Path().rfind("GameManager/MainCanvas/", 0) == 0)
            problems.push_back(o.Path() + " is under " + hit.object->Path());
    }
    for (game::PersonPoint* pp : world.FindAll<game::PersonPoint>(true)) {
        gp::Vec2 feet = pp->object().position();
        // A villager is about two units tall and one wide, standing on the point.
        if (feet.x - 0.5f < lo.x || feet.x + 0.5f > hi.x || feet.y < lo.y || feet.y + 2.0f > hi.y)
            problems.push_back(pp->object().Path() + " (a villager's place) is outside the view");
    }
    return problems;
}

TEST_F(ScreenShapes, EveryPlaceShowsWhatThePlayerTapsAtEveryShape) {
    const char* places[] = {"Home",       "Engineer",  "Farm",     "Livestock",  "Lakehouse", "FlowerShop",
                            "Farmhouse",  "MarketUp",  "MarketDown", "Activities", "InHouse"};
    for (const char* place : places) {
        ASSERT_TRUE(driver->world().LoadSceneNow(place)) << place;
        driver->wait(0.1f);
        for (const Shape& s : kShapes) {
            Resize(s.width, s.height);
            for (const std::string& p : OffScreen(driver->world())) ADD_FAILURE() << place << " at " << s.name << ": " << p;
        }
        gp::Screen::SetSize(1280, 720);
    }
}

}  // namespace
