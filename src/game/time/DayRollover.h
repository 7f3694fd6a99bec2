#pragma once
// The day rollover on the game state record alone: the clock and the day's gathering actions,
// an empty energy bar, constructions, crops, wild plants and regrowing junk, chickens and eggs,
// cows and goats with their food trays, and the villagers' plans. The places are not loaded
// while the player sleeps, so nothing here touches a scene; what other subsystems must redraw
// or decide is handed to them through the callbacks, each of which may be left empty.
#include <functional>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"

namespace gp {
class Random;
}

namespace game {

class DayRollover {
  public:
    // Gathering actions at the start of every day.
    static constexpr int kGatherPerDay = 23;
    // Energy given to a player who went to bed with an empty bar.
    static constexpr int kWakeEnergy = 10;
    // Capacities of the two hen areas once built.
    static constexpr int kHenArea1Capacity = 6;
    static constexpr int kHenArea2Capacity = 10;
    // A hatched chick lives this many days past growing up.
    static constexpr int kChickLifeAfterGrowth = 15;

    DayRollover(SaveData& data, AnimalCounters& counters, gp::Random& random);

    // The villagers who move in when a construction finishes, in order.
    static std::vector<std::string> ArrivalsOf(const std::string& construction);

    // Thresholds of the content database.
    int dayChick = 0;      // days an egg is sat on before it hatches (it hatches above this)
    int dayChicken = 0;    // days of feeding until a chick is grown
    int dayHerbivore = 0;  // age at which a cow or goat leaves
    // Capacities of "hen_area1" and "hen_area2"; finishing an area raises them.
    int maxChicken1 = 0;
    int maxChicken2 = 0;

    // Adds to the energy through the energy bar; when empty the record is changed directly.
    std::function<void(int)> addEnergy;
    // The roster unlocks a villager (by key).
    std::function<void(const std::string&)> unlockPerson;
    // The map refreshes its places, chicken markers, food tray marker and animal markers.
    std::function<void()> checkUnlockedMap, checkChicken, checkFoodtray, checkAnimals;
    // The roster draws the new day's places and hours for every villager.
    std::function<void()> generatePeople;

    // Every step, in order (the caller logs and sets the day phase around it).
    void Run();

    // Hour 6, next day, gathering actions back to 23, an empty bar lifted to 10.
    void ResetDay();
    // Counts constructions down; a construction at 1 opens its place or hen area.
    void CheckConstruction();
    // Watered crops grow, wild plants age, regrowing junk counts down.
    void CalculatePlanting();
    // Chickens age, grow and lay when fed; grown hens sit on eggs that hatch.
    void CalculateChicken();
    // Cows and goats age and leave; milk comes back while tray 0 has food; trays empty by a day.
    void CalculateAnimal();
    // Every villager's place and quest draw are cleared, then the roster draws the new day.
    void CalculatePeople();

  private:
    // What opening a finished construction also does (villagers, notifications, capacities).
    void Finish(const std::string& name);
    // Capacity of a hen area by key (0 for an unknown key).
    int Capacity(const std::string& area) const;
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }

    SaveData& data_;
    AnimalCounters& counters_;
    gp::Random& random_;
};

}  // namespace game
