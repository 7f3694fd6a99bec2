// The counting, adding, removing and sorting rules of the bag and the chest, checked on the
// game state record they change.
#include "inventory/InventoryWorld.h"

using game::ItemSlotData;
using game::NameList;

namespace invtest {
namespace {

// Fixture for the container rules. A test describes a bag as a list of record entries, acts
// through the container and compares the record afterwards. SetBag prepares the record before
// StartGame builds the tiles; Rebuild swaps both within a test, for tables of cases.
class ContainerRules : public InventoryWorld {
  protected:
    // A bag of `size` empty entries with the given entries first.
    void SetBag(std::vector<ItemSlotData> first, size_t size = 6) {
        // A list longer than `size` is kept whole; shorter ones are padded. An empty entry is an
        // empty name with the number 1, which the expected lists must spell the same way.
        data().bag = std::move(first);
        while (data().bag.size() < size) data().bag.emplace_back("", 1);
    }
    // Returns a copy, so a result taken before an action can be compared with the record after it.
    std::vector<ItemSlotData> Bag() const { return save->data->bag; }
    // Builds the bag's tiles afresh from these entries.
    void Rebuild(std::vector<ItemSlotData> entries) {
        // The order matters. The tiles are destroyed while the list still names them, then the
        // lists and the selection that point at them are cleared, and a short run lets the objects
        // go. Only then are the entries replaced, because tiles write into them, and new tiles are
        // built.
        for (auto* t : bag().tmpSlot) world->Destroy(&t->object());
        bag().tmpSlot.clear();
        bag().freeSlot.clear();
        bag().curItem = nullptr;
        Run(0.02f);
        data().bag = std::move(entries);
        bag().InitBag();
    }
};

// One row of the adding table. `before` and `after` are whole bags compared entry by entry, so the
// position of each stack counts.
struct AddCase {
    const char* what;
    std::vector<ItemSlotData> before;
    const char* item;
    int num;
    std::vector<ItemSlotData> after;
};

TEST_F(ContainerRules, AddingFillsStacksInDisplayOrderThenOneFreeSlot) {
    // A small limit keeps the numbers in the cases short.
    db.items["tomato"].max = 10;
    const std::vector<AddCase> cases = {
        {"tops up 8 to 10, the rest goes to the first free slot",
         {{"tomato", 8}, {"tomato", 10}, {"", 1}, {"", 1}}, "tomato", 7,
         {{"tomato", 10}, {"tomato", 10}, {"tomato", 5}, {"", 1}}},
        {"fits in a not-full stack",
         {{"tomato", 3}, {"", 1}}, "tomato", 7, {{"tomato", 10}, {"", 1}}},
        {"a stack above max enters an empty slot in one piece",
         {{"corn", 2}, {"", 1}, {"", 1}}, "tomato", 25, {{"corn", 2}, {"tomato", 25}, {"", 1}}},
        {"no room: nothing changes",
         {{"tomato", 10}, {"corn", 4}}, "tomato", 3, {{"tomato", 10}, {"corn", 4}}},
        {"no room after topping up: the rest is dropped",
         {{"tomato", 9}, {"corn", 4}}, "tomato", 3, {{"tomato", 10}, {"corn", 4}}},
        {"an item the content does not hold is ignored",
         {{"", 1}, {"", 1}}, "golden_tomato", 3, {{"", 1}, {"", 1}}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild(c.before);
        // In the first case 2 of the 7 fill the stack of 8, the full stack is passed over and 5 go
        // to the free slot. With 9 and 3 added, 1 fits and 2 are lost, so a caller that must not
        // lose items has to check for room first.
        bag().AddItem(c.item, c.num);
        EXPECT_EQ(Bag(), c.after);
    }
}

TEST_F(ContainerRules, TheFilledFreeSlotShowsItsItemAndLeavesTheFreeList) {
    SetBag({{"corn", 2}}, 3);
    StartGame(false);
    ASSERT_EQ(bag().NumFreeSlot(), 2);
    bag().AddItem("carrot", 4);
    // Entry 1 is the first free one. The tile's name, kind, icon and number and the free list all
    // have to change together with the record.
    game::ItemSlot* tile = BagTile(1);
    EXPECT_EQ(tile->itemName, "carrot");
    EXPECT_EQ(tile->type, NameList::ItemType::_4Veg);
    ASSERT_TRUE(tile->image);
    EXPECT_EQ(tile->image->sprite, "item/carrot");
    EXPECT_TRUE(tile->image->object().activeSelf());
    ASSERT_TRUE(tile->numTxt);
    EXPECT_EQ(tile->numTxt->text, "4");
    EXPECT_EQ(bag().NumFreeSlot(), 1);
    EXPECT_FALSE(bag().AllSlotFree());
}

TEST_F(ContainerRules, CountsSlotsAndItemsAndRemovesByNameAcrossSlots) {
    db.items["tomato"].max = 10;
    SetBag({{"tomato", 10}, {"corn", 1}, {"tomato", 10}, {"tomato", 3}});
    StartGame(false);
    // This counts slots (3), while the total below counts items: 10 + 10 + 3 = 23.
    EXPECT_EQ(bag().GetNumItemByName("tomato"), 3);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 23);
    EXPECT_EQ(bag().GetTotalNumItemByName("carrot"), 0);
    // Removal runs from the front: entry 0 gives all 10, entry 2 gives the remaining 2 and keeps
    // 8, and entry 3 is not touched.
    bag().RemoveItemByName("tomato", 12);
    EXPECT_EQ(data().bag[0].name, "");  // emptied
    EXPECT_EQ(data().bag[2], ItemSlotData("tomato", 8));
    EXPECT_EQ(data().bag[3], ItemSlotData("tomato", 3));
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 11);
    EXPECT_TRUE(BagTile(0)->IsEmpty());
    EXPECT_EQ(bag().NumFreeSlot(), 3);  // the two empty ones and the emptied one
}

TEST_F(ContainerRules, RemovingMoreThanTheTotalEmptiesOnlyThatItemsSlots) {
    SetBag({{"tomato", 4}, {"corn", 5}, {"tomato", 2}});
    StartGame(false);
    bag().RemoveItemByName("tomato", 50);
    EXPECT_EQ(bag().GetNumItemByName("tomato"), 0);
    EXPECT_EQ(data().bag[1], ItemSlotData("corn", 5));
    // Six entries in the bag and only the corn left. The 44 tomatoes asked for beyond the 6
    // present are ignored.
    EXPECT_EQ(bag().NumFreeSlot(), 5);
}

TEST_F(ContainerRules, SlotIsFullOnlyWithoutANotFullStackAndWithoutAFreeSlot) {
    db.items["tomato"].max = 10;
    struct Case {
        const char* what;
        std::vector<ItemSlotData> bag;
        bool full;
    };
    const std::vector<Case> cases = {
        {"a stack below max", {{"tomato", 9}, {"corn", 1}}, false},
        {"a free slot", {{"tomato", 10}, {"", 1}}, false},
        {"full stacks, no free slot", {{"tomato", 10}, {"corn", 1}}, true},
        {"none of it, no free slot", {{"corn", 1}, {"carrot", 1}}, true},
        {"over-full stack, no free slot", {{"tomato", 25}, {"corn", 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unlike SetBag, this adds no padding, so the cases named "no free slot" really have none.
        Rebuild(c.bag);
        EXPECT_EQ(bag().IsSlotFullByName("tomato"), c.full);
    }
}

TEST_F(ContainerRules, KindQueriesAndTradeGoods) {
    SetBag({{"seed_corn", 2}, {"old_can", 1}, {"fish_lure", 1}, {"chicken_food", 3}, {"tomato", 1}, {"egg", 4},
            {"carp", 2}, {"wood", 9}},
           10);
    StartGame(false);
    EXPECT_TRUE(bag().AnySeedBag());
    EXPECT_TRUE(bag().AnyTrash());
    EXPECT_TRUE(bag().AnyFishlure());
    EXPECT_TRUE(bag().AnyChickenFood());
    // Chicken food is a kind of its own and does not count as animal food.
    EXPECT_FALSE(bag().AnyAnimalFood());
    auto trash = bag().GetItemListByType(NameList::ItemType::_13Trash);
    ASSERT_EQ(trash.size(), 1u);
    EXPECT_EQ(trash[0]->itemName, "old_can");
    std::vector<std::string> trade;
    // The minimum is inclusive: the 2 carp qualify. Corn seeds (2) and chicken food (3) have the
    // number but not the kind.
    for (auto* s : bag().GetItemListForCharTrade(2)) trade.push_back(s->itemName);
    // Vegetables, products and fish with at least 2 (wood is not a trade good, tomato has 1).
    EXPECT_EQ(trade, (std::vector<std::string>{"egg", "carp"}));
}

TEST_F(ContainerRules, OpeningSortsByKindThenNameStablyWithEmptiesLastAndKeepsTheRecordOrder) {
    SetBag({{"tomato", 1}, {"", 1}, {"seed_corn", 2}, {"carrot", 3}, {"", 1}, {"seed_carrot", 1}, {"garlic_bread", 1}},
           7);
    const auto recordBefore = Bag();
    StartGame(false);
    // Opening sorts the tiles, not the record. From here on a tile's place in tmpSlot differs from
    // its entry, so index() is the way from a tile to its data.
    bag().Show(true);
    std::vector<std::string> order;
    std::vector<size_t> entries;
    for (auto* s : bag().tmpSlot) {
        order.push_back(s->itemName);
        entries.push_back(s->index());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"garlic_bread", "seed_carrot", "seed_corn", "carrot", "tomato", "", ""}));
    // The two empty slots keep their relative order (entries 1 then 4).
    EXPECT_EQ(entries[5], 1u);
    EXPECT_EQ(entries[6], 4u);
    EXPECT_EQ(Bag(), recordBefore);
    // Each tile sits at the display place of its index: the first row left to right.
    auto pos = [](game::ItemSlot* s) { return s->object().GetComponent<gp::RectTransform>()->anchoredPosition; };
    EXPECT_LT(pos(bag().tmpSlot[0]).x, pos(bag().tmpSlot[1]).x);
    // The place among the siblings has to follow the sorted order as well.
    EXPECT_EQ(bag().tmpSlot[0]->object().SiblingIndex(), 0);
    EXPECT_EQ(bag().tmpSlot[6]->object().SiblingIndex(), 6);
}

TEST_F(ContainerRules, GrowingTheChestAppendsEmptySlotsThatStayBoundToTheRecord) {
    StartGame(false);
    ASSERT_EQ(chest().tmpSlot.size(), 16u);
    // Growing by 0 is allowed and changes nothing.
    chest().AddStorageSlot(0);
    EXPECT_EQ(data().storage.size(), 16u);
    chest().AddStorageSlot(8);
    // 16 + 8 + 8 = 32. Growing a vector can move its elements, so a tile must not go on using the
    // address its entry had before.
    chest().AddStorageSlot(8);
    ASSERT_EQ(data().storage.size(), 32u);
    EXPECT_EQ(chest().NumFreeSlot(), 32);
    EXPECT_EQ(data().storage[31], ItemSlotData("", 1));
    // The list grew twice: every tile still writes into its own record entry.
    chest().AddItem("tomato", 5);
    chest().AddItem("corn", 2);
    EXPECT_EQ(data().storage[0], ItemSlotData("tomato", 5));
    EXPECT_EQ(data().storage[1], ItemSlotData("corn", 2));
    EXPECT_EQ(ChestTile(0)->numTxt->text, "5");
}

}  // namespace
}  // namespace invtest

namespace invtest {
namespace {

// A second start-up pass builds the tiles again from the record instead of adding a second
// set of tiles that would write over the same entries.
TEST_F(InventoryWorld, BuildingTheBagTwiceKeepsOneTilePerEntry) {
    StartGame(false);
    // Fills the 17 entries after the three a new game starts with, leaving no free slot in the
    // record, although the tiles built by StartGame still count these as free.
    for (int i = 3; i < 20; ++i) data().bag[i] = game::ItemSlotData("wood", 99);
    bag().InitBag();
    // Gives the first set of tiles time to be removed, so that the child count below sees only the
    // new set.
    Run(0.04f);
    EXPECT_EQ(bag().tmpSlot.size(), 20u);
    EXPECT_EQ(bag().slots->ChildCount(), 20u);
    EXPECT_EQ(bag().NumFreeSlot(), 0);
    // The bag is full, so the can is dropped. A free slot left over from the first build would
    // take it and write over a stack of wood.
    bag().AddItem("old_can", 1);
    EXPECT_EQ(bag().GetTotalNumItemByName("old_can"), 0);
    EXPECT_EQ(data().bag[19], game::ItemSlotData("wood", 99));
}

}  // namespace
}  // namespace invtest
