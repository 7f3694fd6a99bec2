/*
 * Checks a typed key-value store in memory, through a save and reload, and when its file is
 * damaged, half written or impossible to open. Loading happens in the constructor and writing only
 * in Save, so a test proves what reached the disk by building a second Preferences on the same
 * path. The log and clock overrides and the fault hook are static state shared by the whole
 * process, so tests put them back or set them in a child process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Log.h"
#include "platform/system/SystemInfo.h"

using gp::Preferences;
using gptest::TestFolder;

TEST(Preferences, TypedValuesWithDefaults) {
    Preferences prefs;
    EXPECT_FALSE(prefs.HasKey("BGM"));
    EXPECT_EQ(prefs.GetInt("BGM", 1), 1);
    EXPECT_EQ(prefs.GetFloat("MasterVolume"), 0.0f);
    EXPECT_EQ(prefs.GetString("Lang", "TH"), "TH");

    prefs.SetInt("BGM", 0);
    prefs.SetFloat("MasterVolume", 0.9f);
    prefs.SetString("Lang", "EN");
    EXPECT_TRUE(prefs.HasKey("BGM"));
    EXPECT_EQ(prefs.GetInt("BGM", 1), 0);
    EXPECT_EQ(prefs.GetFloat("MasterVolume"), 0.9f);
    EXPECT_EQ(prefs.GetString("Lang"), "EN");
    // Reading a key as another type gives the default, like a player-prefs store.
    EXPECT_EQ(prefs.GetInt("Lang", -5), -5);
    // BGM holds the integer 0, so a read that converted between types would give 0 here instead of
    // the default 2.5.
    EXPECT_EQ(prefs.GetFloat("BGM", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("BGM", "x"), "x");

    prefs.DeleteKey("BGM");
    EXPECT_FALSE(prefs.HasKey("BGM"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Lang"));
    EXPECT_FALSE(prefs.HasKey("MasterVolume"));
}

TEST(Preferences, SaveWritesJsonThatReadsBackWithTypes) {
    TestFolder dir;
    const std::string path = dir.File("prefs.json");
    {
        Preferences prefs(path);
        prefs.SetInt("rate", 3);
        prefs.SetFloat("MasterVolume", 1.0f);  // a whole float stays a float
        prefs.SetString("Lang", "TH");
        EXPECT_FALSE(std::filesystem::exists(path));  // nothing is written before Save
        ASSERT_TRUE(prefs.Save());
    }
    auto json = nlohmann::json::parse(gptest::ReadBytes(path));
    // This comparison treats 1 and 1.0 as equal numbers, so it does not prove the stored type. The
    // GetFloat and GetInt reads of MasterVolume below do that.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"Lang": "TH", "MasterVolume": 1.0, "rate": 3})"));
    Preferences again(path);
    EXPECT_EQ(again.GetInt("rate"), 3);
    EXPECT_EQ(again.GetFloat("MasterVolume"), 1.0f);
    EXPECT_EQ(again.GetInt("MasterVolume", -1), -1);
    EXPECT_EQ(again.GetString("Lang"), "TH");
}

TEST(Preferences, UnreadableFileIsKeptAsideAndDefaultsAreUsed) {
    TestFolder dir;
    const std::string path = dir.File("prefs.json");
    gptest::WriteText(path, "{\"Lang\": \"TH\", ");  // cut short
    // The fixed clock makes the suffix of the set-aside file predictable: 15:15:00 on 23 December
    // 2026 becomes 20261223-151500.
    gp::SystemInfo::SetClockOverride([] { return gp::LocalTime{2026, 12, 23, 15, 15, 0}; });
    gp::Log::SetQuiet(true);
    gp::Log::StartCapture();
    Preferences prefs(path);
    auto lines = gp::Log::StopCapture();
    gp::Log::SetQuiet(false);
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // skip it.
    gp::SystemInfo::SetClockOverride(nullptr);

    EXPECT_FALSE(prefs.HasKey("Lang"));
    // The exact list also shows that prefs.json itself is gone: the damaged file was renamed, not
    // copied.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json.broken-20261223-151500"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not be read"), std::string::npos) << lines[0];
    prefs.SetInt("SFX", 0);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(path).GetInt("SFX", 1), 0);
}

// A write killed after the previous file was renamed aside leaves only prefs.json.bak: the
// settings are read from it and written back under the usual name.
TEST(Preferences, AWriteKilledHalfwayKeepsEverySetting) {
    TestFolder dir;
    const std::string path = dir.File("prefs.json");
    {
        Preferences first(path);
        first.SetString("Lang", "TH");
        first.SetInt("BGM", 0);
        ASSERT_TRUE(first.Save());
    }
    for (gp::AtomicFile::Step killAt : {gp::AtomicFile::Step::TempSynced, gp::AtomicFile::Step::PreviousKept}) {
        // The child gets its own copy of memory, so its hook and its SFX change never reach the
        // parent. Only the files it leaves on disk are shared.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gp::AtomicFile::SetFaultHook([killAt](gp::AtomicFile::Step s) {
                // _exit skips destructors, so the child stops as abruptly as a killed process and
                // does not delete the folder that the parent still uses.
                if (s == killAt) _exit(0);
            });
            Preferences prefs(path);
            prefs.SetInt("SFX", 0);
            prefs.Save();
            _exit(3);  // not reached: the hook ends the write
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Status 0 comes only from the hook. A Save that runs past killAt exits with 3, and a
        // crash fails WIFEXITED.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        gp::Log::SetQuiet(true);
        Preferences after(path);
        gp::Log::SetQuiet(false);
        EXPECT_EQ(after.GetString("Lang"), "TH") << static_cast<int>(killAt);
        EXPECT_EQ(after.GetInt("BGM", 1), 0);
        // This leaves a complete prefs.json for the next round, which starts its own interrupted
        // write from it.
        ASSERT_TRUE(after.Save());
        EXPECT_EQ(Preferences(path).GetString("Lang"), "TH") << "written back as prefs.json";
    }
}

// A preferences file that may not be read is left alone: no copy aside, nothing written over it.
TEST(Preferences, AFileThatCannotBeOpenedIsNeitherMovedNorOverwritten) {
    TestFolder dir;
    const std::string path = dir.File("prefs.json");
    // A folder under the file's name makes opening fail for every user, while permission bits
    // would not stop root.
    std::filesystem::create_directory(path);  // no file can be read or written there
    gp::Log::SetQuiet(true);
    Preferences prefs(path);
    gp::Log::SetQuiet(false);
    prefs.SetInt("SFX", 0);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json"}));
}
