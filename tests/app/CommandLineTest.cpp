// The command line: each option, and the mistakes that must be refused.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/storage/TestFolder.h"

namespace {

// Calls the parser with argument lists and checks the options it returns and the text it leaves in
// the error string. A mistake is reported through that string, so an accepted line leaves it empty
// and a refused one must not. The last test instead runs the built program through the shell
// against a damaged copy of the content, and it is compiled only where GP_GREENPATCH_EXE is
// defined.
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

    EXPECT_EQ(o.shipPictures, "");
    o = gp::CommandLine::Parse({"--check-content"}, error);
    EXPECT_TRUE(o.checkContent);
    o = gp::CommandLine::Parse({"--ship-pictures", "build/pictures"}, error);
    EXPECT_EQ(o.shipPictures, "build/pictures");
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
    // The flag is needed because 0 is a valid inset, as the top one above shows; the four numbers
    // alone could not tell "none given" from "all zero".
    EXPECT_FALSE(gp::CommandLine::Parse({"--headless"}, error).hasSafeArea);
}

TEST(CommandLine, RefusesMistakes) {
    // A missing value, a malformed one and a well-formed one out of range must all be refused:
    // 10x10 has the right shape but is still turned down.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},         {"--script"},   {"--size", "big"},    {"--size", "10x10"},
        {"--size", "1280x"}, {"--data-dir"}, {"--size", "-5x100"},
        {"--safe-area"},     {"--safe-area", "1,2,3"},  {"--safe-area", "1,2,3,4,5"},
        {"--safe-area", "a,0,0,0"}, {"--safe-area", "-1,0,0,0"}, {"--safe-area", "1,,3,4"},
        {"--ship-pictures"}, {"--ship-pictures", ""},
    };
    for (const auto& args : cases) {
        // A fresh string for each case keeps one case's message from making the next one pass.
        std::string error;
        gp::CommandLine::Parse(args, error);
        EXPECT_NE(error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

}  // namespace

#ifdef GP_GREENPATCH_EXE
// The content check judges the folder it is given, tables included: a copy of the content whose
// item table is broken must be reported as broken, not passed on the strength of the default folder.
TEST(CommandLine, CheckContentReadsTheTablesOfTheGivenFolder) {
    gptest::TestFolder folder;
    const std::filesystem::path dir = std::filesystem::path(folder.Path()) / "content";
    std::filesystem::copy(GP_SOURCE_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the broken table is on disk
    // before the program starts.
    std::ofstream(dir / "db" / "items.json", std::ios::trunc) << "{ not json";
    const std::filesystem::path out = std::filesystem::path(folder.Path()) / "out.txt";
    const std::string cmd = std::string(GP_GREENPATCH_EXE) + " --check-content --content-dir " + dir.string() +
                            " > " + out.string() + " 2>&1";
    // std::system returns once the command has ended, so the output file can be read right after.
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("db/items.json"), std::string::npos) << text;
}
#endif
