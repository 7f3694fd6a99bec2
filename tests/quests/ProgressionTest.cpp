// The game's progression, proved on the real content: starting from a new game's record and
// using only what the content makes obtainable, a walk over the quest graph must open every
// place, unlock every villager, bring every tool to its highest level, grant the chest and its
// three upgrades, and complete every quest. The walk is a fixed point, not a replay: it keeps
// sets of what is obtainable and completes every quest whose conditions hold, again and again,
// until nothing changes. Counts, days and energy are left out on purpose: everything a quest
// asks for comes from renewable sources, so "obtainable at all" is what decides reachability.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/Database.h"
#include "platform/system/Log.h"

using game::Database;
using game::NameList;
using game::PersonData;
using game::QuestData;
using game::QuestSetRandom;
using Reward = NameList::RewardType;

namespace {

std::string ContentDb() {
    return std::string(GP_TEST_DIR) + "/../content/db";
}

// Tools, their highest levels, and the ones a new game already owns.
const std::map<std::string, int> kMaxLevel = {{"hammer", 4}, {"sickle", 4},      {"axe", 4},
                                              {"hoe", 2},    {"wateringcan", 2}, {"fishingrod", 3}};
const std::set<std::string> kStartTools = {"hammer", "sickle", "axe"};
const std::vector<std::string> kChests = {"chest", "chest1", "chest2", "chest3"};

// Construction rewards and how many days they take; "foodtray" opens at once.
const std::map<std::string, int> kConstructionDays = {{"hen_area1", 2},  {"hen_area2", 2},  {"Lakehouse", 2},
                                                      {"FlowerShop", 3}, {"Farmhouse", 3},  {"MarketUp", 4},
                                                      {"MarketDown", 4}, {"Activities", 4}, {"foodtray", 0}};

// Villagers who move in when a construction finishes (the day rollover's table).
const std::map<std::string, std::vector<std::string>> kVillagersOf = {
    {"FlowerShop", {"gardener", "villager4"}},
    {"Farmhouse", {"farmer", "villager5"}},
    {"Lakehouse", {"fisherman", "villager2", "villager3"}},
    {"MarketUp", {"cook", "barista"}},
    {"MarketDown", {"clothier", "baker", "fernituremaker"}},
    {"Activities", {"greengrocer", "mysticdealer", "merchant1"}}};

// Wardrobe categories with their piece counts (the art that exists), and the decoration
// categories the catalogue can show ("door" has no tab, so no reward gives one).
const std::map<std::string, int> kDressCount = {
    {"hair", 6}, {"face", 4}, {"hat", 4}, {"glasses", 3}, {"dress", 6}};
const std::set<std::string> kDecoCategories = {"wall", "floor", "wallobj", "floorobj", "bed"};

// How many not yet completed main quests the quest list looks at, by villager.
int MainQuestBudget(const std::string& career) {
    if (career == "clothier" || career == "fernituremaker") return 6;
    if (career == "merchant1" || career == "mysticdealer") return 8;
    return 4;
}

// Junk-covered areas: the scene the area lies in and the tool level its cover needs. Every
// cover is made of "rock1" (hammer), "smalltree1" (axe) and "drygrass1" (sickle), so an area of
// level L is cleared once all three tools are at level L or more. Every scene can be visited
// (the map and the exits reach locked places too), so the tools are the only gate.
// These are scene facts: the scenes must give the areas these names and needToolLevel values.
struct JunkSite {
    const char* area;
    const char* scene;
    int level;
};
const std::vector<JunkSite> kJunkSites = {{"plot1", "Home", 1},
                                          {"hen_area1", "Home", 1},
                                          {"plot2", "Farm", 1},
                                          {"plot3", "Farm", 1},
                                          {"plot4", "Farm", 1},
                                          {"plot5", "Farm", 1},
                                          {"plot6", "Farm", 1},
                                          {"plot7", "Farm", 1},
                                          {"Lakehouse", "Lakehouse", 1},
                                          {"FlowerShop", "FlowerShop", 2},
                                          {"hen_area2", "Livestock", 2},
                                          {"livestock_area1", "Livestock", 2},
                                          {"Farmhouse", "Farmhouse", 2},
                                          {"MarketUp", "MarketDown", 3},
                                          {"MarketDown", "Activities", 3},
                                          {"Activities", "Activities", 4}};

// What one point of the walk holds: everything that can be had from here on.
struct World {
    std::set<std::string> items;                // obtainable items
    std::set<std::string> places;               // unlocked places and areas
    std::set<std::string> cleared;              // junk areas cleared
    std::set<std::string> ownedTools;           // unlocked_tool
    std::map<std::string, int> toolLevel;       // tool_data levels (1 until upgraded)
    std::set<std::string> chest;                // chest rewards granted
    std::vector<std::string> villagers;         // people_available, in unlock order
    std::map<std::string, int> friendship;      // the highest friendship reachable now
    std::map<std::string, int> mainFriendship;  // friendship earned by main quests
    std::set<std::string> passed;               // passed_quest
    std::set<std::string> randomDone;           // random quests completed at least once
    int hens = 0, cows = 0, goats = 0;
    std::map<std::string, int> waveOf;  // the pass of the walk at which a milestone was reached

    bool Has(const std::string& item) const { return items.count(item) != 0; }
    bool Open(const std::string& place) const {
        return place == "Home" || place == "Engineer" || places.count(place) != 0;
    }
    int Level(const std::string& tool) const {
        if (!ownedTools.count(tool)) return 0;
        auto it = toolLevel.find(tool);
        return it == toolLevel.end() ? 1 : it->second;
    }
    bool Unlocked(const std::string& villager) const {
        return std::find(villagers.begin(), villagers.end(), villager) != villagers.end();
    }
    bool HenArea() const { return places.count("hen_area1") || places.count("hen_area2"); }
};

// Where each item comes from, as a condition on the world. This is the one table of content
// facts about sources: which junk drops what, which wild plant gives what, which crop grows
// from which seed, what the fishing spots, hens, cows and goats give. The scenes (junk and
// wild-plant areas, fishing spots) and the animal templates must hold the same data.
struct Source {
    const char* item;
    const char* where;
    std::function<bool(const World&)> when;
};

// A crop grows from its seed once the player can dig and water.
Source Crop(const char* crop, const char* seed) {
    return {crop, seed, [seed](const World& w) {
                return w.Has(seed) && w.Level("hoe") >= 1 && w.Level("wateringcan") >= 1;
            }};
}
// A catch of the lake's fishing spots with a rod of at least this level.
Source Fish(const char* fish, int rodLevel) {
    return {fish, "fishing at the lake", [rodLevel](const World& w) {
                return w.Open("Lakehouse") && w.Has("fish_lure") && w.Level("fishingrod") >= rodLevel;
            }};
}
// Milk needs an animal, bottles, and food in the trough so that it can be milked day after day.
bool Milkable(const World& w, int animals) {
    return animals > 0 && w.Open("Livestock") && w.Open("foodtray") && w.Has("animal_food") &&
           w.Has("empty_bottle");
}

const std::vector<Source>& Sources() {
    static const std::vector<Source> table = {
        // The new game's bag.
        {"repair_parts", "new game's bag", [](const World&) { return true; }},
        {"garlic_bread", "new game's bag", [](const World&) { return true; }},
        {"seed_tomato", "new game's bag", [](const World&) { return true; }},
        // Cover junk of every area and the common regrowing junk: rock1, smalltree1, drygrass1.
        {"stone", "rock1 (hammer)", [](const World& w) { return w.Level("hammer") >= 1; }},
        {"wood", "smalltree1 (axe)", [](const World& w) { return w.Level("axe") >= 1; }},
        {"fiber", "drygrass1 (sickle)", [](const World& w) { return w.Level("sickle") >= 1; }},
        // The rarer regrowing junk.
        {"iron_ore", "ironrock1 at Engineer and Livestock (hammer LV2)",
         [](const World& w) { return w.Level("hammer") >= 2; }},
        {"hardwood", "stump1 at Farm and Lakehouse (axe LV2)",
         [](const World& w) { return w.Level("axe") >= 2 && (w.Open("Farm") || w.Open("Lakehouse")); }},
        {"old_can", "trash_can at Home (by hand)", [](const World&) { return true; }},
        {"plastic_bottle", "trash_bottle at Home (by hand)", [](const World&) { return true; }},
        // Wild plants.
        {"wildflower", "wild plants at Home and FlowerShop", [](const World&) { return true; }},
        {"herb", "wild plants at Engineer and FlowerShop", [](const World&) { return true; }},
        {"mushroom", "wild plants at Farm", [](const World& w) { return w.Open("Farm"); }},
        {"mulberry", "wild plants at Lakehouse", [](const World& w) { return w.Open("Lakehouse"); }},
        // Crops.
        Crop("tomato", "seed_tomato"),
        Crop("morning_glory", "seed_morning_glory"),
        Crop("chili", "seed_chili"),
        Crop("corn", "seed_corn"),
        Crop("carrot", "seed_carrot"),
        Crop("cabbage", "seed_cabbage"),
        Crop("eggplant", "seed_eggplant"),
        Crop("pumpkin", "seed_pumpkin"),
        Crop("strawberry", "seed_strawberry"),
        Crop("watermelon", "seed_watermelon"),
        // Fishing. Spot 1: carp, tilapia, catfish, snakehead; misses old_boot, plastic_bottle,
        // water_hyacinth, river_prawn. Spot 2: tilapia, carp, river_prawn, giant_gourami;
        // misses old_can, water_hyacinth, old_boot. A rod of level L catches the first L + 1.
        Fish("carp", 1),
        Fish("tilapia", 1),
        Fish("river_prawn", 1),
        Fish("old_boot", 1),
        Fish("water_hyacinth", 1),
        Fish("catfish", 2),
        Fish("snakehead", 3),
        Fish("giant_gourami", 3),
        // Animals.
        {"egg", "fed hens",
         [](const World& w) { return w.hens > 0 && w.HenArea() && w.Has("chicken_food"); }},
        {"milk_cow", "milked cows", [](const World& w) { return Milkable(w, w.cows); }},
        {"milk_goat", "milked goats", [](const World& w) { return Milkable(w, w.goats); }},
    };
    return table;
}

// The walk over one database.
class Walk {
  public:
    // Starts from a new game's record: two villagers, three tools, nothing built.
    explicit Walk(const Database& db) : db_(db) {
        world_.villagers = {"engineer", "villager1"};
        world_.ownedTools = kStartTools;
        for (const auto& [key, person] : db_.people) world_.friendship[key] = 0;
    }

    // Runs to the fixed point.
    void Run() {
        for (int wave = 1;; ++wave) {
            wave_ = wave;
            bool changed = Gather() | ClearSites();
            for (const std::string& key : std::vector<std::string>(world_.villagers)) changed |= Visit(key);
            if (!changed) break;
        }
    }

    // What the walk reached.
    const World& world() const { return world_; }

  private:
    // Adds every item whose source is open now.
    bool Gather() {
        bool changed = false;
        for (const Source& s : Sources())
            if (!world_.Has(s.item) && s.when(world_)) changed |= world_.items.insert(s.item).second;
        if (!world_.Has("token") && CanTrade()) changed |= world_.items.insert("token").second;
        return changed;
    }

    // A villager standing at Home trades two of any trade good for tokens.
    bool CanTrade() const {
        bool someoneAtHome = false;
        for (const std::string& key : world_.villagers)
            for (const auto& c : db_.Person(key).appear) someoneAtHome |= c.place == NameList::Place::Home;
        if (!someoneAtHome) return false;
        for (const std::string& item : world_.items) {
            const auto* data = db_.FindItem(item);
            if (data &&
                (data->type == NameList::ItemType::_4Veg || data->type == NameList::ItemType::_5Product ||
                 data->type == NameList::ItemType::_6Fish))
                return true;
        }
        return false;
    }

    // Clears every junk area the tools can clear; the farm and the livestock yard open with theirs.
    bool ClearSites() {
        bool changed = false;
        for (const JunkSite& site : kJunkSites) {
            if (world_.cleared.count(site.area)) continue;
            if (world_.Level("hammer") >= site.level && world_.Level("axe") >= site.level &&
                world_.Level("sickle") >= site.level) {
                world_.cleared.insert(site.area);
                changed = true;
            }
        }
        auto allCleared = [&](std::initializer_list<const char*> areas) {
            return std::all_of(areas.begin(), areas.end(),
                               [&](const char* a) { return world_.cleared.count(a) != 0; });
        };
        if (!world_.Open("Farm") && allCleared({"plot2", "plot3", "plot4", "plot5", "plot6", "plot7"}))
            Open("Farm");
        if (!world_.Open("Livestock") && allCleared({"hen_area2", "livestock_area1"})) Open("Livestock");
        return changed;
    }

    // Unlocks a place or area and moves in the villagers it brings.
    void Open(const std::string& place) {
        if (!world_.places.insert(place).second) return;
        world_.waveOf.emplace(place, wave_);
        auto it = kVillagersOf.find(place);
        if (it == kVillagersOf.end()) return;
        for (const std::string& v : it->second)
            if (!world_.Unlocked(v)) world_.villagers.push_back(v);
    }

    // The villager can be met: some place of their schedule is open (stall keepers only at
    // the activity square).
    bool Present(const PersonData& person) const {
        if (person.activityShop) return world_.Open("Activities");
        for (const auto& c : person.appear)
            if (world_.Open(NameList::Name(c.place))) return true;
        return false;
    }

    // The hand-in refusals of the quest box.
    bool Refused(const QuestData& q) const {
        if (q.rewardType == Reward::Animal && q.unlock.unlock == "hen") return !world_.HenArea();
        if (q.rewardType == Reward::Animal && q.unlock.unlock == "herbivore")
            return !world_.Open("Livestock");
        if (q.rewardType == Reward::Construction && q.unlock.unlock != "foodtray")
            return !world_.cleared.count(q.unlock.unlock);
        return false;
    }

    bool MainDoable(const std::string& key, const QuestData& q) const {
        if (world_.friendship.at(key) < q.friendship) return false;
        if (!q.passedQuest.empty() && !world_.passed.count(q.passedQuest)) return false;
        for (const auto& it : q.item)
            if (!world_.Has(it.item)) return false;
        return !Refused(q);
    }

    // A random quest asks for one of its items (drawn again when the quest is cancelled) or,
    // where offered, its price in tokens.
    bool RandomDoable(const QuestData& q) const {
        if (Refused(q)) return false;
        for (const auto& it : q.item) {
            const bool tokenOffered =
                !(q.rewardType == Reward::Item && (q.reward_item.item == "token" || it.item == "token"));
            if (world_.Has(it.item) || (tokenOffered && world_.Has("token"))) return true;
        }
        return false;
    }

    // Offers and completes what the villager has; true when anything changed.
    bool Visit(const std::string& key) {
        const PersonData& person = db_.Person(key);
        if (!Present(person)) return false;
        bool changed = false;

        // Main quests: only the first few not yet completed ones are looked at.
        int budget = MainQuestBudget(key);
        for (const QuestData& q : person.quest_main) {
            if (world_.passed.count(q.name)) continue;
            if (budget-- <= 0) break;
            if (!MainDoable(key, q)) continue;
            Complete(q);
            world_.mainFriendship[key] += q.reward_friendship;
            changed = true;
        }

        // Random quests can be done again and again, so one that can be done lifts the
        // friendship to its cap.
        bool repeatable = false;
        for (const QuestSetRandom& set : person.quest_random) {
            if (set.requiredFriendship > world_.friendship.at(key)) continue;
            for (const QuestData& q : set.quests) {
                if (!RandomDoable(q)) continue;
                repeatable |= q.reward_friendship > 0;
                if (world_.randomDone.insert(q.name).second) {
                    Complete(q);
                    changed = true;
                }
            }
        }
        const int reach =
            repeatable ? person.maxFriendship : std::min(person.maxFriendship, world_.mainFriendship[key]);
        if (reach > world_.friendship[key]) {
            world_.friendship[key] = reach;
            changed = true;
        }
        return changed;
    }

    // Records a completion and grants its reward.
    void Complete(const QuestData& q) {
        world_.passed.insert(q.name);
        const std::string& name = q.unlock.unlock;
        switch (q.rewardType) {
            case Reward::Item:
                world_.items.insert(q.reward_item.item);
                break;
            case Reward::Tool:
                if (name.rfind("chest", 0) == 0) {
                    world_.chest.insert(name);
                } else if (q.unlock.type == -1) {
                    world_.ownedTools.insert(name);
                    world_.waveOf.emplace(name, wave_);
                } else {
                    world_.toolLevel[name] = q.unlock.type;
                }
                break;
            case Reward::Construction:
                Open(name);
                break;
            case Reward::Animal:
                if (name == "hen")
                    ++world_.hens;
                else if (q.unlock.type == 0 || q.unlock.type == 1)
                    ++world_.cows;
                else
                    ++world_.goats;
                break;
            default:
                break;
        }
    }

    const Database& db_;
    World world_;
    int wave_ = 0;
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
    // Each place of the village opens after the one before it in the arc; the home coop comes
    // with the first places, the big coop with the farmer.
    const std::vector<std::string> arc = {"Lakehouse", "FlowerShop", "Farmhouse",
                                          "MarketUp",  "MarketDown", "Activities"};
    for (const char* area : {"hen_area1", "hen_area2", "Farm", "Livestock"})
        ASSERT_TRUE(wave.count(area)) << area;
    for (std::size_t i = 1; i < arc.size(); ++i) {
        ASSERT_TRUE(wave.count(arc[i - 1]) && wave.count(arc[i])) << arc[i];
        EXPECT_LT(wave.at(arc[i - 1]), wave.at(arc[i])) << arc[i - 1] << " should open before " << arc[i];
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

    Walk walk(db);
    walk.Run();
    const auto& passed = walk.world().passed;
    EXPECT_TRUE(passed.count("e_ok"));
    EXPECT_FALSE(passed.count("e_moon"));
    EXPECT_FALSE(passed.count("n_hidden")) << "the fifth quest is behind four that can never be offered";
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(passed.count("n_far" + std::to_string(i)));

    // A random set that can be repeated lifts the friendship to its cap, and the hidden quest
    // then shows once the four ahead of it are reachable.
    QuestSetRandom chores;
    chores.quests.push_back(quest("n_chore", "fiber"));
    neighbour.quest_random.push_back(chores);
    neighbour.maxFriendship = 60;
    db.people.erase("villager1");
    db.people.emplace("villager1", neighbour);
    Walk again(db);
    again.Run();
    EXPECT_TRUE(again.world().passed.count("n_hidden"));
    EXPECT_EQ(again.world().friendship.at("villager1"), 60);
}
