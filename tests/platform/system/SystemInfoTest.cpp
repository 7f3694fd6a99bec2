/*
 * Checks date formatting, the replaceable clock and system language, and the replaceable
 * clipboard. Clock and language overrides stay in force until cleared, so each test clears its own
 * before checking the real value.
 */
#include <gtest/gtest.h>

#include "platform/system/Clipboard.h"
#include "platform/system/SystemInfo.h"

using gp::LocalTime;
using gp::SystemInfo;

TEST(SystemInfo, DateAndTimeFormats) {
    // Single-digit fields show the zero padding: 3, 4 and 5 become 030405.
    LocalTime t{2026, 1, 2, 3, 4, 5};
    EXPECT_EQ(SystemInfo::FormatDateTime(t), "2026-01-02 030405");
    EXPECT_EQ(SystemInfo::FormatFileStamp(t), "20260102-030405");
    EXPECT_EQ(SystemInfo::FormatDateTime({2026, 12, 23, 23, 59, 58}), "2026-12-23 235958");

    SystemInfo::SetClockOverride([] { return LocalTime{2030, 7, 8, 9, 10, 11}; });
    EXPECT_EQ(SystemInfo::LocalDateTime(), "2030-07-08 091011");
    SystemInfo::SetClockOverride(nullptr);
    LocalTime now = SystemInfo::Now();  // the real clock again
    EXPECT_GE(now.year, 2024);
}

TEST(SystemInfo, LanguageOverrideIsLowerCase) {
    SystemInfo::SetSystemLanguageOverride("TH");
    EXPECT_EQ(SystemInfo::SystemLanguage(), "th");
    SystemInfo::SetSystemLanguageOverride(std::nullopt);
    // The real language depends on the machine, so only its presence can be checked.
    EXPECT_FALSE(SystemInfo::SystemLanguage().empty());
    EXPECT_EQ(SystemInfo::AppVersion(), GP_VERSION);
}

TEST(Clipboard, InMemoryByDefaultAndReplaceable) {
    // After null is installed, Current still returns a clipboard that stores and returns text.
    gp::Clipboard::Install(nullptr);
    gp::Clipboard::Current().SetText("backup");
    EXPECT_EQ(gp::Clipboard::Current().GetText(), "backup");
    gp::Clipboard::Install(std::make_unique<gp::MemoryClipboard>());
    EXPECT_EQ(gp::Clipboard::Current().GetText(), "");  // a new clipboard starts empty
}
