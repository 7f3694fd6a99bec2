// Everything a player taps in the village - junk, wild plants, plots, the coops and the yard,
// the trash bin, fishing spots, villagers, exits - can be reached at the screen shapes players
// have: a good part of it lies on the screen and no part of the interface (menu, energy bar,
// clock, gear) sits over that part. Checked in every place, in a new game (lots still covered
// by junk) and with the whole village open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GreenpatchGame.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/MapManager.h"
#include "game/time/TimeManager.h"
#include "game/ui/UIManager.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/HitTester.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace {

struct Size {
    int w, h;
};

const char* const kPlaces[] = {"Home",     "Engineer",   "Farm",     "Livestock",  "Lakehouse",
                               "FlowerShop", "Farmhouse", "MarketUp", "MarketDown", "Activities"};

// The share of a collider, sampled on a 5 x 5 grid, that a finger can reach: on the screen and
// under no interface element that catches taps.
float ReachableShare(gp::World& world, const gp::BoxCollider2D& col, const gp::CameraView& view, int w, int h) {
    int reachable = 0, samples = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const gp::Vec2 local{col.offset.x + (static_cast<float>(i) / 4.0f - 0.5f) * col.size.x * 0.9f,
                                 col.offset.y + (static_cast<float>(j) / 4.0f - 0.5f) * col.size.y * 0.9f};
            const gp::Vec2 p = view.WorldToScreen(col.object().TransformPoint(local));
            ++samples;
            if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(w) || p.y >= static_cast<float>(h)) continue;
            if (!gp::HitTester::TestUi(world, p)) ++reachable;
        }
    return static_cast<float>(reachable) / static_cast<float>(samples);
}

class AreaReachTest : public ::testing::TestWithParam<Size> {
  protected:
    int total = 0;  // colliders checked
    void Visit(gptest::GameDriver& driver, game::GameManager& gm, const char* stage) {
        for (const char* place : kPlaces) {
            SCOPED_TRACE(std::string(stage) + ", " + place);
            game::SaveManager::Ins->data->time.time = 9;  // each visit in the morning, the villagers about
            gm.uiManager->map->GoToScene(place);
            driver.wait(0.5f);
            ASSERT_EQ(driver.scene(), place);
            gp::World& world = driver.world();
            gp::UiLayout::Run(world);
            const gp::CameraView view = gp::Camera::MainView(world);
            int checked = 0;
            for (gp::BoxCollider2D* col : world.FindAll<gp::BoxCollider2D>()) {
                if (!col->enabled() || !col->object().activeInHierarchy()) continue;
                ++checked;
                EXPECT_GE(ReachableShare(world, *col, view, GetParam().w, GetParam().h), 0.25f)
                    << col->object().Path() << " is mostly off the screen or under the interface";
            }
            total += checked;
        }
    }
};

TEST_P(AreaReachTest, EverythingToTapInEveryPlaceCanBeReached) {
    gp::GreenpatchGame hooks;
    auto options = gptest::GameDriver::Options::Game(hooks);
    options.scene = "Home";
    options.width = GetParam().w;
    options.height = GetParam().h;
    options.draw = false;
    gptest::GameDriver driver(options);
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.seed(3);  // a draw whose regrowing junk comes up in every spot of the farm
    driver.wait(0.6f);  // the record is announced half a second after loading
    game::GameManager* gm = game::GameManager::Ins;
    ASSERT_TRUE(gm && gm->uiManager && gm->uiManager->map);
    gm->StartGame();
    Visit(driver, *gm, "new game");

    // The whole village open: every lot cleared and built, the coops and the yard in use.
    game::SaveData& d = *game::SaveManager::Ins->data;
    for (const char* place : kPlaces) {
        d.unlocked_places.emplace_back(place);
        d.junk[place] = {};
    }
    for (const char* area : {"hen_area1", "hen_area2", "livestock_area1", "plot2", "plot3", "plot4", "plot5", "plot6",
                             "plot7"})
        d.junk[area] = {};
    d.unlocked_places.emplace_back("hen_area1");
    d.unlocked_places.emplace_back("hen_area2");
    d.unlocked_places.emplace_back("foodtray");
    // Every villager about, and a few nights for the regrowing junk and wild plants to come up.
    for (const auto& [name, sprite] : gm->uiManager->map->peopleSprites) gm->characterManager->UnlockPerson(name);
    for (int night = 0; night < 4; ++night) gm->time->NextDay();
    Visit(driver, *gm, "whole village");
    EXPECT_GT(total, 200) << "the places hold the things to tap";
}

INSTANTIATE_TEST_SUITE_P(Screens, AreaReachTest,
                         ::testing::Values(Size{1280, 720}, Size{1024, 768}, Size{1600, 1000}, Size{2340, 1080},
                                           Size{2160, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
