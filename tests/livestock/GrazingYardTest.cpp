// The grazing yard and the food tray on the real livestock place: milking cows and goats with
// its refusals, filling the tray, the shared eat points, opening the place by clearing its
// lots, animal rewards that walk in at once, and records the yards cannot fully show.
#include <gtest/gtest.h>

#include "game/dialog/QuestRewards.h"
#include "game/places/Junk.h"
#include "livestock/LivestockWorld.h"
#include "platform/render/ui/Text.h"
#include "platform/system/Log.h"

namespace {

using game::Cow;

// Tests write the herd, the tray and the bag into the saved game first and enter the place
// afterwards, so the yards build themselves from that record. Actions are then started on the
// animals or the tray and given their delay to finish.
class GrazingYardTest : public livestocktest::LivestockWorld {
  protected:
    // The first animal shown whose product is `milk`.
    Cow* Animal(const std::string& milk) {
        // Cows and goats are the same type here and are told apart by their product. The result is
        // null when the yard shows no such animal, which tests also use to see whether one has
        // come in.
        for (Cow* c : Grazing()->Animals())
            if (c->product == milk) return c;
        return nullptr;
    }
};

TEST_F(GrazingYardTest, MilkingACowAndAGoatGivesTheirMilkForOneBottleEachOnceADay) {
    OpenLivestock({0, 2});
    // Three bottles for two milkings: the one left at the end shows that each animal took exactly
    // one and that the second taps took none.
    bag().AddItem("empty_bottle", 3);
    Enter("Livestock");
    ASSERT_EQ(Grazing()->Animals().size(), 2u);
    for (const char* milk : {"milk_cow", "milk_goat"}) {
        SCOPED_TRACE(milk);
        Cow* animal = Animal(milk);
        ASSERT_NE(animal, nullptr);
        const int gather = data().numGather;
        animal->Action();
        Run(GatherDelay() + 1.5f);  // the action, then the milk's flight to the bag
        EXPECT_TRUE(animal->data()->milked);
        EXPECT_EQ(bag().GetTotalNumItemByName(milk), 1);
        EXPECT_FALSE(animal->col->enabled());
        EXPECT_EQ(data().numGather, gather);  // milking uses no gathering action
        // Milked today: a second tap does nothing at all.
        ClearBubble();
        // The bubble was cleared just before, so an empty one afterwards means that the tap on a
        // milked animal gives no refusal message either.
        animal->Action();
        Run(GatherDelay());
        EXPECT_EQ(bag().GetTotalNumItemByName(milk), 1);
        EXPECT_EQ(Bubble(), "");
    }
    EXPECT_EQ(bag().GetTotalNumItemByName("empty_bottle"), 1);
}

TEST_F(GrazingYardTest, EachMilkingRefusalSaysItsMessageAndKeepsTheBottle) {
    struct Case {
        const char* key;
        std::function<void()> arrange;
    };
    // Each entry spoils one condition and names the message it must bring. In "noBottleCarried"
    // the bottles are still in the bag, but with autoTool off the selected item counts, and that
    // is a seed.
    const std::vector<Case> cases = {
        {"dark", [this] { data().time.time = 21; }},
        {"needSleep", [this] { data().numGather = 0; }},
        {"noEnergy", [this] { data().energy = 0; }},
        {"noBottles", [this] { bag().RemoveItemByName("empty_bottle", 2); }},
        {"noBottleCarried", [this] {
             gm->autoTool = false;
             SelectInBag("seed_tomato");
         }},
        {"bagFull", [this] {
             SelectInBag("empty_bottle");
             FillBagWith("garlic_bread");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // All cases run in one world, so what the last one spoiled is put right first. Otherwise
        // the hour 21 left by "dark", for instance, could answer for the next case too.
        data().time.time = 8;
        data().numGather = 20;
        data().energy = 80;
        gm->autoTool = true;
        // The bread that filled the bag must go before bottles are added, or there might be no
        // room for them.
        bag().RemoveItemByName("garlic_bread", bag().GetTotalNumItemByName("garlic_bread"));
        if (bag().GetTotalNumItemByName("empty_bottle") == 0) bag().AddItem("empty_bottle", 2);
        OpenLivestock({0});
        c.arrange();
        // The case may have written the energy straight into the record, so the bar is initialised
        // again before the milking is tried.
        if (ui->energy) ui->energy->InitEnergy();
        // The count is taken after the arrangement because it differs by case: 0 for "noBottles"
        // and 2 for the others. A refusal must leave it as it is.
        const int bottles = bag().GetTotalNumItemByName("empty_bottle");
        Enter("Livestock");
        Cow* cow = Animal("milk_cow");
        ASSERT_NE(cow, nullptr);
        ClearBubble();
        cow->Action();
        Run(GatherDelay());
        EXPECT_EQ(Bubble(), Msg(c.key));
        EXPECT_FALSE(cow->data()->milked);
        EXPECT_EQ(bag().GetTotalNumItemByName("empty_bottle"), bottles);
    }
}

TEST_F(GrazingYardTest, ASleepingAnimalCannotBeMilkedAndChoosingAnotherSlotCancelsMilking) {
    OpenLivestock({1});
    // The sleep is written into the record before the visit, so the cow comes up already asleep,
    // with its trail showing.
    data().livestock["livestock_area1"].animal[0].sleep = 4;
    bag().AddItem("empty_bottle", 2);
    Enter("Livestock");
    Cow* cow = Animal("milk_cow");
    ASSERT_NE(cow, nullptr);
    EXPECT_EQ(cow->animState, Cow::kSleeping);
    EXPECT_TRUE(cow->sleepParticle);
    cow->Action();
    Run(GatherDelay());
    EXPECT_FALSE(cow->data()->milked);
    EXPECT_EQ(Bubble(), "");
    // Awake again (the steps run out), the milking starts; another slot chosen cancels it.
    Run(12.5f);
    // The four sleep steps must have run out within the wait above. Without this check, the
    // cancelled milking below could pass merely because the cow was still asleep.
    ASSERT_NE(cow->animState, Cow::kSleeping);
    EXPECT_FALSE(cow->sleepParticle);
    cow->Action();
    // Half a second puts the milking under way without finishing it. The other slot and StopAction
    // then come in before its delay is over.
    Run(0.5f);
    SelectInBag("seed_tomato");
    player().StopAction();
    Run(GatherDelay());
    EXPECT_FALSE(cow->data()->milked);
    // Both bottles are still there, so an action that is broken off must not cost one.
    EXPECT_EQ(bag().GetTotalNumItemByName("empty_bottle"), 2);
}

TEST_F(GrazingYardTest, FillingTheTrayAddsTwoAndTheTrayWithFoodIgnoresTaps) {
    OpenLivestock({0, 3});
    bag().AddItem("animal_food", 2);
    Enter("Livestock");
    game::Foodtray* tray = Tray();
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->food->activeSelf());
    EXPECT_FALSE(Grazing()->feeded);
    const int gather = data().numGather;
    // This is a real tap on the tray, while the later attempt calls Action directly. One unit of
    // food puts 2 into the tray record and, unlike milking, costs one gathering action.
    ASSERT_EQ(Tap(&tray->object()), "");
    Run(FeedDelay());
    EXPECT_EQ(data().foodtray[0], 2);
    EXPECT_TRUE(tray->food->activeSelf());
    EXPECT_TRUE(Grazing()->feeded);
    EXPECT_EQ(bag().GetTotalNumItemByName("animal_food"), 1);
    EXPECT_EQ(data().numGather, gather - 1);
    ClearBubble();
    tray->Action(true);
    Run(FeedDelay());
    // A second filling would have made this 4 and used the last unit of food.
    EXPECT_EQ(data().foodtray[0], 2);
    EXPECT_EQ(bag().GetTotalNumItemByName("animal_food"), 1);
    EXPECT_EQ(Bubble(), "");
}

// As with milking, each case spoils one condition in a shared world and the values are restored at
// the top of the loop. The tray record stays 0 throughout because no case gets as far as filling
// it.
TEST_F(GrazingYardTest, EachTrayRefusalSaysItsMessage) {
    struct Case {
        const char* key;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"dark", [this] { data().time.time = 21; }},
        {"needSleep", [this] { data().numGather = 0; }},
        {"noEnergy", [this] { data().energy = 0; }},
        {"noAnimalFood", [this] { bag().RemoveItemByName("animal_food", 2); }},
        {"noAnimalFoodCarried", [this] {
             gm->autoTool = false;
             SelectInBag("seed_tomato");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        data().time.time = 8;
        data().numGather = 20;
        data().energy = 80;
        gm->autoTool = true;
        // Only "noAnimalFood" uses up the food; the refusals keep it. Refilling when there is none
        // therefore gives each case exactly 2 units to start from.
        if (bag().GetTotalNumItemByName("animal_food") == 0) bag().AddItem("animal_food", 2);
        OpenLivestock({0});
        c.arrange();
        if (ui->energy) ui->energy->InitEnergy();
        Enter("Livestock");
        ClearBubble();
        Tray()->Action(true);
        Run(FeedDelay());
        EXPECT_EQ(Bubble(), Msg(c.key));
        EXPECT_EQ(data().foodtray[0], 0);
    }
}

TEST_F(GrazingYardTest, AFedYardSharesItsTwoEatPointsAndAGoatStandsBesideIt) {
    OpenLivestock({0, 1, 2}, 2);
    Enter("Livestock");
    game::LivestockArea* yard = Grazing();
    ASSERT_TRUE(yard->feeded);
    // Everyone wants to eat; two points: at most two animals hold one at any time.
    int most = 0;
    bool goatBeside = false;
    // The yard is sampled every 0.1 s for 60 s of game time, long enough for the three animals to
    // take turns at the two points.
    for (int step = 0; step < 600; ++step) {
        Run(0.1f);
        int holding = 0;
        for (Cow* c : yard->Animals()) {
            if (!c->eatPoint) continue;
            ++holding;
            if (c->isGoat() && c->animState == Cow::kEating) {
                const gp::Vec2 at = c->eatPoint->localPosition;
                // A goat's place is 0.5 to the left of the point it holds. Seeing it there in one
                // sample is enough, so the flag stays set once it is true.
                goatBeside = goatBeside || std::abs(c->object().localPosition.x - (at.x - 0.5f)) < 1e-3f;
            }
        }
        most = std::max(most, holding);
        // A point is either held by an animal or back in the free list, so the two numbers add up
        // to 2 in each sample. A point lost, or given back twice, would break the sum.
        EXPECT_EQ(holding + static_cast<int>(yard->eatPoints.size()), 2);
    }
    // The sum above already keeps the number at 2 or below. This shows that both points were
    // really in use at the same time.
    EXPECT_EQ(most, 2);
    EXPECT_TRUE(goatBeside);
    // Each ate once today and then slept.
    for (const auto& a : data().livestock["livestock_area1"].animal) EXPECT_TRUE(a.eat);
}

TEST_F(GrazingYardTest, ClearingTheLastJunkOpensTheLivestockPlaceOnlyWithBothLotsClear) {
    // Each lot gets a single piece of junk, so removing one piece clears the whole lot.
    data().junk["hen_area2"] = {game::JunkData("drygrass1")};
    data().junk["livestock_area1"] = {game::JunkData("drygrass1")};
    data().junk["hen_area2"][0].position = {0, 0};
    data().junk["livestock_area1"][0].position = {0, 0};
    Enter("Livestock");
    auto open = [this] {
        auto& l = data().unlocked_places;
        return std::find(l.begin(), l.end(), "Livestock") != l.end();
    };
    auto clear = [this](const std::string& lot) {
        gp::SceneObject* yard = world->Find("/" + lot);
        ASSERT_NE(yard, nullptr);
        game::UsefulArea* area = yard->GetComponent<game::UsefulArea>();
        ASSERT_EQ(area->Pieces().size(), 1u);
        // The piece is removed directly, without the player's work. The frames after it give the
        // yard time to notice that it is empty.
        area->Pieces()[0]->RemoveJunk();
        Run(0.1f);
    };
    clear("hen_area2");
    EXPECT_TRUE(HenYard("hen_area2")->isJunkCleared);
    // One clear lot is not enough: the place opens only when the second is cleared too, a few
    // lines below.
    EXPECT_FALSE(open());
    clear("livestock_area1");
    EXPECT_TRUE(Grazing()->isJunkCleared);
    EXPECT_TRUE(open());
    // At home, clearing the hen yard opens nothing more.
    data().unlocked_places.erase(std::find(data().unlocked_places.begin(), data().unlocked_places.end(), "Livestock"));
    // "Livestock" was taken off the list just before, as otherwise open() would still be true from
    // the first half and prove nothing.
    data().junk["hen_area1"] = {game::JunkData("drygrass1")};
    Enter("Home");
    clear("hen_area1");
    EXPECT_TRUE(HenYard("hen_area1")->isJunkCleared);
    EXPECT_FALSE(open());
}

// Animal rewards come into the yard shown at once, and the counters the quest list's limits
// read are what the yards hold.
TEST_F(GrazingYardTest, AnimalRewardsWalkIntoTheShownYardAtOnceAndAreCounted) {
    // Both yards are opened with animals already in them, so the rewards have to join a yard that
    // is on screen, not fill an empty one on the next visit.
    OpenHenYard("hen_area2", Yard(2));
    OpenLivestock({0});
    Enter("Livestock");
    gm->numChicken = 2;  // as the start-up recount leaves it
    game::QuestData hen;
    hen.rewardType = game::NameList::RewardType::Animal;
    hen.unlock.unlock = "hen";
    hen.unlock.type = 2;
    // The copy keeps the reward type Animal, so only the kind and its number have to be changed.
    game::QuestData goat = hen;
    goat.unlock.unlock = "herbivore";
    goat.unlock.type = 3;
    game::RewardRules rules;
    rules.maxChicken1 = gm->maxChicken1;
    rules.maxChicken2 = gm->maxChicken2;
    rules.dayChicken = db.dayChicken;
    // The counters are the GameManager's own, so a grant changes the very numbers checked at the
    // end.
    rules.counters = gm;
    game::RewardServices services;
    // These match the herd opened above, one cow and no goat, so that the later counts show what
    // the grants added.
    gm->numCow = 1;
    gm->numGoat = 0;
    game::QuestRewards::Grant(hen, data(), rules, services);
    game::QuestRewards::Grant(goat, data(), rules, services);
    Run(0.1f);
    // The place is not entered again after the grants. The third hen and the second grazing animal
    // must have walked in by themselves.
    EXPECT_EQ(HenYard("hen_area2")->Birds().size(), 3u);
    EXPECT_EQ(Grazing()->Animals().size(), 2u);
    EXPECT_NE(Animal("milk_goat"), nullptr);
    EXPECT_EQ(HenYard("hen_area2")->numHenTxt->text, "3/10");
    int hens = 0;
    for (const auto& [key, yard] : data().chickens) hens += static_cast<int>(yard.chicken.size());
    // The hens of all yards in the record are added up, since the counter covers them together: 2
    // before the grant and 3 after it.
    EXPECT_EQ(gm->numChicken, hens);
    EXPECT_EQ(gm->numCow, 1);
    EXPECT_EQ(gm->numGoat, 1);
}

// Records a yard cannot fully show: it shows what it can, says so once in the log, and the
// record keeps every animal and egg.
TEST_F(GrazingYardTest, RecordsBeyondWhatTheYardsShowAreKeptWholeAndLoggedOnce) {
    game::ChickenAreaData hens = Yard(12);
    hens.chicken[4].type = 9;           // an unknown hen variety
    hens.chicken[5].dayGrowth = -3;     // a negative day count
    hens.chicken_hatch.freeHatch = {0, 2, 3, 4, 1};  // place 1 listed free, yet an egg lies there
    // Two eggs claim place 1 and a third claims place 7, which is not among the places 0 to 4 in
    // the free list.
    hens.chicken_hatch.eggs = {game::EggData(1), game::EggData(1), game::EggData(7)};
    hens.chicken_hatch.eggs[2].day = -2;
    OpenHenYard("hen_area2", hens);
    OpenLivestock({0, 42, -1});
    data().livestock["livestock_area1"].animal[0].dayGrowth = -5;
    // These are copies, not references. A reference would change along with the record, and the
    // comparison at the end would always hold.
    const game::ChickenAreaData henRecord = data().chickens["hen_area2"];
    const game::LivestockData herdRecord = data().livestock["livestock_area1"];
    // The log is let through only for the capture and silenced again after it, so the other tests
    // stay quiet.
    gp::Log::SetQuiet(false);
    gp::Log::StartCapture();
    Enter("Livestock");
    Run(2.0f);
    Enter("Livestock");  // a second visit logs nothing new
    Run(1.0f);
    const std::vector<std::string> lines = gp::Log::StopCapture();
    gp::Log::SetQuiet(true);
    auto count = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // The count covers both visits, so 1 means the message came on the first and was not repeated
    // on the second.
    EXPECT_EQ(count("holds 12 chickens for 10 places"), 1);
    EXPECT_EQ(count("unknown variety 9"), 1);
    EXPECT_EQ(count("hatch place 1"), 1);
    EXPECT_EQ(count("hen_area2: a record holds a negative day count"), 1);
    EXPECT_EQ(count("unknown type 42"), 1);
    EXPECT_EQ(count("livestock_area1: a record holds a negative day count"), 1);
    game::ChickenArea* yard = HenYard("hen_area2");
    EXPECT_EQ(yard->Birds().size(), 10u);
    // The label shows what the record holds against the number of places, even though only 10 of
    // the 12 hens are on screen.
    EXPECT_EQ(yard->numHenTxt->text, "12/10");
    // All three eggs lie in three distinct places.
    const auto eggs = yard->hatch->Eggs();
    ASSERT_EQ(eggs.size(), 3u);
    EXPECT_NE(eggs[0]->place, eggs[1]->place);
    EXPECT_NE(eggs[1]->place, eggs[2]->place);
    EXPECT_NE(eggs[0]->place, eggs[2]->place);
    // All three animals appear, so the unknown types 42 and -1 are logged or borne with, but not
    // left out.
    EXPECT_EQ(Grazing()->Animals().size(), 3u);
    // Whole records are compared, so a silent correction of any odd value, such as the day count
    // of -3, would show up here.
    EXPECT_EQ(data().chickens["hen_area2"], henRecord);
    EXPECT_EQ(data().livestock["livestock_area1"], herdRecord);
    // Collecting the egg shown for the unknown place frees no place that does not exist.
    for (game::Egg* e : eggs)
        if (e->eggData.iHatch == 7) e->Gather();
    Run(1.5f);
    const auto& free = data().chickens["hen_area2"].chicken_hatch.freeHatch;
    // The egg was shown in one of the real places but its record still says 7. Putting that number
    // into the free list would offer a place that is not there to a later egg.
    EXPECT_EQ(std::count(free.begin(), free.end(), 7), 0);
    EXPECT_EQ(data().chickens["hen_area2"].chicken_hatch.eggs.size(), 2u);
}

}  // namespace
