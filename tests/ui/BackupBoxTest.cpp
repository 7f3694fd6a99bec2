// The title's backup box: what the clipboard can hold (nothing, something that is not a
// backup, a backup of this very game, a backup of another date), the confirmation and its
// refusal, and the game started again from the imported file.
#include <gtest/gtest.h>

#include "game/core/GameRestart.h"
#include "game/core/LoadBox.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "platform/render/ui/Button.h"
#include "platform/storage/Base64.h"
#include "platform/system/Clipboard.h"
#include "ShellDriver.h"

namespace {

const std::string kLoad = "/Canvas/LoadBox/";

class BackupBox : public shelltest::ShellGame {
  protected:
    game::LoadBox& box() { return *world().sceneRoot()->GetComponentInChildren<game::LoadBox>(true); }
    void Open() {
        Tap("/Canvas/Options/BackupButton");
        ASSERT_TRUE(Active(kLoad));
    }
    void Paste(const std::string& text) {
        gp::Clipboard::Current().SetText(text);
        Tap(kLoad + "Panel/Load");
    }
    // A backup of another game: a new game on day 7 saved on another date.
    static std::string OtherBackup(game::SaveData& other) {
        other = game::SaveManager::NewGameData();
        other.time.day = 7;
        other.saveDate = "2026-01-02 030405";
        return gp::Base64::Encode(game::SaveCodec::Encode(other));
    }
};

TEST_F(BackupBox, WhatIsNotABackupShowsIncorrectDataAndChangesNothing) {
    Boot({{"Lang", "EN"}});
    Open();
    EXPECT_EQ(TextOf(kLoad + "Panel/Title"), "Load from backup data.");
    const auto before = game::SaveCodec::Encode(*save().data);
    for (const char* text : {"", "not a backup at all!", "SGVsbG8sIHdvcmxkIQ=="}) {
        SCOPED_TRACE(text);
        Paste(text);
        EXPECT_EQ(TextOf(kLoad + "Panel/Result"), "Incorrect data");
        EXPECT_FALSE(Active(kLoad + "Confirm"));
        EXPECT_TRUE(box().loadBtn->interactable);
    }
    EXPECT_EQ(game::SaveCodec::Encode(*save().data), before) << "the live game is untouched";
    Tap(kLoad + "Panel/Close");
    EXPECT_FALSE(Active(kLoad));
}

TEST_F(BackupBox, ABackupOfTheSameGameIsRefusedWithItsDate) {
    Boot({{"Lang", "EN"}});
    save().data->saveDate = "2026-12-24 181500";
    Open();
    Paste(save().SaveToString());
    EXPECT_EQ(TextOf(kLoad + "Panel/Result"), "saving file is the same.\n2026-12-24 181500");
    EXPECT_FALSE(Active(kLoad + "Confirm"));
    // The same in Thai.
    Boot({{"Lang", "TH"}});
    save().data->saveDate = "2026-12-24 181500";
    Open();
    EXPECT_EQ(TextOf(kLoad + "Panel/Title"), "โหลดเซฟจากข้อมูลสำรอง");
    Paste(save().SaveToString());
    EXPECT_EQ(TextOf(kLoad + "Panel/Result"), "ไฟล์เซฟเป็นข้อมูลเดียวกัน\n2026-12-24 181500");
    Paste("");
    EXPECT_EQ(TextOf(kLoad + "Panel/Result"), "ข้อมูลผิดพลาด");
}

TEST_F(BackupBox, DecliningTheOverrideClosesTheBoxAndKeepsTheGame) {
    Boot({{"Lang", "EN"}});
    Open();
    game::SaveData other;
    Paste(OtherBackup(other));
    ASSERT_TRUE(Active(kLoad + "Confirm"));
    EXPECT_EQ(TextOf(kLoad + "Confirm/Panel/Text"), "Save data date\n2026-01-02 030405\noverride save file?");
    EXPECT_FALSE(box().loadBtn->interactable);
    EXPECT_FALSE(driver->tap(kLoad + "Panel/Close")) << "the question covers the box";
    box().Hide();
    EXPECT_TRUE(Active(kLoad)) << "the box stays while the question is open";
    Tap(kLoad + "Confirm/Panel/No");
    EXPECT_FALSE(Active(kLoad));
    EXPECT_TRUE(box().loadBtn->interactable);
    EXPECT_EQ(save().data->time.day, 1);
    EXPECT_TRUE(Active("/Canvas/StartButton"));
}

TEST_F(BackupBox, ConfirmingWritesTheBackupLocksTheBoxAndTheRestartPlaysTheImportedGame) {
    Boot({{"Lang", "EN"}});
    Open();
    game::SaveData other;
    Paste(OtherBackup(other));
    Tap(kLoad + "Confirm/Panel/Yes");
    EXPECT_FALSE(game::GameRestart::GameIsLive(world())) << "the old game is gone with everything that pointed into it";
    EXPECT_FALSE(Active("/Canvas/StartButton"));
    EXPECT_EQ(TextOf(kLoad + "Panel/Result"), "Need restart game.\n2026-01-02 030405");
    EXPECT_FALSE(Active(kLoad + "Confirm"));
    EXPECT_FALSE(box().loadBtn->interactable);
    EXPECT_FALSE(Active(kLoad + "Panel/Close")) << "the box cannot be closed after an import";
    box().Hide();
    EXPECT_TRUE(Active(kLoad));
    EXPECT_FALSE(Active("/Canvas/Loading")) << "the loading circle does not come back with the start button gone";
    // The file holds the backup with its own date.
    EXPECT_EQ(save().data->saveDate, "2026-01-02 030405");
    EXPECT_EQ(save().data->time.day, 7);

    Tap(kLoad + "Panel/Restart");
    driver->wait(1.5f);
    EXPECT_EQ(driver->scene(), "_Menu");
    EXPECT_TRUE(game::GameRestart::GameIsLive(world()));
    EXPECT_TRUE(Active("/Canvas/StartButton"));
    EnterHouse();
    EXPECT_EQ(driver->state("/time/day"), 7);
    // The game read back from the file is the backup (start-up then fills in what a new
    // game leaves for later, such as the villagers' records).
    const auto now = game::SaveCodec::ToJson(*save().data), was = game::SaveCodec::ToJson(other);
    for (const char* field : {"saveDate", "time", "bag", "storage", "unlocked_places", "unlocked_tool", "energy"})
        EXPECT_EQ(now[field], was[field]) << field;

    // And a fresh start of the program finds it too.
    Boot();
    EXPECT_EQ(save().data->time.day, 7);
}

}  // namespace
