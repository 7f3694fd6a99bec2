// The yards' share of the night: DayRollover::CalculateChicken and CalculateAnimal over a
// record with both hen yards full (16 birds: 6 at home, 10 at the livestock place, eggs in
// their places, both yards fed) and 4 cattle (2 cows, 2 goats) with the tray full, against
// the same rollover over a record whose yards are empty.
#include <benchmark/benchmark.h>

#include "LateVillage.h"
#include "game/core/SaveManager.h"
#include "game/time/DayRollover.h"
#include "platform/system/Random.h"

namespace {

game::SaveData YardsRecord(bool full) {
    game::SaveData d = game::SaveManager::NewGameData();
    d.unlocked_places.insert(d.unlocked_places.end(), {"hen_area1", "hen_area2", "Livestock", "foodtray"});
    if (!full) return d;
    for (auto [area, birds] : {std::pair{"hen_area1", 6}, std::pair{"hen_area2", 10}}) {
        game::ChickenAreaData yard;
        for (int i = 0; i < birds; ++i) {
            game::ChickenData c(i % 3);
            c.growStatus = i % 5 == 4 ? 0 : 3;
            c.dayGrowth = i % 5 == 4 ? 1 : 8;
            c.lifespan = 20;
            yard.chicken.push_back(c);
        }
        yard.chicken_hatch.freeHatch = {3, 4};
        yard.chicken_hatch.eggs = {game::EggData(0), game::EggData(1), game::EggData(2)};
        yard.feed = true;
        d.chickens[area] = yard;
    }
    for (int type : {0, 1, 2, 3}) d.livestock["livestock_area1"].animal.emplace_back(type);
    d.foodtray[0] = 2;
    return d;
}

void BM_DayRolloverYards(benchmark::State& state) {
    const game::SaveData start = YardsRecord(state.range(0) == 1);
    gp::Random random(11);
    for (auto _ : state) {
        state.PauseTiming();
        game::SaveData d = start;
        game::AnimalCounters counters;
        state.ResumeTiming();
        benchvillage::RollOverOneNight(d, counters, random);
        benchmark::DoNotOptimize(counters.numChicken);
    }
    state.SetLabel(state.range(0) == 1 ? "16 hens, 4 cattle" : "empty yards");
}
BENCHMARK(BM_DayRolloverYards)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
