/*
 * Runs a patch of wild plants and a trash bin in a live world and checks what a tap does to the
 * save, the bag and the objects on screen. The plant ages live in the save under the patch's name,
 * so destroying the patch and building it again plays a second visit. World time is run forward
 * where a result needs frames to appear.
 */
#include <gtest/gtest.h>

#include "farming/FieldWorld.h"
#include "game/inventory/Product.h"
#include "game/places/BloomArea.h"
#include "game/places/CollectableItem.h"
#include "game/places/TrashBin.h"

namespace {

class WildPlantsTest : public fieldtest::FieldWorld {
  protected:
    // Five positions for four plants leave one spot free, so a regrown plant has somewhere to go.
    // Stages run from oldest to youngest, and dayGrow[i] is the least age that shows stepGrow[i].
    // The short run at the end lets the patch fill itself before a test looks at it.
    game::BloomArea* Area() {
        gp::SceneObject* obj = world->CreateObject("bloom_home", world->sceneRoot());
        obj->localPosition = {-2, 1};
        auto* area = obj->AddComponent<game::BloomArea>();
        area->positions = {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}};
        area->nameItem = "wildflower";
        area->numItem = 4;
        area->stepGrow = {"bloom/wildflower3", "bloom/wildflower2", "bloom/wildflower1"};
        area->dayGrow = {4, 2, 0};
        Run(0.04f);
        return area;
    }
    // Only a fully grown plant carries a CollectableItem, so this leaves younger ones out.
    // Destroyed objects are skipped because a picked plant may still be found among the children.
    std::vector<game::CollectableItem*> Ripe(game::BloomArea* area) {
        std::vector<game::CollectableItem*> out;
        for (auto* c : area->object().GetComponentsInChildren<game::CollectableItem>())
            if (!c->object().destroyed()) out.push_back(c);
        return out;
    }
};

TEST_F(WildPlantsTest, FirstVisitIsFullyGrownAndAPickedPlantComesBackAsASprout) {
    game::BloomArea* area = Area();
    const auto& list = data().bloom["bloom_home"];
    ASSERT_EQ(list.size(), 4u);
    for (const auto& p : list) EXPECT_EQ(p.day, 4);
    auto ripe = Ripe(area);
    ASSERT_EQ(ripe.size(), 4u);

    ASSERT_EQ(Tap(&ripe[0]->object()), "");
    EXPECT_EQ(data().bloom["bloom_home"].size(), 3u);
    EXPECT_EQ(data().numGather, 23);
    Run(1.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName("wildflower"), 1);

    // The next visit: a sprout of age 0 at the free position, shown as the first stage.
    world->Destroy(&area->object());
    Run(0.04f);
    game::BloomArea* again = Area();
    const auto& now = data().bloom["bloom_home"];
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now.back().day, 0);
    EXPECT_EQ(Ripe(again).size(), 3u);
    // The result is an index into dayGrow {4, 2, 0}: age 0 reaches only the last entry, age 3
    // passes 2 but not 4, and a negative age reaches none, giving -1.
    EXPECT_EQ(again->StageFor(0), 2);
    EXPECT_EQ(again->StageFor(3), 1);
    EXPECT_EQ(again->StageFor(-1), -1);
}

TEST_F(WildPlantsTest, FullBagKeepsThePlant) {
    // The cap of 100 rounds ends the loop even if adding wood stops using up slots.
    for (int i = 0; i < 100 && bag().NumFreeSlot() > 0; ++i) bag().AddItem("wood", 99);
    ASSERT_TRUE(bag().IsSlotFullByName("wildflower"));
    game::BloomArea* area = Area();
    auto ripe = Ripe(area);
    ASSERT_FALSE(ripe.empty());
    // An empty result means the tap itself went through; the refusal shows in the bubble and in
    // the untouched save list.
    ASSERT_EQ(Tap(&ripe[0]->object()), "");
    EXPECT_EQ(Bubble(), Msg("bagFull"));
    EXPECT_EQ(data().bloom["bloom_home"].size(), 4u);
    EXPECT_EQ(Ripe(area).size(), 4u);
}

TEST_F(WildPlantsTest, BinTakesEveryTrashKindAndFliesThemInOneAfterAnother) {
    bag().AddItem("old_can", 3);
    bag().AddItem("plastic_bottle", 2);
    bag().AddItem("wood", 1);
    gp::SceneObject* obj = Place("places/TrashBin", "TrashBin", {3, 1});
    ASSERT_NE(obj, nullptr);
    auto* bin = obj->GetComponent<game::TrashBin>();
    ASSERT_TRUE(bin->trashSign);
    EXPECT_TRUE(bin->trashSign->activeSelf());
    // Names of the items in flight at the moment of the call, one entry per live Product.
    auto flying = [&] {
        std::vector<std::string> items;
        for (auto* p : world->FindAll<game::Product>())
            if (!p->object().destroyed()) items.push_back(p->itemName);
        return items;
    };
    ASSERT_EQ(Tap(obj), "");
    EXPECT_EQ(bag().GetTotalNumItemByName("old_can"), 0);
    EXPECT_EQ(bag().GetTotalNumItemByName("plastic_bottle"), 0);
    EXPECT_EQ(bag().GetTotalNumItemByName("wood"), 1);
    EXPECT_FALSE(bin->trashSign->activeSelf());
    EXPECT_EQ(flying().size(), 1u) << "the second kind waits 0.2 s";
    Run(0.2f);
    auto both = flying();
    ASSERT_EQ(both.size(), 2u);
    // Which kind flies first is left open; they only have to differ.
    EXPECT_NE(both[0], both[1]);
}

}  // namespace
