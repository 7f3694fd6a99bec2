#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/TestFolder.h"
#include "platform/system/Log.h"

// The capture is what later tests rely on to check the game's diagnostic lines.
TEST(Log, CaptureKeepsLinesInOrderAndWarnOnceOnlyOnce) {
    gp::Log::SetQuiet(true);
    gp::Log::StartCapture();
    gp::Log::Info("new data!!");
    gp::Log::WarnOnce("sprite:x", "missing sprite x");
    gp::Log::WarnOnce("sprite:x", "missing sprite x");
    auto lines = gp::Log::StopCapture();
    gp::Log::SetQuiet(false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "new data!!");
    EXPECT_EQ(lines[1], "missing sprite x");
}

// The log file never grows past its limit: a full file becomes NAME.1 (one older file kept)
// at the next start or as soon as it fills up while the game runs.
TEST(Log, TheFileIsRotatedAtItsLimitKeepingOneOlderFile) {
    gptest::TestFolder dir;
    const std::string path = dir.File("greenpatch.log");
    gp::Log::SetQuiet(true);
    gp::Log::SetFileLimit(1000);
    for (int start = 0; start < 30; ++start) {  // thirty starts, each writing 300 bytes
        gp::Log::SetFile(path);
        for (int i = 0; i < 3; ++i) gp::Log::Info(std::string(99, 'a' + start % 26));
    }
    const std::string one(2000, 'z');
    gp::Log::Info(one);  // one line above the limit starts a new file right after it
    gp::Log::Info("after");
    gp::Log::SetFile("");
    gp::Log::SetFileLimit(gp::Log::kDefaultFileLimit);
    gp::Log::SetQuiet(false);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"greenpatch.log", "greenpatch.log.1"}));
    EXPECT_LT(std::filesystem::file_size(path), 1000u);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 1000u + one.size() + 1);
    EXPECT_EQ(gptest::ReadBytes(path).size(), std::string("after\n").size());
}
