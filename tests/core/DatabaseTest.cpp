/*
 * Loads small content folders into a Database and compares the records, the collected errors and
 * the log lines with what those folders should give. A test names a folder through Fixture, calls
 * Load or LoadOrTakePreloaded, then reads the records through lookups such as Item, Person and
 * MessageText. The log capture, the read count, the preloaded tables and the memory of keys
 * already reported are shared by the whole process, so tests measure differences, restart the
 * capture or use keys of their own. The capture has to be running before a load whose log lines
 * are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/Database.h"
#include "platform/system/Log.h"

using namespace game;

namespace {
std::string Fixture(const std::string& name) {
    return std::string(GP_TEST_DIR) + "/core/fixtures/" + name;
}

// Keeps the expected error lines off the output and captures them for the tests. GoogleTest runs
// TearDown even after a fatal assertion, so the quiet setting does not leak into later tests.
class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gp::Log::StartCapture();
    }
    void TearDown() override {
        gp::Log::StopCapture();
        gp::Log::SetQuiet(false);
    }
};
}  // namespace

TEST_F(DatabaseTest, LoadsTheTablesWithTheirDefaults) {
    Database db;
    ASSERT_TRUE(db.Load(Fixture("db_small")));
    EXPECT_TRUE(db.Errors().empty());
    EXPECT_EQ(db.dayChick, 3);
    EXPECT_EQ(db.dayChicken, 5);
    EXPECT_EQ(db.dayHerbivore, 60);

    // The size is asserted fatally because the next check dereferences begin().
    ASSERT_EQ(db.items.size(), 3u);
    // A container sorted by key would begin with "bun" here.
    EXPECT_EQ(db.items.begin()->first, "seed_pumpkin");  // the file's order
    const ItemData& seed = db.Item("seed_pumpkin");
    EXPECT_EQ(seed.image, "item/seed_pumpkin");  // default sprite from the name
    EXPECT_EQ(seed.type, NameList::ItemType::_2Seed);
    EXPECT_EQ(seed.value, 2);
    EXPECT_EQ(seed.addValue, 4);
    EXPECT_EQ(seed.price, 3);
    EXPECT_EQ(seed.max, 99);
    EXPECT_EQ(seed.TH.name, "เมล็ดฟักทอง");
    const ItemData& pumpkin = db.Item("pumpkin");
    EXPECT_EQ(pumpkin.image, "item/pumpkin_big");
    EXPECT_EQ(pumpkin.max, 20);
    EXPECT_EQ(pumpkin.value, 1);
    EXPECT_EQ(pumpkin.energy, 0);
    EXPECT_EQ(db.Item("bun").energy, 15);

    ASSERT_EQ(db.people.size(), 2u);
    const PersonData& main = db.Person("main");
    EXPECT_EQ(main.face, 3);
    EXPECT_EQ(main.maxFriendship, 999);
    EXPECT_FALSE(main.activityShop);
    // The player's record may lack appearances and quests; that is not an error.
    EXPECT_TRUE(main.appear.empty() && main.quest_main.empty());

    const PersonData& potter = db.Person("potter");
    EXPECT_EQ(potter.image, "portrait/potter");
    EXPECT_EQ(potter.EN.name, "Auntie Din");
    EXPECT_EQ(potter.hair, 5);
    EXPECT_EQ(potter.PlaceJob, "pottery");
    EXPECT_EQ(potter.maxFriendship, 150);
    EXPECT_TRUE(potter.activityShop);
    ASSERT_EQ(potter.appear.size(), 2u);
    EXPECT_EQ(potter.appear[0].place, NameList::Place::MarketUp);
    EXPECT_EQ(potter.appear[0].chance, 0.75f);
    EXPECT_EQ(potter.appear[0].randomTime, (std::pair<int, int>{8, 12}));
    EXPECT_EQ(potter.appear[0].randomStayTime, (std::pair<int, int>{2, 5}));
    EXPECT_EQ(potter.appear[1].place, NameList::Place::Home);
    // These two ranges equal those of a newly made AppearCondition, which the ContentRecords test
    // pins.
    EXPECT_EQ(potter.appear[1].randomTime, (std::pair<int, int>{6, 18}));
    EXPECT_EQ(potter.appear[1].randomStayTime, (std::pair<int, int>{4, 12}));
    ASSERT_EQ(potter.greeting.count(TimeGame::Morning), 1u);
    EXPECT_EQ(potter.greeting.at(TimeGame::Morning).size(), 2u);
    EXPECT_EQ(potter.greeting.at(TimeGame::Night)[0].EN, "It's late.");
    // A phase without greetings has no entry at all, rather than an empty list, so code must look
    // before using at().
    EXPECT_EQ(potter.greeting.count(TimeGame::Noon), 0u);

    ASSERT_EQ(potter.quest_main.size(), 2u);
    const QuestData& q1 = potter.quest_main[0];
    EXPECT_EQ(q1.name, "potter_1");
    ASSERT_EQ(q1.item.size(), 2u);
    EXPECT_EQ(q1.item[0].item, "pumpkin");
    EXPECT_EQ(q1.item[0].num, 2);
    EXPECT_EQ(q1.item[0].numToken, 8);
    // One piece and 5 tokens are also what a new reward item holds.
    EXPECT_EQ(q1.item[1].num, 1);
    EXPECT_EQ(q1.item[1].numToken, 5);
    EXPECT_EQ(q1.reward_friendship, 3);
    // The reward kind goes with the field that carries the reward: deco for Decorate here, unlock
    // for Tool in the second quest. An item reward can stand beside either.
    EXPECT_EQ(q1.rewardType, NameList::RewardType::Decorate);
    EXPECT_EQ(q1.deco.unlock, "vase1");
    EXPECT_EQ(q1.deco.type, DecType::floorobj);
    EXPECT_EQ(q1.reward_item.item, "bun");
    EXPECT_EQ(q1.reward_item.num, 2);
    EXPECT_EQ(q1.reward_item.numToken, 5);
    EXPECT_EQ(q1.intro.TH, "ช่วยป้าหน่อย");
    const QuestData& q2 = potter.quest_main[1];
    // Names the earlier quest by its name field, so renaming potter_1 in the content means
    // changing this link too.
    EXPECT_EQ(q2.passedQuest, "potter_1");
    EXPECT_EQ(q2.reward_friendship, 1);
    EXPECT_EQ(q2.rewardType, NameList::RewardType::Tool);
    EXPECT_EQ(q2.unlock.unlock, "hoe");
    EXPECT_EQ(q2.unlock.type, 2);
    EXPECT_EQ(q2.reward_item.num, 1);
    EXPECT_TRUE(q2.item.empty());
    // Random quests come in groups, each with the friendship it requires.
    ASSERT_EQ(potter.quest_random.size(), 1u);
    EXPECT_EQ(potter.quest_random[0].requiredFriendship, 10);
    EXPECT_EQ(potter.quest_random[0].quests[0].name, "potter_r1");

    EXPECT_EQ(db.MessageText("dark", "TH"), "มืดแล้ว");
    EXPECT_EQ(db.MessageText("dark", "EN"), "It's too dark.");
}

TEST_F(DatabaseTest, EveryProblemIsReportedWithFileAndField) {
    Database db;
    // One bad file or field does not stop the load: the reports come from several files, and
    // several from the same record.
    EXPECT_FALSE(db.Load(Fixture("db_broken")));
    std::vector<std::string> reports;
    for (const ContentError& e : db.Errors()) reports.push_back(e.ToString());
    const char* expected[] = {
        "database.json: not valid JSON",
        "items.json: rock.type: expected an item kind",
        "items.json: stick.colour: unknown field",
        "items.json: stick.max: expected a whole number",
        "items.json: stick.EN: is required",
        "items.json: leaf.max: a stack must hold at least 1",
        "messages.json: dark.EN: is required",
        "messages.json: bagFull: expected {\"TH\", \"EN\"}",
        "people/drifter.json: mood: unknown field",
        "people/drifter.json: body: expected a whole number",
        "people/drifter.json: appear[0].place: expected a place name",
        "people/drifter.json: appear[0].randomTime: the first number is larger than the last",
        "people/drifter.json: greeting.Dawn: not a day phase",
        "people/drifter.json: greeting.Noon[0].EN: is required",
        "people/drifter.json: quest_main[0].name: is required",
        "people/drifter.json: quest_main[0].rewardType: expected a reward kind",
        "people/drifter.json: quest_main[0].deco.type: expected a decoration kind",
        "people/halfwritten.json: not valid JSON",
    };
    for (const char* line : expected) {
        // rfind with position 0 matches only at the start of a report, so an expected line fixes
        // the file, the field and the start of the message and leaves the rest free.
        bool found = std::any_of(reports.begin(), reports.end(),
                                 [&](const std::string& r) { return r.rfind(line, 0) == 0; });
        EXPECT_TRUE(found) << "missing report: " << line;
    }
    // No expected line is a prefix of another, so each one found is a different report. Equal
    // counts then rule out any report that is not listed.
    EXPECT_EQ(reports.size(), std::size(expected));
    // What could be read is kept, and each report also went to the log.
    EXPECT_EQ(db.Item("leaf").EN.name, "Leaf");
    // The body that could not be read as a number leaves 0 in the record, and the character is
    // still there to look up.
    EXPECT_EQ(db.Person("drifter").body, 0);
    EXPECT_EQ(gp::Log::Captured().size(), reports.size());
}

TEST_F(DatabaseTest, MissingContentGivesAnEmptyRecordAndOneLogLine) {
    Database db;
    EXPECT_FALSE(db.Load(Fixture("no_such_folder")));
    EXPECT_EQ(db.Errors().size(), 4u);  // three files and the people folder
    // Missing records are reported once per key for the whole run, so these keys are used
    // by no other test.
    gp::Log::StartCapture();
    // FindItem gives null for a missing key, while Item gives a record with default values that
    // callers can read. The key is asked for three times in all and logged once.
    EXPECT_EQ(db.FindItem("ghost_in_db_test"), nullptr);
    EXPECT_EQ(db.Item("ghost_in_db_test").max, 99);
    EXPECT_EQ(db.Item("ghost_in_db_test").max, 99);
    // The key comes back as the text, which is why an unknown message shows its key on the screen.
    EXPECT_EQ(db.MessageText("noSuchKey_in_db_test", "EN"), "noSuchKey_in_db_test");
    EXPECT_EQ(db.Person("nobody_in_db_test").maxFriendship, 999);
    auto lines = gp::Log::Captured();
    // The comparison is exact, so it also shows that restarting the capture dropped the reports of
    // the load above.
    EXPECT_EQ(lines, (std::vector<std::string>{"content error: no item \"ghost_in_db_test\"",
                                               "content error: no message \"noSuchKey_in_db_test\"",
                                               "content error: no character \"nobody_in_db_test\""}));
}

TEST(ContentRecords, LanguagePickAndEnumNames) {
    // The initialiser is positional: Thai first, then English.
    ConversationScript text{"สวัสดี", "Hello"};
    EXPECT_EQ(PickLanguage(text, "TH"), "สวัสดี");
    EXPECT_EQ(PickLanguage(text, "EN"), "Hello");
    ItemData item;
    item.TH.name = "ไข่";
    item.EN.name = "Egg";
    EXPECT_EQ(PickLanguage(item, "TH").name, "ไข่");
    EXPECT_EQ(PickLanguage(item, "EN").name, "Egg");

    // Pins the numeric values, since an enumerator added before one of these would shift it. The
    // number in an item kind's name is one more than its value: _14None is 13.
    EXPECT_EQ(static_cast<int>(NameList::ItemType::_14None), 13);
    EXPECT_EQ(static_cast<int>(NameList::Place::Activities), 9);
    EXPECT_EQ(static_cast<int>(NameList::RewardType::Animal), 8);
    EXPECT_EQ(static_cast<int>(NameList::Kitchenware::Bowl), 9);
    EXPECT_STREQ(NameList::Name(NameList::ItemType::_11Fertilizer), "_11Fertilizer");
    EXPECT_STREQ(NameList::Name(NameList::Place::MarketDown), "MarketDown");
    NameList::Place place{};
    ASSERT_TRUE(NameList::Parse("Lakehouse", place));
    EXPECT_EQ(place, NameList::Place::Lakehouse);
    // Parsing is case sensitive, so content must spell a place exactly as the enumerator.
    EXPECT_FALSE(NameList::Parse("lakehouse", place));
    EXPECT_STREQ(TimeGameName(TimeGame::Evening), "Evening");

    AppearCondition appear;
    EXPECT_EQ(appear.randomTime, (std::pair<int, int>{6, 18}));
    EXPECT_EQ(appear.randomStayTime, (std::pair<int, int>{4, 12}));
    QuestData quest;
    EXPECT_EQ(quest.reward_item.num, 1);
    EXPECT_EQ(quest.reward_item.numToken, 5);
    EXPECT_EQ(quest.reward_friendship, 1);
    // A new quest has -1 here, where the loaded Tool reward above has 2.
    EXPECT_EQ(quest.unlock.type, -1);
    EXPECT_EQ(FontStyleDatabase().size, 30);
    EXPECT_EQ(PersonData().maxFriendship, 999);
}

// The tables begun on another thread at the start are the ones the game's Database takes: read
// once, reported once, the same as reading them then.
TEST_F(DatabaseTest, PreloadedTablesAreTakenInsteadOfReadAgain) {
    // The reference: the same folder read in the plain way. Its result is not checked because this
    // folder is known to give errors.
    Database direct;
    direct.Load(Fixture("db_broken"));
    // Drops the lines logged by the reference load, so that the count further down covers the
    // preloaded read alone.
    gp::Log::StopCapture();
    gp::Log::StartCapture();

    // The count belongs to the process and other tests add to it, so only the difference means
    // anything.
    const int before = Database::ReadCount();
    Database::Preload(Fixture("db_broken"));
    Database db;
    // False is the result of the preloaded read passed on: taking the tables early does not hide
    // their errors.
    EXPECT_FALSE(db.LoadOrTakePreloaded(Fixture("db_broken")));
    // One read in all: the preload counts, and taking its tables adds nothing.
    EXPECT_EQ(Database::ReadCount(), before + 1);
    ASSERT_EQ(db.Errors().size(), direct.Errors().size());
    for (size_t i = 0; i < db.Errors().size(); ++i) EXPECT_EQ(db.Errors()[i].ToString(), direct.Errors()[i].ToString());
    EXPECT_EQ(db.items.size(), direct.items.size());
    EXPECT_EQ(db.Person("drifter").body, 0);
    // Equal counts show that the errors were logged once, not once by the preload and again when
    // the tables were taken.
    EXPECT_EQ(gp::Log::Captured().size(), direct.Errors().size());

    // Tables begun for another folder are not taken for this one.
    Database::Preload(Fixture("db_broken"));
    Database small;
    EXPECT_TRUE(small.LoadOrTakePreloaded(Fixture("db_small")));
    EXPECT_EQ(small.items.size(), 3u);
    // The three reads are the two preloads and the direct read of db_small; the unused tables
    // count as well.
    EXPECT_EQ(Database::ReadCount(), before + 3);
}
