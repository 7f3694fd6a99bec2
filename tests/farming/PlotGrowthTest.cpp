/*
 * Checks the crop rules of PlotGrowth on bare PlotData records, with no scene or world behind
 * them. A record is dug and planted, taken through watered day ends until spots ripen, then
 * harvested, and the tests read its stage, ripe list and remaining lifespans between these steps.
 * The helpers change the record in place, so the order of calls matters: no day counts before
 * planting, and nothing can be picked before enough watered days.
 */
#include <gtest/gtest.h>

#include "game/farming/PlotGrowth.h"

using game::ItemData;
using game::PlotData;
using game::PlotGrowth;

namespace {

// The value becomes each spot's lifespan and addValue the growth time, so Seed(3, 4) sows four
// spots of three harvests that ripen in four days.
ItemData Seed(int harvests, int days) {
    ItemData s;
    s.type = game::NameList::ItemType::_2Seed;
    s.value = harvests;
    s.addValue = days;
    return s;
}

// The plot is dug by hand because DayEnd refuses an undug one.
PlotData Planted(int harvests, int days) {
    PlotData p;
    p.digged = true;
    PlotGrowth::Plant(p, "seed_tomato", Seed(harvests, days));
    return p;
}

// Waters and ends the day n times.
void WateredDays(PlotData& p, int n) {
    // Water is set before each call because DayEnd returns false on a dry plot. A failed ASSERT
    // here leaves only this helper, and the calling test goes on.
    for (int i = 0; i < n; ++i) {
        p.watering = true;
        ASSERT_TRUE(PlotGrowth::DayEnd(p));
    }
}

// Harvests every ripe spot, first position each time.
void HarvestAll(PlotData& p) {
    while (!p.harvest_index.empty()) PlotGrowth::HarvestAt(p, 0);
}

TEST(PlotGrowthTest, PlantingSowsFourSpotsFromTheSeed) {
    PlotData p = Planted(3, 4);
    EXPECT_EQ(p.vegName, "tomato");
    EXPECT_EQ(p.lifespan, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(p.growthTime, 4);
    EXPECT_EQ(p.dayGrowth, 0);
    EXPECT_TRUE(p.harvest_index.empty());
    EXPECT_EQ(PlotGrowth::Stage(p), 0);
}

TEST(PlotGrowthTest, StagesFollowWateredDaysAndRipenOnTheLast) {
    PlotData p = Planted(3, 4);
    // With four days to grow, the stage turns 1 after two watered days and 2 after the fourth, the
    // same day the ripe list fills.
    const int expected[] = {0, 0, 1, 1, 2};  // after 0..4 watered days
    for (int day = 0; day <= 4; ++day) {
        EXPECT_EQ(PlotGrowth::Stage(p), expected[day]) << "day " << day;
        EXPECT_EQ(p.harvest_index.empty(), day < 4) << "day " << day;
        if (day < 4) WateredDays(p, 1);
    }
    EXPECT_EQ(p.harvest_index, (std::vector<int>{0, 1, 2, 3}));
}

TEST(PlotGrowthTest, ThreeHarvestsRegrowingInHalfTheTimeThenBare) {
    PlotData p = Planted(3, 4);
    WateredDays(p, 4);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_EQ(p.harvest_index.size(), 4u) << "round " << round;
        // Position 0 is taken each time because a harvested spot leaves the list. Of four ripe
        // spots, three calls still report more and the fourth does not.
        for (int k = 0; k < 3; ++k) {
            auto h = PlotGrowth::HarvestAt(p, 0);
            EXPECT_TRUE(h.moreRipe);
            EXPECT_FALSE(h.finished);
        }
        auto last = PlotGrowth::HarvestAt(p, 0);
        EXPECT_FALSE(last.moreRipe);
        if (round < 3) {
            EXPECT_FALSE(last.finished);
            EXPECT_EQ(p.extendGrowth, 2);
            EXPECT_EQ(PlotGrowth::Stage(p), 2) << "keeps the ripe picture while it regrows";
            WateredDays(p, 1);
            EXPECT_TRUE(p.harvest_index.empty());
            WateredDays(p, 1);
        } else {
            // Each spot started with three harvests, so the last pick of round three clears the
            // crop and the digging as well.
            EXPECT_TRUE(last.finished);
        }
    }
    EXPECT_EQ(p.vegName, "");
    EXPECT_FALSE(p.digged);
    EXPECT_FALSE(p.watering);
    EXPECT_EQ(PlotGrowth::Stage(p), -1);
}

TEST(PlotGrowthTest, RegrowthTakesTheRestOfTheGrowthTime) {
    struct Case {
        int days, regrow;
    };
    // Regrowth is the growth time minus its whole half: 5 - 2 = 3, 7 - 3 = 4, and 1 - 0 = 1.
    for (Case c : {Case{4, 2}, Case{5, 3}, Case{1, 1}, Case{7, 4}}) {
        // Two harvests per spot keep the crop alive after the first round, so there is something
        // to regrow.
        PlotData p = Planted(2, c.days);
        WateredDays(p, c.days);
        HarvestAll(p);
        WateredDays(p, c.regrow - 1);
        EXPECT_TRUE(p.harvest_index.empty()) << c.days;
        WateredDays(p, 1);
        EXPECT_EQ(p.harvest_index.size(), 4u) << c.days;
    }
}

TEST(PlotGrowthTest, DayEndNeedsCropDugAndWater) {
    PlotData dry = Planted(1, 3);
    EXPECT_FALSE(PlotGrowth::DayEnd(dry));
    EXPECT_EQ(dry.dayGrowth, 0);
    PlotData undug = Planted(1, 3);
    undug.digged = false;
    undug.watering = true;
    EXPECT_FALSE(PlotGrowth::DayEnd(undug));
    EXPECT_EQ(undug.dayGrowth, 0);
    EXPECT_TRUE(undug.watering);
}

TEST(PlotGrowthTest, SpentSpotsAreLeftOutOfTheNextRipening) {
    PlotData p = Planted(2, 2);
    // Spot 2 has no harvests left and is skipped when the others ripen; spot 0 is on its last one.
    p.lifespan = {1, 2, 0, 2};
    WateredDays(p, 2);
    EXPECT_EQ(p.harvest_index, (std::vector<int>{0, 1, 3}));
    auto h = PlotGrowth::HarvestAt(p, 0);
    EXPECT_EQ(h.spot, 0);
    EXPECT_TRUE(h.spotDone);
    EXPECT_FALSE(PlotGrowth::IsRipeSpot(p, 0));
    EXPECT_TRUE(PlotGrowth::IsRipeSpot(p, 3));
}

TEST(PlotGrowthTest, HarvestOutOfRangeDoesNothing) {
    PlotData p = Planted(1, 1);
    WateredDays(p, 1);
    // Four spots are ripe, so 4 is one past the end. Comparing the whole record shows that a
    // refused harvest changes no field.
    const PlotData before = p;
    EXPECT_EQ(PlotGrowth::HarvestAt(p, 4).spot, -1);
    EXPECT_EQ(PlotGrowth::HarvestAt(p, -1).spot, -1);
    EXPECT_EQ(p, before);
}

TEST(PlotGrowthTest, SeedWithoutGrowthTimeStillRipens) {
    PlotData p;
    p.digged = true;
    // A growth time of zero still needs one watered day, which takes the crop straight to the ripe
    // stage.
    PlotGrowth::Plant(p, "seed_corn", Seed(1, 0));
    EXPECT_EQ(p.vegName, "corn");
    WateredDays(p, 1);
    EXPECT_EQ(PlotGrowth::Stage(p), 2);
    EXPECT_FALSE(p.harvest_index.empty());
}

TEST(PlotGrowthTest, CropNameDropsTheSeedPrefix) {
    // A name without the prefix gives an empty crop, not the name itself.
    EXPECT_EQ(PlotGrowth::CropOfSeed("seed_tomato"), "tomato");
    EXPECT_EQ(PlotGrowth::CropOfSeed("seed_"), "");
    EXPECT_EQ(PlotGrowth::CropOfSeed("abc"), "");
}

}  // namespace
