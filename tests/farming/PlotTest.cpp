/*
 * Runs a plot through its whole life in a small game world: clearing, digging, sowing, watering
 * and harvesting, mostly by tapping it. The save data is the shared state: a test fills in the
 * plot's record and junk list first, then places the plot, which starts from them. Each tap begins
 * an action that takes effect only after a delay, so the tests let time run before they read the
 * record, the soil pictures, the bag and the gathering count.
 */
#include <gtest/gtest.h>

#include "farming/FieldWorld.h"
#include "game/farming/Plot.h"
#include "game/farming/PlotGrowth.h"
#include "game/farming/Soil.h"
#include "game/inventory/ItemSlot.h"
#include "game/places/Junk.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using game::Plot;

class PlotTest : public fieldtest::FieldWorld {
  protected:
    // A plot from the game's template, its cover already cleared unless asked otherwise.
    Plot* MakePlot(const std::string& name = "plot1", bool cleared = true) {
        // An empty junk entry counts as cleared, while a plot with no entry covers itself with
        // nine pieces. The entry must exist before Place, which lets the plot start.
        if (cleared) data().junk[name] = {};
        gp::SceneObject* obj = Place("farming/Plot", name, {-1, 1.5f});
        return obj ? obj->GetComponent<Plot>() : nullptr;
    }
    // Selects the bag slot holding an item (added first when missing).
    void SelectInBag(const std::string& item, int num = 3) {
        // The item is added only when the bag has none, so an existing stack keeps its count. If
        // no slot matches by type and name, the selection stays as it was.
        if (bag().GetTotalNumItemByName(item) == 0) bag().AddItem(item, num);
        for (game::ItemSlot* s : bag().GetItemListByType(db.Item(item).type))
            if (s->itemName == item) return bag().SelectSlot(s);
    }
    // Gives the action's own delay plus 0.2 s, so its effect has landed when the wait ends. A name
    // other than dig, seed or water gets the gathering delay.
    float Delay(const char* what) {
        auto* cm = gm->characterManager;
        if (std::string(what) == "dig") return cm->delay_dig + 0.2f;
        if (std::string(what) == "seed") return cm->delay_seeding + 0.2f;
        if (std::string(what) == "water") return cm->delay_watering + 0.2f;
        return cm->delay_gather + 0.2f;
    }
    // Reading a record that does not exist creates it, so a test can call this before MakePlot to
    // prepare what the plot will start from.
    game::PlotData& record(const std::string& name = "plot1") { return data().plots[name]; }
};

TEST_F(PlotTest, CoveredPlotAsksToClearTheArea) {
    Plot* plot = MakePlot("plot1", false);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(data().junk["plot1"].size(), 9u);
    EXPECT_FALSE(plot->isJunkCleared);
    plot->Action(true);
    EXPECT_EQ(Bubble(), Msg("clearArea"));
}

// Each step is first tried without what it needs and then with it. Only the three actions that go
// through lower the gathering count, to 22, 21 and 20; the refused taps between them cost nothing.
TEST_F(PlotTest, DigPlantWaterThroughTaps) {
    Plot* plot = MakePlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->soils.size(), 4u);
    for (game::Soil* s : plot->soils) EXPECT_FALSE(s->object().activeSelf()) << "undug soil is hidden";

    ASSERT_EQ(Tap(&plot->object()), "");
    EXPECT_EQ(Bubble(), Msg("noHoe"));
    Hold("hoe");
    ASSERT_EQ(Tap(&plot->object()), "");
    Run(Delay("dig"));
    EXPECT_TRUE(record().digged);
    EXPECT_EQ(data().numGather, 22);
    for (game::Soil* s : plot->soils) EXPECT_TRUE(s->object().activeSelf());

    ASSERT_EQ(Tap(&plot->object()), "");
    EXPECT_EQ(Bubble(), Msg("noSeedCarried")) << "the new game's bag holds a tomato seed, not selected";
    SelectInBag("seed_tomato");
    const int seeds = bag().GetTotalNumItemByName("seed_tomato");
    ASSERT_EQ(Tap(&plot->object()), "");
    Run(Delay("seed"));
    EXPECT_EQ(record().vegName, "tomato");
    EXPECT_EQ(record().lifespan, std::vector<int>(4, db.Item("seed_tomato").value));
    // Sowing all four spots uses a single seed.
    EXPECT_EQ(bag().GetTotalNumItemByName("seed_tomato"), seeds - 1);
    EXPECT_EQ(plot->index, 0);
    for (game::Soil* s : plot->soils) {
        ASSERT_TRUE(s->tree);
        EXPECT_EQ(s->tree->name(), "seed");
    }
    EXPECT_EQ(data().numGather, 21);

    bag().DeselectSlot();
    Hold("wateringcan");
    ASSERT_EQ(Tap(&plot->object()), "");
    Run(Delay("water"));
    EXPECT_TRUE(record().watering);
    for (game::Soil* s : plot->soils) {
        EXPECT_EQ(s->soilSp->color.r, 0.8f);
        EXPECT_EQ(s->soilSp->sprite, "prop/soil_watered") << "wet earth reads darker than dry";
    }
    ASSERT_EQ(Tap(&plot->object()), "");
    EXPECT_EQ(Bubble(), Msg("watered"));
    EXPECT_EQ(data().numGather, 20);
}

TEST_F(PlotTest, AutoToolWithoutWateringCanSaysSo) {
    // The crop is put in the record before the plot is placed, so the plot starts already sown and
    // dry, and water is what it needs next.
    game::PlotData& p = record();
    p.digged = true;
    game::PlotGrowth::Plant(p, "seed_tomato", db.Item("seed_tomato"));
    gm->autoTool = true;
    Plot* plot = MakePlot();
    plot->Action(true);
    EXPECT_EQ(Bubble(), Msg("noWateringcan"));
    EXPECT_FALSE(player().IsActing());
}

TEST_F(PlotTest, RipeCropHarvestsEverySpotInOneChainAndOnlyTheLastUsesAGatheringAction) {
    game::PlotData& p = record();
    p.digged = true;
    // This is a copy, so the database keeps its own value. With one harvest per spot, a single
    // round uses up the crop and leaves the plot bare and undug.
    game::ItemData seed = db.Item("seed_tomato");
    seed.value = 1;
    game::PlotGrowth::Plant(p, "seed_tomato", seed);
    // The days are passed on the record itself, so the game's clock and gathering count stay
    // untouched.
    for (int i = 0; i < p.growthTime; ++i) {
        p.watering = true;
        game::PlotGrowth::DayEnd(p);
    }
    Plot* plot = MakePlot();
    ASSERT_EQ(plot->index, 2);
    for (game::Soil* s : plot->soils) EXPECT_TRUE(s->FruitShown());
    ASSERT_EQ(Tap(&plot->object()), "");
    // One tap drives the whole chain. Three delays plus 0.6 s must end before the fourth harvest
    // lands: one spot is still ripe and the count is still 23. The last harvest then takes it to
    // 22.
    Run(Delay("gather") * 3);
    EXPECT_EQ(p.harvest_index.size(), 1u);
    EXPECT_EQ(data().numGather, 23);
    Run(Delay("gather") + 1.0f);
    EXPECT_TRUE(p.harvest_index.empty());
    EXPECT_EQ(p.vegName, "");
    EXPECT_FALSE(p.digged);
    EXPECT_EQ(data().numGather, 22);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 4);
}

TEST_F(PlotTest, HarvestStopsWhenEnergyRunsOutAndTheRestStaysRipe) {
    game::PlotData& p = record();
    p.digged = true;
    game::PlotGrowth::Plant(p, "seed_tomato", db.Item("seed_tomato"));
    for (int i = 0; i < p.growthTime; ++i) {
        p.watering = true;
        game::PlotGrowth::DayEnd(p);
    }
    data().energy = gm->characterManager->energy_gather;  // enough for one harvest
    Plot* plot = MakePlot();
    ASSERT_EQ(Tap(&plot->object()), "");
    // Two gathering delays leave time for the chain to try a second harvest and be refused, so
    // three of the four spots keep their fruit.
    Run(Delay("gather") * 2);
    EXPECT_EQ(p.harvest_index.size(), 3u);
    EXPECT_EQ(Bubble(), Msg("noEnergy"));
    int fruits = 0;
    for (game::Soil* s : plot->soils) fruits += s->FruitShown() ? 1 : 0;
    EXPECT_EQ(fruits, 3);
}

// Repeats the plot set-up in the "Farm" scene, since SetUp loads whatever SceneName returns.
class FarmPlotTest : public PlotTest {
  protected:
    const char* SceneName() const override { return "Farm"; }
};

TEST_F(FarmPlotTest, FarmOpensWhenTheLastOfPlotsTwoToSevenIsCleared) {
    // Plots 2 to 6 count as cleared from the start, and plot 7 gets a single piece of grass, so
    // one stroke of the sickle clears the last of them.
    for (int i = 2; i <= 6; ++i) data().junk["plot" + std::to_string(i)] = {};
    game::JunkData grass("drygrass1");
    grass.position = {0.5f, -0.1f};
    data().junk["plot7"] = {grass};
    Plot* plot = MakePlot("plot7", false);
    ASSERT_NE(plot, nullptr);
    auto pieces = plot->Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    Hold("sickle");
    ASSERT_EQ(Tap(&pieces[0]->object()), "");
    // The tap only starts the stroke, so the place is still locked here and opens once the slash
    // delay has passed. The later count of exactly 1 also rules out a double entry.
    EXPECT_EQ(std::count(data().unlocked_places.begin(), data().unlocked_places.end(), "Farm"), 0);
    Run(gm->characterManager->delay_slash + 0.2f);
    EXPECT_TRUE(plot->isJunkCleared);
    EXPECT_EQ(std::count(data().unlocked_places.begin(), data().unlocked_places.end(), "Farm"), 1);
}

}  // namespace
