/*
 * Plays a night's sleep from the bed's question to the next morning and checks the record, the
 * saves and the rating counter. The fixture builds the room by hand; the tests then open the
 * question, confirm or cancel it through the alert box, and let game time run. The day turns in
 * the middle of the fade, so when a value is read matters as much as the value.
 */
#include <gtest/gtest.h>

#include "farming/FieldWorld.h"
#include "game/time/InHouseScene.h"
#include "game/ui/AlertBox.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"

namespace {

// The house interior as a bare scene: the controller, a night overlay with its dark image.
class SleepTest : public fieldtest::FieldWorld {
  protected:
    void SetUp() override {
        FieldWorld::SetUp();
        ASSERT_NE(ui->alert, nullptr);
        gp::SceneObject* night = world->CreateObject("Night", world->sceneRoot());
        dark = world->CreateObject("Dark", night)->AddComponent<gp::Image>();
        gp::SceneObject* sleep = world->CreateObject("Sleep", world->sceneRoot());
        sleep->localPosition = {3, -1};
        gp::SceneObject* manager = world->CreateObject("Manager", world->sceneRoot());
        // The rating test counts up from this 0.
        prefs.SetInt("tut", 1);
        prefs.SetInt("rate", 0);
        house = manager->AddComponent<game::InHouseScene>();
        house->outdoor = false;
        // No scene file fills these fields, so they are wired by hand before the first frames run.
        house->nightObj = night->handle();
        house->dark = dark->HandleAs<gp::Image>();
        Run(0.1f);
    }
    // Goes to bed and confirms; runs the fade out, the rollover and the fade back.
    void SleepThroughTheNight() {
        house->ShowBedCondition();
        ui->alert->OnOK();
        // The wait is built from the scene's own constants, with 0.3 s to spare, so it still
        // covers the whole sequence if they change.
        Run(game::InHouseScene::kFadeSeconds * 2 + game::InHouseScene::kWakeDelay + 0.3f);
    }
    game::InHouseScene* house = nullptr;
    gp::Image* dark = nullptr;
};

TEST_F(SleepTest, BedAsksFirstAndCancelKeepsTheDay) {
    data().time.time = 20;
    EXPECT_FALSE(house->nightObj->activeSelf());
    house->ShowBedCondition();
    EXPECT_TRUE(ui->alert->IsShown());
    ASSERT_NE(ui->alert->msg, nullptr);
    EXPECT_EQ(ui->alert->msg->text, db.Message("sleepCondition").EN);
    EXPECT_EQ(player().object().position(), house->bed);
    ui->alert->HideAlertBox();
    // Long enough to prove the cancel: a confirmed sleep has already changed the day after 1.1 s
    // in the next test.
    Run(3.0f);
    EXPECT_FALSE(ui->alert->IsShown());
    EXPECT_EQ(data().time.day, 1);
    EXPECT_EQ(data().time.time, 20);
}

TEST_F(SleepTest, ConfirmFadesOutRollsOverAndFadesBack) {
    data().time.time = 21;
    data().numGather = 3;
    data().energy = 0;
    house->ShowBedCondition();
    ui->alert->OnOK();
    EXPECT_FALSE(ui->alert->IsShown());
    EXPECT_TRUE(house->nightObj->activeSelf());
    // Three looks at one timeline: at 0.5 s the screen is darkening on day 1, at 1.1 s the day has
    // turned under the overlay, and at 3.1 s the overlay is gone.
    Run(0.5f);
    EXPECT_EQ(data().time.day, 1) << "the rollover waits for the screen to be black";
    EXPECT_GT(dark->color.a, 0.2f);
    Run(0.6f);
    EXPECT_EQ(data().time.day, 2);
    EXPECT_EQ(data().time.time, 6);
    EXPECT_EQ(data().numGather, 23);
    EXPECT_TRUE(house->nightObj->activeSelf());
    Run(2.0f);
    EXPECT_EQ(data().energy, 10);
    EXPECT_FALSE(house->nightObj->activeSelf());
    EXPECT_LT(dark->color.a, 0.01f);
    EXPECT_FALSE(house->IsSleeping());
}

// Both the save manager of the house and the one of a game started again afterwards read
// the same folder with the game's own file key.
game::SaveManager::Services ServicesOn(const std::string& folder, gp::Preferences& prefs) {
    game::SaveManager::Services s;
    s.prefs = &prefs;
    s.systemLanguage = "en";
    s.scheduleRealTime = [](float, std::function<void()>) {};
    s.folder = folder;
    std::string why;
    auto cipher = game::SaveCipherSettings::FromSettingsFile(std::string(GP_SOURCE_CONTENT_DIR) + "/settings.json", &why);
    // A non-fatal check, because the fatal kind cannot be used in a function that returns a value.
    // On failure the services go back without this cipher.
    EXPECT_TRUE(cipher.has_value()) << why;
    if (cipher) s.cipher = *cipher;
    return s;
}

TEST_F(SleepTest, SavesTheEveningAndAgainTheNewMorning) {
    save->Configure(ServicesOn(saveDir.Path(), prefs));
    save->lang = "EN";
    data().time.time = 21;
    data().time.day = 3;
    std::vector<std::pair<int, int>> saved;  // (day, hour) of each written record
    // The record is read at the moment of each save, so the list shows both order and content: day
    // 3 at 21 before the rollover, day 4 at 6 after it. An extra save would fail the comparison
    // too.
    save->onSaved = [&] { saved.emplace_back(data().time.day, data().time.time); };
    SleepThroughTheNight();
    const std::vector<std::pair<int, int>> expected{{3, 21}, {4, 6}};
    EXPECT_EQ(saved, expected);
    // What is on disk is the morning: a game killed now and started again wakes on day 4.
    gp::Preferences otherPrefs;
    {
        // Separate preferences leave the folder as the only thing shared with the first manager.
        game::SaveManager again(ServicesOn(saveDir.Path(), otherPrefs));
        again.Load();
        if (again.data) {
            EXPECT_EQ(again.data->time.day, 4);
            EXPECT_EQ(again.data->time.time, 6);
        } else {
            ADD_FAILURE() << "no record read back";
        }
    }
    // The second manager is gone by now, so the global pointer is set to the fixture's living one
    // before teardown.
    game::SaveManager::Ins = save.get();
}

TEST_F(SleepTest, FifthNightOffersTheRatingThenNeverAgain) {
    // The counter climbs from 0 to 4 over four nights; the fifth stores -1, and the sixth must
    // leave it there. The fallback 99 matches no entry, so a missing key fails. Six nights from
    // day 1 end on day 7.
    const int expected[] = {1, 2, 3, 4, -1, -1};
    for (int night = 0; night < 6; ++night) {
        SleepThroughTheNight();
        EXPECT_EQ(prefs.GetInt("rate", 99), expected[night]) << "night " << night + 1;
    }
    EXPECT_EQ(data().time.day, 7);
}

}  // namespace
