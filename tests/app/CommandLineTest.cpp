// The command line: each option, and the mistakes that must be refused.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    gp::AppOptions o = gp::CommandLine::Parse({"--headless", "--script", "run.txt", "--data-dir", "/tmp/d",
                                               "--size", "1920x1080", "--content-dir", "/c"},
                                              error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_FALSE(o.checkContent);

    o = gp::CommandLine::Parse({"--check-content"}, error);
    EXPECT_TRUE(o.checkContent);
    o = gp::CommandLine::Parse({"--script", "-"}, error);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(error, "");
}

TEST(CommandLine, ReadsTheSimulatedSafeArea) {
    std::string error;
    gp::AppOptions o = gp::CommandLine::Parse({"--safe-area", "132,0,100,63"}, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(o.hasSafeArea);
    EXPECT_FLOAT_EQ(o.safeLeft, 132);
    EXPECT_FLOAT_EQ(o.safeTop, 0);
    EXPECT_FLOAT_EQ(o.safeRight, 100);
    EXPECT_FLOAT_EQ(o.safeBottom, 63);
    EXPECT_FALSE(gp::CommandLine::Parse({"--headless"}, error).hasSafeArea);
}

TEST(CommandLine, RefusesMistakes) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},         {"--script"},   {"--size", "big"},    {"--size", "10x10"},
        {"--size", "1280x"}, {"--data-dir"}, {"--size", "-5x100"},
        {"--safe-area"},     {"--safe-area", "1,2,3"},  {"--safe-area", "1,2,3,4,5"},
        {"--safe-area", "a,0,0,0"}, {"--safe-area", "-1,0,0,0"}, {"--safe-area", "1,,3,4"},
    };
    for (const auto& args : cases) {
        std::string error;
        gp::CommandLine::Parse(args, error);
        EXPECT_NE(error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

}  // namespace
