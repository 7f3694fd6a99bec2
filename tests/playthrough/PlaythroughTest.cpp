// The real game played from a new game by a sensible player (playthrough/Player). The test
// command plays the first week; the whole village runs on demand (tools/playthrough.sh):
//   gp_tests --gtest_also_run_disabled_tests --gtest_filter='Playthrough.DISABLED_WholeVillage'
// which writes docs/playthrough.md and docs/playthrough.svg.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playthrough/Player.h"

namespace {

std::string Lines(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& s : list) out += "\n  " + s;
    return out;
}

// The first week: day 1 as the design note has it (the hoe and the watering can from the
// engineer, the home plot dug and sown, a night in bed), then the farm's plots cleared so that
// the Farm opens within the week.
TEST(Playthrough, FirstWeek) {
    playthrough::Player player(1);
    ASSERT_TRUE(player.ok());
    player.PlayDay();
    EXPECT_EQ(player.DayOf("tool:hoe:1"), 1);
    EXPECT_EQ(player.DayOf("tool:wateringcan:1"), 1);
    EXPECT_EQ(player.State("/time/day"), 2);
    // Sown with one of the seeds a new game gives, the one the quests ask for most.
    const auto sown = player.State("/plots/plot1/vegName");
    EXPECT_TRUE(sown == "tomato" || sown == "morning_glory") << sown;
    for (int d = 1; d < 7; ++d) player.PlayDay();
    if (testing::Test::HasFailure() || !player.DayOf("place:Farm")) std::cout << player.Report();
    EXPECT_EQ(player.State("/time/day"), 8);
    // Days 2-3 in the design note; a week at most.
    EXPECT_GT(player.DayOf("place:Farm"), 0) << "the farm is not open after a week";
    EXPECT_TRUE(player.Late().empty()) << Lines(player.Late());
}

// From a new game until every place is open, every villager has arrived and every tool is at
// its top level, each milestone no far later than the design note says (Player::LateAfter).
// GP_PLAYTHROUGH_SEED plays another draw of the game's chances; GP_PLAYTHROUGH_DOCS writes the
// report elsewhere (to compare runs side by side).
TEST(Playthrough, DISABLED_WholeVillage) {
    const char* seed = std::getenv("GP_PLAYTHROUGH_SEED");
    playthrough::Player player(seed ? std::strtoull(seed, nullptr, 10) : 1);
    ASSERT_TRUE(player.ok());
    // Twice the design note's four weeks and a bit: beyond that the game is stuck.
    for (int d = 0; d < 70 && !player.Finished(); ++d) player.PlayDay();
    const char* out = std::getenv("GP_PLAYTHROUGH_DOCS");
    const std::string docs = out ? std::string(out) + "/" : std::string(GP_TEST_DIR) + "/../docs/";
    std::ofstream(docs + "playthrough.md") << player.Report();
    std::ofstream(docs + "playthrough.svg") << player.Chart();
    std::cout << player.Report();
    EXPECT_TRUE(player.Finished()) << "the village is not open after " << player.day() - 1 << " days";
    EXPECT_TRUE(player.Late().empty()) << Lines(player.Late());
}

}  // namespace
