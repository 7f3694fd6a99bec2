// The bag panel as the player uses it: opening, selecting tiles by tapping them, what the
// player then holds, eating, and the selection following emptied slots.
#include "inventory/InventoryWorld.h"

using game::ItemSlotData;

namespace invtest {
namespace {

// Fixture for the bag panel, built on the inventory world. Entries are written to the game state
// record before a test calls StartGame, so the tiles start out showing them. Tests that look at
// what the player holds use the plain StartGame(); the others pass false.
class BagPanel : public InventoryWorld {
  protected:
    void SetUp() override {
        InventoryWorld::SetUp();
        // A new game's bag: repair parts, garlic bread, tomato seeds, then empty slots.
        data().bag[3] = ItemSlotData("tomato", 4);
        // The tests refer to these entries by index: 3 is the tomatoes, 4 the corn seeds, 5 the
        // coffee. Moving one means changing the tests that read data().bag[4] or data().bag[5].
        data().bag[4] = ItemSlotData("seed_corn", 5);
        data().bag[5] = ItemSlotData("coffeecup", 2);
    }
    // Gives the first match in the panel's current tile order, or null. Emptied tiles have an
    // empty name, so look an item up before it is used up.
    game::ItemSlot* TileNamed(const std::string& name) {
        for (auto* s : bag().tmpSlot)
            if (s->itemName == name) return s;
        return nullptr;
    }
    // The "?" keeps a missing heading label from passing as the empty heading that tests expect
    // after a deselect.
    std::string HeadText() { return bag().headTxt ? bag().headTxt->text : "?"; }
    gp::SceneObject* PanelObj() { return bag().panel.get(); }
};

TEST_F(BagPanel, OpensByGrowingItsHeightWithAClick) {
    StartGame();
    EXPECT_FALSE(bag().IsShown());
    bag().ShowToggle();
    EXPECT_TRUE(bag().IsShown());
    // Checked before a frame runs: the panel counts as shown at once, while its height starts near
    // zero and grows to 1 within the 0.46 s run below.
    EXPECT_FLOAT_EQ(PanelObj()->localScale.y, 0.001f);
    EXPECT_EQ(SfxCount("click"), 1);
    Run(0.16f);
    float mid = PanelObj()->localScale.y;
    EXPECT_GT(mid, 0.5f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(PanelObj()->localScale.y, 1.0f);
    bag().ShowToggle();
    // Closing also takes effect at once, with no frame needed.
    EXPECT_FALSE(bag().IsShown());
}

TEST_F(BagPanel, TappingSeedsPutsThemInThePlayersHandAndNamesThem) {
    StartGame();
    ASSERT_NE(player(), nullptr);
    bag().Show(true);
    // Lets the opening growth play before the tap, which has to land on a tile.
    Run(0.4f);
    game::ItemSlot* seeds = TileNamed("seed_tomato");
    ASSERT_EQ(Tap(seeds), "");
    EXPECT_EQ(bag().CurrentItem(), seeds);
    EXPECT_EQ(player()->toolName(), "seed_tomato");
    EXPECT_EQ(HeadText(), "Tomato Seeds");
    EXPECT_NE(bag().descTxt->text, "");
    // Counted before the second tap, which makes a choice of its own.
    EXPECT_EQ(SfxCount("choose"), 1);
    // Seeds restore no energy: no eat button.
    EXPECT_FALSE(bag().eatBtn->object().activeSelf());

    // A vegetable is not held: with the bare hand chosen the hand is emptied again.
    ASSERT_EQ(Tap(TileNamed("tomato")), "");
    EXPECT_EQ(player()->toolName(), "hand");
    EXPECT_EQ(HeadText(), "Tomato");
}

TEST_F(BagPanel, ThaiNamesFollowTheLanguage) {
    // Set before the start, so everything built by StartGame already sees the Thai setting.
    save->lang = "TH";
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(TileNamed("seed_tomato")), "");
    EXPECT_EQ(HeadText(), db.items["seed_tomato"].TH.name);
}

TEST_F(BagPanel, EmptyTilesAndAClosedBagTakeNoSelection) {
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    // Opening sorts empty slots to the end, so the last tile is empty as long as the bag has a
    // free slot.
    game::ItemSlot* empty = bag().tmpSlot.back();
    ASSERT_TRUE(empty->IsEmpty());
    // The empty string means the tap did reach the tile. The bag itself turns the selection down,
    // without a sound; it is not a missed tap.
    EXPECT_EQ(Tap(empty), "");
    EXPECT_EQ(bag().CurrentItem(), nullptr);
    EXPECT_EQ(SfxCount("choose"), 0);
    bag().Show(false);
    EXPECT_NE(Tap(TileNamed("tomato")), "");  // nothing to tap on a closed panel
    EXPECT_EQ(bag().CurrentItem(), nullptr);
}

TEST_F(BagPanel, TheSelectedTileSquashesAndItsIconWobblesUntilDeselected) {
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    game::ItemSlot* tile = TileNamed("tomato");
    ASSERT_EQ(Tap(tile), "");
    // Two objects move here: the squash scales the tile, the wobble turns only the icon inside it.
    gp::SceneObject& icon = tile->image->object();
    // The tap's second frame has already sprung it back a little from (1.2, 0.7).
    EXPECT_GT(tile->object().localScale.x, 1.05f);
    EXPECT_LT(tile->object().localScale.y, 0.9f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(tile->object().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(tile->object().localScale.y, 1.0f);
    float a = icon.localRotation;
    // The two samples must not lie a whole wobble period apart, or the angles would match although
    // the icon still moves.
    Run(0.24f);
    float b = icon.localRotation;
    EXPECT_NE(a, b);  // still wobbling
    EXPECT_LE(std::abs(a), 10.01f);
    EXPECT_LE(std::abs(b), 10.01f);
    bag().DeselectSlot();
    EXPECT_EQ(icon.localRotation, 0.0f);
    EXPECT_EQ(HeadText(), "");
    // The angle was already 0 right after the deselect. Still being 0 after more frames shows that
    // the wobble was stopped, not merely reset once.
    Run(0.3f);
    EXPECT_EQ(icon.localRotation, 0.0f);
}

TEST_F(BagPanel, TheSelectionSurvivesClosingAndReopening) {
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    game::ItemSlot* tile = TileNamed("tomato");
    ASSERT_EQ(Tap(tile), "");
    bag().Show(false);
    // Closing straightens the icon although the selection is kept.
    EXPECT_EQ(tile->image->object().localRotation, 0.0f);
    bag().Show(true);
    // Compares pointers: reopening may reorder the tiles but must not build new ones, or the
    // selection would be lost.
    EXPECT_EQ(bag().CurrentItem(), tile);
}

TEST_F(BagPanel, EmptyingTheSelectedSlotMovesTheSelectionToTheSameKindOrClearsIt) {
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(TileNamed("seed_corn")), "");
    // An amount of -1 takes the whole stack, here all 5 corn seeds. The selection then moves to
    // the other seeds in the bag.
    bag().CurrentItem()->RemoveNum(-1, true);
    ASSERT_NE(bag().CurrentItem(), nullptr);
    EXPECT_EQ(bag().CurrentItem()->itemName, "seed_tomato");
    EXPECT_EQ(data().bag[4].name, "");
    // The tomato seeds are a stack of 2, so this empties the last seed slot and no slot of that
    // kind is left to select.
    bag().CurrentItem()->RemoveNum(2, true);
    EXPECT_EQ(bag().CurrentItem(), nullptr);
    EXPECT_EQ(HeadText(), "");
    EXPECT_FALSE(bag().AnySeedBag());
}

TEST_F(BagPanel, CarryItemSelectsTheFirstSlotOfThatItem) {
    StartGame();
    // The bag holds no lure, so nothing gets selected. CarryItem works with the panel closed, as
    // it is here.
    bag().CarryItem("fish_lure");
    EXPECT_EQ(bag().CurrentItem(), nullptr);
    bag().CarryItem("seed_corn");
    ASSERT_NE(bag().CurrentItem(), nullptr);
    EXPECT_EQ(bag().CurrentItem()->itemName, "seed_corn");
    EXPECT_EQ(player()->toolName(), "seed_corn");
}

TEST_F(BagPanel, EatingRestoresEnergyAndUsesOneItem) {
    // Must be below the maximum, since eating at full energy does nothing.
    data().energy = 50;
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    game::ItemSlot* bread = TileNamed("garlic_bread");
    ASSERT_EQ(Tap(bread), "");
    ASSERT_TRUE(bag().eatBtn->object().activeInHierarchy());
    ASSERT_EQ(Tap(bag().eatBtn.get()), "");
    EXPECT_EQ(data().energy, 50 + db.items["garlic_bread"].energy);
    EXPECT_EQ(data().bag[1], ItemSlotData("garlic_bread", 9));
    EXPECT_EQ(bread->numTxt->text, "9");
    // The same count the coffee test starts from before its seven extra actions: bread adds none.
    EXPECT_EQ(data().numGather, 23);
    EXPECT_EQ(SfxCount("eat"), 1);
}

// Each cup gives 10 energy and 7 actions: 60 becomes 70 and 23 becomes 30, while 95 stops at 100.
// At 100 the cup is not used up and the actions are not added either.
TEST_F(BagPanel, CoffeeAddsSevenGatheringActionsButNothingAtFullEnergy) {
    struct Case {
        const char* what;
        int energy;
        int gatherAfter;
        int energyAfter;
        int cupsAfter;
    };
    const std::vector<Case> cases = {
        {"tired", 60, 30, 70, 1},
        {"energy clamps at the maximum", 95, 30, 100, 1},
        {"full energy: nothing happens", 100, 23, 100, 2},
    };
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().energy = c.energy;
        data().numGather = 23;
        data().bag[5] = ItemSlotData("coffeecup", 2);
        // The record was changed behind the tile's back, so its number has to be refreshed.
        // Starting each case with 2 cups also keeps the slot from emptying, which would leave
        // TileNamed nothing to find in the next case.
        TileNamed("coffeecup")->RefreshNum();
        // Makes the "eat" count below belong to this case alone.
        gp::AudioManager::Get().ClearHistory();
        ASSERT_EQ(Tap(TileNamed("coffeecup")), "");
        // The tap reaches the button even at full energy; the refusal comes from the eating
        // itself.
        ASSERT_EQ(Tap(bag().eatBtn.get()), "");
        EXPECT_EQ(data().numGather, c.gatherAfter);
        EXPECT_EQ(data().energy, c.energyAfter);
        EXPECT_EQ(data().bag[5].num, c.cupsAfter);
        EXPECT_EQ(SfxCount("eat"), c.cupsAfter == 2 ? 0 : 1);
        bag().DeselectSlot();
    }
}

TEST_F(BagPanel, EatingTheLastOneClearsTheSelectionAndHidesTheEatButton) {
    data().energy = 10;
    data().bag[5] = ItemSlotData("coffeecup", 1);
    StartGame(false);
    bag().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(TileNamed("coffeecup")), "");
    ASSERT_EQ(Tap(bag().eatBtn.get()), "");
    EXPECT_EQ(data().bag[5].name, "");
    // Garlic bread is still in the bag, yet the selection is cleared and does not move to it.
    EXPECT_EQ(bag().CurrentItem(), nullptr);
    EXPECT_FALSE(bag().eatBtn->object().activeSelf());
}

TEST_F(BagPanel, TheMenusBagButtonShowsTheSelectionAndItsCount) {
    data().bag[5] = ItemSlotData("coffeecup", 1);
    data().energy = 10;
    StartGame(false);
    ASSERT_NE(ui->menu, nullptr);
    ASSERT_TRUE(ui->menu->bagIcon);
    bag().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(TileNamed("tomato")), "");
    EXPECT_EQ(ui->menu->bagIcon->sprite, "item/tomato");
    ASSERT_TRUE(ui->menu->bagNum);
    EXPECT_TRUE(ui->menu->bagNum->object().activeSelf());
    // The count of the tomato stack from SetUp.
    EXPECT_EQ(ui->menu->bagNum->text, "4");
    // Eating the last coffee clears the selection: the button shows its own picture again.
    ASSERT_EQ(Tap(TileNamed("coffeecup")), "");
    ASSERT_EQ(Tap(bag().eatBtn.get()), "");
    EXPECT_EQ(ui->menu->bagIcon->sprite, ui->menu->defaultImage);
    EXPECT_FALSE(ui->menu->bagNum->object().activeSelf());
}

}  // namespace
}  // namespace invtest
