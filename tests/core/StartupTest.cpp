// The start-up owner in the real game: the record is announced half a second after loading, the
// interface root waits hidden for the house, going to the background saves, and the view
// button's screenshot is written and offered to the share sheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/core/Database.h"
#include "game/core/SaveManager.h"
#include "game/ui/AlertBox.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Paths.h"
#include "platform/system/ShareSheet.h"
#include "support/GameDriver.h"

namespace {

TEST(StartupTest, TheRecordIsAnnouncedAfterHalfASecondAndTheInterfaceWaitsForTheHouse) {
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    game::GameManager* gm = game::GameManager::Ins;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->uiManager, nullptr);
    EXPECT_TRUE(gm->uiManager->object().activeSelf());  // nothing announced yet
    driver.wait(0.3f);
    EXPECT_TRUE(gm->uiManager->object().activeSelf());
    driver.wait(0.4f);
    EXPECT_FALSE(gm->uiManager->object().activeSelf());  // hidden at the end of the start-up
    EXPECT_EQ(driver.scene(), "_Menu");
    EXPECT_FALSE(driver.tap("Canvas/StartButton"));  // the title's buttons wait 1.1 s
    driver.wait(0.5f);
    EXPECT_TRUE(driver.tap("Canvas/StartButton"));
    driver.wait(1.0f);
    EXPECT_EQ(driver.scene(), "InHouse");
    EXPECT_TRUE(gm->uiManager->object().activeSelf());  // the house shows it again
}

TEST(StartupTest, GoingToTheBackgroundWritesTheSaveFile) {
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.wait(1.0f);
    const std::string file = game::SaveManager::Ins->SavePath();
    EXPECT_FALSE(std::filesystem::exists(file));
    driver.background();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(game::SaveManager::Ins->data->saveDate.empty());
}

// A save that fails is told to the player in a box, in the game's language, and the next save
// point tries again.
TEST(StartupTest, ASaveThatFailsIsToldToThePlayerInTheirLanguage) {
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.wait(1.7f);
    ASSERT_TRUE(driver.tap("Canvas/StartButton"));
    driver.wait(1.0f);
    ASSERT_EQ(driver.scene(), "InHouse");
    game::GameManager* gm = game::GameManager::Ins;
    game::SaveManager* save = game::SaveManager::Ins;
    ASSERT_NE(gm->uiManager->alert, nullptr);
    const std::string blocker = gp::AtomicFile::TempPath(save->SavePath());
    std::filesystem::create_directories(blocker + "/inside");  // a folder in the way
    for (const char* lang : {"EN", "TH"}) {
        save->lang = lang;
        driver.background();
        driver.wait(0.5f);
        EXPECT_TRUE(gm->uiManager->alert->IsShown()) << lang;
        ASSERT_NE(gm->uiManager->alert->msg, nullptr);
        EXPECT_EQ(gm->uiManager->alert->msg->text, gm->database->MessageText("saveFailedBlocked", lang));
        EXPECT_NE(gm->database->MessageText("saveFailedBlocked", lang), "");
        gm->uiManager->alert->OnOK();
    }
    EXPECT_FALSE(std::filesystem::exists(save->SavePath()));
    std::filesystem::remove_all(blocker);
    driver.background();
    EXPECT_TRUE(std::filesystem::exists(save->SavePath())) << "the next save point tries again";
    EXPECT_FALSE(gm->uiManager->alert->IsShown());
}

TEST(StartupTest, TheSnapshotIsWrittenToTheCacheAndShared) {
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.wait(1.0f);
    const std::string expected = gp::Paths::Join(gp::Paths::CacheDir(), "shared img.png");
    std::filesystem::remove(expected);
    game::GameManager::Ins->SnapShot();
    driver.wait(0.1f);
    EXPECT_TRUE(std::filesystem::exists(expected));
    EXPECT_GT(std::filesystem::file_size(expected), 1000u);
    EXPECT_EQ(gp::ShareSheet::LastShared(), expected);
    EXPECT_EQ(game::GameManager::Ins->lastSharedImage(), expected);
}

}  // namespace
