#pragma once
// The real game, headless, at one screen size per test parameter: started in Home as the
// player's first day (the interface shown, the villagers placed), for the tests that look at
// how the screens fit and what a tap reaches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace gptest {

struct ScreenSize {
    int w, h;
};

// "1280x720": the parameter's name in the test's name.
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

class GameAtScreen : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        auto options = GameDriver::Options::Game(hooks);
        options.scene = "Home";
        options.width = GetParam().w;
        options.height = GetParam().h;
        options.draw = drawFrames;
        driver = std::make_unique<GameDriver>(options);
        ASSERT_TRUE(driver->ok()) << driver->error();
        driver->wait(1.0f);
        gm = game::GameManager::Ins;
        ASSERT_TRUE(gm && gm->uiManager && gm->database);
        gm->StartGame();
        driver->wait(0.2f);
    }
    void TearDown() override { driver.reset(); }

    gp::SceneObject* Find(const std::string& path) { return driver->world().Find(path); }
    bool Shown(const std::string& path) {
        gp::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }

    // A fixture that only taps and reads the state may leave the frames undrawn (far faster);
    // set before SetUp.
    bool drawFrames = true;
    gp::GreenpatchGame hooks;
    std::unique_ptr<GameDriver> driver;
    game::GameManager* gm = nullptr;
};

}  // namespace gptest
