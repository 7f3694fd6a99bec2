#pragma once
// The late game the village benchmarks start from.
#include <string>

#include "../tests/core/SampleStates.h"
#include "game/core/SaveData.h"
#include "game/time/DayRollover.h"
#include "platform/system/Random.h"

namespace benchvillage {

// The late game of the tests, made to fit the village's scenes: the seven real plots all
// planted (three of them ripe), every lot and area cleared, every villager somewhere today.
inline game::SaveData VillageLateGame() {
    game::SaveData d = gptest::LateGame();
    d.time.time = 10;
    d.plots.clear();
    const char* crops[] = {"tomato", "carrot", "corn", "cabbage", "chili", "pumpkin", "eggplant"};
    for (int p = 1; p <= 7; ++p) {
        game::PlotData plot;
        plot.vegName = crops[p - 1];
        plot.growthTime = 4;
        plot.dayGrowth = p % 3 == 0 ? 4 : p % 3;  // seeds, young plants and ripe ones
        plot.digged = true;
        plot.watering = p % 2 == 0;
        plot.lifespan = {3, 3, 2, 3};
        if (plot.dayGrowth == plot.growthTime) plot.harvest_index = {0, 1, 2, 3};
        d.plots["plot" + std::to_string(p)] = plot;
    }
    d.junk.clear();
    for (const char* area :
         {"plot1", "plot2", "plot3", "plot4", "plot5", "plot6", "plot7", "hen_area1", "hen_area2",
          "livestock_area1", "Lakehouse", "FlowerShop", "Farmhouse", "MarketUp", "MarketDown"})
        d.junk[area] = {};
    d.bloom.clear();
    d.junk_random.clear();
    const char* stays[] = {"Home",      "Farm",     "Livestock",  "Lakehouse",  "FlowerShop",
                           "Farmhouse", "MarketUp", "MarketDown", "Activities", "Engineer"};
    int i = 0;
    for (auto& [key, person] : d.people) {
        if (key == "main") continue;
        person.place = stays[i++ % 10];
        person.startTime = 6;
        person.endTime = 20;
    }
    return d;
}

// One night's rollover of the record alone, with the hatching and growing days the game uses.
inline void RollOverOneNight(game::SaveData& d, game::AnimalCounters& counters, gp::Random& random) {
    game::DayRollover day(d, counters, random);
    day.dayChick = 3;
    day.dayChicken = 5;
    day.dayHerbivore = 60;
    day.maxChicken1 = game::DayRollover::kHenArea1Capacity;
    day.maxChicken2 = game::DayRollover::kHenArea2Capacity;
    day.Run();
}

}  // namespace benchvillage
