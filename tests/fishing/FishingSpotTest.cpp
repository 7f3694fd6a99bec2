/*
 * Plays fishing at the lake from cast to catch and checks what each phase allows and costs. A cast
 * waits for a bite, the bite takes a lure and sinks the float, the gauge then swings until a press
 * or its end, and the angle at that moment decides between a good catch and a miss. Spot, rope and
 * gauge share this one attempt, so a test must finish or cancel it before casting again. Time
 * moves only when a test runs frames, which lets it set the pin or press at an exact moment.
 */
#include <gtest/gtest.h>

#include <set>

#include "fishing/FishingWorld.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ToolSlot.h"
#include "game/places/MapManager.h"

namespace {

using fishingtest::FishingWorld;

// Adds nothing to the shared world and only gives the tests their suite name.
class FishingTest : public FishingWorld {};

// Each case breaks its own check and every later one, so the message shown proves both the check
// and its place in the order.
TEST_F(FishingTest, RefusalsComeInTheirOrder) {
    const char* keys[] = {"dark", "needSleep", "noEnergy", "noFishingRod", "noToolCarried", "toolBroken", "noFishlure"};
    // For example, at k = 2 it is day and actions remain, but energy is low, the rod is not owned,
    // the hand is held, the rod is worn out and no lures are left. The message must then be
    // noEnergy, the first of those failures.
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(keys[k]);
        game::SaveData& d = data();
        d.time.time = k <= 0 ? 20 : 8;
        d.numGather = k <= 1 ? 0 : 23;
        ui->energy->SetEnergy(k <= 2 ? -1000 : 1000);
        if (k <= 3) {
            ui->tool->SelectTool("hand", false);
            d.unlocked_tool = {"hammer", "sickle", "axe"};
        } else {
            // The rod is listed as unlocked before it is selected. At k = 4 it is owned but the
            // hand is still held, which is the noToolCarried case.
            d.unlocked_tool = {"hammer", "sickle", "axe", "fishingrod"};
            ui->tool->SelectTool(k <= 4 ? "hand" : "fishingrod", false);
        }
        // A use of 0 is a worn-out rod. Case 5 holds it in that state, and case 6 restores it so
        // that only the lure is lacking.
        d.tool_data["fishingrod"].use = k <= 5 ? 0.0f : 1.0f;
        if (k <= 6) bag().RemoveItemByName("fish_lure", 99);
        Run(0.1f);
        ASSERT_EQ(Cast(), "");
        EXPECT_EQ(Bubble(), Msg(keys[k]));
        EXPECT_FALSE(spot->isFishing);
        EXPECT_FALSE(player().IsActing());
    }
}

TEST_F(FishingTest, AutoToolTakesTheRodAndTheLure) {
    gm->autoTool = true;
    // Neither rod nor lure is chosen beforehand, so both selections checked below come from the
    // cast itself.
    ui->tool->SelectTool("hand", false);
    bag().DeselectSlot();
    ASSERT_EQ(Cast(), "");
    EXPECT_TRUE(spot->isFishing);
    EXPECT_EQ(ui->tool->CurrentToolName(), "fishingrod");
    ASSERT_NE(bag().curItem, nullptr);
    EXPECT_EQ(bag().curItem->itemName, "fish_lure");
    EXPECT_TRUE(player().IsActing());
    EXPECT_EQ(player().currentClip(), game::Character::kFishing);
    // The player stands at the spot's standing place, and the line runs from the rod tip.
    gp::Vec2 at = player().object().position(), stand = world->Find("/LakeHouse/fishing1/Stand")->position();
    EXPECT_NEAR(at.x, stand.x, 1e-4);
    EXPECT_NEAR(at.y, stand.y, 1e-4);
    // The line is measured after one more frame, once the rope has had an update since the cast.
    Frame();
    EXPECT_GT(rope().LineLength(), 1.0f);
}

TEST_F(FishingTest, APressBeforeTheBiteDoesNothingAndTheLureGoesAtTheBite) {
    Hold("fishingrod");
    ASSERT_EQ(Cast(), "");
    EXPECT_EQ(SfxCount("bubble"), 1);
    // Half a second is safely before the earliest bite at 1 s, so this press meets a cast that is
    // still waiting.
    Run(0.5f);
    PressAnywhere();
    EXPECT_FALSE(spot->pulling);
    EXPECT_EQ(Lures(), 3);
    // Stops on the very frame the lure is taken, which leaves the sinking phase still ahead. The
    // limit of 100 frames ends the loop if no bite comes.
    for (int i = 0; i < 100 && Lures() == 3; ++i) Frame();
    EXPECT_EQ(Lures(), 2);  // bitten between 1 and 2 s after the cast
    EXPECT_EQ(SfxCount("waterpop"), 1);
    EXPECT_FALSE(rope().ropeReady);  // the float sinks first
    PressAnywhere();
    EXPECT_FALSE(spot->pulling);
    Run(0.8f);
    EXPECT_TRUE(rope().ropeReady);
    EXPECT_TRUE(gauge().object().activeInHierarchy());
    EXPECT_TRUE(gauge().swinging());
}

// Angles are in degrees from 0 to 360, so the window around 0 wraps: 350 lies as close to the
// middle as 10.
struct WindowCase {
    float angle;
    bool caught;
};

TEST_F(FishingTest, TheCatchWindowIs18DegreesEitherSideEndsExcluded) {
    // 17.9 and 342.1 are just inside and caught, while exactly 18 and 342 already miss.
    const WindowCase cases[] = {{10, true}, {350, true}, {0, true}, {17.9f, true}, {342.1f, true},
                                {20, false}, {340, false}, {18, false}, {342, false}, {90, false}};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.angle);
        CastUntilGauge();
        // The pin is set and the fish pulled with no frame between them, so the swing cannot move
        // the angle under test.
        gauge().pinRotation->localRotation = c.angle;
        spot->PullFish();
        Run(0.3f);
        ASSERT_GE(spot->lastIndex(), 0);
        // Good catches sit at the front of the item list, below maxRandom, and misses start at
        // index 4.
        if (c.caught)
            EXPECT_LT(spot->lastIndex(), spot->maxRandom);
        else
            EXPECT_GE(spot->lastIndex(), 4);
        // The attempt has to end before the next cast, and the lure it used is replaced, as ten
        // cases would outlast the three in the bag.
        Run(1.5f);
        EXPECT_FALSE(spot->isFishing);
        bag().AddItem("fish_lure", 1);
    }
}

TEST_F(FishingTest, AStrikeIsAPressAnywhereWhileTheGaugeSwings) {
    CastUntilGauge();
    gauge().pinRotation->localRotation = 5;  // the press lands before the next swing step moves it far
    PressAnywhere();
    EXPECT_TRUE(spot->pulling);
    EXPECT_EQ(player().currentClip(), game::Character::kPullRod);
    EXPECT_FALSE(gauge().swinging());
    EXPECT_FALSE(rope().fishFloat->activeSelf());
}

TEST_F(FishingTest, NoPressIsAMissAtTheEndOfTheSwingAndTheMissItemComesUp) {
    CastUntilGauge();
    // The swing may start anywhere between the gauge's two end angles, so only the range is
    // checked.
    const float start = gauge().Angle();
    EXPECT_GE(start, gauge().startAngle - 1e-3f);
    EXPECT_LE(start, gauge().endAngle + 1e-3f);
    // Left alone, the swing ends at 315, which is 45 degrees from the middle and well outside the
    // window. The gauge then pulls by itself and the attempt counts as a miss.
    Run(1.85f);
    EXPECT_NEAR(gauge().Angle(), 315.0f, 1e-3f);
    EXPECT_TRUE(spot->pulling);
    EXPECT_EQ(SfxCount("missing"), 1);
    Run(0.3f);
    ASSERT_GE(spot->lastIndex(), 4);
    const std::string miss = spot->item[spot->lastIndex()];
    EXPECT_TRUE(rope().hook->activeSelf());
    Run(3.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName(miss), 1);
    EXPECT_FALSE(spot->isFishing);
    EXPECT_FALSE(rope().hook->activeInHierarchy());
    EXPECT_FALSE(gauge().object().activeInHierarchy());
    EXPECT_EQ(player().currentClip(), game::Character::kIdle);
}

// Level 1 allows indexes 0 and 1, level 2 adds 2, and level 3 adds 3. Misses run from 4 to the end
// of the list at each level, so at level 1 the entries 2 and 3 do not come up at all.
TEST_F(FishingTest, TheRodLevelDecidesHowManyGoodCatchesCanComeUp) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        rodLevel = level;
        CastUntilGauge();
        const int expected = level == 1 ? 2 : level == 2 ? 3 : 4;
        EXPECT_EQ(spot->maxRandom, expected);
        std::set<int> good, bad;
        for (int i = 0; i < 80; ++i) {
            spot->CreateFish(true);
            good.insert(spot->lastIndex());
            spot->CreateFish(false);
            bad.insert(spot->lastIndex());
        }
        // The sets are sorted, so their ends are the lowest and highest index drawn. Together with
        // the size, this proves that no good index in the range was left out in 80 draws.
        EXPECT_EQ(*good.begin(), 0);
        EXPECT_EQ(*good.rbegin(), expected - 1);
        EXPECT_EQ(good.size(), static_cast<size_t>(expected));
        EXPECT_EQ(*bad.begin(), 4);
        EXPECT_EQ(*bad.rbegin(), static_cast<int>(spot->item.size()) - 1);
        // The drawn items are never pulled in; cancelling frees the spot so that the next level
        // can cast.
        spot->cancelFishing();
        Run(2.0f);
    }
}

TEST_F(FishingTest, AnAttemptSpendsEnergyOnceWearsTheRodAndUsesNoGatheringAction) {
    // The second round starts with a single gathering action left, where using it up would show at
    // once as 0. The hour is compared too, so fishing must not move the clock either.
    for (int gather : {23, 1}) {
        SCOPED_TRACE(gather);
        data().numGather = gather;
        const int energy = data().energy, hour = data().time.time;
        const float use = data().tool_data["fishingrod"].use;
        CastUntilGauge();
        // No press is made, so the swing runs out and the attempt ends as a miss, which still
        // costs the full energy and wear.
        Run(3.5f);
        ASSERT_FALSE(spot->isFishing);
        EXPECT_EQ(data().energy, energy - gm->characterManager->energy_fishing);
        EXPECT_NEAR(data().tool_data["fishingrod"].use, use - gm->uiManager->tool->Slot("fishingrod")->useRate, 1e-5);
        EXPECT_EQ(data().numGather, gather);
        EXPECT_EQ(data().time.time, hour);
        EXPECT_FALSE(player().IsActing());
    }
}

TEST_F(FishingTest, WithAFullBagTheCatchIsLostButTheLureAndEnergyAreSpent) {
    while (!bag().IsSlotFullByName("carp")) bag().AddItem("tomato", 99);
    // The bag was filled with carp as the measure, so this confirms that no other catch from this
    // spot would fit either.
    for (const std::string& name : spot->item) ASSERT_TRUE(bag().IsSlotFullByName(name)) << name;
    const int energy = data().energy;
    CastUntilGauge();
    EXPECT_EQ(Lures(), 2);
    Run(0.1f);
    // Angle 0 is the middle of the window, so this is a good catch and is lost only for lack of
    // room.
    gauge().pinRotation->localRotation = 0;
    spot->PullFish();
    Run(0.3f);
    EXPECT_EQ(Bubble(), Msg("bagFull"));
    Run(2.5f);
    for (const std::string& name : spot->item) EXPECT_EQ(bag().GetTotalNumItemByName(name), 0) << name;
    EXPECT_EQ(Lures(), 2);
    EXPECT_EQ(data().energy, energy - 1);
}

TEST_F(FishingTest, TravellingCancelsAndAUsedLureStaysUsed) {
    // Energy is still unchanged after a cancelled cast, although the lure went at the bite: the
    // two are charged at different moments.
    const int energy = data().energy;
    CastUntilGauge();
    ASSERT_EQ(Lures(), 2);
    ASSERT_NE(ui->map, nullptr);
    ui->map->GoToScene("Home");
    spot = nullptr;  // the lake is gone with its spots
    EXPECT_FALSE(player().IsActing());
    EXPECT_FALSE(player().cancelAction);
    // Three seconds outlast what was left of the attempt, so a catch or charge still pending from
    // the lake would show up here.
    Run(3.0f);
    EXPECT_EQ(world->sceneName(), "Home");
    EXPECT_EQ(Lures(), 2);
    EXPECT_EQ(data().energy, energy);
    for (const char* fish : {"tilapia", "carp", "old_boot", "old_can", "water_hyacinth"})
        EXPECT_EQ(bag().GetTotalNumItemByName(fish), 0) << fish;
}

TEST_F(FishingTest, StoppingBeforeTheBiteKeepsTheLure) {
    Hold("fishingrod");
    ASSERT_EQ(Cast(), "");
    Run(0.5f);
    player().StopAction();
    EXPECT_FALSE(spot->isFishing);
    EXPECT_FALSE(rope().fishFloat->activeSelf());
    // Waits past the latest bite at 2 s, so a bite that had survived the stop would have taken a
    // lure and shown the gauge.
    Run(3.0f);
    EXPECT_EQ(Lures(), 3);
    EXPECT_FALSE(gauge().object().activeInHierarchy());
}

TEST_F(FishingTest, OneCastAtATime) {
    Hold("fishingrod");
    ASSERT_EQ(Cast(), "");
    game::FishingSpot* other = Spot("fishing2");
    ASSERT_NE(other, nullptr);
    // The tap itself goes through, but the second spot does not start while the first has its line
    // out.
    ASSERT_EQ(Tap(&other->object()), "");
    EXPECT_FALSE(other->isFishing);
    EXPECT_TRUE(spot->isFishing);
}

// The same seed and the same press after the same wait: the same angle and the same catch.
TEST_F(FishingTest, TheSameSeedAndPressGiveTheSameAngleAndCatch) {
    float angle[2];
    int index[2];
    for (int run = 0; run < 2; ++run) {
        // The seed is set again before each cast because the random draws begin there, with the
        // wait for the bite.
        gp::GameRandom().Seed(42);
        Hold("fishingrod");
        ASSERT_EQ(Cast(), "");
        // The bite comes after 2 s at the latest and the float sinks within 0.8 s, so the gauge is
        // ready by 3 s.
        Run(3.0f);
        ASSERT_TRUE(rope().ropeReady);
        angle[run] = gauge().Angle();
        PressAnywhere();
        Run(0.3f);
        index[run] = spot->lastIndex();
        Run(2.0f);
        ASSERT_FALSE(spot->isFishing);
    }
    // Exact equality is right here, since both runs take the same steps from the same seed.
    EXPECT_EQ(angle[0], angle[1]);
    EXPECT_EQ(index[0], index[1]);
}

TEST_F(FishingTest, EasierFishingWidensTheWindowAndSlowsTheSwing) {
    prefs.SetInt(game::FishingSpot::kEasyFishingKey, 1);
    CastUntilGauge();
    EXPECT_TRUE(gauge().easy());
    EXPECT_TRUE(gauge().easyZone->activeSelf());
    // 25 degrees is outside the normal window of 18 but counts as a catch in the easier mode. The
    // second half pulls at the same angle with the setting off and must miss.
    gauge().pinRotation->localRotation = 25;
    spot->PullFish();
    Run(0.3f);
    EXPECT_LT(spot->lastIndex(), spot->maxRandom);
    Run(2.0f);

    prefs.SetInt(game::FishingSpot::kEasyFishingKey, 0);
    bag().AddItem("fish_lure", 1);
    CastUntilGauge();
    EXPECT_FALSE(gauge().easy());
    EXPECT_FALSE(gauge().easyZone->activeSelf());
    gauge().pinRotation->localRotation = 25;
    spot->PullFish();
    Run(0.3f);
    EXPECT_GE(spot->lastIndex(), 4);
}

TEST_F(FishingTest, EverySpotHasAGoodListAndAMissList) {
    int spots = 0;
    for (auto* s : world->sceneRoot()->GetComponentsInChildren<game::FishingSpot>(true)) {
        ++spots;
        SCOPED_TRACE(s->object().Path());
        // Five is the least that works: four good catches at indexes 0 to 3 and at least one miss
        // from 4 on.
        ASSERT_GE(s->item.size(), 5u);
        for (size_t i = 0; i < s->item.size(); ++i) {
            const game::ItemData* item = db.FindItem(s->item[i]);
            ASSERT_NE(item, nullptr) << s->item[i];
            // Works in both directions: the first four must be fish, and nothing after them may
            // be.
            EXPECT_EQ(item->type == game::NameList::ItemType::_6Fish, i < 4) << s->item[i];
        }
    }
    // Without this the test would pass even if the loop found no spots.
    EXPECT_GE(spots, 2);
}

}  // namespace
