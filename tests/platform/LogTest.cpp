#include <gtest/gtest.h>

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
