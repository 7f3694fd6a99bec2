// Keeping bag items in the storage chest and taking them back: the keep button in the house,
// the chest's queue of stacks on their way to the bag, and a bag that cannot take them.
#include "inventory/InventoryWorld.h"

using game::ItemSlotData;

namespace invtest {
namespace {

class Chest : public InventoryWorld {
  protected:
    void SetUp() override {
        InventoryWorld::SetUp();
        data().bag[3] = ItemSlotData("tomato", 4);
    }
    void UnlockChest() { data().chest.push_back("chest"); }
    // Keeping into a chest with no free slot: only what fits moves, the rest stays in the bag.
    // Returns how many of the item the chest and the bag then hold.
    std::pair<int, int> KeepIntoFullChest(std::vector<ItemSlotData> chest, ItemSlotData inBag) {
        data().storage = std::move(chest);
        data().bag[3] = inBag;
        UnlockChest();
        StartGame(false);
        EnterHouse();
        bag().Show(true);
        if (!bag().CurrentItem() || bag().CurrentItem()->itemName != inBag.name) return {-1, -1};
        bag().KeepItemToStorage();  // called directly, as a second quick tap does
        Run(1.0f);
        int inChest = 0;
        for (const ItemSlotData& s : data().storage)
            if (s.name == inBag.name) inChest += s.num;
        return {inChest, bag().GetTotalNumItemByName(inBag.name)};
    }

    gp::Button& keep() { return *bag().keepStorageBtn; }
    game::ItemSlot* ChestTileNamed(const std::string& name) {
        for (auto* s : chest().tmpSlot)
            if (s->itemName == name) return s;
        return nullptr;
    }
    // A bag with every slot taken by something else than tomatoes and corn.
    void FillBag(int freeSlots) {
        const char* others[] = {"wood", "stone", "fiber", "hardwood", "iron_ore", "herb", "mulberry", "wildflower",
                                "egg", "carp", "tilapia", "catfish", "snakehead", "river_prawn", "giant_gourami",
                                "chili", "cabbage", "eggplant", "pumpkin", "carrot"};
        for (int i = 0; i < 20; ++i) data().bag[i] = i < 20 - freeSlots ? ItemSlotData(others[i], 1) : ItemSlotData("", 1);
    }
};

TEST_F(Chest, TheKeepButtonShowsOnlyInTheHouseWithTheChestUnlocked) {
    StartGame(false);
    bag().Show(true);
    EXPECT_FALSE(keep().object().activeSelf());  // outdoors
    bag().Show(false);
    EnterHouse();
    bag().Show(true);
    EXPECT_FALSE(keep().object().activeSelf());  // no chest yet
    EXPECT_EQ(bag().CurrentItem(), nullptr);
    bag().Show(false);
    UnlockChest();
    bag().Show(true);
    EXPECT_TRUE(keep().object().activeSelf());
    EXPECT_TRUE(keep().interactable);
    // Opening selected the first keepable item in display order (the tomatoes).
    ASSERT_NE(bag().CurrentItem(), nullptr);
    EXPECT_EQ(bag().CurrentItem()->itemName, "tomato");
    bag().Show(false);
    EXPECT_FALSE(keep().object().activeSelf());
}

TEST_F(Chest, KeepingPutsTheWholeStackInTheChestAtOnceAndTheIconLandsOnTheKeepButton) {
    UnlockChest();
    StartGame();
    EnterHouse();
    bag().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(&keep()), "");
    EXPECT_EQ(data().storage[0], ItemSlotData("tomato", 4));
    EXPECT_EQ(data().bag[3].name, "");
    EXPECT_EQ(bag().CurrentItem(), nullptr);  // nothing else keepable
    EXPECT_EQ(player()->toolName(), "hand");
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(SfxCount("chest"), 0);
    Run(0.8f);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(SfxCount("chest"), 1);
    // The keep button bounces from (1.1, 0.7) back to 1.
    EXPECT_TRUE(world->tweens().IsAnimating(&keep().object()));
    Run(0.6f);
    EXPECT_FLOAT_EQ(keep().object().localScale.y, 1.0f);
    EXPECT_EQ(data().storage[0], ItemSlotData("tomato", 4));  // nothing added on landing
}

TEST_F(Chest, KeepingMovesTheSelectionToTheNextKeepableItem) {
    data().bag[6] = ItemSlotData("egg", 2);
    UnlockChest();
    StartGame(false);
    EnterHouse();
    bag().Show(true);
    ASSERT_EQ(bag().CurrentItem()->itemName, "tomato");
    bag().KeepItemToStorage();
    ASSERT_NE(bag().CurrentItem(), nullptr);
    EXPECT_EQ(bag().CurrentItem()->itemName, "egg");
    EXPECT_TRUE(keep().interactable);
}

TEST_F(Chest, AChestWithoutRoomRefusesWithASound) {
    for (auto& e : data().storage) e = ItemSlotData("wood", 99);
    UnlockChest();
    StartGame(false);
    EnterHouse();
    bag().Show(true);
    ASSERT_EQ(bag().CurrentItem()->itemName, "tomato");
    EXPECT_FALSE(keep().interactable);
    gp::AudioManager::Get().ClearHistory();
    bag().KeepItemToStorage();
    EXPECT_EQ(SfxCount("chest"), 1);
    EXPECT_EQ(data().bag[3], ItemSlotData("tomato", 4));
    EXPECT_TRUE(Flights().empty());
}

TEST_F(Chest, KeepingTopsUpAPartFilledStackAndLeavesTheRestInTheBag) {
    std::vector<ItemSlotData> chest(15, ItemSlotData("wood", 99));
    chest.push_back(ItemSlotData("tomato", 95));
    EXPECT_EQ(KeepIntoFullChest(chest, ItemSlotData("tomato", 10)), std::make_pair(99, 6));
    EXPECT_FALSE(keep().interactable);  // the tomatoes left cannot go in
}

TEST_F(Chest, KeepingIntoAChestFullOfTheSameItemMovesNothing) {
    std::vector<ItemSlotData> chest(16, ItemSlotData("wood", 99));
    EXPECT_EQ(KeepIntoFullChest(chest, ItemSlotData("wood", 10)), std::make_pair(16 * 99, 10));
    EXPECT_EQ(SfxCount("chest"), 1);  // the refusal's sound
    EXPECT_TRUE(Flights().empty());
}

TEST_F(Chest, TappingAChestSlotSendsTheStackToTheBagWhichGetsItOnLanding) {
    data().storage[2] = ItemSlotData("corn", 7);
    StartGame(false);
    EnterHouse();
    chest().Show(true);
    Run(0.4f);
    game::ItemSlot* corn = ChestTileNamed("corn");
    ASSERT_EQ(Tap(corn), "");
    Run(0.1f);  // the queue step comes 0.08 s after the tap
    EXPECT_EQ(data().storage[2].name, "");
    EXPECT_EQ(bag().GetTotalNumItemByName("corn"), 0);  // still flying
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->canvas->sortingLayer, "UI");
    EXPECT_EQ(SavedCount("corn"), 7) << "a save during the flight holds the stack";
    Run(0.8f);
    EXPECT_EQ(bag().GetTotalNumItemByName("corn"), 7);
    EXPECT_EQ(SavedCount("corn"), 7);
    EXPECT_EQ(chest().CurrentItem(), nullptr);  // the chest never keeps a selection
}

TEST_F(Chest, TheChestStaysOpenWhileStacksAreQueued) {
    data().storage[0] = ItemSlotData("corn", 7);
    data().storage[1] = ItemSlotData("egg", 3);
    StartGame(false);
    EnterHouse();
    chest().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(ChestTileNamed("corn")), "");
    ASSERT_EQ(Tap(ChestTileNamed("egg")), "");
    chest().Show(false);
    EXPECT_TRUE(chest().IsShown());
    Run(0.2f);
    EXPECT_TRUE(chest().slotForRemove.empty());
    chest().Show(false);
    EXPECT_FALSE(chest().IsShown());
    Run(0.8f);
    EXPECT_EQ(bag().GetTotalNumItemByName("corn"), 7);
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 3);
    EXPECT_TRUE(chest().AllSlotFree());
}

TEST_F(Chest, AStackTheFullBagCannotTakeBouncesAndStaysInTheChest) {
    FillBag(0);
    data().storage[0] = ItemSlotData("tomato", 5);
    StartGame(false);
    EnterHouse();
    chest().Show(true);
    Run(0.4f);
    game::ItemSlot* tile = ChestTileNamed("tomato");
    ASSERT_EQ(Tap(tile), "");
    EXPECT_LT(tile->object().localScale.y, 0.9f);  // the refusal's squash
    ASSERT_NE(ui->menu, nullptr);
    EXPECT_TRUE(world->tweens().IsAnimating(&ui->menu->bag->object()));  // and the bag button's pulse
    Run(0.3f);
    EXPECT_EQ(data().storage[0], ItemSlotData("tomato", 5));
    EXPECT_TRUE(chest().slotForRemove.empty());
    EXPECT_TRUE(Flights().empty());
}

// Two stacks tapped together with one free bag slot: the first one's flight already holds
// that slot, so the second stays in the chest instead of being lost when it lands.
TEST_F(Chest, StacksInFlightHoldTheirRoomSoNothingIsLost) {
    FillBag(1);
    data().storage[0] = ItemSlotData("tomato", 5);
    data().storage[1] = ItemSlotData("corn", 5);
    StartGame(false);
    EnterHouse();
    chest().Show(true);
    Run(0.4f);
    ASSERT_EQ(Tap(ChestTileNamed("tomato")), "");
    ASSERT_EQ(Tap(ChestTileNamed("corn")), "");
    Run(1.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 5);
    EXPECT_EQ(bag().GetTotalNumItemByName("corn"), 0);
    EXPECT_EQ(chest().GetTotalNumItemByName("corn"), 5);
    EXPECT_EQ(chest().GetTotalNumItemByName("tomato"), 0);
    EXPECT_EQ(bag().IncomingCount(), 0);
}

}  // namespace
}  // namespace invtest
