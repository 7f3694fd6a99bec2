// The tutorial's pages, the rating prompt's counter over the nights, Esc as the desktop's way
// back, and the title's opening.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/Application.h"
#include "game/characters/CharDialog.h"
#include "game/inventory/BagManager.h"
#include "game/ui/AlertBox.h"
#include "game/ui/ObjectMovement.h"
#include "platform/render/SpriteRenderer.h"
#include "game/ui/RateBox.h"
#include "game/ui/Setting.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/system/Device.h"
#include "ShellDriver.h"

namespace {

// Prefixes that end in a slash, so a test appends the child's path; the bare objects are looked up
// without it.
const std::string kTut = "/Manager/Canvas2/Tut/";
const std::string kRate = "/Manager/Canvas2/RateBox/";

// Plays the real game through its interface: a test boots it with stored preferences, taps
// elements by path, then compares what is on screen with what was written to the preferences. Boot
// must come before any helper here, because world() goes through the driver it creates. The rating
// and house tests store "tut" as "1" first; otherwise the tutorial opens on entering the house.
class SmallDialogs : public shelltest::ShellGame {
  protected:
    // Looks the tutorial up afresh on each call and gives null both when the object is gone and
    // when it is marked destroyed. A pointer kept from before the tutorial closes must not be used
    // afterwards.
    game::Tutorial* tut() {
        gp::SceneObject* o = world().Find("/Manager/Canvas2/Tut");
        return o && !o->destroyed() ? o->GetComponent<game::Tutorial>() : nullptr;
    }
    // The player's speech bubble text, "" while it is hidden.
    std::string Bubble() {
        // Takes the first dialog that is shown, whichever character it belongs to.
        for (game::CharDialog* d : world().FindAll<game::CharDialog>())
            if (d->IsShown()) return d->message();
        return "";
    }
    // One night in the bed (from the house).
    void Sleep() {
        // The bed only raises the question; the night starts with the tap on OK.
        Tap("/Sleep");
        Tap("~/GameManager/MainCanvas/AlertBox/Box/Panel/OK");
        // Lets the night pass and the fade lift before the counter or the prompt is read, since
        // the fade catches taps while it lasts.
        driver->wait(3.0f);
    }
    bool RateShown() { return Active("/Manager/Canvas2/RateBox"); }
};

TEST_F(SmallDialogs, TheTutorialOpensTheFirstTimeInTheHouseAndPagesBackAndForth) {
    Boot({{"Lang", "EN"}});
    EnterHouse();
    game::Tutorial* t = tut();
    ASSERT_NE(t, nullptr) << "the house opens it while \"tut\" is missing";
    const int pages = t->PageCount();
    // With three pages or more, page 1 is neither first nor last, so Next from there cannot close
    // the tutorial.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(t->index, 0);
    EXPECT_FALSE(Active(kTut + "Box/Prev"));
    EXPECT_TRUE(Active(kTut + "Box/Next"));
    EXPECT_TRUE(t->list[0]->activeSelf());
    EXPECT_EQ(TextOf(kTut + "Box/Text"), t->listText[0].EN);

    Tap(kTut + "Box/Next");
    EXPECT_EQ(t->index, 1);
    EXPECT_TRUE(Active(kTut + "Box/Prev"));
    EXPECT_FALSE(t->list[0]->activeSelf());
    EXPECT_TRUE(t->list[1]->activeSelf());
    EXPECT_EQ(TextOf(kTut + "Box/Text"), t->listText[1].EN);
    Tap(kTut + "Box/Prev");
    EXPECT_EQ(t->index, 0);
    EXPECT_FALSE(Active(kTut + "Box/Prev")) << "back on the first page the back button goes";

    // Starts at 1 because page 0 is already open: with three pages, two taps take the index from 0
    // to 2.
    for (int i = 1; i < pages; ++i) Tap(kTut + "Box/Next");
    EXPECT_EQ(t->index, pages - 1);
    EXPECT_TRUE(Active(kTut + "Box/Next")) << "the next button stays on the last page";
    // Reaching the last page does not count as having seen the tutorial; the preference is written
    // when it closes.
    EXPECT_EQ(driver->prefsGet("tut"), "(none)");
    Tap(kTut + "Box/Next");
    // Asks tut() again, as t pointed to the tutorial that has just closed.
    EXPECT_EQ(tut(), nullptr) << "the last page's next closes it";
    EXPECT_EQ(driver->prefsGet("tut"), "1");
    EXPECT_EQ(Bubble(), "Right! Let's head out and start the day.") << "the \"start\" message, the first time";

}

TEST_F(SmallDialogs, TheTutorialFromTheSettingsAfterItWasSeenDoesNotGreetAgain) {
    Boot({{"tut", "1"}, {"Lang", "EN"}});
    EnterHouse();
    ASSERT_EQ(tut(), nullptr);
    Tap("~/GameManager/MainCanvas/SettingButton");
    Tap(shelltest::kBox + "Tutorial");
    EXPECT_FALSE(Active(shelltest::kSetting)) << "the pages take the screen";
    ASSERT_NE(tut(), nullptr);
    const int pages = tut()->PageCount();
    // One tap more than it takes to reach the last page, so the final one closes it: three pages
    // need three taps. The count is read beforehand because the tutorial is gone by the end.
    for (int i = 0; i < pages; ++i) Tap(kTut + "Box/Next");
    EXPECT_EQ(tut(), nullptr);
    EXPECT_EQ(Bubble(), "");
    EXPECT_EQ(driver->prefsGet("tut"), "1");
}

TEST_F(SmallDialogs, TheHouseNoLongerOpensTheTutorialOnceItWasSeen) {
    Boot({{"tut", "1"}});
    EnterHouse();
    EXPECT_EQ(tut(), nullptr);
}

// One night from a stored counter: what the counter becomes and whether the prompt shows.
struct NightCase {
    // The counter as stored before the night, in the text form preferences use.
    const char* rate;
    // The counter after the night; "-1" means the nights are no longer counted.
    const char* after;
    bool shown;
};
class RatingNight : public SmallDialogs, public ::testing::WithParamInterface<NightCase> {};

TEST_P(RatingNight, TheCounterCountsTheNightsAndTheFifthShowsThePrompt) {
    const NightCase& c = GetParam();
    Boot({{"tut", "1"}, {"rate", c.rate}, {"Lang", "TH"}});
    EnterHouse();
    Sleep();
    EXPECT_EQ(driver->prefsGet("rate"), c.after);
    EXPECT_EQ(RateShown(), c.shown);
    // TextOf also reads hidden elements, so the text is compared only when the prompt is really
    // up.
    if (c.shown) EXPECT_EQ(TextOf(kRate + "Box/Text"), game::RateBox::kTextTH) << "in the current language";
}

// An ordinary night, the last one without a prompt, the one that shows it, and a stopped counter:
// "3" becomes "4" quietly, "4" shows the prompt and becomes "-1", and "-1" stays.
INSTANTIATE_TEST_SUITE_P(Nights, RatingNight,
                         ::testing::Values(NightCase{"0", "1", false}, NightCase{"3", "4", false},
                                           NightCase{"4", "-1", true}, NightCase{"-1", "-1", false}));

TEST_F(SmallDialogs, ClosingThePromptStartsTheCountAgain) {
    Boot({{"tut", "1"}, {"rate", "4"}});
    EnterHouse();
    Sleep();
    ASSERT_TRUE(RateShown());
    Tap(kRate + "Box/Close");
    EXPECT_FALSE(RateShown());
    // Showing the prompt had already stored "-1", so closing has to write "0" or it would never
    // return.
    EXPECT_EQ(driver->prefsGet("rate"), "0") << "so it comes back five nights later";
}

TEST_F(SmallDialogs, RatingOpensTheStorePageAndThePromptNeverReturns) {
    Boot({{"tut", "1"}, {"rate", "4"}, {"Lang", "EN"}});
    EnterHouse();
    Sleep();
    ASSERT_TRUE(RateShown());
    EXPECT_EQ(TextOf(kRate + "Box/Text"), game::RateBox::kTextEN);
    Tap(kRate + "Box/OK");
    EXPECT_FALSE(RateShown());
    EXPECT_EQ(driver->prefsGet("rate"), "-1");
    // A second night proves that "-1" holds and is not counted up to "0".
    Sleep();
    EXPECT_FALSE(RateShown());
    EXPECT_EQ(driver->prefsGet("rate"), "-1");
}

TEST_F(SmallDialogs, EscClosesTheTopmostThingAndOnTheTitleAsksBeforeQuitting) {
    // "tut" is left out on purpose: the house part below needs the tutorial to open by itself.
    Boot({{"Lang", "EN"}});
    // The title: the settings close first, then Esc asks before quitting.
    Tap("/Canvas/Options/SettingButton");
    driver->Run("key escape");
    EXPECT_FALSE(Active(shelltest::kSetting));
    Tap("/Canvas/Options/BackupButton");
    driver->Run("key escape");
    EXPECT_FALSE(Active("/Canvas/LoadBox"));
    // Nothing is open on the title now, so this press reaches the quit question.
    driver->Run("key escape");
    ASSERT_TRUE(Active("/Canvas/QuitBox/Box"));
    EXPECT_EQ(TextOf("/Canvas/QuitBox/Box/Panel/Msg"), "Quit the game?");
    driver->Run("key escape");
    EXPECT_FALSE(Active("/Canvas/QuitBox/Box")) << "a second Esc cancels the question";
    EXPECT_FALSE(driver->app().quitRequested());

    // In the house: the tutorial first, then a panel, then nothing.
    EnterHouse();
    ASSERT_NE(tut(), nullptr);
    driver->Run("key escape");
    driver->wait(0.1f);
    EXPECT_EQ(tut(), nullptr);
    Tap("~/GameManager/MainCanvas/Menu/Bag");
    ASSERT_TRUE(game::GameManager::Ins->uiManager->bag->IsShown());
    driver->Run("key escape");
    EXPECT_FALSE(game::GameManager::Ins->uiManager->bag->IsShown());
    Tap("/Sleep");
    ASSERT_TRUE(game::GameManager::Ins->uiManager->alert->IsShown());
    driver->Run("key escape");
    EXPECT_FALSE(game::GameManager::Ins->uiManager->alert->IsShown());
    EXPECT_EQ(driver->state("/time/day"), 1) << "Esc is no to going to bed";
}

TEST_F(SmallDialogs, QuittingFromTheTitleSavesAndEnds) {
    Boot();
    driver->Run("key escape");
    driver->wait(0.4f);  // the box scales in
    ASSERT_TRUE(Active("/Canvas/QuitBox/Box"));
    Tap("/Canvas/QuitBox/Box/Panel/OK");
    EXPECT_TRUE(driver->app().quitRequested());
    // Checked while the driver is still running, so the file cannot come from the shutdown in
    // TearDown.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/ref.dat")) << "saved on the way out";
}

TEST_F(SmallDialogs, TheTitleFadesInAfterItsPauseWithTheCreditLineAndTheVersion) {
    // Starts the driver directly because Boot waits 1.3 s, which would skip the opening checked
    // here.
    auto options = gptest::GameDriver::Options::Game(hooks_);
    options.dataDir = folder.Path();
    driver = std::make_unique<gptest::GameDriver>(options);
    ASSERT_TRUE(driver->ok());
    driver->wait(0.1f);
    auto* group = world().Find("/Canvas")->GetComponent<gp::CanvasGroup>();
    EXPECT_FALSE(Active("/Canvas/Options"));
    EXPECT_FALSE(Active("/Canvas/StartButton"));
    EXPECT_TRUE(Active("/Canvas/Loading")) << "the circle turns while the game loads";
    EXPECT_EQ(group->groupAlpha, 0.0f);
    // Now 1.2 s in: the buttons are active from 1.1 s, but the fade has barely begun.
    driver->wait(1.1f);
    EXPECT_TRUE(Active("/Canvas/Options"));
    EXPECT_TRUE(Active("/Canvas/StartButton"));
    EXPECT_FALSE(Active("/Canvas/Loading"));
    EXPECT_LT(group->groupAlpha, 0.5f);
    driver->wait(2.0f);
    EXPECT_NEAR(group->groupAlpha, 1.0f, 1e-4);
    EXPECT_FALSE(TextOf("/Canvas/Credit").empty());
    EXPECT_EQ(TextOf("/Canvas/Version").rfind("version ", 0), 0u);
}

TEST_F(SmallDialogs, TheTitlesButterflyFlapsFrameByFrameAndItsSparkleTurnsEveryFrame) {
    Boot();
    gp::SceneObject* butterfly = world().Find("/Butterfly");
    gp::SceneObject* sparkle = world().Find("/Sparkle");
    ASSERT_TRUE(butterfly && sparkle);
    auto* flap = butterfly->GetComponent<game::ObjectMovement>();
    ASSERT_NE(flap, nullptr);
    // Frame by frame: the first switch shows the second picture, then they alternate.
    flap->time = 0;
    flap->countAnim = 0;
    // One switching period plus two frames, enough for exactly one switch despite rounding in the
    // frame times.
    driver->wait(flap->moveSpeed + 2.0f / 60.0f);
    EXPECT_EQ(flap->countAnim, 1);
    EXPECT_EQ(butterfly->GetComponent<gp::SpriteRenderer>()->sprite, flap->movement[1]);
    driver->wait(flap->moveSpeed + 1.0f / 60.0f);
    EXPECT_EQ(butterfly->GetComponent<gp::SpriteRenderer>()->sprite, flap->movement[0]);
    // The sparkle turns by its speed each frame, whatever the frame's length.
    const float before = sparkle->localRotation;
    driver->wait(10.0f / 60.0f);
    // Ten frames at 1.5 degrees make 15. Adding 720 before the remainder keeps the result right if
    // the angle wraps: from 355 to 10 is -345, then 375, then 15.
    EXPECT_NEAR(std::fmod(sparkle->localRotation - before + 720.0f, 360.0f), 15.0f, 1e-3);
}

TEST_F(SmallDialogs, F12WritesAScreenshotToTheDataFolder) {
    Boot();
    driver->Run("key f12");
    driver->wait(0.1f);
    int files = 0;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // count at the end fails.
    for (const auto& e : std::filesystem::directory_iterator(folder.Path() + "/Recordings", ec)) {
        ++files;
        EXPECT_EQ(e.path().filename().string().rfind("Screenshot-", 0), 0u);
        EXPECT_EQ(e.path().extension(), ".png");
        EXPECT_GT(std::filesystem::file_size(e.path()), 1000u);
    }
    EXPECT_EQ(files, 1);
}

}  // namespace
