// The villager roster on the character service: actors per villager, the day's plan, the
// selection at a place entry and the standing spots.
#include "characters/ActorWorld.h"

#include <algorithm>

#include "game/places/PersonPoint.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/system/Random.h"

namespace {

using actortest::ActorWorld;
using game::Character;

// Stays are drawn at random. The fixed seed gives each test the same draws on every run, so a
// failure can be repeated.
class Roster : public ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        gp::GameRandom().Seed(5);
    }

    // Gives a villager a stay by hand (its actor must exist).
    Character* WithStay(const std::string& key, const std::string& place, int start, int end) {
        cm->CreatePerson(key);
        Character* v = cm->GetPerson(key);
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_NE(v, nullptr) << key;
        v->data->place = place;
        v->data->startTime = start;
        v->data->endTime = end;
        return v;
    }

    bool InPlan(Character* v) const {
        return std::find(cm->peopleList.begin(), cm->peopleList.end(), v) != cm->peopleList.end();
    }
};

// InitPeople does three things for each unlocked key: it makes a hidden actor named after the key,
// makes the record and draws a stay. A key that is not unlocked has no actor, so GetPerson gives
// null for it.
TEST_F(Roster, StartOfGameCreatesHiddenActorsUnderPeopleAndPlansTheDay) {
    data().people_available = {"engineer", "villager1"};
    cm->InitPeople();
    ASSERT_EQ(cm->people.size(), 2u);
    for (const char* key : {"engineer", "villager1"}) {
        Character* v = cm->GetPerson(key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->object().name(), key);
        EXPECT_EQ(v->object().parent()->name(), "People");
        EXPECT_FALSE(v->object().activeSelf());
        ASSERT_TRUE(data().people.count(key));
        // Both have a condition of chance 1: each has a stay and is in the plan.
        EXPECT_FALSE(data().people[key].place.empty()) << key;
        EXPECT_TRUE(InPlan(v)) << key;
    }
    EXPECT_EQ(cm->GetPerson("baker"), nullptr);
}

// A record with a place counts as planned. The engineer's stay from 7 to 16 is set before
// InitPeople and must come through untouched, while villager1 has no record yet and gets a draw.
TEST_F(Roster, AReloadedGameKeepsEveryStayAndDrawsOnlyForThoseWithout) {
    data().people_available = {"engineer", "villager1"};
    data().people["engineer"] = game::PersonSaveData("engineer");
    data().people["engineer"].place = "Engineer";
    data().people["engineer"].startTime = 7;
    data().people["engineer"].endTime = 16;
    cm->InitPeople();
    EXPECT_EQ(data().people["engineer"].place, "Engineer");
    EXPECT_EQ(data().people["engineer"].startTime, 7);
    EXPECT_EQ(data().people["engineer"].endTime, 16);
    EXPECT_FALSE(data().people["villager1"].place.empty());
}

TEST_F(Roster, UnlockingAddsOnceAndAnAlreadyUnlockedKeyChangesNothing) {
    data().people_available = {"engineer"};
    cm->InitPeople();
    // A copy, so that the comparison after UnlockPerson is made with the old plan and not with the
    // list itself.
    const auto plan = cm->peopleList;
    cm->UnlockPerson("engineer");
    EXPECT_EQ(cm->peopleList, plan);
    EXPECT_EQ(data().people_available, (std::vector<std::string>{"engineer"}));

    // A new key has to take effect on the same day: besides the entry in the save, the call makes
    // the actor, draws a stay and adds him to the plan.
    cm->UnlockPerson("fisherman");
    EXPECT_EQ(data().people_available, (std::vector<std::string>{"engineer", "fisherman"}));
    Character* fisher = cm->GetPerson("fisherman");
    ASSERT_NE(fisher, nullptr);
    // The fisherman's lake condition has chance 1: he has a stay and joins the plan.
    EXPECT_FALSE(fisher->data->place.empty());
    EXPECT_TRUE(InPlan(fisher));
}

TEST_F(Roster, EntryShowsOnlyArrivedVillagersOfThePlaceAndHidesTheRest) {
    data().people_available = {};
    Character* here = WithStay("engineer", "Home", 6, 9);
    Character* waiting = WithStay("villager1", "Home", 12, 15);
    Character* elsewhere = WithStay("farmer", "Farm", 6, 12);
    cm->peopleList = {here, waiting, elsewhere};
    // All three are made visible first; otherwise the check that they end up hidden would prove
    // nothing.
    for (Character* v : cm->peopleList) v->object().SetActive(true);
    // At 10 the first villager's stay (6 to 9) is already over, the second's (12 to 15) has not
    // begun, and the third is at another place.
    data().time.time = 10;

    const auto& plan = cm->CalculatePeople("Home", true);
    EXPECT_EQ(&plan, &cm->peopleList);
    EXPECT_EQ(plan.size(), 3u);
    EXPECT_TRUE(here->available) << "arrived; a villager in the entered place stays past departure";
    EXPECT_FALSE(waiting->available);
    EXPECT_FALSE(elsewhere->available);
    // The selection only sets available and hides the actors, even those that are available.
    // Showing them is the work of the standing spots, through PersonPoint::SetUpPerson.
    for (Character* v : plan) EXPECT_FALSE(v->object().activeSelf()) << v->career;

    // The same place shut: nobody is shown.
    cm->CalculatePeople("Home", false);
    EXPECT_FALSE(here->available);
}

// The two halves lie on either side of nightfall, with both stays ending at 17: at 18 a follow-up
// is drawn, at 19 the villager drops out of the plan.
TEST_F(Roster, AStayOverByDayMovesOnButOneOverAtNightLeavesForTheDay) {
    data().people_available = {};
    // The engineer's house visit has chance 1: a follow-up stay is always drawn, and from his
    // workshop it is always the house.
    Character* v = WithStay("engineer", "Engineer", 8, 17);
    cm->peopleList = {v};
    data().time.time = 18;
    cm->CalculatePeople("Farm", true);
    ASSERT_TRUE(InPlan(v));
    EXPECT_EQ(v->data->place, "Home") << "seven picks find the other place";
    // The new stay begins when the old one ended, at 17, and not at the present 18, so no gap
    // opens between the two.
    EXPECT_EQ(v->data->startTime, 17);
    EXPECT_FALSE(v->available);

    Character* w = WithStay("villager1", "Home", 8, 17);
    cm->peopleList = {w};
    data().time.time = 19;
    cm->CalculatePeople("Farm", true);
    EXPECT_TRUE(cm->peopleList.empty());
    EXPECT_EQ(w->data->place, "Home") << "no new stay after nightfall";
}

// The stay ended at 10 and the follow-up at Home starts at 10. Since it is now 12, he counts as
// arrived, which requires the move to be made before available is worked out.
TEST_F(Roster, AMovedVillagerIsShownAtOnceWhenItsNewStayIsTheEnteredPlace) {
    data().people_available = {};
    Character* v = WithStay("engineer", "Engineer", 6, 10);
    cm->peopleList = {v};
    data().time.time = 12;
    cm->CalculatePeople("Home", true);
    ASSERT_EQ(v->data->place, "Home");
    EXPECT_EQ(v->data->startTime, 10);
    EXPECT_TRUE(v->available);
}

TEST_F(Roster, NewDayPlanHidesYesterdaysAndDrawsForTheEmptyRecords) {
    data().people_available = {"engineer", "villager1"};
    cm->InitPeople();
    for (Character* v : cm->peopleList) v->object().SetActive(true);
    // An empty place is the mark for "no stay yet"; clearing it here makes the new day draw again
    // for both villagers.
    for (auto& [key, person] : data().people) person.place.clear();
    cm->GeneratePersonStartDay();
    EXPECT_EQ(cm->peopleList.size(), 2u);
    for (Character* v : cm->peopleList) {
        EXPECT_FALSE(v->object().activeSelf());
        EXPECT_FALSE(v->data->place.empty());
    }
}

// InitPeople leaves the actor hidden, so the visible state, the position and the idle clip checked
// below all come from SetUpPerson.
TEST_F(Roster, StandingSpotPlacesTurnsShowsAndMakesTheVillagerTappable) {
    data().people_available = {"villager1"};
    cm->InitPeople();
    Character* v = cm->GetPerson("villager1");
    ASSERT_NE(v, nullptr);
    gp::SceneObject* spot = world->CreateObject("villager1");
    spot->SetPosition({3.5f, -1.0f});
    auto* point = spot->AddComponent<game::PersonPoint>();
    // Set before SetUpPerson, which turns the villager to this value.
    point->direction = -1;
    point->SetUpPerson(v);
    EXPECT_TRUE(v->object().activeSelf());
    EXPECT_FLOAT_EQ(v->object().position().x, 3.5f);
    EXPECT_FLOAT_EQ(v->object().position().y, -1.0f);
    EXPECT_EQ(v->Direction(), -1);
    EXPECT_EQ(v->currentClip(), Character::kIdle);
    auto* collider = v->GetComponent<gp::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled());
}

}  // namespace
