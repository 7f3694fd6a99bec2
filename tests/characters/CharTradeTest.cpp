// The villager's trade bubble: which goods it asks for, paging, the trade box, what a trade
// moves, the refusal with no room for tokens, and the stay ending after the second trade.
// Driven by taps on the bubble over a villager standing in the place.
#include "game/characters/CharDialog.h"
#include "game/characters/CharTradeUI.h"
#include "game/ui/LanguageSelector.h"
#include "inventory/InventoryWorld.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"
#include "platform/system/Random.h"

namespace {

// Puts a villager with a trade bubble into the inventory world and drives it by taps. Ask gathers
// the goods from bag and chest, hands them to the bubble and shows the request; TradeOnce then
// opens the trade box and presses its button, so Ask has to come first. Goods leave their slots at
// once, while tokens are counted only after their flights have ended. The villager's record is
// shared with the tests, which read the number of trades and the end of the stay from it.
class CharTradeTest : public invtest::InventoryWorld {
  protected:
    void SetUp() override {
        InventoryWorld::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // set-up would go on with a half-built world.
        if (HasFatalFailure()) return;
        StartGame();
        gp::SceneObject* actor = world->Instantiate("actor/Character", nullptr);
        ASSERT_NE(actor, nullptr);
        actor->SetPosition({1.0f, -3.0f});
        villager = actor->GetComponent<game::Character>();
        ASSERT_NE(villager, nullptr);
        record = &data().people["villager1"];
        record->career = "villager1";
        // The villager points at the entry in the save data itself, so changes made by a trade can
        // be read through record.
        villager->data = record;
        gp::SceneObject* obj = world->Instantiate("actor/CharTrade", actor);
        ASSERT_NE(obj, nullptr);
        trade = obj->GetComponent<game::CharTradeUI>();
        ASSERT_NE(trade, nullptr);
        // The links run both ways: the bubble needs its villager, and the villager needs a handle
        // to its bubble.
        trade->character = villager->HandleAs<game::Character>();
        villager->charTrade = obj->handle();
        Run(0.1f);
    }

    // The villager tap's part: the eligible goods, then the request.
    void Ask() {
        // The 2 is the smallest number held that makes an item eligible. The list holds pointers
        // to slots, so each Ask builds it anew from what is there now.
        std::vector<game::ItemSlot*> items = bag().GetItemListForCharTrade(2);
        for (game::ItemSlot* s : chest().GetItemListForCharTrade(2)) items.push_back(s);
        trade->items = items;
        trade->ShowRequest();
        Run(0.3f);
    }

    // The handle is tested first because its object may be gone; an object under a hidden parent
    // also counts as not shown.
    bool Shown(const gp::Handle<gp::SceneObject>& h) const { return h && h->activeInHierarchy(); }
    // Reads as number held over number needed: five eggs give "5/2".
    std::string Need() const { return trade->needText->text; }
    // An empty result means only that both taps landed, not that goods changed hands; a refused
    // trade returns it too. Otherwise the prefix tells which tap failed.
    std::string TradeOnce() {
        std::string r = Tap(trade->req.get());
        if (!r.empty()) return "request: " + r;
        Run(0.3f);
        r = Tap(trade->tradeBtn.get());
        return r.empty() ? r : "trade: " + r;
    }

    game::Character* villager = nullptr;
    game::PersonSaveData* record = nullptr;
    game::CharTradeUI* trade = nullptr;
};

TEST_F(CharTradeTest, StartsHiddenAndShowsItsTokenCount) {
    EXPECT_FALSE(trade->IsShowing());
    EXPECT_EQ(trade->index, -1);
    EXPECT_EQ(trade->tokenTxt->text, "5");
    EXPECT_EQ(trade->target.get(), &villager->object());
}

TEST_F(CharTradeTest, AsksForOneOfTwoGoodsAndPagesBetweenThem) {
    bag().AddItem("egg", 5);
    bag().AddItem("carp", 2);
    bag().AddItem("tomato", 1);  // one is too few to trade
    // The first good is picked at random, so several seeds are tried and either order is accepted.
    for (unsigned long long seed : {1ull, 2ull, 3ull, 4ull}) {
        SCOPED_TRACE(seed);
        gp::GameRandom().Seed(seed);
        trade->CloseTrade();
        // Forgets the item shown last; otherwise the next request would ask for it again and the
        // seed would have no effect.
        trade->index = -1;
        Ask();
        // Egg and carp qualify; the single tomato does not.
        ASSERT_EQ(trade->items.size(), 2u);
        ASSERT_TRUE(trade->IsShowing());
        const std::string first = Need();
        EXPECT_TRUE(first == "5/2" || first == "2/2") << first;
        EXPECT_TRUE(Shown(trade->prevBtn));
        EXPECT_TRUE(Shown(trade->nextBtn));
        ASSERT_EQ(Tap(trade->nextBtn.get()), "");
        const std::string second = Need();
        EXPECT_NE(second, first);
        EXPECT_EQ(trade->reqItemImage->sprite, db.FindItem(trade->item->itemName)->image);
        // With two goods the paging wraps: next from the second returns to the first, and previous
        // from the first goes to the second.
        ASSERT_EQ(Tap(trade->nextBtn.get()), "");
        EXPECT_EQ(Need(), first);
        ASSERT_EQ(Tap(trade->prevBtn.get()), "");
        EXPECT_EQ(Need(), second);
    }
    // Four seeds with three paging taps each make 12 sounds.
    EXPECT_GE(SfxCount("text"), 12);
}

TEST_F(CharTradeTest, OneGoodHidesThePagingAndOpensTheTradeBox) {
    bag().AddItem("carp", 3);
    Ask();
    EXPECT_FALSE(Shown(trade->prevBtn));
    EXPECT_FALSE(Shown(trade->nextBtn));
    EXPECT_EQ(Need(), "3/2");
    // The picture rocks while the request is up.
    EXPECT_TRUE(world->tweens().IsAnimating(&trade->reqItemImage->object()));
    ASSERT_EQ(Tap(trade->req.get()), "");
    Run(0.3f);
    EXPECT_FALSE(Shown(trade->req));
    EXPECT_TRUE(Shown(trade->dialog));
    EXPECT_EQ(trade->tagText->text, "Tokens");
    EXPECT_EQ(trade->tradeText->text, "Trade");
    EXPECT_EQ(trade->dialogItemImage->sprite, db.FindItem("carp")->image);
    // A request while the box is up changes nothing.
    trade->ShowRequest();
    EXPECT_FALSE(Shown(trade->req));
    trade->CloseTrade();
    EXPECT_FALSE(trade->IsShowing());
}

TEST_F(CharTradeTest, TheNextRequestAsksForTheItemShownLast) {
    bag().AddItem("egg", 5);
    bag().AddItem("carp", 2);
    Ask();
    ASSERT_EQ(Tap(trade->nextBtn.get()), "");
    const std::string last = Need();
    // Both the index and the text must survive closing the bubble and rebuilding the list.
    const int index = trade->index;
    trade->CloseTrade();
    Ask();
    EXPECT_EQ(trade->index, index);
    EXPECT_EQ(Need(), last);
}

TEST_F(CharTradeTest, TradeBoxCaptionsInThai) {
    save->lang = "TH";
    bag().AddItem("carp", 2);
    Ask();
    ASSERT_EQ(Tap(trade->req.get()), "");
    EXPECT_EQ(trade->tagText->text, "โทเค็น");
    EXPECT_EQ(trade->tradeText->text, "แลก");
}

TEST_F(CharTradeTest, TwoTradesEndTheStay) {
    bag().AddItem("egg", 5);
    data().time.time = 14;
    record->endTime = 18;
    const int tokens = bag().GetTotalNumItemByName("token");
    Ask();
    ASSERT_EQ(TradeOnce(), "");
    // Checked before any further frames run: the two eggs are taken at once, 5 - 2 = 3.
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 3);
    EXPECT_EQ(record->tradeNum, 1);
    // The first trade leaves the end of the stay alone.
    EXPECT_EQ(record->endTime, 18);
    EXPECT_FALSE(trade->IsShowing());
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(SfxCount("questcomplete"), 1);
    Run(1.0f);
    EXPECT_TRUE(Flights().empty());
    // Five tokens for one trade, counted once the flights are over.
    EXPECT_EQ(bag().GetTotalNumItemByName("token"), tokens + 5);

    // The villager still asks; the second trade is the last of this stay.
    Ask();
    ASSERT_TRUE(trade->IsShowing());
    EXPECT_EQ(Need(), "3/2");
    ASSERT_EQ(TradeOnce(), "");
    EXPECT_EQ(record->tradeNum, 2);
    // The clock was set to 14 and the end moves from 18 to 13, an hour already past, so the stay
    // is over.
    EXPECT_EQ(record->endTime, 13);
    Run(1.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 1);
    EXPECT_EQ(bag().GetTotalNumItemByName("token"), tokens + 10);
}

TEST_F(CharTradeTest, GoodsInTheChestAreTakenFromTheChest) {
    chest().AddItem("milk_cow", 4);
    Ask();
    ASSERT_EQ(trade->items.size(), 1u);
    ASSERT_EQ(TradeOnce(), "");
    // Two of the four are taken from the chest, and none pass through the bag.
    EXPECT_EQ(chest().GetTotalNumItemByName("milk_cow"), 2);
    EXPECT_EQ(bag().GetTotalNumItemByName("milk_cow"), 0);
}

TEST_F(CharTradeTest, NoRoomForTokensRefusesBeforeAnythingChanges) {
    bag().AddItem("egg", 4);
    // Twenty different items, added one at a time while a slot is free, so the list may be longer
    // than the room left.
    const char* fillers[] = {"wood",           "stone",     "fiber",        "hardwood",     "iron_ore",
                             "mushroom",       "herb",      "mulberry",     "wildflower",   "old_can",
                             "plastic_bottle", "old_boot",  "fertilizer",   "chicken_food", "animal_food",
                             "empty_bottle",   "fish_lure", "repair_parts", "corn",         "carrot"};
    for (const char* f : fillers)
        if (bag().NumFreeSlot() > 0) bag().AddItem(f, 1);
    ASSERT_EQ(bag().NumFreeSlot(), 0);
    // With no token stack to join, the tokens would need a slot of their own. Taking two of the
    // four eggs would not free one, since two remain.
    ASSERT_EQ(bag().GetTotalNumItemByName("token"), 0);
    Ask();
    // The taps succeed even though the trade is refused; the checks below show that nothing moved.
    ASSERT_EQ(TradeOnce(), "");
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 4);
    EXPECT_EQ(record->tradeNum, 0);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(SfxCount("chest"), 1);  // the bag button's full signal
    game::CharDialog* bubble = gm->characterManager->ui->dialog.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_EQ(bubble->text->text(), db.MessageText("bagFull", "EN"));
}

TEST_F(CharTradeTest, AFullBagWithRoomInItsTokenStackStillTrades) {
    bag().AddItem("egg", 4);
    // This stack is the only difference that matters from the test before: the bag is just as
    // full, but five tokens can join the three, giving 8.
    bag().AddItem("token", 3);
    const char* fillers[] = {"wood",           "stone",     "fiber",        "hardwood",     "iron_ore",
                             "mushroom",       "herb",      "mulberry",     "wildflower",   "old_can",
                             "plastic_bottle", "old_boot",  "fertilizer",   "chicken_food", "animal_food",
                             "empty_bottle",   "fish_lure", "repair_parts", "corn",         "carrot"};
    for (const char* f : fillers)
        if (bag().NumFreeSlot() > 0) bag().AddItem(f, 1);
    ASSERT_EQ(bag().NumFreeSlot(), 0);
    Ask();
    ASSERT_EQ(TradeOnce(), "");
    EXPECT_EQ(record->tradeNum, 1);
    Run(1.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName("token"), 8);
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 2);
}

TEST_F(CharTradeTest, DestroyedWithItsVillager) {
    bag().AddItem("egg", 2);
    Ask();
    // A handle turns empty when its object is destroyed, whereas the plain trade pointer must not
    // be used after that.
    gp::Handle<game::CharTradeUI> h = trade->HandleAs<game::CharTradeUI>();
    villager->object().SetActive(false);  // the roster hides the villager at the next place entry
    Run(0.1f);
    EXPECT_FALSE(h);
}

}  // namespace
