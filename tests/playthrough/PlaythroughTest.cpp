// The real game played from a new game by a sensible player (playthrough/Player). The test
// command plays the first day (a played day takes tens of seconds); the first week and the whole village run on demand:
//   gp_tests --gtest_also_run_disabled_tests --gtest_filter='Playthrough.DISABLED_*'
// The whole run writes docs/playthrough.md and docs/playthrough.svg.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "playthrough/Player.h"

namespace {

// Day 1 as the design note has it: the hoe and the watering can from the engineer, the home
// plot dug and sown; then a night in bed.
TEST(Playthrough, FirstDay) {
    playthrough::Player player(1);
    ASSERT_TRUE(player.ok());
    player.PlayDay();
    EXPECT_EQ(player.DayOf("tool:hoe:1"), 1);
    EXPECT_EQ(player.DayOf("tool:wateringcan:1"), 1);
    EXPECT_EQ(player.State("/time/day"), 2);
    EXPECT_EQ(player.State("/plots/plot1/vegName"), "tomato");
}

TEST(Playthrough, DISABLED_FirstWeek) {
    playthrough::Player player(1);
    ASSERT_TRUE(player.ok());
    for (int d = 0; d < 7; ++d) player.PlayDay();
    std::cout << player.Report();
    EXPECT_EQ(player.State("/time/day"), 8);
    // Days 2-3 in the design note; a week at most.
    EXPECT_GT(player.DayOf("place:Farm"), 0) << "the farm is not open after a week";
}

TEST(Playthrough, DISABLED_WholeVillage) {
    playthrough::Player player(1);
    ASSERT_TRUE(player.ok());
    for (int d = 0; d < 42 && !player.Finished(); ++d) player.PlayDay();
    const std::string docs = std::string(GP_TEST_DIR) + "/../docs/";
    std::ofstream(docs + "playthrough.md") << player.Report();
    std::ofstream(docs + "playthrough.svg") << player.Chart();
    std::cout << player.Report();
    EXPECT_TRUE(player.Finished()) << "the village is not open after " << player.day() - 1 << " days";
}

}  // namespace
