/*
 * Moves a plot's record through sowing, ripening, harvest and regrowth without touching the scene.
 * Plant resets both growth counters; GrowthStep advances dayGrowth to growthTime, then uses
 * extendGrowth for regrowth. Each ripening fills harvest_index, which HarvestAt empties one entry
 * at a time.
 */
#include "game/farming/PlotGrowth.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string PlotGrowth::CropOfSeed(const std::string& seedName) {
    // Drops the first five characters without comparing them; a name of five or fewer gives "",
    // which HasCrop reads as no crop.
    return seedName.size() > kSeedPrefix ? seedName.substr(kSeedPrefix) : std::string();
}

void PlotGrowth::Plant(PlotData& plot, const std::string& seedName, const ItemData& seed) {
    plot.vegName = CropOfSeed(seedName);
    plot.dayGrowth = 0;
    plot.extendGrowth = 0;
    plot.lifespan.assign(kSpots, std::max(1, seed.value));
    // A seed authored with no growth time would never ripen; one day is the shortest crop.
    plot.growthTime = std::max(1, seed.addValue);
    plot.harvest_index.clear();
}

void PlotGrowth::Ripen(PlotData& plot) {
    plot.harvest_index.clear();
    for (int i = 0; i < static_cast<int>(plot.lifespan.size()); ++i)
        if (plot.lifespan[i] > 0) plot.harvest_index.push_back(i);
}

bool PlotGrowth::GrowthStep(PlotData& plot) {
    // With growthTime 4, the fourth step ripens the crop. dayGrowth then stays at 4, so later
    // steps go to extendGrowth.
    if (plot.dayGrowth < plot.growthTime) {
        ++plot.dayGrowth;
        if (plot.dayGrowth == plot.growthTime) {
            Ripen(plot);
            return true;
        }
    } else if (plot.extendGrowth < plot.growthTime) {
        ++plot.extendGrowth;
        if (plot.extendGrowth == plot.growthTime) {
            Ripen(plot);
            return true;
        }
    }
    return false;
}

int PlotGrowth::Stage(const PlotData& plot) {
    if (!HasCrop(plot)) return -1;
    if (plot.growthTime <= 0) return 2;
    // With growthTime 4, days 0 and 1 show stage 0, days 2 and 3 stage 1, and day 4 stage 2. A
    // growthTime of 1 jumps from 0 to 2.
    const double stage = std::floor(static_cast<double>(plot.dayGrowth) / plot.growthTime * 2.0);
    return std::clamp(static_cast<int>(stage), 0, 2);
}

bool PlotGrowth::DayEnd(PlotData& plot) {
    if (!HasCrop(plot) || !plot.digged || !plot.watering) return false;
    GrowthStep(plot);
    plot.watering = false;
    return true;
}

bool PlotGrowth::IsRipeSpot(const PlotData& plot, int spot) {
    return std::find(plot.harvest_index.begin(), plot.harvest_index.end(), spot) != plot.harvest_index.end();
}

PlotGrowth::Harvest PlotGrowth::HarvestAt(PlotData& plot, int pick) {
    Harvest h;
    if (pick < 0 || pick >= static_cast<int>(plot.harvest_index.size())) return h;
    h.spot = plot.harvest_index[pick];
    plot.harvest_index.erase(plot.harvest_index.begin() + pick);
    if (h.spot >= 0 && h.spot < static_cast<int>(plot.lifespan.size())) {
        plot.lifespan[h.spot] = std::max(0, plot.lifespan[h.spot] - 1);
        h.spotDone = plot.lifespan[h.spot] == 0;
    }
    h.moreRipe = !plot.harvest_index.empty();
    if (h.moreRipe) return h;
    const bool anyLeft = std::any_of(plot.lifespan.begin(), plot.lifespan.end(), [](int n) { return n > 0; });
    if (anyLeft) {
        // The crop ripens again after the rest of its growth time.
        plot.extendGrowth = static_cast<int>(std::floor(plot.growthTime * 0.5));
    } else {
        plot.vegName.clear();
        // Clearing the name and the dug flag together means the plot must be dug again before
        // sowing.
        plot.digged = false;
        plot.watering = false;
        h.finished = true;
    }
    return h;
}

}  // namespace game
