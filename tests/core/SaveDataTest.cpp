/*
 * Pins the values a SaveData and its nested records hold before anything is loaded, the contents
 * of a new game, and the text names of the decoration kinds. The constructor defaults matter
 * beyond a new game, because a field that is missing from a save keeps them. The new-game test
 * builds on that: it checks the fields NewGameData fills and then compares the rest with a plainly
 * constructed record.
 */
#include <gtest/gtest.h>

#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"

using namespace game;

namespace {
// Collects the keys in the map's own iteration order, so comparing the result with a list checks
// the order as well as the set of keys.
template <class V>
std::vector<std::string> Keys(const StringMap<V>& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}
using Strings = std::vector<std::string>;
}  // namespace

TEST(SaveData, ConstructorDefaults) {
    SaveData d;
    EXPECT_EQ(d.saveDate, "");
    EXPECT_EQ(d.mainChar, "main");
    EXPECT_EQ(d.energy, 80);
    EXPECT_EQ(d.maxEnergy, 100);
    EXPECT_EQ(d.numGather, 23);
    // The values are time, day, month and season, in that order: the day starts at 6, day and
    // month count from 1, and season counts from 0.
    EXPECT_EQ(d.time, (TimeData{6, 1, 1, 0}));
    EXPECT_EQ(d.foodtray, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(d.unlocked_tool, (Strings{"hammer", "sickle", "axe"}));
    EXPECT_EQ(d.unlocked_places, (Strings{"Home", "Engineer"}));
    EXPECT_EQ(d.people_available, (Strings{"engineer", "villager1"}));
    // Joined into one condition, these checks report only that some container is not empty. Look
    // at the fields one by one when a line fails.
    EXPECT_TRUE(d.dress.empty() && d.noti_dress.empty() && d.deco_objects.empty() && d.unlocked_deco.empty());
    EXPECT_TRUE(d.deco_num.empty() && d.noti_deco.empty() && d.bag.empty() && d.storage.empty());
    EXPECT_TRUE(d.chest.empty() && d.notifications.empty() && d.plots.empty() && d.chickens.empty());
    EXPECT_TRUE(d.livestock.empty() && d.tool_data.empty() && d.construction.empty() && d.people.empty());
    EXPECT_TRUE(d.passed_quest.empty() && d.junk.empty() && d.bloom.empty() && d.junk_random.empty());

    EXPECT_EQ(ItemSlotData().name, "");
    // A slot without an item still has num 1, so an empty slot is told by its name and not by its
    // count.
    EXPECT_EQ(ItemSlotData().num, 1);
    PlotData plot;
    EXPECT_EQ(plot.vegName, "");
    EXPECT_EQ(plot.dayGrowth + plot.growthTime + plot.extendGrowth, 0);
    EXPECT_FALSE(plot.digged || plot.watering);
    EXPECT_TRUE(plot.harvest_index.empty() && plot.lifespan.empty());
    EXPECT_EQ(ChickenHatchData().freeHatch, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(ChickenHatchData().eggs.empty());
    EXPECT_FALSE(ChickenAreaData().feed);
    // The single argument sets the type; the counters stay at 0. For EggData below the argument
    // goes to iHatch, while day stays 0.
    EXPECT_EQ(ChickenData(2).type, 2);
    EXPECT_EQ(ChickenData(2).dayGrowth + ChickenData(2).lifespan + ChickenData(2).growStatus, 0);
    EXPECT_EQ(EggData(3).iHatch, 3);
    EXPECT_EQ(EggData(3).day, 0);
    // Unlike a chicken, whose lifespan starts at 0, a herbivore starts with 30.
    EXPECT_EQ(HerbivoreData(2).lifespan, 30);
    EXPECT_EQ(HerbivoreData(2).type, 2);
    EXPECT_EQ(ToolData().use, 1.0f);
    EXPECT_EQ(ToolData().level, 1);
    EXPECT_EQ(QuestItemSetRandomData().numItem, 1);
    EXPECT_EQ(QuestItemSetRandomData(1, 2, 3, 4), (QuestItemSetRandomData{1, 2, 3, 4}));
    PersonSaveData person("engineer");
    EXPECT_EQ(person.career, "engineer");
    EXPECT_EQ(person.personName + person.place, "");
    EXPECT_EQ(person.friendship + person.curIndQuest + person.body + person.glasses, 0);
    EXPECT_EQ(JunkData("rock").name, "rock");
    EXPECT_EQ(JunkData("rock").position, (Vector2{0, 0}));
    EXPECT_EQ(BloomObjectData("herb").day, 0);
    DecoData deco;
    EXPECT_EQ(deco.name, "");
    // The default kind is floorobj and not wall, although wall has the value 0. A zeroed DecoData
    // would therefore differ from a constructed one.
    EXPECT_EQ(deco.type, DecType::floorobj);
    // Pins both ends of the numbering, so a kind put in front of or between the existing ones
    // shows up here when it shifts them.
    EXPECT_EQ(static_cast<int>(DecType::wall), 0);
    EXPECT_EQ(static_cast<int>(DecType::door), 5);
}

TEST(SaveData, NewGameMatchesTheStartingState) {
    SaveData d = SaveManager::NewGameData();
    // The size comes first and ends the test on a mismatch, because the indexing below is not
    // bounds-checked.
    ASSERT_EQ(d.bag.size(), 20u);
    EXPECT_EQ(d.bag[0], ItemSlotData("repair_parts", 6));
    EXPECT_EQ(d.bag[1], ItemSlotData("garlic_bread", 10));
    EXPECT_EQ(d.bag[2], ItemSlotData("seed_tomato", 2));
    // Three slots are filled and the other 17 of the 20 are default slots, so the bag has its full
    // length from the start.
    for (std::size_t i = 3; i < 20; ++i) EXPECT_EQ(d.bag[i], ItemSlotData("", 1)) << i;
    ASSERT_EQ(d.storage.size(), 16u);
    for (const ItemSlotData& slot : d.storage) EXPECT_EQ(slot, ItemSlotData("", 1));
    EXPECT_EQ(d.foodtray, (std::vector<int>{0, 0, 0, 0}));

    EXPECT_EQ(Keys(d.dress), (Strings{"hair", "face", "hat", "glasses", "dress"}));
    EXPECT_EQ(d.dress.at("hair"), (std::vector<DressData>{DressData("hair", 1)}));
    EXPECT_EQ(d.dress.at("face"), (std::vector<DressData>{DressData("face", 1)}));
    EXPECT_EQ(d.dress.at("hat"), (std::vector<DressData>{DressData("hat", 1)}));
    // The key has to exist with an empty list; at throws on a missing key, which fails the test
    // too.
    EXPECT_TRUE(d.dress.at("glasses").empty());
    EXPECT_EQ(d.dress.at("dress"), (std::vector<DressData>{DressData("dress", 1)}));

    EXPECT_EQ(Keys(d.unlocked_deco), (Strings{"wall", "floor", "wallobj", "floorobj", "bed", "door"}));
    EXPECT_EQ(d.unlocked_deco.at("wall"), Strings{"wall1"});
    EXPECT_EQ(d.unlocked_deco.at("floor"), Strings{"floor1"});
    EXPECT_TRUE(d.unlocked_deco.at("wallobj").empty());
    EXPECT_TRUE(d.unlocked_deco.at("floorobj").empty());
    EXPECT_EQ(d.unlocked_deco.at("bed"), Strings{"bed1"});
    EXPECT_EQ(d.unlocked_deco.at("door"), Strings{"door1"});
    EXPECT_EQ(Keys(d.deco_num), (Strings{"wall1", "floor1", "bed1", "door1"}));
    // The starting decorations have entries with a count of 0, although one of each stands in
    // deco_objects.
    for (const auto& [name, count] : d.deco_num) EXPECT_EQ(count, 0) << name;

    EXPECT_EQ(d.deco_objects,
              (std::vector<DecoData>{DecoData("wall1", DecType::wall), DecoData("floor1", DecType::floor),
                                     DecoData("bed1", DecType::bed), DecoData("door1", DecType::door)}));
    for (const DecoData& deco : d.deco_objects) EXPECT_EQ(deco.position, (Vector2{0, 0}));

    // Everything else is as the constructors leave it.
    SaveData plain;
    // Copies over the six fields that differ from the constructor, each checked above. If
    // NewGameData begins to set another field, the final comparison fails until that field is
    // checked and copied here as well.
    plain.bag = d.bag;
    plain.storage = d.storage;
    plain.dress = d.dress;
    plain.unlocked_deco = d.unlocked_deco;
    plain.deco_num = d.deco_num;
    plain.deco_objects = d.deco_objects;
    EXPECT_EQ(d, plain);
}

TEST(SaveData, DecorationKindNames) {
    const std::pair<DecType, const char*> names[] = {
        {DecType::wall, "wall"},         {DecType::floor, "floor"}, {DecType::wallobj, "wallobj"},
        {DecType::floorobj, "floorobj"}, {DecType::bed, "bed"},     {DecType::door, "door"}};
    for (const auto& [type, name] : names) {
        // Compares the text and not the pointers, which two equal C strings need not share.
        EXPECT_STREQ(DecTypeName(type), name);
        DecType back = DecType::wall;
        ASSERT_TRUE(DecTypeFromName(name, back));
        EXPECT_EQ(back, type);
    }
    // Names are case-sensitive, and a failed lookup must leave the output alone. Starting from bed
    // makes a stray write of wall visible.
    DecType untouched = DecType::bed;
    EXPECT_FALSE(DecTypeFromName("Wall", untouched));
    EXPECT_EQ(untouched, DecType::bed);
}
