/*
 * Builds one large, repeatable SaveData for tests and benchmarks to save, load or measure.
 * LateGame starts from SaveManager::NewGameData, overwrites or extends its fields, and returns the
 * result by value, so callers can change their copy freely. CharacterKeys supplies the people and
 * fixes their order. All random values come from one generator, so adding, removing or moving a
 * draw changes everything drawn after it.
 */
#pragma once
// Game states for tests and benchmarks: a late game with every place open, full storage, both
// hen areas at capacity with eggs in every nest, cows and goats, every character with random
// quests on offer, and fifty placed decorations.
#include <random>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"

namespace gptest {

// The characters of the content list.
inline const std::vector<std::string>& CharacterKeys() {
    // Built on the first call and shared from then on. "main" must stay first, because LateGame
    // skips the first entry when it lists the available people.
    static const std::vector<std::string> keys = {
        "main",      "engineer", "villager1",      "villager2",   "villager3",    "villager4",
        "villager5", "gardener", "farmer",         "fisherman",   "cook",         "barista",
        "clothier",  "baker",    "fernituremaker", "greengrocer", "mysticdealer", "merchant1"};
    return keys;
}

// The same seed gives the same state within one build. The standard does not fix the algorithms of
// the distributions, so another standard library may give other values, and tests should not
// hard-code them.
inline game::SaveData LateGame(unsigned seed = 7) {
    using namespace game;
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto where = [&] {
        // Braces evaluate their parts from left to right, so x is always drawn before y.
        return Vector2{std::uniform_real_distribution<float>(-8, 8)(rng),
                       std::uniform_real_distribution<float>(-4, 4)(rng)};
    };

    // Fields not set below keep their new-game values.
    SaveData d = SaveManager::NewGameData();
    d.saveDate = "2026-12-23 151500";
    d.energy = 64;
    d.numGather = 9;
    d.time = TimeData{21, 143, 1, 0};
    d.unlocked_places = {"Home",      "Engineer",  "Farm",     "Livestock",  "FlowerShop",
                         "Farmhouse", "Lakehouse", "MarketUp", "MarketDown", "Activities",
                         "hen_area1", "hen_area2", "foodtray"};
    d.unlocked_tool = {"hammer", "sickle", "axe", "hoe", "wateringcan", "fishingrod"};
    // Runs over the unlocked list so that no unlocked tool lacks its data. The first value is one
    // of 0.25, 0.5, 0.75 or 1.
    for (const std::string& tool : d.unlocked_tool)
        d.tool_data[tool] = ToolData{0.25f * pick(1, 4), pick(1, 4)};

    const char* goods[] = {"tomato",    "carrot", "egg",   "milk_cow",
                           "milk_goat", "wood",   "stone", "fish_tilapia"};
    // Fills the slots the new game already has, so the size of the bag is not changed here.
    for (ItemSlotData& slot : d.bag) slot = ItemSlotData(goods[pick(0, 7)], pick(1, 99));
    d.storage.clear();
    for (int i = 0; i < 40; ++i) d.storage.emplace_back(goods[pick(0, 7)], pick(1, 99));
    d.chest = {"chest"};

    // The numbers are repeated here by hand, so they have to be kept in step if the size of a hen
    // area changes.
    const std::pair<const char*, int> henAreas[] = {{"hen_area1", 6}, {"hen_area2", 10}};
    for (const auto& [area, capacity] : henAreas) {
        ChickenAreaData hens;
        for (int i = 0; i < capacity; ++i) {
            ChickenData hen(pick(0, 2));
            hen.dayGrowth = pick(0, 20);
            hen.lifespan = pick(1, 30);
            hen.growStatus = 3;
            hens.chicken.push_back(hen);
        }
        // The five eggs below take nests 0 to 4, so none may still be listed as free.
        hens.chicken_hatch.freeHatch.clear();
        for (int nest = 0; nest < 5; ++nest) {
            EggData egg(nest);
            egg.day = pick(0, 3);
            hens.chicken_hatch.eggs.push_back(egg);
        }
        hens.feed = true;
        d.chickens[area] = hens;
    }
    LivestockData herd;
    for (int i = 0; i < 8; ++i) {
        // The first four animals draw kind 0 or 1 and the last four 2 or 3, which keeps the split
        // even for any seed.
        HerbivoreData animal(i < 4 ? pick(0, 1) : pick(2, 3));  // four cows, four goats
        animal.dayGrowth = pick(0, 50);
        animal.milked = pick(0, 1) == 1;
        herd.animal.push_back(animal);
    }
    d.livestock["livestock_area1"] = herd;
    d.foodtray = {2, 1, 0, 3};

    for (int p = 1; p <= 8; ++p) {
        PlotData plot;
        // Only the first two goods, tomato and carrot, are crops, so the order of that array
        // matters.
        plot.vegName = goods[pick(0, 1)];
        plot.dayGrowth = pick(0, 5);
        plot.growthTime = 4;
        plot.digged = true;
        plot.watering = pick(0, 1) == 1;
        plot.harvest_index = {0, 2};
        plot.lifespan = {2, 1, 3, 0};
        d.plots["plot" + std::to_string(p)] = plot;
    }

    // Runs on across all characters, so no two random quests share a number: main gets 0 to 7,
    // engineer starts at 8, and the last of the 18 characters ends at 143.
    int questNumber = 0;
    for (const std::string& key : CharacterKeys()) {
        PersonSaveData person(key);
        // The player has no scheduled place, so that record stays empty.
        person.place = key == "main" ? "" : "Home";
        person.startTime = 8;
        person.endTime = 14;
        person.friendship = pick(0, 300);
        person.body = pick(1, 3);
        person.face = pick(1, 4);
        person.hair = pick(1, 6);
        person.dress = pick(1, 6);
        for (int q = 0; q < 6; ++q) person.quest_main_passed.push_back(key + "_main_" + std::to_string(q));
        for (int q = 0; q < 8; ++q) {
            // The name and its data are added together, so entry q of one list belongs to entry q
            // of the other.
            person.quest_random.push_back(key + "_random_" + std::to_string(questNumber++));
            person.quest_random_data.emplace_back(pick(0, 2), pick(0, 5), pick(0, 3), pick(1, 10));
        }
        d.people[key] = person;
        // Passed main quests are kept twice, with the person and in the list for the whole game,
        // and the two must agree. Here that makes 18 × 6 = 108 names.
        d.passed_quest.insert(d.passed_quest.end(), person.quest_main_passed.begin(),
                              person.quest_main_passed.end());
    }
    // Both iterators come from the same static list, as CharacterKeys returns a reference; with a
    // returned copy they would belong to different vectors.
    d.people_available.assign(CharacterKeys().begin() + 1, CharacterKeys().end());

    for (int i = 0; i < 50; ++i) {
        std::string name = "deco" + std::to_string(i);
        // Even numbers get type 2 and odd ones type 3, so each type has 25 pieces.
        auto type = static_cast<DecType>(i % 2 == 0 ? 2 : 3);
        DecoData deco(name, type);
        deco.position = where();
        d.deco_objects.push_back(deco);
        // Each placed piece is also unlocked under the name of its type, so nothing stands in the
        // world that the player does not own.
        d.unlocked_deco[DecTypeName(type)].push_back(name);
        d.deco_num[name] = pick(0, 2);
    }
    d.dress["hat"].emplace_back("hat", 2);
    d.dress["glasses"].emplace_back("glasses", 1);
    d.noti_dress["hat"] = {2};
    d.noti_deco["floorobj"] = {"deco49"};
    d.notifications = {"Activities", "fishingrod"};
    d.construction = {{"Activities", 0}, {"hen_area2", 0}};

    for (int a = 1; a <= 3; ++a) {
        // Indexing creates the area's entry, and the reference makes the pieces go into the save
        // itself; a plain auto would fill a copy.
        auto& pieces = d.junk["junk_area" + std::to_string(a)];
        for (int i = 0; i < 4; ++i) {
            JunkData piece(i % 2 ? "rock" : "log");
            piece.position = where();
            pieces.push_back(piece);
        }
        auto& plants = d.bloom["bloom_area" + std::to_string(a)];
        // Regrowing weeds are stored under the junk area's key, not the bloom area's, beside the
        // pieces still lying there.
        auto& regrow = d.junk_random["junk_area" + std::to_string(a)];
        for (int i = 0; i < 3; ++i) {
            BloomObjectData plant("mushroom");
            plant.day = pick(0, 6);
            plant.position = where();
            plants.push_back(plant);
            BloomObjectData back("weed");
            back.day = pick(1, 4);
            back.position = where();
            regrow.push_back(back);
        }
    }
    return d;
}

}  // namespace gptest
