/*
 * Plays nights on a small save record and checks what they leave behind in the clock, energy,
 * building work, crops, hens and livestock. The rollover writes straight into the fixture's record
 * and counters, so a throwaway object from Make() is enough for one night, and the next Make()
 * carries on from the same state. Work the rollover hands to others goes out through callbacks,
 * which the fixture turns into entries of one log. Hen feed lasts a single night, so a test that
 * plays several fed nights sets it again before each.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/time/DayRollover.h"
#include "platform/system/Random.h"

using game::AnimalCounters;
using game::ChickenAreaData;
using game::ChickenData;
using game::DayRollover;
using game::EggData;
using game::HerbivoreData;
using game::SaveData;

namespace {

// GoogleTest builds a new fixture for each test, so the record, counters and log start fresh
// there. Within one test they persist, and loops over cases must reset what they don't want
// carried over.
class DayRolloverTest : public ::testing::Test {
  protected:
    // A rollover over the fixture's record with small thresholds and recorded callbacks.
    DayRollover Make() {
        DayRollover r(data, counters, random);
        r.dayChick = 2;
        r.dayChicken = 5;
        r.dayHerbivore = 10;
        // The hen limits live in the rollover and not in the record, so a limit raised during a
        // night is gone with the object unless the test keeps it in a variable.
        r.maxChicken1 = 6;
        r.maxChicken2 = 10;
        // The callbacks capture the fixture, not r, so they still write to the right log after r
        // is returned by value.
        r.unlockPerson = [this](const std::string& p) { log.push_back("person:" + p); };
        r.checkUnlockedMap = [this] { log.push_back("map"); };
        r.checkChicken = [this] { log.push_back("chicken"); };
        r.checkFoodtray = [this] { log.push_back("foodtray"); };
        r.checkAnimals = [this] { log.push_back("animals"); };
        r.generatePeople = [this] { log.push_back("people"); };
        return r;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    SaveData data;
    AnimalCounters counters;
    // The fixed seed makes the random draws, such as laying, repeat from run to run.
    gp::Random random{42};
    // One list for all callbacks keeps their order, so a test can check the sequence as well as
    // the number of calls.
    std::vector<std::string> log;
};

TEST_F(DayRolloverTest, ResetsClockGatheringAndDrawsPeople) {
    data.time.time = 22;
    data.time.day = 4;
    data.numGather = 0;
    data.people["engineer"].place = "Engineer";
    data.people["engineer"].genQuest = true;
    data.people["engineer"].tradeNum = 2;
    Make().Run();
    // The hour is set to 6 whatever it was before, while the day counts on from 4 to 5.
    EXPECT_EQ(data.time.time, 6);
    EXPECT_EQ(data.time.day, 5);
    EXPECT_EQ(data.numGather, 23);
    // The recorded generatePeople callback only logs, so the cleared place is still visible here
    // instead of being overwritten by a new draw.
    EXPECT_EQ(data.people["engineer"].place, "");
    EXPECT_FALSE(data.people["engineer"].genQuest);
    EXPECT_EQ(data.people["engineer"].tradeNum, 0) << "the trade limit is per day, even for a villager kept at Home";
    EXPECT_EQ(Count("people"), 1);
}

TEST_F(DayRolloverTest, OnlyAnEmptyBarIsLifted) {
    struct Case {
        int before, after;
    };
    // Ten is added when the energy is zero or less: 0 becomes 10, and -3 becomes 7, which shows an
    // addition and not a reset to 10. Even a single point left, as in the case of 1, means no
    // lift.
    for (Case c : {Case{0, 10}, Case{5, 5}, Case{1, 1}, Case{-3, 7}}) {
        data.energy = c.before;
        Make().ResetDay();
        EXPECT_EQ(data.energy, c.after) << "from " << c.before;
    }
    // Through the energy bar when there is one.
    data.energy = 0;
    int added = 0;
    DayRollover r = Make();
    r.addEnergy = [&](int n) { added += n; };
    r.ResetDay();
    EXPECT_EQ(added, 10);
    EXPECT_EQ(data.energy, 0) << "the bar, not the rollover, changes the energy";
}

TEST_F(DayRolloverTest, ConstructionOpensAtTheLastDayAndStaysAtZero) {
    data.construction["FlowerShop"] = 3;
    // Starting from 3, the two nights leave 2 and then 1, and the place must not be listed yet.
    for (int night = 1; night <= 2; ++night) {
        Make().CheckConstruction();
        EXPECT_EQ(data.construction["FlowerShop"], 3 - night);
        EXPECT_EQ(std::count(data.unlocked_places.begin(), data.unlocked_places.end(), "FlowerShop"), 0);
    }
    EXPECT_EQ(Count("map"), 0);
    // The third night takes the counter from 1 to 0, and that step is what opens the place.
    Make().CheckConstruction();
    EXPECT_EQ(data.construction["FlowerShop"], 0);
    EXPECT_EQ(data.unlocked_places.back(), "FlowerShop");
    // The villagers come before the map check, and the map is checked once for the opening.
    EXPECT_EQ(log, (std::vector<std::string>{"person:gardener", "person:villager4", "map"}));
    EXPECT_EQ(data.notifications, std::vector<std::string>{"FlowerShop"});
    log.clear();
    // A counter already at 0 is finished work: it must not go to -1, nor list the place, announce
    // it or call its villagers a second time.
    Make().CheckConstruction();
    EXPECT_EQ(data.construction["FlowerShop"], 0);
    EXPECT_EQ(std::count(data.unlocked_places.begin(), data.unlocked_places.end(), "FlowerShop"), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(DayRolloverTest, EveryFinishedConstructionBringsItsVillagers) {
    struct Case {
        const char* name;
        std::vector<std::string> people;
    };
    // The two hen areas bring nobody; what they give is a higher hen limit, checked at the end of
    // the loop.
    const Case cases[] = {
        {"FlowerShop", {"gardener", "villager4"}},
        {"Farmhouse", {"farmer", "villager5"}},
        {"Lakehouse", {"fisherman", "villager2", "villager3"}},
        {"MarketUp", {"cook", "barista"}},
        {"MarketDown", {"clothier", "baker", "fernituremaker"}},
        {"Activities", {"greengrocer", "mysticdealer", "merchant1"}},
        {"hen_area1", {}},
        {"hen_area2", {}},
    };
    for (const Case& c : cases) {
        // Without a new record, the places and notifications of the previous case would still be
        // there and the exact comparisons below would fail.
        data = SaveData{};
        log.clear();
        data.construction[c.name] = 1;
        // Kept in a variable because the hen limits are read from it after the night.
        DayRollover r = Make();
        // Zeroed so that a raise is visible: hen_area1 must bring the first limit to 6, hen_area2
        // the second to 10, and any other place must leave both at 0.
        r.maxChicken1 = r.maxChicken2 = 0;
        r.CheckConstruction();
        std::vector<std::string> people;
        // Keeps the villager entries and drops others such as "map"; the prefix "person:" is 7
        // characters long, hence substr(7).
        for (const std::string& e : log)
            if (e.rfind("person:", 0) == 0) people.push_back(e.substr(7));
        EXPECT_EQ(people, c.people) << c.name;
        EXPECT_EQ(data.notifications, std::vector<std::string>{c.name}) << c.name;
        EXPECT_EQ(data.unlocked_places.back(), c.name);
        EXPECT_EQ(r.maxChicken1, std::string(c.name) == "hen_area1" ? 6 : 0);
        EXPECT_EQ(r.maxChicken2, std::string(c.name) == "hen_area2" ? 10 : 0);
    }
}

TEST_F(DayRolloverTest, OnlyDugWateredCropsGrowAndWateringClears) {
    auto planted = [](bool dug, bool watered) {
        game::PlotData p;
        p.vegName = "tomato";
        p.growthTime = 4;
        p.lifespan = {3, 3, 3, 3};
        p.digged = dug;
        p.watering = watered;
        return p;
    };
    data.plots["plot1"] = planted(true, true);
    data.plots["plot2"] = planted(true, false);
    data.plots["plot3"] = planted(false, true);
    // Dug and watered but with nothing planted: the night must leave it as it is, its watering
    // included.
    data.plots["plot4"] = game::PlotData{};
    data.plots["plot4"].digged = true;
    data.plots["plot4"].watering = true;
    // Copies taken before the night let whole plots be compared, so an unexpected change to
    // another compared field fails too. The undug plot therefore has to keep its watering flag.
    const game::PlotData dry = data.plots["plot2"];
    const game::PlotData undug = data.plots["plot3"];
    const game::PlotData bare = data.plots["plot4"];
    Make().CalculatePlanting();
    EXPECT_EQ(data.plots["plot1"].dayGrowth, 1);
    EXPECT_FALSE(data.plots["plot1"].watering);
    EXPECT_EQ(data.plots["plot2"], dry);
    EXPECT_EQ(data.plots["plot3"], undug);
    EXPECT_EQ(data.plots["plot4"], bare);
}

// The two counters run in opposite directions: a wild plant's day goes up, from 2 to 3, and a junk
// piece's day goes down, from 1 to 0.
TEST_F(DayRolloverTest, WildPlantsAgeAndRegrowingJunkCountsDown) {
    game::BloomObjectData plant("chamomile");
    plant.day = 2;
    game::BloomObjectData piece("rock2");
    piece.day = 1;
    data.bloom["bloom_area1"] = {plant, plant};
    data.junk_random["junk_area1"] = {piece};
    Make().CalculatePlanting();
    EXPECT_EQ(data.bloom["bloom_area1"][0].day, 3);
    EXPECT_EQ(data.bloom["bloom_area1"][1].day, 3);
    EXPECT_EQ(data.junk_random["junk_area1"][0].day, 0);
}

// Builds a hen for the tests below, where status 0 stands for a chick and 3 for a grown hen. Other
// fields keep their defaults.
ChickenData Hen(int lifespan, int dayGrowth, int status) {
    ChickenData c;
    c.lifespan = lifespan;
    c.dayGrowth = dayGrowth;
    c.growStatus = status;
    return c;
}

TEST_F(DayRolloverTest, ChickenAtLastDayDiesFedOrNot) {
    for (bool fed : {false, true}) {
        data = SaveData{};
        // Taken after the record is replaced, since the assignment above throws out the old map
        // entries and a reference from the previous pass would dangle.
        ChickenAreaData& area = data.chickens["hen_area1"];
        area.chicken = {Hen(1, 0, 0), Hen(8, 0, 0)};
        area.feed = fed;
        Make().CalculateChicken();
        ASSERT_EQ(area.chicken.size(), 1u) << "fed " << fed;
        EXPECT_EQ(area.chicken[0].lifespan, 7);
        // The counters are not reset between the two passes, so a count that added up from night
        // to night would show 2 on the second.
        EXPECT_EQ(counters.numChicken, 1);
        EXPECT_FALSE(area.feed);
    }
}

TEST_F(DayRolloverTest, ChickGrowsAtFifthFedNightAndLaysFromTheSixth) {
    ChickenAreaData& area = data.chickens["hen_area1"];
    area.chicken = {Hen(100, 0, 0)};
    for (int night = 1; night <= 5; ++night) {
        // The rollover clears the feed flag each night, so it must be set again for the next fed
        // one.
        area.feed = true;
        Make().CalculateChicken();
        // The fixture's dayChicken is 5: the chick stays at status 0 for four fed nights and turns
        // to 3 on the fifth, without laying that same night.
        EXPECT_EQ(area.chicken[0].growStatus, night == 5 ? 3 : 0) << night;
        EXPECT_TRUE(area.chicken_hatch.eggs.empty()) << night;
    }
    // An unfed night neither grows nor lays.
    Make().CalculateChicken();
    EXPECT_EQ(area.chicken[0].dayGrowth, 5);
    EXPECT_TRUE(area.chicken_hatch.eggs.empty());
    // Laying is two chances in three: within a few fed nights an egg appears in a free nest.
    int nights = 0;
    // The cap keeps the loop finite if laying breaks. At most 36 nights pass in this test, well
    // within the hen's lifespan of 100, so she can't die before laying.
    while (area.chicken_hatch.eggs.empty() && nights < 30) {
        area.feed = true;
        Make().CalculateChicken();
        ++nights;
    }
    ASSERT_EQ(area.chicken_hatch.eggs.size(), 1u);
    // Laying moves a nest from the free list to the egg: five nests less this one leaves four, and
    // its number must no longer be among them.
    const int nest = area.chicken_hatch.eggs[0].iHatch;
    EXPECT_EQ(area.chicken_hatch.freeHatch.size(), 4u);
    EXPECT_EQ(std::count(area.chicken_hatch.freeHatch.begin(), area.chicken_hatch.freeHatch.end(), nest), 0);
}

TEST_F(DayRolloverTest, HenLaysNothingWhenEveryNestIsTaken) {
    ChickenAreaData& area = data.chickens["hen_area1"];
    area.chicken = {Hen(100, 9, 3)};
    area.chicken_hatch.freeHatch.clear();
    // With two chances in three per night, twenty fed nights without an egg can't reasonably be
    // luck; the full nests must be the cause.
    for (int i = 0; i < 20; ++i) {
        area.feed = true;
        Make().CalculateChicken();
    }
    EXPECT_TRUE(area.chicken_hatch.eggs.empty());
}

TEST_F(DayRolloverTest, EggsAdvanceOnlyUnderGrownHensAndHatchAboveDayChick) {
    ChickenAreaData& area = data.chickens["hen_area1"];
    area.chicken = {Hen(100, 0, 0)};  // a chick only: nobody sits
    // Nests 0 and 1 hold the eggs, so the free list has to name just the others to keep the two
    // lists consistent.
    area.chicken_hatch.freeHatch = {2, 3, 4};
    area.chicken_hatch.eggs = {EggData(0), EggData(1)};
    Make().CalculateChicken();
    EXPECT_EQ(area.chicken_hatch.eggs[0].day, 0);
    EXPECT_EQ(area.chicken_hatch.eggs[1].day, 0);

    // One grown hen sits on the first egg only.
    area.chicken.push_back(Hen(100, 9, 3));
    // The area is never fed in this test, so no new egg is laid and the chick doesn't grow up to
    // become a second sitter.
    Make().CalculateChicken();
    EXPECT_EQ(area.chicken_hatch.eggs[0].day, 1);
    EXPECT_EQ(area.chicken_hatch.eggs[1].day, 0);
    Make().CalculateChicken();
    EXPECT_EQ(area.chicken_hatch.eggs[0].day, 2);
    Make().CalculateChicken();  // day 3 > dayChick 2: hatches
    ASSERT_EQ(area.chicken_hatch.eggs.size(), 1u);
    EXPECT_EQ(area.chicken_hatch.eggs[0].iHatch, 1);
    EXPECT_EQ(area.chicken_hatch.eggs[0].day, 0) << "the hatch used up the one hen's sitting";
    ASSERT_EQ(area.chicken.size(), 3u);
    const ChickenData& chick = area.chicken.back();
    EXPECT_EQ(chick.growStatus, 0);
    EXPECT_EQ(chick.dayGrowth, 0);
    // The new chick starts with the fixture's dayChicken of 5 plus 15, so 20 days, and loses none
    // of them on the night it hatches.
    EXPECT_EQ(chick.lifespan, 5 + 15);
    EXPECT_GE(chick.type, 0);
    EXPECT_LE(chick.type, 2);
    // The hatched egg's nest returns to the end of the free list, ready for laying again.
    EXPECT_EQ(area.chicken_hatch.freeHatch.back(), 0);
    EXPECT_EQ(counters.numChicken, 3);
}

TEST_F(DayRolloverTest, AreaAtCapacityHatchesNothing) {
    ChickenAreaData& area = data.chickens["hen_area1"];
    // Six hens equal the fixture's maxChicken1, so there is no room for a chick.
    for (int i = 0; i < 6; ++i) area.chicken.push_back(Hen(100, 9, 3));
    EggData ready(0);
    ready.day = 5;
    area.chicken_hatch.eggs = {ready};
    Make().CalculateChicken();
    ASSERT_EQ(area.chicken_hatch.eggs.size(), 1u);
    // The egg is past dayChick and has hens to sit on it, yet it neither hatches nor ages: it
    // waits unchanged until there is room.
    EXPECT_EQ(area.chicken_hatch.eggs[0].day, 5);
    EXPECT_EQ(area.chicken.size(), 6u);
}

TEST_F(DayRolloverTest, EmptyHenAreaAsksForChickenMarkers) {
    // Indexing the map is enough to create the area, with no hens in it.
    data.chickens["hen_area1"];
    Make().CalculateChicken();
    EXPECT_EQ(Count("chicken"), 1);
    log.clear();
    data.chickens["hen_area1"].chicken = {Hen(10, 0, 0)};
    Make().CalculateChicken();
    EXPECT_EQ(Count("chicken"), 0);
}

// With the limit at 10, an animal of age 9 reaches it tonight and leaves, while one of age 3
// becomes 4 and stays with its daily state cleared.
TEST_F(DayRolloverTest, AnimalLeavesWhenItsAgeReachesTheLimit) {
    HerbivoreData old(0);
    old.dayGrowth = 9;
    HerbivoreData young(2);
    young.dayGrowth = 3;
    young.eat = true;
    young.sleep = 4;
    data.livestock["livestock_area1"].animal = {old, young};
    data.foodtray = {5, 0, 0, 0};
    Make().CalculateAnimal();
    ASSERT_EQ(data.livestock["livestock_area1"].animal.size(), 1u);
    const HerbivoreData& stays = data.livestock["livestock_area1"].animal[0];
    EXPECT_EQ(stays.dayGrowth, 4);
    EXPECT_FALSE(stays.eat);
    EXPECT_EQ(stays.sleep, 0);
    EXPECT_EQ(counters.numCow, 0);
    // The argument 2 is counted as a goat; 0, and 1 in the next test, are counted as cows.
    EXPECT_EQ(counters.numGoat, 1);
    // Asked for because an animal left; the next test, where none leaves, expects no such call.
    EXPECT_EQ(Count("animals"), 1);
    EXPECT_EQ(Count("foodtray"), 1);
}

TEST_F(DayRolloverTest, LastDayOfFoodStillGivesMilkThenTrayIsEmpty) {
    HerbivoreData cow(1);
    cow.milked = true;
    data.livestock["livestock_area1"].animal = {cow};
    data.foodtray = {1, 2, 0, 0};
    Make().CalculateAnimal();
    EXPECT_FALSE(data.livestock["livestock_area1"].animal[0].milked);
    // Each filled slot loses a day and an empty one stays at 0. The cow's milk is renewed from the
    // food present before that day is taken off.
    EXPECT_EQ(data.foodtray, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(counters.numCow, 1);
    EXPECT_EQ(Count("animals"), 0);
    // Without food the cow stays milked.
    data.livestock["livestock_area1"].animal[0].milked = true;
    // The second slot still holds a day here, but it doesn't help this cow, whose own slot is at
    // 0.
    Make().CalculateAnimal();
    EXPECT_TRUE(data.livestock["livestock_area1"].animal[0].milked);
}

TEST_F(DayRolloverTest, RunTakesEveryStepWithNoCallbacksSet) {
    data.energy = 0;
    data.construction["hen_area1"] = 1;
    data.chickens["hen_area1"].chicken = {Hen(3, 0, 0)};
    data.livestock["livestock_area1"].animal = {HerbivoreData(0)};
    // Built without Make() so that the callbacks stay unset; each step has to cope with that, and
    // the energy is then written to the record directly.
    DayRollover r(data, counters, random);
    // Make() normally sets this limit; here it must be given so that the cow is below it and gets
    // counted.
    r.dayHerbivore = 10;
    r.Run();
    EXPECT_EQ(data.energy, 10);
    EXPECT_EQ(r.maxChicken1, 6);
    EXPECT_EQ(data.chickens["hen_area1"].chicken[0].lifespan, 2);
    EXPECT_EQ(counters.numChicken, 1);
    EXPECT_EQ(counters.numCow, 1);
}

}  // namespace

namespace {
// Counters at the ends of an int (a record from outside) stay there instead of wrapping round:
// the last day stays the last, the oldest animals leave, and the long-dead hen is gone.
TEST_F(DayRolloverTest, CountersAtTheirLimitsStayThereAndNeverWrap) {
    // Stepping past either end of an int is undefined behaviour in C++, so the rollover has to
    // stop at the limit and not rely on wrapping.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    data.time.day = kMax;
    game::BloomObjectData plant("chamomile");
    plant.day = kMax;
    game::BloomObjectData piece("rock2");
    piece.day = kMin;
    data.bloom["bloom_area1"] = {plant};
    data.junk_random["junk_area1"] = {piece};
    ChickenAreaData& area = data.chickens["hen_area1"];
    // The first hen is far below zero days and must go, not wrap to a huge lifespan. The second
    // loses a day, 50 to 49, while her growth is already at its top.
    area.chicken = {Hen(kMin, 0, 0), Hen(50, kMax, 3)};
    area.feed = true;
    EggData egg(0);
    // Far above dayChick, so with the grown hen sitting the egg hatches; hen and chick make the
    // two expected below.
    egg.day = kMax;
    area.chicken_hatch.eggs = {egg};
    HerbivoreData old(0);
    old.dayGrowth = kMax;
    data.livestock["livestock_area1"].animal = {old};
    Make().Run();
    EXPECT_EQ(data.time.day, kMax);
    EXPECT_EQ(data.bloom["bloom_area1"][0].day, kMax);
    EXPECT_EQ(data.junk_random["junk_area1"][0].day, kMin);
    ASSERT_EQ(area.chicken.size(), 2u) << "the grown hen stays and the oldest egg hatched";
    EXPECT_EQ(area.chicken[0].lifespan, 49) << "the hen whose days ran out long ago is gone";
    EXPECT_EQ(area.chicken[0].dayGrowth, kMax);
    EXPECT_TRUE(data.livestock["livestock_area1"].animal.empty()) << "the oldest cow has left";
}
}  // namespace
