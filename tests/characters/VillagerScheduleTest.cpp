// The rules of a villager's day on the records: the draw of a stay and the verdict at a place entry.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "game/characters/VillagerSchedule.h"
#include "platform/system/Random.h"

namespace {

using game::AppearCondition;
using game::NameList;
using game::PersonData;
using game::PersonSaveData;
using game::StayVerdict;

// The default stay has equal ends, {2, 2}, which fixes its length at two hours however the dice
// fall.
AppearCondition Condition(NameList::Place place, float chance, std::pair<int, int> arrive = {8, 10},
                          std::pair<int, int> stay = {2, 2}) {
    AppearCondition c;
    c.place = place;
    c.chance = chance;
    c.randomTime = arrive;
    c.randomStayTime = stay;
    return c;
}

// Dice that give a fixed fraction and, for whole numbers, a scripted list (then the low end),
// recording every range asked for.
struct ScriptedDice {
    // The number that DrawStay holds against the chances of the conditions.
    float r = 0.5f;
    std::deque<int> picks;
    std::vector<std::pair<int, int>> asked;
    // Both functions capture this object by address, so it must outlive the dice it hands out and
    // must not be moved while they are in use.
    game::StayDice dice() {
        return {[this] { return r; },
                [this](int lo, int hi) {
                    // Recorded before the pick is chosen, so calls answered with the low end are
                    // counted as well.
                    asked.emplace_back(lo, hi);
                    if (picks.empty()) return lo;
                    // A scripted value is returned as it is, not clamped to lo and hi, so a script
                    // must fit the ranges it will be asked for.
                    int v = picks.front();
                    picks.pop_front();
                    return v;
                }};
    }
};

TEST(VillagerSchedule, OneDrawnNumberDecidesWhichConditionsAreCandidates) {
    PersonData person;
    person.appear = {Condition(NameList::Place::Farm, 0.4f), Condition(NameList::Place::Lakehouse, 0.6f)};
    ScriptedDice d;
    d.r = 0.5f;
    // Only the 0.6 condition passes: the pick is made among one candidate.
    PersonSaveData data;
    // The roll of 0.5 is above 0.4 and below 0.6, so Farm drops out and Lakehouse stays. The range
    // asked for is then (0, 0): both ends are inclusive indexes into the list of candidates, not
    // into person.appear.
    ASSERT_TRUE(game::DrawStay(data, person, {}, d.dice()));
    EXPECT_EQ(data.place, "Lakehouse");
    EXPECT_EQ(d.asked.front(), std::make_pair(0, 0));

    // Two conditions of 0.6 are both candidates, picked uniformly.
    person.appear = {Condition(NameList::Place::Farm, 0.6f), Condition(NameList::Place::Lakehouse, 0.6f)};
    // A fixed seed makes the 200 draws repeat from run to run. Each roll is shared by both
    // conditions, so about four in ten draws give no stay at all, and such a draw must leave the
    // place empty.
    gp::Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        PersonSaveData fresh;
        const bool drawn = game::DrawStay(fresh, person, {}, game::StayDice::From(random));
        EXPECT_EQ(drawn, !fresh.place.empty());
        if (drawn) seen.insert(fresh.place);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Farm", "Lakehouse"}));
}

TEST(VillagerSchedule, NoPassingConditionLeavesTheRecordUntouched) {
    PersonData person;
    person.appear = {Condition(NameList::Place::Farm, 0.2f)};
    PersonSaveData data;
    // Filled in so that a draw which cleared or half wrote the record before giving up would show
    // in the comparison.
    data.startTime = 3;
    data.endTime = 4;
    data.tradeNum = 1;
    const PersonSaveData before = data;
    ScriptedDice d;
    d.r = 0.5f;
    EXPECT_FALSE(game::DrawStay(data, person, {}, d.dice()));
    EXPECT_EQ(data, before);
    // A person with no conditions at all takes the same way out as one whose conditions all fail.
    PersonData nobody;
    EXPECT_FALSE(game::DrawStay(data, nobody, {}, d.dice()));
    EXPECT_EQ(data, before);
}

TEST(VillagerSchedule, ActivitiesNeedTheirOpeningAndTheEveningRaise) {
    PersonData person;
    // A chance of 0.25 loses to the roll of 0.5 by itself, so the one true case proves that the
    // evening raises it far enough. Evening without the opening still fails, so the raise does not
    // replace the unlock.
    person.appear = {Condition(NameList::Place::Activities, 0.25f)};
    struct Case {
        bool evening, open;
        bool drawn;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        PersonSaveData data;
        ScriptedDice d;
        d.r = 0.5f;
        game::StayContext ctx;
        ctx.evening = c.evening;
        ctx.activitiesUnlocked = c.open;
        EXPECT_EQ(game::DrawStay(data, person, ctx, d.dice()), c.drawn) << c.evening << c.open;
        EXPECT_EQ(data.place, c.drawn ? "Activities" : "");
    }
}

TEST(VillagerSchedule, FirstStayTakesItsArrivalAndLengthFromTheCondition) {
    PersonData person;
    person.appear = {Condition(NameList::Place::Home, 1.0f, {8, 10}, {2, 2})};
    gp::Random random(11);
    // Collecting the hours over 100 draws shows that both ends of {8, 10} can come up and nothing
    // outside them does.
    std::set<int> arrivals;
    for (int i = 0; i < 100; ++i) {
        PersonSaveData data;
        // Set to a value other than 0 because a stay elsewhere sets the count back to 0, as the
        // follow-up test shows for Farm.
        data.tradeNum = 1;
        ASSERT_TRUE(game::DrawStay(data, person, {}, game::StayDice::From(random)));
        arrivals.insert(data.startTime);
        EXPECT_EQ(data.endTime - data.startTime, 2);
        EXPECT_EQ(data.tradeNum, 1) << "a stay at Home keeps the visit's trades";
    }
    EXPECT_EQ(arrivals, (std::set<int>{8, 9, 10}));
}

TEST(VillagerSchedule, FollowUpStayStartsWhenTheLastEndedAndTriesSevenTimesForANewPlace) {
    // One condition: the same place again, from the old departure hour.
    PersonData one;
    one.appear = {Condition(NameList::Place::Farm, 1.0f, {8, 10}, {3, 3})};
    PersonSaveData data;
    data.place = "Farm";
    data.startTime = 9;
    data.endTime = 12;
    data.tradeNum = 2;
    // With no script every pick gives the low end, index 0, which is Farm each time. All seven
    // tries are therefore used up, and the same place is accepted rather than the draw failing.
    ScriptedDice d;
    ASSERT_TRUE(game::DrawStay(data, one, {}, d.dice()));
    EXPECT_EQ(data.place, "Farm");
    // The old end of 12 becomes the start, although the condition's arrival range is 8 to 10; the
    // length of 3 then gives 15.
    EXPECT_EQ(data.startTime, 12);
    EXPECT_EQ(data.endTime, 15);
    EXPECT_EQ(data.tradeNum, 0);
    // Seven picks of the candidate list, then the stay length: no arrival hour is drawn.
    EXPECT_EQ(d.asked.size(), 8u);

    // Two places: the repeat picks stop at the first different place.
    PersonData two;
    two.appear = {Condition(NameList::Place::Farm, 1.0f), Condition(NameList::Place::Home, 1.0f, {8, 10}, {4, 4})};
    PersonSaveData moving;
    moving.place = "Farm";
    moving.endTime = 13;
    ScriptedDice d2;
    // Indexes into the candidates: Farm, Farm, then Home, which ends the search. The script is now
    // empty, so the length falls to the low end of {4, 4} and the stay runs from 13 to 17.
    d2.picks = {0, 0, 1};
    ASSERT_TRUE(game::DrawStay(moving, two, {}, d2.dice()));
    EXPECT_EQ(moving.place, "Home");
    EXPECT_EQ(moving.startTime, 13);
    EXPECT_EQ(moving.endTime, 17);
}

TEST(VillagerSchedule, VerdictAtAPlaceEntry) {
    // Builds a record with just the fields that the cases vary.
    auto stay = [](std::string place, int start, int end) {
        PersonSaveData d;
        d.place = std::move(place);
        d.startTime = start;
        d.endTime = end;
        return d;
    };
    // The table pins which rule wins where several apply. A villager whose place is the entered
    // scene is judged by arrival and unlock, not by departure: a stay of 8 to 10 is still Present
    // at 18. Elsewhere, a finished stay Moves by day, while night brings Leaves even before the
    // stay has ended. Activities are let off until 20 and Leave at 21, although that stay runs to
    // 22.
    struct Case {
        const char* what;
        PersonSaveData data;
        const char* scene;
        bool unlocked;
        int now;
        StayVerdict expected;
    } cases[] = {
        {"arrived here", stay("Home", 8, 10), "Home", true, 9, StayVerdict::Present},
        {"here past departure", stay("Home", 8, 10), "Home", true, 18, StayVerdict::Present},
        {"here, not yet arrived", stay("Home", 12, 14), "Home", true, 9, StayVerdict::Stays},
        {"here but the place is shut", stay("Farm", 8, 12), "Farm", false, 9, StayVerdict::Stays},
        {"no stay", stay("", 0, 0), "Home", true, 9, StayVerdict::Stays},
        {"elsewhere, going on", stay("Farm", 8, 12), "Home", true, 11, StayVerdict::Stays},
        {"elsewhere, over by day", stay("Farm", 8, 17), "Home", true, 18, StayVerdict::Moves},
        {"elsewhere, over at night", stay("Farm", 8, 17), "Home", true, 19, StayVerdict::Leaves},
        {"elsewhere at nightfall", stay("Farm", 8, 22), "Home", true, 19, StayVerdict::Leaves},
        {"activities in the evening", stay("Activities", 17, 22), "Home", true, 20, StayVerdict::Stays},
        {"activities past 20", stay("Activities", 17, 22), "Home", true, 21, StayVerdict::Leaves},
        {"at activities past 20", stay("Activities", 17, 22), "Activities", true, 21, StayVerdict::Present},
    };
    // The last argument, 19, is the hour night begins: the same finished stay at Farm gives Moves
    // at 18 and Leaves at 19.
    for (const Case& c : cases)
        EXPECT_EQ(game::JudgeStay(c.data, c.scene, c.unlocked, c.now, 19), c.expected) << c.what;
}

}  // namespace
