#pragma once
// The real game, headless, for the settings, title and small-dialog tests: the title after its
// buttons have faded in, the settings panel's paths, and the texts of interface elements.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/TestFolder.h"
#include "support/GameDriver.h"

namespace shelltest {

inline const std::string kSetting = "~/GameManager/SettingCanvas/Setting/";
inline const std::string kBox = kSetting + "Box/";

class ShellGame : public ::testing::Test {
  protected:
    // Starts the game on the title over the fixture's data folder, with these preferences
    // written by an earlier run (they are read at start-up), and waits for the title's buttons.
    void Boot(std::initializer_list<std::pair<const char*, const char*>> prefs = {}, int width = 1280,
              int height = 720) {
        driver.reset();
        auto options = gptest::GameDriver::Options::Game(hooks_);
        options.dataDir = folder.Path();
        options.width = width;
        options.height = height;
        if (prefs.size() > 0) {
            gptest::GameDriver first(options);
            ASSERT_TRUE(first.ok()) << first.error();
            for (const auto& [k, v] : prefs) first.prefsSet(k, v);
        }
        driver = std::make_unique<gptest::GameDriver>(options);
        ASSERT_TRUE(driver->ok()) << driver->error();
        driver->wait(1.3f);  // the title's buttons show 1.1 s after it starts
    }

    gp::World& world() { return driver->world(); }
    game::SaveManager& save() { return *game::SaveManager::Ins; }

    // The text an element shows now ("" without one).
    std::string TextOf(const std::string& path) {
        gp::SceneObject* o = world().Find(path);
        auto* t = o ? o->GetComponent<gp::Text>() : nullptr;
        return t ? t->text : "";
    }
    bool Active(const std::string& path) {
        gp::SceneObject* o = world().Find(path);
        return o && !o->destroyed() && o->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(driver->tap(path)) << driver->lastLine();
        driver->wait(0.4f);
    }
    // Enters the house from the title (the tutorial opens there the first time).
    void EnterHouse() {
        Tap("/Canvas/StartButton");
        driver->wait(1.5f);
        ASSERT_EQ(driver->scene(), "InHouse");
    }

    void TearDown() override { driver.reset(); }

    gp::GreenpatchGame hooks_;
    std::unique_ptr<gptest::GameDriver> driver;

    gptest::TestFolder folder;
};

}  // namespace shelltest
