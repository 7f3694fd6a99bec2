// The hen yards on the real places: feeding with its refusals, the birds and eggs a record
// shows, collecting eggs, and what a day's end leaves (eggs laid, chicks hatched).
#include <gtest/gtest.h>

#include "livestock/LivestockWorld.h"
#include "game/time/DayRollover.h"
#include "platform/render/ui/Text.h"

namespace {

using game::ChickenArea;

// Adds nothing to LivestockWorld, but the tests keep one order of calls: write the save record
// first, then Enter the scene, then look up the yard. The yard is found by its path in the loaded
// scene, so its pointer is only good for that visit.
class HenYardTest : public livestocktest::LivestockWorld {};

TEST_F(HenYardTest, FeedingTakesOneChickenFoodAGatheringActionAndShowsTheFeed) {
    OpenHenYard("hen_area1", Yard(4));
    bag().AddItem("chicken_food", 3);
    Enter("Home");
    ChickenArea* yard = HenYard("hen_area1");
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->Birds().size(), 4u);
    EXPECT_FALSE(yard->henFood->activeSelf());
    const int gather = data().numGather;
    const int energy = data().energy;
    ASSERT_EQ(Tap(&yard->object()), "");
    // FeedDelay() is the feeding action's own delay plus 0.3 seconds, so the checks below run once
    // the action has finished.
    Run(FeedDelay());
    EXPECT_TRUE(data().chickens["hen_area1"].feed);
    EXPECT_TRUE(yard->feeded);
    EXPECT_TRUE(yard->henFood->activeSelf());
    EXPECT_EQ(bag().GetTotalNumItemByName("chicken_food"), 2);
    EXPECT_EQ(data().numGather, gather - 1);
    EXPECT_EQ(data().energy, energy - gm->characterManager->energy_feeding);
    // Fed birds peck: within a few decisions every bird that is not walking pecks.
    Run(8.0f);
    // One pecking bird is enough, since the number standing still at a given moment varies.
    int eating = 0;
    for (game::Chicken* bird : yard->Birds()) eating += bird->eating() ? 1 : 0;
    EXPECT_GT(eating, 0);
    // A second tap the same day only shows the count: no message, no food used.
    ClearBubble();
    // The count shown on entering has timed out during the runs above. Checking that it is hidden
    // proves that the next tap is what brings it back.
    EXPECT_FALSE(yard->henInfo->activeSelf());
    ASSERT_EQ(Tap(&yard->object()), "");
    EXPECT_TRUE(yard->henInfo->activeSelf());
    EXPECT_EQ(yard->numHenTxt->text, "4/6");
    // Waits as long as a real feeding takes, so that a second feeding started by mistake would
    // have used its food by now.
    Run(FeedDelay());
    EXPECT_EQ(bag().GetTotalNumItemByName("chicken_food"), 2);
    EXPECT_EQ(Bubble(), "");
}

TEST_F(HenYardTest, EachRefusalSaysItsMessageAndUsesNoFood) {
    // `key` names the expected message, and `arrange` spoils one condition of a yard that is
    // otherwise ready to be fed.
    struct Case {
        const char* key;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"dark", [this] { data().time.time = 21; }},
        {"needSleep", [this] { data().numGather = 0; }},
        {"clearArea", [this] { data().junk["hen_area1"] = {game::JunkData("rock1")}; }},
        {"noChicken", [this] { data().chickens["hen_area1"].chicken.clear(); }},
        {"noEnergy", [this] { data().energy = 0; }},
        {"noChickenFood", [this] { bag().RemoveItemByName("chicken_food", 3); }},
        {"noChickenFoodCarried", [this] {
             // Both steps are needed: with autoTool on, the food would be picked in place of the
             // seed. The food stays in the bag, which separates this case from having none at all.
             gm->autoTool = false;
             SelectInBag("seed_tomato");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The save is shared by all cases, so each round first undoes what the earlier ones
        // changed, such as the hour 21 left by "dark". A new case that changes another field needs
        // its reset here too.
        data().time.time = 8;
        data().numGather = 20;
        data().energy = 80;
        gm->autoTool = true;
        OpenHenYard("hen_area1", Yard(3));
        // The bag also carries over. Refusals use no food, so the 3 from the first round last
        // until "noChickenFood" removes them, and the round after it adds 3 again.
        if (bag().GetTotalNumItemByName("chicken_food") == 0) bag().AddItem("chicken_food", 3);
        // Must come after the resets, which would overwrite it, and before Enter, so that the yard
        // is set up from the changed record.
        c.arrange();
        if (ui->energy) ui->energy->InitEnergy();
        // Counted after arrange, so the expected number is 0 for "noChickenFood" and 3 for the
        // other cases.
        const int food = bag().GetTotalNumItemByName("chicken_food");
        Enter("Home");
        ChickenArea* yard = HenYard("hen_area1");
        ASSERT_NE(yard, nullptr);
        // Drops any message left from the round before, which could otherwise be taken for this
        // one's.
        ClearBubble();
        yard->Action(true);
        Run(FeedDelay());
        EXPECT_EQ(Bubble(), Msg(c.key));
        EXPECT_FALSE(data().chickens["hen_area1"].feed);
        EXPECT_EQ(bag().GetTotalNumItemByName("chicken_food"), food);
    }
}

TEST_F(HenYardTest, AutoToolPicksTheFoodOverASelectedSeed) {
    OpenHenYard("hen_area1", Yard(2));
    bag().AddItem("chicken_food", 1);
    // Selecting the seed leaves the food in the bag but not in hand, and SetUp has turned autoTool
    // on, so feeding can only succeed if the tool is switched.
    SelectInBag("seed_tomato");
    Enter("Home");
    HenYard("hen_area1")->Action(true);
    Run(FeedDelay());
    EXPECT_TRUE(data().chickens["hen_area1"].feed);
    EXPECT_EQ(bag().GetTotalNumItemByName("chicken_food"), 0);
}

TEST_F(HenYardTest, TheLastGatheringActionSpentOnFeedingSaysNeedSleep) {
    OpenHenYard("hen_area1", Yard(2));
    bag().AddItem("chicken_food", 1);
    // One action is just enough: feeding succeeds, the count goes from 1 to 0, and the message
    // then follows the success. Starting from 0, the same message is a refusal.
    data().numGather = 1;
    Enter("Home");
    HenYard("hen_area1")->Action(true);
    Run(FeedDelay());
    EXPECT_TRUE(data().chickens["hen_area1"].feed);
    EXPECT_EQ(data().numGather, 0);
    EXPECT_EQ(Bubble(), Msg("needSleep"));
}

TEST_F(HenYardTest, ALockedYardShowsNoBirdsEggsOrFence) {
    // Written by hand because OpenHenYard would also unlock the name. The junk is cleared and
    // birds and an egg are on record, so only the lock can keep them from showing.
    data().junk["hen_area1"] = {};
    data().chickens["hen_area1"] = Yard(3);
    data().chickens["hen_area1"].chicken_hatch.eggs.push_back(game::EggData(0));
    Enter("Home");
    ChickenArea* yard = HenYard("hen_area1");
    ASSERT_NE(yard, nullptr);
    EXPECT_TRUE(yard->Birds().empty());
    EXPECT_TRUE(yard->hatch->Eggs().empty());
    EXPECT_FALSE(yard->henInfo->activeSelf());
    for (auto& obj : yard->unlockObjects) EXPECT_FALSE(obj->activeSelf());
}

TEST_F(HenYardTest, TheYardShowsHensChicksEggsAndTheCountForThreeSeconds) {
    game::ChickenAreaData record = Yard(3, 2);
    // freeHatch lists the empty places and each egg holds the index of its own. Together they must
    // cover the places 0 to 4 without overlap.
    record.chicken_hatch.freeHatch = {0, 2, 4};
    record.chicken_hatch.eggs = {game::EggData(1), game::EggData(3)};
    OpenHenYard("hen_area1", record);
    Enter("Home");
    ChickenArea* yard = HenYard("hen_area1");
    ASSERT_EQ(yard->Birds().size(), 5u);
    int chicks = 0;
    for (game::Chicken* bird : yard->Birds()) chicks += bird->object().name() == "Chick" ? 1 : 0;
    EXPECT_EQ(chicks, 2);
    const auto eggs = yard->hatch->Eggs();
    ASSERT_EQ(eggs.size(), 2u);
    // The eggs come in record order, and an egg's number is its index into hatchPos.
    EXPECT_EQ(eggs[0]->object().localPosition, yard->hatch->hatchPos[1]->localPosition);
    EXPECT_EQ(eggs[1]->object().localPosition, yard->hatch->hatchPos[3]->localPosition);
    EXPECT_TRUE(yard->henInfo->activeSelf());
    EXPECT_EQ(yard->numHenTxt->text, "5/6");
    // Together with the 0.1 seconds that Enter runs, this passes the three-second limit.
    Run(3.2f);
    EXPECT_FALSE(yard->henInfo->activeSelf());
    // Birds wander inside the corners.
    Run(12.0f);
    // LT holds the smallest x and the largest y, RB the opposite, as y grows upwards. The 1e-3
    // below allows for float rounding.
    const gp::Vec2 lt = yard->object().FindChild("LT")->localPosition;
    const gp::Vec2 rb = yard->object().FindChild("RB")->localPosition;
    for (game::Chicken* bird : yard->Birds()) {
        const gp::Vec2 p = bird->object().localPosition;
        EXPECT_GE(p.x, lt.x - 1e-3f);
        EXPECT_LE(p.x, rb.x + 1e-3f);
        EXPECT_LE(p.y, lt.y + 1e-3f);
        EXPECT_GE(p.y, rb.y - 1e-3f);
    }
}

TEST_F(HenYardTest, CollectingAnEggPutsItInTheBagAndFreesItsPlaceAtOnce) {
    game::ChickenAreaData record = Yard(2);
    record.chicken_hatch.freeHatch = {0, 1, 3};
    record.chicken_hatch.eggs = {game::EggData(2), game::EggData(4)};
    OpenHenYard("hen_area1", record);
    data().time.time = 21;  // collecting works at night
    Enter("Home");
    ChickenArea* yard = HenYard("hen_area1");
    auto eggs = yard->hatch->Eggs();
    ASSERT_EQ(eggs.size(), 2u);
    const int energy = data().energy;
    const int gather = data().numGather;
    ASSERT_EQ(Tap(&eggs[0]->object()), "");
    Run(1.5f);
    const auto& nests = data().chickens["hen_area1"].chicken_hatch;
    EXPECT_EQ(nests.eggs, std::vector<game::EggData>{game::EggData(4)});
    // The freed place 2 is appended, not sorted in, and comparing vectors depends on that order.
    EXPECT_EQ(nests.freeHatch, (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(yard->hatch->Eggs().size(), 1u);
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 1);
    EXPECT_EQ(data().energy, energy);
    EXPECT_EQ(data().numGather, gather);
}

TEST_F(HenYardTest, AFullBagLeavesTheEggLying) {
    game::ChickenAreaData record = Yard(1);
    record.chicken_hatch.freeHatch = {1, 2, 3, 4};
    record.chicken_hatch.eggs = {game::EggData(0)};
    OpenHenYard("hen_area1", record);
    // Every slot is taken by another item and the bag holds no eggs, so there is no started stack
    // that could accept one.
    FillBagWith("garlic_bread");
    Enter("Home");
    ChickenArea* yard = HenYard("hen_area1");
    auto eggs = yard->hatch->Eggs();
    ASSERT_EQ(eggs.size(), 1u);
    ASSERT_EQ(Tap(&eggs[0]->object()), "");
    Run(0.5f);
    EXPECT_EQ(Bubble(), Msg("bagFull"));
    EXPECT_EQ(yard->hatch->Eggs().size(), 1u);
    EXPECT_EQ(data().chickens["hen_area1"].chicken_hatch.eggs.size(), 1u);
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 0);
}

// A fed yard's hens lay at the day's end; eggs left lying hatch into chicks; the yard shows both.
TEST_F(HenYardTest, TheDaysEndLaysEggsAndHatchesChicksThatTheYardThenShows) {
    OpenHenYard("hen_area1", Yard(3));
    data().chickens["hen_area1"].feed = true;
    game::AnimalCounters counters;
    gp::Random random(5);
    // Each call ends one day on the same save. The counters and the seeded generator live outside
    // the lambda, so they carry on from night to night and the run is repeatable.
    auto roll = [&] {
        game::DayRollover day(data(), counters, random);
        day.dayChick = db.dayChick;
        day.dayChicken = db.dayChicken;
        day.dayHerbivore = db.dayHerbivore;
        day.maxChicken1 = 6;
        day.maxChicken2 = 10;
        day.Run();
    };
    // Laying is not certain on a given night, so up to six are tried, stopping at the first egg.
    // The flag is set again each time because the day's end clears it.
    for (int d = 0; d < 6 && data().chickens["hen_area1"].chicken_hatch.eggs.empty(); ++d) {
        data().chickens["hen_area1"].feed = true;
        roll();
    }
    const auto laid = data().chickens["hen_area1"].chicken_hatch.eggs;
    ASSERT_FALSE(laid.empty());
    Enter("Home");
    ChickenArea* yard = HenYard("hen_area1");
    EXPECT_EQ(yard->hatch->Eggs().size(), laid.size());
    EXPECT_FALSE(yard->feeded);  // the fed flag went with the day
    // Left lying, the eggs hatch within a few days while there is room.
    const size_t before = data().chickens["hen_area1"].chicken.size();
    // The yard is not fed on these nights. The loop stops at any change in the flock's size, and
    // the assertion after it makes sure that the change was growth.
    for (int d = 0; d < 10 && data().chickens["hen_area1"].chicken.size() == before; ++d) roll();
    ASSERT_GT(data().chickens["hen_area1"].chicken.size(), before);
    Enter("Home");
    // Entering again loads the scene anew, so the earlier pointer must be replaced.
    yard = HenYard("hen_area1");
    int chicks = 0;
    for (game::Chicken* bird : yard->Birds()) chicks += bird->object().name() == "Chick" ? 1 : 0;
    EXPECT_GT(chicks, 0);
    EXPECT_EQ(yard->Birds().size(), data().chickens["hen_area1"].chicken.size());
}

}  // namespace
