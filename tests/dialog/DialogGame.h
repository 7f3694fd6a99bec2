#pragma once
// The real game, headless, with the conversation box as the interface root builds it: taps go
// through the box's own controls and time passes frame by frame. The game starts in the
// house's front yard with the interface shown; the record is the new game's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GreenpatchGame.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/QuestList.h"
#include "game/dialog/QuestObject.h"
#include "game/ui/UIManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace dialogtest {

class DialogGame : public ::testing::Test {
  protected:
    static constexpr const char* kBox = "~/GameManager/MainCanvas/Dialog/Box/";

    void SetUp() override {
        auto options = gptest::GameDriver::Options::Game(hooks);
        options.scene = "Home";
        driver = std::make_unique<gptest::GameDriver>(options);
        ASSERT_TRUE(driver->ok()) << driver->error();
        driver->wait(1.0f);  // the record is announced half a second after loading
        gm = game::GameManager::Ins;
        ASSERT_TRUE(gm && gm->uiManager && gm->database && gm->characterManager);
        gm->StartGame();
        dialog = gm->uiManager->dialog;
        ASSERT_NE(dialog, nullptr) << "the interface root finds the box";
        list = dialog->questList;
        ASSERT_NE(list, nullptr);
        driver->wait(0.1f);
    }

    void TearDown() override { driver.reset(); }

    game::SaveData& data() { return *game::SaveManager::Ins->data; }
    void SetLang(const std::string& lang) { game::SaveManager::Ins->lang = lang; }

    // A tap on the text panel, as the player turns pages.
    bool TapPanel() { return driver->tap(std::string(kBox) + "TextPanel"); }
    bool TapClose() { return driver->tap(std::string(kBox) + "Close"); }
    // Whether an object of the box is visible now.
    bool Visible(const std::string& path) {
        gp::SceneObject* o = driver->world().Find(std::string(kBox) + path);
        return o && o->activeInHierarchy();
    }
    // Opens the box on `text` for the engineer and waits for the opening to finish.
    void Open(const std::string& text, bool autoHide = false, bool showIconEnd = true,
              bool lockNext = false) {
        dialog->AddText(text);
        dialog->ShowDialog(
            "engineer", "Mr. Bolt", [this] { ++ends; }, false, [this] { ++completes; }, autoHide, showIconEnd,
            lockNext);
        driver->wait(0.75f);
    }

    gp::GreenpatchGame hooks;
    std::unique_ptr<gptest::GameDriver> driver;
    game::GameManager* gm = nullptr;
    game::DialogManager* dialog = nullptr;
    game::QuestList* list = nullptr;
    int ends = 0;
    int completes = 0;
};

}  // namespace dialogtest
