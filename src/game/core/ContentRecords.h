#pragma once
// The shapes of the authored content the rules look up: items, characters with their quests
// and greetings, message texts, wardrobe sprite sets and font styles, with their defaults.
// Sprites and fonts are kept by name (a path under content/sprites, a font family); a quest's
// items name their item by its key in the item table.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/SaveData.h"

namespace game {

// The enumerations the content uses. Their enumerator names are also how the content files
// write them (and Place's names are the scene names of the places).
struct NameList {
    enum class ItemType : std::int32_t {
        _1Food = 0,
        _2Seed = 1,
        _3AnimalFood = 2,
        _4Veg = 3,
        _5Product = 4,
        _6Fish = 5,
        _7Ingredient = 6,
        _8MixedIngredient = 7,
        _9FixParts = 8,
        _10Kitchenware = 9,
        _11Fertilizer = 10,
        _12Misc = 11,
        _13Trash = 12,
        _14None = 13,
    };
    enum class Place : std::int32_t {
        Farmhouse = 0,
        Farm = 1,
        Livestock = 2,
        Engineer = 3,
        Lakehouse = 4,
        FlowerShop = 5,
        MarketUp = 6,
        MarketDown = 7,
        Home = 8,
        Activities = 9,
    };
    enum class RewardType : std::int32_t {
        Item = 0,
        Recipe = 1,
        Tool = 2,
        Money = 3,
        Mix = 4,
        Decorate = 5,
        Dress = 6,
        Construction = 7,
        Animal = 8,
    };
    enum class Kitchenware : std::int32_t {
        Pan = 0,
        Pot = 1,
        Blender = 2,
        Steamer = 3,
        Oven = 4,
        Knife = 5,
        Roller = 6,
        Whisk = 7,
        Ladle = 8,
        Bowl = 9,
    };

    // Enumerator names, as written in content files; "" for a value outside the enumeration.
    static const char* Name(ItemType v);
    static const char* Name(Place v);
    static const char* Name(RewardType v);
    // The value of an enumerator name; false for an unknown name.
    static bool Parse(const std::string& name, ItemType& out);
    static bool Parse(const std::string& name, Place& out);
    static bool Parse(const std::string& name, RewardType& out);
};

// The four day phases (the clock's TimeManager::TimeGame), keys of the greetings.
enum class TimeGame : std::int32_t { Morning = 0, Noon = 1, Evening = 2, Night = 3 };
// "Morning"... and back.
const char* TimeGameName(TimeGame phase);
bool TimeGameFromName(const std::string& name, TimeGame& out);

// A name with a description, one per language.
struct DescriptionData {
    std::string name;
    std::string desc;
};

// One two-language text.
struct ConversationScript {
    std::string TH;
    std::string EN;
};

// A two-language title (tool names).
struct TitleNameData {
    std::string TH;
    std::string EN;
};

// One item; its key in the item table is the item name used everywhere.
struct ItemData {
    std::string image;  // sprite name
    NameList::ItemType type = NameList::ItemType::_14None;
    DescriptionData TH;
    DescriptionData EN;
    int price = 1;
    int value = 1;     // for a seed: harvests per planting spot
    int max = 99;      // largest stack in one slot
    int addValue = 1;  // for a seed: days of growth until ripe
    int energy = 0;    // energy restored when eaten
};

// A content record with a picture and a text per language.
struct DescriptionDatabase {
    std::string image;
    DescriptionData TH;
    DescriptionData EN;
};

// Where and when a villager may show up.
struct AppearCondition {
    NameList::Place place = NameList::Place::Farmhouse;
    float chance = 0.0f;
    std::pair<int, int> randomTime{6, 18};      // arrival hours, both ends included
    std::pair<int, int> randomStayTime{4, 12};  // hours of stay, both ends included
};

// An item a quest asks for, or gives.
struct QuestItem {
    std::string item;  // the item's name
    int num = 1;
    int numToken = 5;  // tokens accepted instead of the items
};

// What a tool, construction, dress or animal reward unlocks.
struct UnlockItemQuest {
    std::string unlock;
    int type = -1;
    std::string image;
    DescriptionData TH;
    DescriptionData EN;
};

// The decoration a decoration reward unlocks.
struct UnlockDeco {
    std::string unlock;
    DecType type = DecType::floorobj;
    std::string image;
};

// One quest; its name is its identity in the passed and offered quest lists.
struct QuestData {
    std::string name;
    int friendship = 0;
    std::string passedQuest;  // a quest to complete first, "" for none
    std::vector<QuestItem> item;
    int reward_friendship = 1;
    NameList::RewardType rewardType = NameList::RewardType::Item;
    UnlockItemQuest unlock;
    UnlockDeco deco;
    int money = 0;
    QuestItem reward_item;
    ConversationScript intro;
    ConversationScript reward;
};

// A pool of random quests offered from a friendship level on.
struct QuestSetRandom {
    int requiredFriendship = 0;
    std::vector<QuestData> quests;
};

// One character (villagers and the avatar "main").
struct PersonData : DescriptionDatabase {
    int body = 0;
    int face = 0;
    int hair = 0;
    int dress = 0;
    int hat = 0;
    int glasses = 0;
    std::string PlaceJob;
    int maxFriendship = 999;
    bool activityShop = false;
    std::vector<AppearCondition> appear;
    std::map<TimeGame, std::vector<ConversationScript>> greeting;
    std::vector<QuestData> quest_main;
    std::vector<QuestSetRandom> quest_random;
};

// A per-language font style.
struct FontStyleDatabase {
    std::string font;
    int size = 30;
};

// Body sprites of one skin: index 0 body, 1 hand, 2 head, 3 leg.
struct BodySpriteSet {
    std::vector<std::string> sprites;
};

// One face: its preview and the parts it uses; gender 0 takes the male parts, any other the
// female ones.
struct FaceSet {
    std::string sprite;
    int gender = 0;
    int eye = 0;
    int eyebrow = 0;
    int beard = 0;
};

// The field of a two-language record named by the language code: TH for "TH", EN otherwise.
template <class Record>
const auto& PickLanguage(const Record& record, std::string_view lang) {
    return lang == "TH" ? record.TH : record.EN;
}

}  // namespace game
