#pragma once
// The rules of a plot's record, apart from any scene: planting, the growth step that ripens a
// crop, the stage that is shown, the day end and the harvest of one spot. The plot component
// and the day rollover both go through here, so a crop grows the same way wherever it is moved.
#include <string>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"

namespace game {

class PlotGrowth {
  public:
    // Number of planting spots on a plot.
    static constexpr int kSpots = 4;
    // Length of the "seed_" prefix that the crop name drops.
    static constexpr std::size_t kSeedPrefix = 5;

    // True when a crop is planted.
    static bool HasCrop(const PlotData& plot) { return !plot.vegName.empty(); }
    // The crop named by a seed item ("seed_tomato" gives "tomato"); "" when the name is too short.
    static std::string CropOfSeed(const std::string& seedName);
    // Sows all four spots with the seed's crop: harvests per spot and days to ripen from the seed.
    static void Plant(PlotData& plot, const std::string& seedName, const ItemData& seed);
    // One growth step: the first ripening, then the regrowth after harvests. True when it ripened.
    static bool GrowthStep(PlotData& plot);
    // The stage to show: 0 seed, 1 young, 2 ripe (and while it regrows); -1 without a crop.
    static int Stage(const PlotData& plot);
    // The day end: a dug, watered crop grows one step; watering is cleared. True when it grew.
    static bool DayEnd(PlotData& plot);
    // True when spot i is ripe and not yet harvested.
    static bool IsRipeSpot(const PlotData& plot, int spot);

    // What one harvest did.
    struct Harvest {
        int spot = -1;          // the spot harvested, -1 when nothing was
        bool spotDone = false;  // that spot has no harvests left
        bool moreRipe = false;  // other spots are still ripe
        bool finished = false;  // the plot went back to bare, undug soil
    };
    // Harvests the spot at position pick of harvest_index (see the plot's harvest rule).
    static Harvest HarvestAt(PlotData& plot, int pick);

  private:
    // harvest_index = the spots with harvests left, ascending.
    static void Ripen(PlotData& plot);
};

}  // namespace game
