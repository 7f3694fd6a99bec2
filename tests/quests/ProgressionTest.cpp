// The game's progression, proved on the real content: starting from a new game's record and
// using only what the content makes obtainable, a walk over the quest graph must open every
// place, unlock every villager, bring every tool to its highest level, grant the chest and its
// three upgrades, and complete every quest. The walk is a fixed point, not a replay: it keeps
// sets of what is obtainable and completes every quest whose conditions hold, again and again,
// until nothing changes. Counts, days and energy are left out on purpose: everything a quest
// asks for comes from renewable sources, so "obtainable at all" is what decides reachability.
// The walk (game/quests/ProgressionWalk) reads its facts from the scenes and templates
// (game/quests/ContentFacts); the content check runs the same walk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/Database.h"
#include "game/quests/ContentFacts.h"
#include "game/quests/ProgressionWalk.h"
#include "platform/system/Log.h"

using game::Database;
using game::NameList;
using game::PersonData;
using game::QuestData;
using game::QuestSetRandom;
using game::TimeGame;
using Reward = NameList::RewardType;

namespace {

std::string ContentDb() {
    return std::string(GP_TEST_DIR) + "/../content/db";
}

// The facts of the real content: scenes, templates, the new game's record.
std::string ContentDir() {
    return std::string(GP_TEST_DIR) + "/../content";
}
const std::map<std::string, int>& kMaxLevel = game::ProgressionWalk::MaxLevels();
const std::vector<std::string>& kChests = game::ProgressionWalk::Chests();
const std::set<std::string> kStartTools = {"hammer", "sickle", "axe"};

// Construction rewards and how many days they take; "foodtray" opens at once.
const std::map<std::string, int> kConstructionDays = {{"hen_area1", 2},  {"hen_area2", 2},  {"Lakehouse", 2},
                                                      {"FlowerShop", 3}, {"Farmhouse", 3},  {"MarketUp", 4},
                                                      {"MarketDown", 4}, {"Activities", 4}, {"foodtray", 0}};

// Wardrobe categories with their piece counts (the art that exists), and the decoration
// categories the catalogue can show ("door" has no tab, so no reward gives one).
const std::map<std::string, int> kDressCount = {
    {"hair", 6}, {"face", 4}, {"hat", 4}, {"glasses", 3}, {"dress", 6}};
const std::set<std::string> kDecoCategories = {"wall", "floor", "wallobj", "floorobj", "bed"};

using World = game::ProgressionWalk::State;

// The walk over a database with the facts of the real content (or made-up ones).
class Walk : public game::ProgressionWalk {
  public:
    explicit Walk(const Database& db, const game::ContentFacts* facts = nullptr)
        : game::ProgressionWalk(db, facts ? *facts : Facts(db)) {}
    const World& world() const { return state(); }
    static const game::ContentFacts& Facts(const Database& db) {
        static const game::ContentFacts facts = game::ContentFacts::Read(ContentDir(), db);
        return facts;
    }
};

// Every quest of the content with its villager and whether it is a main quest.
struct QuestRef {
    std::string villager;
    const QuestData* quest;
    bool main;
    int requiredFriendship;  // of its set, for random quests
};
std::vector<QuestRef> AllQuests(const Database& db) {
    std::vector<QuestRef> out;
    for (const auto& [key, person] : db.people) {
        for (const QuestData& q : person.quest_main) out.push_back({key, &q, true, 0});
        for (const QuestSetRandom& set : person.quest_random)
            for (const QuestData& q : set.quests) out.push_back({key, &q, false, set.requiredFriendship});
    }
    return out;
}

class ProgressionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        gp::Log::SetQuiet(true);
        db_ = new Database;
        loaded_ = db_->Load(ContentDb());
        gp::Log::SetQuiet(false);
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(loaded_) << "the content does not load cleanly";
        ASSERT_FALSE(db_->people.empty());
    }
    static Database* db_;
    static bool loaded_;
};
Database* ProgressionTest::db_ = nullptr;
bool ProgressionTest::loaded_ = false;

// Text pages as the dialog box splits them.
std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('&', start);
        pages.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pages;
        start = end + 1;
    }
}

// Characters as they take room on a line: UTF-8 code points, without Thai marks that sit above
// or below a letter (U+0E31, U+0E34..U+0E3A, U+0E47..U+0E4E).
int VisibleLength(const std::string& s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        const bool mark = cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
        if (!mark) ++n;
        i += len;
    }
    return n;
}

}  // namespace

TEST_F(ProgressionTest, ANewGameReachesTheWholeVillage) {
    Walk walk(*db_);
    walk.Run();
    const World& w = walk.world();

    for (const char* place : {"Farm", "Livestock", "Lakehouse", "FlowerShop", "Farmhouse", "MarketUp",
                              "MarketDown", "Activities", "hen_area1", "hen_area2", "foodtray"})
        EXPECT_TRUE(w.Open(place)) << place << " never opens";
    for (const auto& [key, person] : db_->people)
        if (key != "main") {
            EXPECT_TRUE(w.Unlocked(key)) << key << " is never unlocked";
        }
    for (const auto& [tool, max] : kMaxLevel)
        EXPECT_EQ(w.Level(tool), max) << tool << " does not reach its highest level";
    for (const std::string& c : kChests) EXPECT_TRUE(w.chest.count(c)) << c << " is never granted";
    EXPECT_GT(w.hens, 0);
    EXPECT_GT(w.cows, 0);
    EXPECT_GT(w.goats, 0);
}

TEST_F(ProgressionTest, EveryQuestIsCompletedByTheWalk) {
    Walk walk(*db_);
    walk.Run();
    std::vector<std::string> unreached;
    for (const QuestRef& r : AllQuests(*db_))
        if (!walk.world().passed.count(r.quest->name)) unreached.push_back(r.villager + "/" + r.quest->name);
    EXPECT_TRUE(unreached.empty()) << "unreachable: " << ::testing::PrintToString(unreached);
}

TEST_F(ProgressionTest, FarmingStartsAtOnceAndConstructionsOpenInTheirOrder) {
    Walk walk(*db_);
    walk.Run();
    const auto& wave = walk.world().waveOf;
    // The hoe and the watering can come from the first two hand-ins of the new game.
    ASSERT_TRUE(wave.count("hoe") && wave.count("wateringcan"));
    EXPECT_LE(wave.at("hoe"), 1);
    EXPECT_LE(wave.at("wateringcan"), 2);
    // Each step of the arc opens after the step before it. The farmhouse and the upper market
    // share a step: the market asks for fish and tomatoes, not the farmer's goods, and the tool
    // level of its lot paces it. The home coop comes with the first places, the big coop with
    // the farmer.
    const std::vector<std::vector<std::string>> arc = {
        {"Lakehouse"}, {"FlowerShop"}, {"Farmhouse", "MarketUp"}, {"MarketDown"}, {"Activities"}};
    for (const char* area : {"hen_area1", "hen_area2", "Farm", "Livestock"})
        ASSERT_TRUE(wave.count(area)) << area;
    for (std::size_t i = 1; i < arc.size(); ++i)
        for (const std::string& before : arc[i - 1])
            for (const std::string& after : arc[i]) {
                ASSERT_TRUE(wave.count(before) && wave.count(after)) << before << ", " << after;
                EXPECT_LT(wave.at(before), wave.at(after)) << before << " should open before " << after;
            }
    EXPECT_LT(wave.at("hen_area1"), wave.at("FlowerShop"));
    EXPECT_LT(wave.at("Farmhouse"), wave.at("hen_area2"));
}

TEST_F(ProgressionTest, QuestRecordsReferToRealThings) {
    std::set<std::string> names;
    for (const QuestRef& r : AllQuests(*db_))
        EXPECT_TRUE(names.insert(r.quest->name).second) << "duplicate " << r.quest->name;

    for (const QuestRef& r : AllQuests(*db_)) {
        const QuestData& q = *r.quest;
        const PersonData& person = db_->Person(r.villager);
        SCOPED_TRACE(r.villager + "/" + q.name);
        // Something to hand in, always: a quest box with no slot would never finish.
        EXPECT_FALSE(q.item.empty());
        for (const auto& it : q.item) {
            EXPECT_NE(db_->FindItem(it.item), nullptr) << it.item;
            EXPECT_GE(it.num, 1);
        }
        EXPECT_TRUE(q.passedQuest.empty() || (names.count(q.passedQuest) && q.passedQuest != q.name))
            << q.passedQuest;
        EXPECT_LE(q.friendship, person.maxFriendship);
        EXPECT_LE(r.requiredFriendship, person.maxFriendship);
        EXPECT_GE(q.reward_friendship, 1);
        switch (q.rewardType) {
            case Reward::Item:
                EXPECT_NE(db_->FindItem(q.reward_item.item), nullptr) << q.reward_item.item;
                EXPECT_GE(q.reward_item.num, 1);
                break;
            case Reward::Tool:
                if (q.unlock.unlock.rfind("chest", 0) == 0)
                    EXPECT_NE(std::find(kChests.begin(), kChests.end(), q.unlock.unlock), kChests.end());
                else if (kMaxLevel.count(q.unlock.unlock))
                    EXPECT_TRUE(q.unlock.type == -1 ||
                                (q.unlock.type >= 2 && q.unlock.type <= kMaxLevel.at(q.unlock.unlock)));
                else
                    ADD_FAILURE() << "unknown tool " << q.unlock.unlock;
                break;
            case Reward::Construction:
                EXPECT_TRUE(kConstructionDays.count(q.unlock.unlock)) << q.unlock.unlock;
                break;
            case Reward::Animal:
                EXPECT_TRUE((q.unlock.unlock == "hen" && q.unlock.type >= 0 && q.unlock.type <= 2) ||
                            (q.unlock.unlock == "herbivore" && q.unlock.type >= 0 && q.unlock.type <= 3));
                break;
            case Reward::Dress:
                ASSERT_TRUE(kDressCount.count(q.unlock.unlock)) << q.unlock.unlock;
                EXPECT_GE(q.unlock.type, 1);
                EXPECT_LE(q.unlock.type, kDressCount.at(q.unlock.unlock));
                break;
            case Reward::Decorate:
                EXPECT_TRUE(kDecoCategories.count(game::DecTypeName(q.deco.type))) << q.deco.unlock;
                EXPECT_FALSE(q.deco.unlock.empty());
                break;
            default:
                ADD_FAILURE() << "reward kind that grants nothing: " << NameList::Name(q.rewardType);
        }
        // Clothes, decorations, tools, chests and constructions are granted once for good, so
        // they belong to main quests (a repeated reward would duplicate a wardrobe or catalogue
        // entry, or restart a construction).
        if (!r.main) {
            EXPECT_TRUE(q.rewardType == Reward::Item || q.rewardType == Reward::Animal);
        }
    }
}

TEST_F(ProgressionTest, EachUnlockIsGrantedOnceAndUpgradesFollowEachOther) {
    std::map<std::string, const QuestData*> byName;
    for (const QuestRef& r : AllQuests(*db_)) byName[r.quest->name] = r.quest;
    // The quests that must be completed before q can be.
    auto prerequisites = [&](const QuestData& q) {
        std::set<std::string> out;
        for (std::string p = q.passedQuest; !p.empty() && byName.count(p) && out.insert(p).second;)
            p = byName[p]->passedQuest;
        return out;
    };

    std::map<std::string, std::string> grantedBy;  // unlock key -> quest
    for (const QuestRef& r : AllQuests(*db_)) {
        const QuestData& q = *r.quest;
        std::string key;
        if (q.rewardType == Reward::Tool)
            key = "tool:" + q.unlock.unlock + ":" + std::to_string(q.unlock.type);
        if (q.rewardType == Reward::Construction) key = "place:" + q.unlock.unlock;
        if (q.rewardType == Reward::Dress)
            key = "dress:" + q.unlock.unlock + ":" + std::to_string(q.unlock.type);
        if (q.rewardType == Reward::Decorate) key = "deco:" + q.deco.unlock;
        if (key.empty()) continue;
        EXPECT_TRUE(grantedBy.emplace(key, q.name).second)
            << key << " granted by " << grantedBy[key] << " and " << q.name;
    }
    // Every construction, every chest, every tool and each of its levels, and at least a
    // handful of clothes and decorations.
    for (const auto& [place, days] : kConstructionDays)
        EXPECT_TRUE(grantedBy.count("place:" + place)) << place;
    int clothes = 0, decorations = 0;
    for (const auto& [key, quest] : grantedBy) {
        clothes += key.rfind("dress:", 0) == 0;
        decorations += key.rfind("deco:", 0) == 0;
    }
    EXPECT_GE(clothes, 10);
    EXPECT_GE(decorations, 10);

    // An upgrade to level L needs the quest of level L-1 first (or the unlock for L = 2 of a
    // tool the new game lacks), so levels only ever go up; chest upgrades likewise.
    for (const auto& [tool, max] : kMaxLevel) {
        for (int level = 2; level <= max; ++level) {
            const std::string key = "tool:" + tool + ":" + std::to_string(level);
            ASSERT_TRUE(grantedBy.count(key)) << key;
            std::string before;
            if (level > 2)
                before = grantedBy["tool:" + tool + ":" + std::to_string(level - 1)];
            else if (!kStartTools.count(tool))
                before = grantedBy["tool:" + tool + ":-1"];
            if (!before.empty()) {
                EXPECT_TRUE(prerequisites(*byName[grantedBy[key]]).count(before))
                    << grantedBy[key] << " must follow " << before;
            }
        }
    }
    for (std::size_t i = 1; i < kChests.size(); ++i) {
        const std::string key = "tool:" + kChests[i] + ":-1", prev = "tool:" + kChests[i - 1] + ":-1";
        ASSERT_TRUE(grantedBy.count(key) && grantedBy.count(prev)) << kChests[i];
        EXPECT_TRUE(prerequisites(*byName[grantedBy[key]]).count(grantedBy[prev]))
            << kChests[i] << " must follow " << kChests[i - 1];
    }
}

TEST_F(ProgressionTest, DialogPagesFitTheBox) {
    for (const QuestRef& r : AllQuests(*db_)) {
        for (const game::ConversationScript* text : {&r.quest->intro, &r.quest->reward}) {
            for (const auto& [lang, limit, value] :
                 {std::tuple{"TH", 80, text->TH}, std::tuple{"EN", 120, text->EN}}) {
                EXPECT_FALSE(value.empty()) << r.quest->name << " " << lang;
                for (const std::string& page : Pages(value))
                    EXPECT_LE(VisibleLength(page), limit) << r.quest->name << " " << lang << ": " << page;
            }
        }
    }
}

// The walk itself must be able to say no: a tiny made-up content where one quest needs an item
// nobody gives, and where the quest list's budget hides a fifth quest behind four blocked ones.
TEST(ProgressionWalkTest, ReportsQuestsThatCannotBeReached) {
    Database db;
    for (const char* item : {"stone", "wood", "fiber", "tomato", "seed_tomato", "token", "moon_rock"}) {
        game::ItemData data;
        data.type = std::string(item) == "tomato" ? NameList::ItemType::_4Veg : NameList::ItemType::_12Misc;
        db.items.emplace(item, data);
    }
    auto quest = [](const std::string& name, const std::string& item, int friendship = 0) {
        QuestData q;
        q.name = name;
        q.friendship = friendship;
        q.item.push_back({item, 1, 5});
        q.rewardType = Reward::Item;
        q.reward_item = {"stone", 1, 5};
        return q;
    };
    PersonData engineer;
    engineer.appear.push_back({NameList::Place::Engineer, 1.0f, {6, 8}, {4, 6}});
    engineer.quest_main = {quest("e_ok", "stone"), quest("e_moon", "moon_rock")};
    PersonData neighbour;
    neighbour.appear.push_back({NameList::Place::Home, 1.0f, {6, 8}, {4, 6}});
    neighbour.maxFriendship = 10;
    for (int i = 0; i < 4; ++i)
        neighbour.quest_main.push_back(quest("n_far" + std::to_string(i), "wood", 50));
    neighbour.quest_main.push_back(quest("n_hidden", "wood"));
    db.people.emplace("engineer", engineer);
    db.people.emplace("villager1", neighbour);
    // Junk at Home gives stone, wood and fiber; nothing gives the moon rock.
    game::ContentFacts facts;
    for (const auto& [item, tool] : {std::pair{"stone", "hammer"}, {"wood", "axe"}, {"fiber", "sickle"}})
        facts.ground.push_back({item, "Home", "junk_home", tool, 1, "", false});

    Walk walk(db, &facts);
    walk.Run();
    const auto& passed = walk.world().passed;
    EXPECT_TRUE(passed.count("e_ok"));
    EXPECT_FALSE(passed.count("e_moon"));
    EXPECT_FALSE(passed.count("n_hidden")) << "the fifth quest is behind four that can never be offered";
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(passed.count("n_far" + std::to_string(i)));
    // The content check names the quest and the item nothing gives.
    std::string report;
    for (const auto& e : game::UnobtainableQuestErrors(db, facts)) report += e.where + ": " + e.message + "\n";
    EXPECT_NE(report.find("engineer.e_moon: quest \"e_moon\" can never be completed from a new game: nothing in "
                          "the game gives moon_rock"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("villager1.n_hidden"), std::string::npos) << report;
    EXPECT_EQ(report.find("e_ok"), std::string::npos) << report;

    // A random set that can be repeated lifts the friendship to its cap, and the hidden quest
    // then shows once the four ahead of it are reachable.
    QuestSetRandom chores;
    chores.quests.push_back(quest("n_chore", "fiber"));
    neighbour.quest_random.push_back(chores);
    neighbour.maxFriendship = 60;
    db.people.erase("villager1");
    db.people.emplace("villager1", neighbour);
    Walk again(db, &facts);
    again.Run();
    EXPECT_TRUE(again.world().passed.count("n_hidden"));
    EXPECT_EQ(again.world().friendship.at("villager1"), 60);
}

// The facts come from the scenes and templates: the workshop's regrowing junk gives iron ore to
// a level-2 hammer, the farm's mushrooms are picked by hand, the lake's spots need a better rod
// for their rarer fish, and the lots of the constructions carry the tool levels that pace them.
TEST_F(ProgressionTest, FactsAreReadFromTheScenesAndTemplates) {
    const game::ContentFacts& facts = Walk::Facts(*db_);
    auto ground = [&](const std::string& item, const std::string& scene) -> const game::ContentFacts::GroundSource* {
        for (const auto& g : facts.ground)
            if (g.item == item && g.scene == scene && !g.cover) return &g;
        return nullptr;
    };
    const auto* ore = ground("iron_ore", "Engineer");
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->tool, "hammer");
    EXPECT_EQ(ore->toolLevel, 2);
    ASSERT_NE(ground("hardwood", "Farm"), nullptr);
    EXPECT_EQ(ground("hardwood", "Farm")->tool, "axe");
    ASSERT_NE(ground("mushroom", "Farm"), nullptr);
    EXPECT_EQ(ground("mushroom", "Farm")->tool, "");
    ASSERT_NE(ground("old_can", "Home"), nullptr);
    EXPECT_EQ(ground("old_can", "Home")->tool, "");

    int bestRod = 0;
    for (const auto& c : facts.catches) bestRod = std::max(bestRod, c.rodLevel);
    EXPECT_EQ(bestRod, 3);
    for (const auto& [area, level] : {std::pair{"plot1", 1}, {"Lakehouse", 1}, {"FlowerShop", 2}, {"Farmhouse", 2},
                                      {"MarketUp", 3}, {"MarketDown", 3}, {"Activities", 4}}) {
        const auto* site = facts.Site(area);
        ASSERT_NE(site, nullptr) << area;
        EXPECT_EQ(site->level, level) << area;
        EXPECT_EQ(site->tools, (std::set<std::string>{"hammer", "axe", "sickle"})) << area;
    }
    EXPECT_EQ(facts.crops.at("seed_tomato"), "tomato");
    EXPECT_TRUE(facts.cowProducts.count("milk_cow"));
    EXPECT_TRUE(facts.goatProducts.count("milk_goat"));
    EXPECT_TRUE(facts.errors.empty()) << facts.errors.front().where << ": " << facts.errors.front().message;
}

// The content check's names: a scene naming a junk kind with no template, a wild plant giving an
// item the table lacks, an item or quest reward whose picture has no sprite file, and a villager
// with nothing to say at night.
TEST(ContentNamesTest, ReportsWhatLeadsNowhere) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("gp_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "resources/bloom");
    fs::create_directories(dir / "sprites/item");
    auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p) << text; };
    write("scenes/Home.json",
          R"({"objects":[{"name":"junk_home","components":[{"type":"JunkArea","junkList":["ghost1"]}]},)"
          R"({"name":"bloom_home","components":[{"type":"BloomArea","stepGrow":["bloom/moss3"]}]}]})");
    write("resources/bloom/moss3.json", R"({"name":"moss3","components":[{"type":"CollectableItem","itemName":"moss"}]})");
    write("sprites/item/stone.svg", "<svg/>");

    Database db;
    game::ItemData stone, wood;
    stone.image = "item/stone";
    wood.image = "item/wood";
    db.items.emplace("stone", stone);
    db.items.emplace("wood", wood);
    PersonData neighbour;
    QuestData q;
    q.name = "n_quilt";
    q.rewardType = Reward::Decorate;
    q.deco.image = "decoration/sprites/bed9";
    neighbour.quest_main.push_back(q);
    for (TimeGame phase : {TimeGame::Morning, TimeGame::Noon, TimeGame::Evening})
        neighbour.greeting[phase].emplace_back();
    db.people.emplace("villager1", neighbour);

    const game::ContentFacts facts = game::ContentFacts::Read(dir.string(), db);
    std::string all;
    for (const auto& e : game::MissingNameErrors(dir.string(), db, facts)) all += e.where + ": " + e.message + "\n";
    EXPECT_NE(all.find("junk/ghost1"), std::string::npos) << all;
    EXPECT_NE(all.find("item \"moss\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"item/wood\" does not exist"), std::string::npos) << all;
    EXPECT_NE(all.find("\"decoration/sprites/bed9\" does not exist"), std::string::npos) << all;
    EXPECT_EQ(all.find("item/stone"), std::string::npos) << all;
    EXPECT_NE(all.find("greeting.Night: no greeting"), std::string::npos) << all;
    EXPECT_EQ(all.find("greeting.Noon"), std::string::npos) << all;
    fs::remove_all(dir);
}
