// The flying item icons: the shape and timing of each flight, what each landing adds, and
// the caught fish that rises before it flies (or is lost to a full bag).
#include <algorithm>

#include "inventory/InventoryWorld.h"

using game::ItemSlotData;

namespace invtest {
namespace {

class Flight : public InventoryWorld {
  protected:
    game::ProductManager& pm() { return *gm->productManager; }
    gp::Vec2 BagTarget() { return ui->menu ? ui->menu->BagPosition() : bag().object().position(); }
    // Watches a flying icon after each frame's tweens (its LateUpdate), so even the landing
    // frame, whose end removes the icon, is seen.
    struct Track {
        float maxY = -1e9f, lastY = 0, timeOfMax = 0, gone = -1;
    };
    class Probe : public gp::Component {
        GP_COMPONENT(Probe)
      public:
        gp::Handle<gp::SceneObject> icon;
        Track track;
        float time = 0;
        void LateUpdate(float dt) override {
            time += dt;
            gp::SceneObject* o = icon.get();
            if (!o) {
                if (track.gone < 0) track.gone = time;
                return;
            }
            float y = o->position().y;
            track.lastY = y;
            if (y > track.maxY) {
                track.maxY = y;
                track.timeOfMax = time;
            }
            if (o->destroyed() && track.gone < 0) track.gone = time;
        }
    };
    // Runs `seconds` of frames while a probe follows the icon.
    Track Follow(game::Product* p, float seconds) {
        if (!probe_) {
            probe_ = world->CreateObject("Probe")->AddComponent<Probe>();
            probe_->icon = p->object().handle();
        }
        Run(seconds);
        return probe_->track;
    }
    Probe* probe_ = nullptr;

    void FillBag() {
        for (int i = 0; i < 20; ++i) data().bag[i] = ItemSlotData(i % 2 ? "wood" : "stone", 99);
    }
};

TEST_F(Flight, ToTheBagRisesHalfAUnitAboveTheButtonAndAddsOnlyOnLanding) {
    StartGame(false);
    gp::UiLayout::Run(*world);
    gp::Vec2 from{4, -3};
    game::Product* p = pm().CreateProduct("tomato", 3, from, "", 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->image->sprite, "item/tomato");
    EXPECT_EQ(SfxCount("move"), 1);
    Track t = Follow(p, 0.66f);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 0);
    EXPECT_NEAR(t.maxY, BagTarget().y + 0.5f, 0.02f);
    EXPECT_NEAR(t.timeOfMax, 0.42f, 0.05f);
    Track rest = Follow(p, 0.2f);
    EXPECT_NEAR(rest.lastY, BagTarget().y, 0.01f);
    EXPECT_GT(rest.gone, 0);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 3);
    EXPECT_EQ(SfxCount("pop"), 1);
}

TEST_F(Flight, ToTheChestIsBookedAtTheStartAndRisesAboveItsOwnStart) {
    data().chest.push_back("chest");
    StartGame(false);
    EnterHouse();
    bag().Show(true);
    Run(0.4f);
    gp::UiLayout::Run(*world);
    gp::Vec2 from{-3, -1};
    game::Product* p = pm().KeepProduct("tomato", 4, from, "", 0);
    EXPECT_EQ(chest().GetTotalNumItemByName("tomato"), 4);
    Track t = Follow(p, 1.0f);
    EXPECT_NEAR(t.maxY, from.y + 1.5f, 0.02f);
    EXPECT_NEAR(t.timeOfMax, 0.28f, 0.05f);
    EXPECT_NEAR(t.lastY, bag().keepStorageBtn->object().position().y, 0.01f);
    EXPECT_NE(bag().keepStorageBtn->object().position().y, 0.0f);
    EXPECT_GT(t.gone, 0);
    EXPECT_EQ(chest().GetTotalNumItemByName("tomato"), 4);
    EXPECT_EQ(SfxCount("chest"), 1);
}

TEST_F(Flight, ToTheTrashBinLandsAboveItAndBouncesItOnce) {
    StartGame(false);
    gp::SceneObject* bin = world->CreateObject("TrashBin");
    bin->SetPosition({2, -2});
    game::Product* first = pm().SendToTrashBin("old_can", bin);
    Frame();
    game::Product* second = pm().SendToTrashBin("old_boot", bin);
    Track t = Follow(first, 0.72f);
    EXPECT_NEAR(t.maxY, -2 + 4.0f, 0.02f);
    EXPECT_NEAR(t.lastY, -2 + 1.0f, 0.01f);
    EXPECT_GT(t.gone, 0);
    EXPECT_TRUE(world->tweens().IsAnimating(bin));
    (void)second;
    Run(0.1f);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(SfxCount("chest"), 1);  // the second landing met a bouncing bin
}

TEST_F(Flight, AQuestHandInAlwaysFliesOnTheInterfaceLayer) {
    StartGame(false);
    gp::SceneObject* slot = world->CreateObject("QuestSlot");
    slot->SetPosition({1, 1});
    auto* marker = slot->AddComponent<gp::RectTransform>();
    game::Product* p = pm().SendItemQuest("tomato", db.items["tomato"], 2, marker, "Front", 3);
    ASSERT_TRUE(p->canvas);
    EXPECT_EQ(p->canvas->sortingLayer, "UI");
    EXPECT_EQ(p->canvas->sortingOrder, 3);
    EXPECT_EQ(p->numItem, 2);
    // The box closes mid-flight: the icon still lands and goes, the bag is untouched.
    world->Destroy(slot);
    Track t = Follow(p, 0.8f);
    EXPECT_GT(t.gone, 0);
    EXPECT_EQ(SfxCount("putquestitem"), 1);
    EXPECT_EQ(data().bag[2], ItemSlotData("seed_tomato", 2));
}

TEST_F(Flight, AFishCaughtWithRoomRisesGrowingThenFliesToTheBag) {
    StartGame(false);
    gp::Vec2 at{0, -4};
    game::Product* fish = pm().CreateFish("carp", at, "", 0);
    gp::Handle<gp::SceneObject> h = fish->object().handle();
    Run(1.0f);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->localScale.x, 2.0f, 0.05f);
    EXPECT_NEAR(h->position().y, at.y + 3.5f, 0.05f);
    EXPECT_EQ(bag().GetTotalNumItemByName("carp"), 0);
    Run(0.8f);
    EXPECT_FALSE(h);
    EXPECT_EQ(bag().GetTotalNumItemByName("carp"), 1);
}

TEST_F(Flight, AFishCaughtWithAFullBagIsLostAndTheBubbleSaysBagFull) {
    FillBag();
    StartGame();
    const auto before = data().bag;
    game::Product* fish = pm().CreateFish("carp", {0, -4}, "", 0);
    gp::Handle<gp::SceneObject> h = fish->object().handle();
    // At once, not after the rise: the sound and the bag button's full-bag pulse.
    EXPECT_GE(SfxCount("chest"), 1);
    ASSERT_NE(ui->menu, nullptr);
    ASSERT_TRUE(ui->menu->bag);
    Frame();
    EXPECT_TRUE(world->tweens().IsAnimating(&ui->menu->bag->object()));
    auto* charUi = gm->characterManager->ui.get();
    ASSERT_NE(charUi, nullptr);
    ASSERT_TRUE(charUi->dialog);
    EXPECT_EQ(charUi->dialog->message(), db.MessageText("bagFull", "EN"));
    Run(0.9f);
    EXPECT_TRUE(h);
    Run(0.2f);
    EXPECT_FALSE(h);
    EXPECT_EQ(data().bag, before);
}

// The harvest and the catch have left the plot and the water when their icons take off. A save
// taken during the flight (the game going to the background, the window closing) holds them in
// the bag; once they have landed, a save holds them once.
TEST_F(Flight, ASaveDuringAFlightToTheBagHoldsWhatIsFlying) {
    StartGame(false);
    data().bag[0] = ItemSlotData("tomato", 2);
    bag().InitBag();
    pm().CreateProduct("tomato", 3, {4, -3}, "", 0);
    pm().CreateFish("carp", {0, -4}, "", 0);
    Run(0.3f);
    ASSERT_EQ(Flights().size(), 2u);
    EXPECT_EQ(SavedCount("tomato"), 5);
    EXPECT_EQ(SavedCount("carp"), 1);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 2) << "saving does not change the live bag";
    Run(2.0f);
    ASSERT_TRUE(Flights().empty());
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 5);
    EXPECT_EQ(SavedCount("tomato"), 5);
    EXPECT_EQ(SavedCount("carp"), 1);
}

TEST_F(Flight, IconsInTheAirWhenAPlaceLoadsStillDeliverToTheBag) {
    StartGame(false);
    pm().CreateProduct("tomato", 3, {0, 0}, "", 0);
    EXPECT_EQ(bag().IncomingCount(), 1);
    EnterHouse();
    Run(0.1f);
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(bag().IncomingCount(), 0);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), 3);
}

}  // namespace
}  // namespace invtest
