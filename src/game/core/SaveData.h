#pragma once
// The game state record: the whole progress of one game, and every record nested in it. Fields
// keep the serialised names and, in each record, the order in which they are written. The
// records are plain data with constructors only; the rules that change them live with their
// owners (farming, livestock, quests...).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/storage/OrderedMap.h"

namespace game {

// A string-keyed map that keeps insertion order (saved in that order).
template <class V>
using StringMap = gp::OrderedMap<std::string, V>;

// A position in the local coordinates of the area that owns the object: the engine's vector, so
// that scene code can use saved positions as they are.
using Vector2 = gp::Vec2;

// Kind of a decoration; the value names are also the decoration category keys.
enum class DecType : std::int32_t { wall = 0, floor = 1, wallobj = 2, floorobj = 3, bed = 4, door = 5 };

// The hour clock and calendar.
struct TimeData {
    int time = 6;  // hour of the day; a day starts at 6 and may run past 24
    int day = 1;   // day counter, grows at each day end
    int month = 1;
    int season = 0;
    bool operator==(const TimeData&) const = default;
};

// One bag or storage slot; name "" marks an empty slot whatever its num says.
struct ItemSlotData {
    std::string name;
    int num = 1;
    ItemSlotData() = default;
    ItemSlotData(std::string itemName, int count) : name(std::move(itemName)), num(count) {}
    bool operator==(const ItemSlotData&) const = default;
};

// One farm plot of four planting spots.
struct PlotData {
    std::string vegName;  // the crop (seed name without "seed_"), "" when nothing is planted
    int dayGrowth = 0;
    int growthTime = 0;
    int extendGrowth = 0;
    bool digged = false;
    bool watering = false;
    std::vector<int> harvest_index;  // spots 0..3 ripe and not yet harvested
    std::vector<int> lifespan;       // per spot, harvests left; 0 is an empty spot
    bool operator==(const PlotData&) const = default;
};

// One egg lying in a nest.
struct EggData {
    int day = 0;     // days incubated
    int iHatch = 0;  // nest index
    EggData() = default;
    explicit EggData(int nest) : iHatch(nest) {}
    bool operator==(const EggData&) const = default;
};

// The nests of a hen area.
struct ChickenHatchData {
    std::vector<int> freeHatch{0, 1, 2, 3, 4};  // five nests, all free
    std::vector<EggData> eggs;                  // in laying order
    bool operator==(const ChickenHatchData&) const = default;
};

// One chicken.
struct ChickenData {
    int dayGrowth = 0;
    int lifespan = 0;
    int type = 0;        // the look, 0..2
    int growStatus = 0;  // 3 grown and laying, 0 a chick
    bool sick = false;
    ChickenData() = default;
    explicit ChickenData(int look) : type(look) {}
    bool operator==(const ChickenData&) const = default;
};

// One hen area with its chickens and nests.
struct ChickenAreaData {
    std::vector<ChickenData> chicken;
    ChickenHatchData chicken_hatch;
    bool feed = false;  // fed today
    bool operator==(const ChickenAreaData&) const = default;
};

// One cow or goat.
struct HerbivoreData {
    int dayGrowth = 0;
    int lifespan = 30;
    int type = 0;  // 0 and 1 cows, 2 and above goats
    int sleep = 0;
    bool milked = false;
    bool sick = false;
    bool eat = false;
    HerbivoreData() = default;
    explicit HerbivoreData(int kind) : type(kind) {}
    bool operator==(const HerbivoreData&) const = default;
};

// One livestock area with its cows and goats.
struct LivestockData {
    std::vector<HerbivoreData> animal;
    bool feed = false;
    bool operator==(const LivestockData&) const = default;
};

// Wear and level of one owned tool.
struct ToolData {
    float use = 1.0f;  // condition, 1 new .. 0 broken
    int level = 1;
    bool operator==(const ToolData&) const = default;
};

// The draw that made one random quest.
struct QuestItemSetRandomData {
    int indSet = 0;
    int indQuest = 0;
    int indItem = 0;
    int numItem = 1;
    QuestItemSetRandomData() = default;
    QuestItemSetRandomData(int set, int quest, int item, int count)
        : indSet(set), indQuest(quest), indItem(item), numItem(count) {}
    bool operator==(const QuestItemSetRandomData&) const = default;
};

// One character's persistent state.
struct PersonSaveData {
    std::string career;  // the character key
    std::string personName;
    std::string place;  // where the villager stays today, "" when away
    int startTime = 0;
    int endTime = 0;
    int friendship = 0;
    int tradeNum = 0;
    bool genQuest = false;
    int body = 0;
    int face = 0;
    int hair = 0;
    int dress = 0;
    int hat = 0;
    int glasses = 0;
    int curIndQuest = 0;
    std::vector<std::string> quest_main_passed;
    std::vector<std::string> quest_random;
    std::vector<QuestItemSetRandomData> quest_random_data;  // one per quest_random entry
    PersonSaveData() = default;
    explicit PersonSaveData(std::string key) : career(std::move(key)) {}
    bool operator==(const PersonSaveData&) const = default;
};

// Base of the placed-object records: the object's content name.
struct AItem {
    std::string name;
    bool operator==(const AItem&) const = default;
};

// One piece of junk lying on an area. Encoded with the inherited `name` first, then `position`.
struct JunkData : AItem {
    Vector2 position;
    JunkData() = default;
    explicit JunkData(std::string itemName) : AItem{std::move(itemName)} {}
    bool operator==(const JunkData&) const = default;
};

// A wild plant (day = age, counting up) or a regrowing junk piece (day = days until it comes
// back). Encoded with the inherited `name` first, then `day` and `position`.
struct BloomObjectData : AItem {
    int day = 0;
    Vector2 position;
    BloomObjectData() = default;
    explicit BloomObjectData(std::string itemName) : AItem{std::move(itemName)} {}
    bool operator==(const BloomObjectData&) const = default;
};

// One unlocked wardrobe item.
struct DressData {
    std::string type;  // wardrobe category
    int index = 0;     // from 1 within the category
    DressData() = default;
    DressData(std::string category, int number) : type(std::move(category)), index(number) {}
    bool operator==(const DressData&) const = default;
};

// One decoration placed in the house.
struct DecoData {
    std::string name;
    DecType type = DecType::floorobj;
    Vector2 position;
    DecoData() = default;
    DecoData(std::string decoName, DecType kind) : name(std::move(decoName)), type(kind) {}
    bool operator==(const DecoData&) const = default;
};

// The root record: everything a game has made.
struct SaveData {
    std::string saveDate;  // "yyyy-MM-dd HHmmss" of the last dated save
    std::string mainChar = "main";
    int energy = 80;
    int maxEnergy = 100;
    int numGather = 23;
    TimeData time;
    StringMap<std::vector<DressData>> dress;
    StringMap<std::vector<int>> noti_dress;
    std::vector<DecoData> deco_objects;
    StringMap<std::vector<std::string>> unlocked_deco;
    StringMap<int> deco_num;
    StringMap<std::vector<std::string>> noti_deco;
    std::vector<ItemSlotData> bag;
    std::vector<ItemSlotData> storage;
    std::vector<std::string> chest;
    std::vector<std::string> notifications;
    StringMap<PlotData> plots;
    StringMap<ChickenAreaData> chickens;
    StringMap<LivestockData> livestock;
    std::vector<int> foodtray{0, 0, 0, 0};
    std::vector<std::string> unlocked_tool{"hammer", "sickle", "axe"};
    StringMap<ToolData> tool_data;
    std::vector<std::string> unlocked_places{"Home", "Engineer"};
    StringMap<int> construction;
    std::vector<std::string> people_available{"engineer", "villager1"};
    StringMap<PersonSaveData> people;
    std::vector<std::string> passed_quest;
    StringMap<std::vector<JunkData>> junk;
    StringMap<std::vector<BloomObjectData>> bloom;
    StringMap<std::vector<BloomObjectData>> junk_random;
    bool operator==(const SaveData&) const = default;
};

// The value name of a decoration kind ("floorobj"...), as saved and as used for category keys.
const char* DecTypeName(DecType type);
// The decoration kind of a value name; false for an unknown name.
bool DecTypeFromName(const std::string& name, DecType& type);

}  // namespace game
