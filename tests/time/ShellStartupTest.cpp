// The clock, the particle service and the energy bar as the real game builds them at start-up.
#include <gtest/gtest.h>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/time/EnergyBar.h"
#include "game/time/TimeManager.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"
#include "support/GameDriver.h"

namespace {

TEST(ShellStartupTest, ServicesAreWiredAndTheBarShowsTheNewGamesEnergy) {
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.wait(1.0f);  // the record is announced half a second after loading

    game::GameManager* gm = game::GameManager::Ins;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->time, nullptr);
    ASSERT_NE(gm->particles, nullptr);
    ASSERT_NE(gm->uiManager, nullptr);
    game::EnergyBar* energy = gm->uiManager->energy;
    ASSERT_NE(energy, nullptr);
    ASSERT_TRUE(game::SaveManager::Ins && game::SaveManager::Ins->data);
    EXPECT_EQ(game::SaveManager::Ins->data->energy, 80);
    EXPECT_FLOAT_EQ(energy->BarWidth(), 91.0f);  // 80 of 100: 80 + 11
    EXPECT_EQ(driver.state("/energy").get<int>(), 80);
}

}  // namespace
