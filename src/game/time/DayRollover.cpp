/*
 * Carries a save record over to the next day, changing it in place. Run resets the clock and the
 * gathering count, finishes constructions, and then ages plants, hens, livestock and villagers,
 * telling the rest of the game through hooks. Constructions must come before the hens, because
 * Finish sets the hen areas' capacity that hatching reads. The animal counters are rebuilt from
 * the record on each run. The record, counters and random source are held by reference and must
 * outlive the object.
 */
#include "game/time/DayRollover.h"

#include <algorithm>
#include <limits>

#include "game/farming/PlotGrowth.h"
#include "platform/system/Random.h"

namespace game {

namespace {
// Day counters of a record that came from outside may stand at the ends of an int; a day more
// or less keeps them there instead of wrapping round.
void DayUp(int& v) {
    if (v < std::numeric_limits<int>::max()) ++v;
}
void DayDown(int& v) {
    if (v > std::numeric_limits<int>::min()) --v;
}
}  // namespace

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// What a finished construction brings: villagers in order, and whether the notification is
// appended before them.
struct Opening {
    const char* name;
    std::vector<const char*> people;
    bool notifyFirst;
};

// The hen areas bring nobody but are listed so that their opening is notified: Finish opens a name
// that is not in this table without any notification.
const std::vector<Opening>& Openings() {
    static const std::vector<Opening> table{
        {"FlowerShop", {"gardener", "villager4"}, false},
        {"Farmhouse", {"farmer", "villager5"}, false},
        {"Lakehouse", {"fisherman", "villager2", "villager3"}, false},
        {"MarketUp", {"cook", "barista"}, false},
        {"MarketDown", {"clothier", "baker", "fernituremaker"}, true},
        {"Activities", {"greengrocer", "mysticdealer", "merchant1"}, true},
        {"hen_area1", {}, false},
        {"hen_area2", {}, false},
    };
    return table;
}

}  // namespace

std::vector<std::string> DayRollover::ArrivalsOf(const std::string& construction) {
    for (const Opening& o : Openings())
        if (construction == o.name) return {o.people.begin(), o.people.end()};
    return {};
}

DayRollover::DayRollover(SaveData& data, AnimalCounters& counters, gp::Random& random)
    : data_(data), counters_(counters), random_(random) {}

void DayRollover::Run() {
    ResetDay();
    CheckConstruction();
    CalculatePlanting();
    CalculateChicken();
    CalculateAnimal();
    CalculatePeople();
}

void DayRollover::ResetDay() {
    data_.time.time = 6;
    DayUp(data_.time.day);
    data_.numGather = kGatherPerDay;
    // Energy left over from the day is carried on unchanged; only a player with none gets the
    // waking energy.
    if (data_.energy > 0) return;
    if (addEnergy) {
        addEnergy(kWakeEnergy);
    } else {
        // The inner max keeps the upper bound from falling below 0, since clamp needs its bounds
        // in order.
        data_.energy = std::clamp(data_.energy + kWakeEnergy, 0, std::max(0, data_.maxEnergy));
    }
}

void DayRollover::CheckConstruction() {
    // Names are collected first, so that Finish and its hooks run after the loop over the
    // constructions is done. A building with 2 days goes to 1 on the first night, and on the
    // second goes to 0 and opens; from then on it is skipped.
    std::vector<std::string> finished;
    for (auto& [name, days] : data_.construction) {
        if (days <= 0) continue;
        if (days == 1) finished.push_back(name);
        days -= 1;
    }
    for (const std::string& name : finished) Finish(name);
    if (!finished.empty()) Call(checkUnlockedMap);
}

void DayRollover::Finish(const std::string& name) {
    // A place already open (granted twice by a content slip) is not listed twice.
    if (!Contains(data_.unlocked_places, name)) data_.unlocked_places.push_back(name);
    if (name == "hen_area1") maxChicken1 = kHenArea1Capacity;
    if (name == "hen_area2") maxChicken2 = kHenArea2Capacity;
    for (const Opening& o : Openings()) {
        if (name != o.name) continue;
        if (o.notifyFirst) data_.notifications.push_back(name);
        for (const char* person : o.people)
            if (unlockPerson) unlockPerson(person);
        if (!o.notifyFirst) data_.notifications.push_back(name);
        return;
    }
}

void DayRollover::CalculatePlanting() {
    for (auto& [name, plot] : data_.plots) PlotGrowth::DayEnd(plot);
    // Entries in bloom count their days up, while junk pieces count down and carry on below zero.
    for (auto& [area, plants] : data_.bloom)
        for (BloomObjectData& plant : plants) DayUp(plant.day);
    for (auto& [area, pieces] : data_.junk_random)
        for (BloomObjectData& piece : pieces) DayDown(piece.day);
}

int DayRollover::Capacity(const std::string& area) const {
    if (area == "hen_area1") return maxChicken1;
    if (area == "hen_area2") return maxChicken2;
    return 0;
}

void DayRollover::CalculateChicken() {
    counters_.numChicken = 0;
    bool anyEmpty = false;
    for (auto& [key, area] : data_.chickens) {
        // Tested before the ageing below, so an area whose last hen goes tonight does not count as
        // empty until the next run.
        if (area.chicken.empty()) anyEmpty = true;
        // This is the count before tonight's ageing: a hen that finishes growing now does not sit
        // on an egg yet, and one that goes now still counts.
        int grown = static_cast<int>(std::count_if(area.chicken.begin(), area.chicken.end(),
                                                   [](const ChickenData& c) { return c.growStatus == 3; }));
        counters_.numChicken += static_cast<int>(area.chicken.size());

        ChickenHatchData& nests = area.chicken_hatch;
        for (auto it = area.chicken.begin(); it != area.chicken.end();) {
            ChickenData& c = *it;
            DayDown(c.lifespan);
            if (c.lifespan <= 0) {
                it = area.chicken.erase(it);
                counters_.numChicken -= 1;
                continue;
            }
            // The lifespan runs down every night, but growth moves on only in a fed area.
            if (area.feed) {
                DayUp(c.dayGrowth);
                // A hen is grown on the exact day and can lay from the next fed day on, if a nest
                // is free and the draw is not 0.
                if (c.dayGrowth == dayChicken) {
                    c.growStatus = 3;
                } else if (c.dayGrowth > dayChicken && !nests.freeHatch.empty() && random_.Range(0, 2) != 0) {
                    const int pick = random_.Range(0, static_cast<int>(nests.freeHatch.size()) - 1);
                    // The nest leaves the free list with the egg and returns to it at hatching, so
                    // no nest is handed out twice.
                    const int nest = nests.freeHatch[pick];
                    nests.freeHatch.erase(nests.freeHatch.begin() + pick);
                    nests.eggs.push_back(EggData(nest));
                }
            }
            ++it;
        }

        const int capacity = Capacity(key);
        // Only as many eggs as there were grown hens are sat on; a hatch frees its hen's place
        // in the count, and the eggs behind keep their places in the queue.
        std::size_t i = 0;
        // With three eggs and two grown hens, the first two eggs age. If the first hatches, the
        // second moves to index 0 and grown drops to 1, so it still ages and the third still
        // waits. In a full area no egg ages, and neither does one in an area that Capacity does
        // not know, which gets 0.
        while (i < nests.eggs.size() && static_cast<int>(i) < grown &&
               static_cast<int>(area.chicken.size()) < capacity) {
            EggData& egg = nests.eggs[i];
            DayUp(egg.day);
            if (egg.day <= dayChick) {
                ++i;
                continue;
            }
            // The chick joins after the ageing loop, so its first day is counted tomorrow. Unfed
            // days use up its lifespan without growth and so shorten its time as a grown hen.
            ChickenData chick(random_.Range(0, 2));
            chick.lifespan = dayChicken + kChickLifeAfterGrowth;
            area.chicken.push_back(chick);
            nests.freeHatch.push_back(egg.iHatch);
            counters_.numChicken += 1;
            nests.eggs.erase(nests.eggs.begin() + static_cast<std::ptrdiff_t>(i));
            grown -= 1;
        }
        area.feed = false;
    }
    if (anyEmpty) Call(checkChicken);
}

void DayRollover::CalculateAnimal() {
    counters_.numCow = 0;
    counters_.numGoat = 0;
    // The milk comes back on the food that was in tray 0 before today's decrease.
    const bool trayHadFood = !data_.foodtray.empty() && data_.foodtray[0] > 0;
    bool removed = false;
    for (auto& [key, area] : data_.livestock) {
        for (auto it = area.animal.begin(); it != area.animal.end();) {
            HerbivoreData& a = *it;
            a.eat = false;
            a.sleep = 0;
            DayUp(a.dayGrowth);
            // A removed animal is left out of the counts, and checkAnimals is called once at the
            // end however many went.
            if (a.dayGrowth >= dayHerbivore) {
                it = area.animal.erase(it);
                removed = true;
                continue;
            }
            // Only animals in livestock_area1 can be milked again; those in other areas keep their
            // state.
            if (key == "livestock_area1" && trayHadFood) a.milked = false;
            if (a.type == 0 || a.type == 1)
                counters_.numCow += 1;
            else
                counters_.numGoat += 1;
            ++it;
        }
    }
    // With tray 0 at 1, tonight's milk comes back and the tray drops to 0, so tomorrow night
    // brings none unless it is filled again.
    for (int& tray : data_.foodtray)
        if (tray > 0) tray -= 1;
    Call(checkFoodtray);
    if (removed) Call(checkAnimals);
}

void DayRollover::CalculatePeople() {
    // Places and quest marks are cleared for everybody before generatePeople is called, so the
    // hook finds no leftovers of the day before.
    for (auto& [key, person] : data_.people) {
        person.place.clear();
        person.genQuest = false;
        // Two trades a day: a villager who stays at Home day after day asks again each morning.
        person.tradeNum = 0;
    }
    Call(generatePeople);
}

}  // namespace game
