#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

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
    gp::SystemInfo::SetClockOverride([] { return gp::LocalTime{2026, 12, 23, 15, 15, 0}; });
    gp::Log::SetQuiet(true);
    gp::Log::StartCapture();
    Preferences prefs(path);
    auto lines = gp::Log::StopCapture();
    gp::Log::SetQuiet(false);
    gp::SystemInfo::SetClockOverride(nullptr);

    EXPECT_FALSE(prefs.HasKey("Lang"));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json.broken-20261223-151500"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not be read"), std::string::npos) << lines[0];
    prefs.SetInt("SFX", 0);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(path).GetInt("SFX", 1), 0);
}
