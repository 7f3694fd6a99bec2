// The reward rules on a bare game state record: refusals, completion records, friendship, and
// what each reward type changes and asks of the other subsystems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/dialog/QuestRewards.h"

namespace {

using game::QuestRewards;
using RT = game::NameList::RewardType;

// Writes down every call a reward makes into the other subsystems.
class RecordingServices : public game::RewardServices {
  public:
    // Every call lands here in order, so comparing the whole vector proves the calls, their
    // arguments and order, and that nothing else was asked of the other subsystems.
    std::vector<std::string> calls;
    void GiveItem(const std::string& name, int num) override {
        calls.push_back("give " + name + " " + std::to_string(num));
    }
    void AddStorageSlot(int num) override { calls.push_back("storage " + std::to_string(num)); }
    void UnlockTool(const std::string& name) override { calls.push_back("unlock " + name); }
    void UpgradeTool(const std::string& name, int level) override {
        calls.push_back("upgrade " + name + " " + std::to_string(level));
    }
    void AddNotification(const std::string& name) override { calls.push_back("news " + name); }
    void DecoNotification() override { calls.push_back("deco news"); }
    void DressNotification() override { calls.push_back("dress news"); }
    void CheckUnlockedMap() override { calls.push_back("map"); }
    void CheckChicken() override { calls.push_back("chicken marker"); }
    void AddAnimal(int type) override { calls.push_back("animal " + std::to_string(type)); }
};

// Builds a quest with just the fields the reward rules read. Callers reuse unlock and unlockType
// according to the reward type: a place and no type for construction, an animal and its kind, a
// tool and its level, or a dress category and its index. The egg in q.item is what the quest asks
// for, not what it gives; an item reward is read from reward_item.
game::QuestData Reward(RT type, const std::string& unlock = "", int unlockType = -1) {
    game::QuestData q;
    q.name = "q";
    q.rewardType = type;
    q.unlock.unlock = unlock;
    q.unlock.type = unlockType;
    q.item = {{"egg", 1, 5}};
    return q;
}

// gtest builds a new fixture for each test, so the save record, counters and call list start over
// every time. Within one test they are shared by all grants, and effects add up from one Grant to
// the next.
class QuestRewardTest : public ::testing::Test {
  protected:
    game::SaveData data = game::SaveManager::NewGameData();
    game::RewardRules rules;
    game::AnimalCounters counters;
    RecordingServices services;
    void SetUp() override {
        // The rules hold only a pointer; the counters live in the fixture beside them, so a test
        // can read the totals after a grant.
        rules.counters = &counters;
        // The hen test depends on this value: it expects a dayGrowth of 8, one more than the 7 set
        // here.
        rules.dayChicken = 7;
        rules.maxChicken1 = 2;
        rules.maxChicken2 = 2;
    }
    void Grant(const game::QuestData& q) { QuestRewards::Grant(q, data, rules, services); }
};

TEST_F(QuestRewardTest, ConstructionDaysByPlaceAndTestSwitch) {
    struct Case {
        const char* place;
        int days;
        int testDays;
    };
    // Each row gives the normal days and the days with the test switch on. The switch cuts every
    // countdown to 1 but leaves a 0 at 0, so a place without a building time does not gain one.
    const Case cases[] = {{"hen_area1", 2, 1},  {"hen_area2", 2, 1},  {"Lakehouse", 2, 1},
                          {"FlowerShop", 3, 1}, {"Farmhouse", 3, 1},  {"MarketUp", 4, 1},
                          {"MarketDown", 4, 1}, {"Activities", 4, 1}, {"Engineer", 0, 0},
                          {"foodtray", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(QuestRewards::ConstructionDays(c.place, false), c.days);
        EXPECT_EQ(QuestRewards::ConstructionDays(c.place, true), c.testDays);
    }
}

TEST_F(QuestRewardTest, ConstructionAddsItsCountdownAndRefreshesTheMap) {
    Grant(Reward(RT::Construction, "MarketUp"));
    // A fatal check, because at() on the next line would throw if the key were absent.
    ASSERT_TRUE(data.construction.contains("MarketUp"));
    EXPECT_EQ(data.construction.at("MarketUp"), 4);
    // A second reward for a place already counting down does not put it off.
    data.construction["MarketUp"] = 1;
    Grant(Reward(RT::Construction, "MarketUp"));
    EXPECT_EQ(data.construction.at("MarketUp"), 1);
    // The food tray opens at once; an unknown name adds nothing; the map is told each time.
    Grant(Reward(RT::Construction, "foodtray"));
    // Counting, rather than searching, also shows that the tray is entered a single time.
    EXPECT_EQ(std::count(data.unlocked_places.begin(), data.unlocked_places.end(), "foodtray"), 1);
    EXPECT_FALSE(data.construction.contains("foodtray"));
    Grant(Reward(RT::Construction, "Nowhere"));
    EXPECT_FALSE(data.construction.contains("Nowhere"));
    // Four grants were made and four refreshes are expected: even the repeated place and the
    // unknown name, which leave the countdowns unchanged, still refresh the map.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"map", "map", "map", "map"}));
}

TEST_F(QuestRewardTest, RefusalKeys) {
    // Three states of a site are set up for the table: Lakehouse still has junk, Farmhouse has an
    // entry with an empty list, and MarketUp gets no entry here. Only the empty list counts as
    // cleared; a missing entry is refused just like one with junk.
    data.junk["Lakehouse"] = {game::JunkData("old_can")};
    data.junk["Farmhouse"] = {};
    struct Case {
        const char* label;
        game::QuestData quest;
        bool bagFull;
        const char* key;
    };
    // The key names the refusal, and an empty key means the reward may be given. The bag only
    // matters for item rewards, so the tool row passes with the bag full, and an animal name
    // without a rule of its own is not refused.
    const Case cases[] = {
        {"hen, no area", Reward(RT::Animal, "hen"), false, "noHenArea"},
        {"herbivore, no yard", Reward(RT::Animal, "herbivore"), false, "noLivestockArea"},
        {"other animal", Reward(RT::Animal, "dragon"), false, ""},
        {"site with junk", Reward(RT::Construction, "Lakehouse"), false, "constructionDeny"},
        {"site never listed", Reward(RT::Construction, "MarketUp"), false, "constructionDeny"},
        {"cleared site", Reward(RT::Construction, "Farmhouse"), false, ""},
        {"food tray needs no site", Reward(RT::Construction, "foodtray"), false, ""},
        {"item, bag full", Reward(RT::Item), true, "bagFull"},
        {"item, room", Reward(RT::Item), false, ""},
        {"tool ignores the bag", Reward(RT::Tool, "hoe"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(QuestRewards::RefusalKey(c.quest, data, c.bagFull), c.key);
    }
    // Only the second hen area is opened, which shows that either one is enough for a hen. The two
    // animal quests refused in the table now pass on the same record.
    data.unlocked_places.push_back("hen_area2");
    data.unlocked_places.push_back("Livestock");
    EXPECT_EQ(QuestRewards::RefusalKey(Reward(RT::Animal, "hen"), data, false), "");
    EXPECT_EQ(QuestRewards::RefusalKey(Reward(RT::Animal, "herbivore"), data, false), "");
}

// The result is the number of the area the next hen goes to, with 0 for none.
TEST_F(QuestRewardTest, HenAreaChoice) {
    struct Case {
        const char* label;
        bool one, two;
        int inOne, inTwo;
        int area;
    };
    // Room is weighed only when both areas are open. With the first alone, 5 hens against a limit
    // of 2 still give area 1. With both open, 2 and 1 hens give area 2, since the first has
    // reached its limit, and 2 and 2 fall back to area 1.
    const Case cases[] = {
        {"none unlocked", false, false, 0, 0, 0},  {"only the first", true, false, 5, 0, 1},
        {"only the second", false, true, 0, 5, 2}, {"both, room in the first", true, true, 1, 0, 1},
        {"both, first full", true, true, 2, 1, 2}, {"both full", true, true, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new record per row keeps the areas unlocked by one row from leaking into the next.
        game::SaveData d = game::SaveManager::NewGameData();
        if (c.one) d.unlocked_places.push_back("hen_area1");
        if (c.two) d.unlocked_places.push_back("hen_area2");
        // Only the number of hens counts for the choice, so default ones are enough. The index
        // operator creates the area record if it is not there yet.
        d.chickens["hen_area1"].chicken.resize(static_cast<size_t>(c.inOne));
        d.chickens["hen_area2"].chicken.resize(static_cast<size_t>(c.inTwo));
        EXPECT_EQ(QuestRewards::ChooseHenArea(d, 2, 2), c.area);
    }
}

TEST_F(QuestRewardTest, HenRewardMakesBothAreaRecordsAndAGrownHen) {
    data.unlocked_places.push_back("hen_area1");
    Grant(Reward(RT::Animal, "hen", 1));
    ASSERT_TRUE(data.chickens.contains("hen_area1"));
    // Only the first area is unlocked, yet the record of the second is made as well, while the hen
    // itself goes into the first.
    ASSERT_TRUE(data.chickens.contains("hen_area2"));
    ASSERT_EQ(data.chickens.at("hen_area1").chicken.size(), 1u);
    const game::ChickenData& hen = data.chickens.at("hen_area1").chicken[0];
    EXPECT_EQ(hen.type, 1);
    EXPECT_EQ(hen.growStatus, 3);
    EXPECT_EQ(hen.dayGrowth, 8);
    EXPECT_EQ(hen.lifespan, 15);
    EXPECT_EQ(counters.numChicken, 1);
    // A hen asks for the marker check and makes no AddAnimal call, unlike the herbivores.
    EXPECT_EQ(services.calls, std::vector<std::string>{"chicken marker"});
}

// Grant checks for the area itself and does not rely on RefusalKey having been asked first:
// without one there is no record, no count and no call.
TEST_F(QuestRewardTest, AnimalWithoutItsAreaGrantsNothing) {
    Grant(Reward(RT::Animal, "hen", 0));
    Grant(Reward(RT::Animal, "herbivore", 0));
    EXPECT_FALSE(data.chickens.contains("hen_area1"));
    EXPECT_FALSE(data.livestock.contains("livestock_area1"));
    EXPECT_EQ(counters.numChicken + counters.numCow + counters.numGoat, 0);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(QuestRewardTest, HerbivoresCountAsCowsOrGoatsByType) {
    data.unlocked_places.push_back("Livestock");
    for (int type : {0, 1, 2, 3}) Grant(Reward(RT::Animal, "herbivore", type));
    ASSERT_TRUE(data.livestock.contains("livestock_area1"));
    const auto& animals = data.livestock.at("livestock_area1").animal;
    ASSERT_EQ(animals.size(), 4u);
    EXPECT_EQ(animals[3].type, 3);
    // Four types give two cows and two goats. The test fixes these totals, not which type falls on
    // which side.
    EXPECT_EQ(counters.numCow, 2);
    EXPECT_EQ(counters.numGoat, 2);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"animal 0", "animal 1", "animal 2", "animal 3"}));
}

TEST_F(QuestRewardTest, ToolRewards) {
    struct Case {
        const char* unlock;
        int type;
        std::vector<std::string> calls;
    };
    // The name and the type together pick the path. The plain chest is written to the save and
    // calls nothing, while the numbered chests add 8 storage slots. For other tools, type -1
    // unlocks and a level such as 2 upgrades to that level, each followed by the tool news.
    const Case cases[] = {
        {"chest", -1, {}},
        {"chest1", -1, {"storage 8"}},
        {"chest3", -1, {"storage 8"}},
        {"hoe", -1, {"unlock hoe", "news tool"}},
        {"axe", 2, {"upgrade axe 2", "news tool"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlock);
        // Only the calls are cleared between rows; the save record carries on through all five.
        services.calls.clear();
        Grant(Reward(RT::Tool, c.unlock, c.type));
        EXPECT_EQ(services.calls, c.calls);
    }
    // Checked after the whole table, so it also shows that chest1 and chest3 added nothing to this
    // list.
    EXPECT_EQ(data.chest, std::vector<std::string>{"chest"});
}

TEST_F(QuestRewardTest, DecorationCountsCopiesAndAnnouncesOnce) {
    game::QuestData q = Reward(RT::Decorate);
    q.deco.unlock = "rug_round";
    q.deco.type = game::DecType::floor;
    // Removing the category's earlier notices means that whatever is found there later came from
    // these grants.
    data.noti_deco.erase("floor");
    // A copy, not a reference, because Grant appends to this same list and the old contents are
    // needed to build the expected one.
    const std::vector<std::string> owned = data.unlocked_deco["floor"];
    Grant(q);
    Grant(q);
    std::vector<std::string> expected = owned;
    expected.insert(expected.end(), {"rug_round", "rug_round"});
    EXPECT_EQ(data.unlocked_deco["floor"], expected);
    EXPECT_EQ(data.deco_num.at("rug_round"), 2);
    EXPECT_EQ(data.noti_deco.at("floor"), std::vector<std::string>{"rug_round"});
    // The second copy is owned and counted but raises no second notice, so two grants leave one
    // call.
    EXPECT_EQ(services.calls, std::vector<std::string>{"deco news"});
}

TEST_F(QuestRewardTest, DressAddsTheItemAndAnnouncesANewIndexOnce) {
    game::QuestData q = Reward(RT::Dress, "hat", 4);
    data.noti_dress.erase("hat");
    // Taken before the grants, so the new entries can be found at owned and owned + 1 whatever the
    // new game starts with.
    const size_t owned = data.dress["hat"].size();
    Grant(q);
    Grant(q);
    ASSERT_EQ(data.dress["hat"].size(), owned + 2);
    EXPECT_EQ(data.dress["hat"][owned], game::DressData("hat", 4));
    EXPECT_EQ(data.dress["hat"][owned + 1], game::DressData("hat", 4));
    EXPECT_EQ(data.noti_dress.at("hat"), std::vector<int>{4});
    EXPECT_EQ(services.calls, std::vector<std::string>{"dress news"});
}

TEST_F(QuestRewardTest, ItemRewardFliesAndFriendshipOnlyTypesChangeNothing) {
    game::QuestData item = Reward(RT::Item);
    item.reward_item = {"carp", 3, 5};
    Grant(item);
    // The snapshot comes after the item grant, so the comparison below covers only the three types
    // that follow.
    const game::SaveData before = data;
    // These quests carry an unlock name and a level that would upgrade a tool under the Tool type,
    // which shows that the type alone decides and the leftover fields are ignored.
    for (RT t : {RT::Recipe, RT::Money, RT::Mix}) Grant(Reward(t, "hoe", 2));
    EXPECT_EQ(services.calls, std::vector<std::string>{"give carp 3"});
    EXPECT_TRUE(data == before);
}

TEST_F(QuestRewardTest, CompletionRecords) {
    game::PersonSaveData person("farmer");
    game::PersonData content;
    content.maxFriendship = 5;
    // Friendship starts at 4 and the quest adds 3; the sum of 7 is held at the maximum of 5.
    person.friendship = 4;
    person.quest_random = {"a", "b", "c"};
    // This list runs parallel to the names: entry i belongs to quest i, so both must lose the same
    // index. Removing "b" takes out the middle entry, and the one with numItem 3 moves to index 1.
    // Had only the name been removed, index 1 would still show 2.
    person.quest_random_data = {{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 3}};
    game::QuestData b = Reward(RT::Recipe);
    b.name = "b";
    b.reward_friendship = 3;
    QuestRewards::RecordCompletion(b, false, data, person, content);
    EXPECT_EQ(person.quest_random, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(person.quest_random_data.size(), 2u);
    EXPECT_EQ(person.quest_random_data[1].numItem, 3);
    EXPECT_EQ(person.friendship, 5);
    EXPECT_EQ(data.passed_quest, std::vector<std::string>{"b"});
    // A quest no longer in the record is still recorded as passed, once.
    QuestRewards::RecordCompletion(b, false, data, person, content);
    EXPECT_EQ(person.quest_random.size(), 2u);
    EXPECT_EQ(data.passed_quest, std::vector<std::string>{"b"});
    // A main quest enters the villager's passed list.
    game::QuestData m = Reward(RT::Recipe);
    m.name = "main_1";
    QuestRewards::RecordCompletion(m, true, data, person, content);
    // The exact match also shows that "b", recorded as not a main quest, stayed out of the
    // villager's list, while passed_quest takes both kinds.
    EXPECT_EQ(person.quest_main_passed, std::vector<std::string>{"main_1"});
    EXPECT_EQ(data.passed_quest, (std::vector<std::string>{"b", "main_1"}));
}

// For an item reward, a token on either side rules the offer out: as the reward, or as the item
// passed in second. The last check has a token on both sides and still gets an offer, because the
// reward type is Tool and the rule no longer applies.
TEST_F(QuestRewardTest, TokenOfferRule) {
    game::QuestData q = Reward(RT::Item);
    q.reward_item.item = "token";
    EXPECT_FALSE(QuestRewards::OffersToken(q, {"egg", 1, 5}));
    q.reward_item.item = "carp";
    EXPECT_FALSE(QuestRewards::OffersToken(q, {"token", 1, 5}));
    EXPECT_TRUE(QuestRewards::OffersToken(q, {"egg", 1, 5}));
    q.rewardType = RT::Tool;
    q.reward_item.item = "token";
    EXPECT_TRUE(QuestRewards::OffersToken(q, {"token", 1, 5}));
}

}  // namespace
