// The timed actions of the player's actor: the table of clips, energies and delays, the
// progress bar, paying at completion, replacing and stopping actions, and fishing.
#include <functional>

#include "characters/ActorWorld.h"
#include "game/characters/CharDialog.h"
#include "game/inventory/ToolManager.h"
#include "game/inventory/ToolSlot.h"
#include "game/places/FieldLinks.h"
#include "game/time/EnergyBar.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/Image.h"

using actortest::ActorWorld;
using game::Character;

namespace {

// One row of the table. start launches the action on the actor it is given; the other fields are
// what the test expects to read from the player and the bar, so a new row needs no new code.
struct ActionCase {
    const char* name;
    std::function<void(Character&)> start;
    int clip;
    int energy;  // with the game's table (GameManager template: 1 for every action)
    // Seconds from the start to completion. The loop lets half of it pass, then the other half and
    // a little more, so a wrong value fails either at the half-full bar or at the call count.
    float delay;
    bool turnsLeft;  // the action takes its facing from the caller
};

}  // namespace

// Starts every test with a player holding 50 energy, so the energy checks can use plain numbers:
// one dig at the table's cost leaves 49, a stopped one leaves 50.
class CharacterActions : public ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        player = MakePlayer();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // player without checking it again.
        ASSERT_NE(player, nullptr);
        data().energy = 50;
        Run(0.05f);
    }
    Character* player = nullptr;
};

// The ten rows run one after another on the same actor, so each relies on the one before having
// ended idle with the bar hidden. Together they take the energy from 50 to 40.
TEST_F(CharacterActions, EachActionPlaysItsClipFillsTheBarAndPaysOnCompletion) {
    const ActionCase cases[] = {
        {"Dig", [](Character& c) { c.Dig(-1); }, Character::kDig, 1, 5, true},
        {"Chop", [](Character& c) { c.Chop(-1); }, Character::kChop, 1, 4, true},
        {"Slash", [](Character& c) { c.Slash(-1); }, Character::kSlash, 1, 4, true},
        {"Smash", [](Character& c) { c.Smash(-1); }, Character::kSmash, 1, 4, true},
        {"Seeding", [](Character& c) { c.Seeding(-1); }, Character::kSeeding, 1, 5, true},
        {"Watering", [](Character& c) { c.Watering(-1); }, Character::kWatering, 1, 5, true},
        {"Gather", [](Character& c) { c.Gather(-1); }, Character::kGather, 1, 4, true},
        {"FeedChicken", [](Character& c) { c.FeedChicken(-1); }, Character::kSeeding, 1, 5, true},
        {"FeedAnimal", [](Character& c) { c.FeedAnimal(-1); }, Character::kSeeding, 1, 5, true},
        {"CollectEgg", [](Character& c) { c.CollectEgg(); }, Character::kGather, 1, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Facing 1 first makes the -1 passed by most rows visible as a change. CollectEgg takes no
        // direction and must leave the 1 alone.
        player->SetDirection(1);
        int calls = 0;
        // Set anew for each row because completion does not clear action; the callback of the row
        // before is still in place here.
        player->action = [&] { ++calls; };
        // Read per row, since the rows before have already paid: Dig starts at 50, Chop at 49.
        int before = data().energy;
        c.start(*player);
        EXPECT_TRUE(player->IsActing());
        EXPECT_EQ(player->decreaseEnergy, c.energy);
        EXPECT_EQ(player->currentClip(), c.clip);
        EXPECT_EQ(player->Direction(), c.turnsLeft ? -1 : 1);
        EXPECT_TRUE(ui().IsBarShown());

        // Half the delay must give half a bar. The tolerance of 0.03 is 0.15 s of a 5 s action, or
        // 0.12 s of a 4 s one, which leaves room for the size of a frame step.
        Run(c.delay / 2);
        EXPECT_NEAR(ui().progress->fillAmount, 0.5f, 0.03f);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(data().energy, before);

        // The extra 0.1 s puts the end of the delay well inside this run instead of on its last
        // frame.
        Run(c.delay / 2 + 0.1f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(player->IsActing());
        EXPECT_EQ(player->decreaseEnergy, 0);
        EXPECT_EQ(player->currentClip(), Character::kIdle);
        EXPECT_FALSE(ui().IsBarShown());
        EXPECT_EQ(data().energy, before - c.energy);
        EXPECT_TRUE(player->action) << "the callback stays until the next caller replaces it";
    }
}

// Chop takes its delay from delay_chop but its cost from energy_dig: with 7 set there, 50 - 7 =
// 43. The 1.5 s delay falls between the two checks at 1.3 s and 1.6 s.
TEST_F(CharacterActions, DelaysAndEnergiesComeFromTheTableAtTheStart) {
    cm->delay_chop = 1.5f;
    cm->energy_dig = 7;
    int calls = 0;
    player->action = [&] { ++calls; };
    player->Chop(1);
    EXPECT_EQ(player->decreaseEnergy, 7);
    Run(1.3f);
    EXPECT_EQ(calls, 0);
    Run(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data().energy, 43);
}

// With the time scale at 0 a timer on game time would stand still. Gather's 4 s still end within
// the 4.1 s run, so the timer must not be moved to the scaled clock.
TEST_F(CharacterActions, TimerRunsOnRealTimeWhateverTheGameSpeed) {
    world->clock().timeScale = 0.0f;
    int calls = 0;
    player->action = [&] { ++calls; };
    player->Gather(1);
    Run(4.1f);
    EXPECT_EQ(calls, 1);
    world->clock().timeScale = 1.0f;
}

// The dig would end at 5 s. The chop starts at 3 s and ends at 7 s, so the check at 5.5 s lies
// between the two ends and the one at 7.1 s lies after both.
TEST_F(CharacterActions, ANewActionReplacesTheRunningOneWhichNeverCompletes) {
    std::vector<std::string> calls;
    player->action = [&] { calls.push_back("dig"); };
    player->Dig(1);
    Run(3.0f);
    player->action = [&] { calls.push_back("chop"); };
    player->Chop(1);
    EXPECT_EQ(player->decreaseEnergy, cm->energy_dig);
    EXPECT_LT(ui().progress->fillAmount, 0.05f) << "the bar restarts for the chop";
    Run(2.5f);  // the dig's own end has passed
    // action is a single slot that now holds the chop's callback. A dig timer still alive would
    // have run that callback at 5 s, and "chop" would already be in the list.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(data().energy, 50);
    Run(1.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"chop"});
    EXPECT_EQ(data().energy, 50 - cm->energy_dig) << "only the chop is paid";
}

// Stopping runs cancelAction in place of action, and empties it so that a second stop does not
// cancel again.
TEST_F(CharacterActions, StopActionCancelsOnceSpendsNothingAndHidesTheBar) {
    int done = 0, cancelled = 0;
    player->action = [&] { ++done; };
    player->cancelAction = [&] { ++cancelled; };
    player->Watering(1);
    Run(1.0f);
    player->StopAction();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(player->cancelAction);
    EXPECT_FALSE(player->IsActing());
    EXPECT_FALSE(ui().IsBarShown());
    EXPECT_EQ(player->currentClip(), Character::kIdle);
    // Brings the total to 6 s, past the 5 s of watering, so a timer that survived the stop would
    // have fired by now.
    Run(5.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(data().energy, 50);
    player->StopAction();
    EXPECT_EQ(cancelled, 1) << "cleared after the first call";
}

// The cancel callback does not depend on a running timer. Whoever sets cancelAction without
// starting an action will have it called by the next StopAction.
TEST_F(CharacterActions, StopActionWhileIdleStillRunsAPendingCancelOnce) {
    int cancelled = 0;
    player->cancelAction = [&] { ++cancelled; };
    player->StopAction();
    player->StopAction();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(player->IsActing());
}

// Once the work is done there is nothing left to cancel. If the callback stayed, the next
// StopAction would run it for an action that had already completed and been paid for.
TEST_F(CharacterActions, CompletionClearsTheCancelCallback) {
    int cancelled = 0;
    player->cancelAction = [&] { ++cancelled; };
    player->Gather(1);
    Run(4.1f);
    EXPECT_FALSE(player->cancelAction);
    player->StopAction();
    EXPECT_EQ(cancelled, 0);
}

// DidAction is the completion step, called here directly instead of waiting out the delay. Gather
// has set decreaseEnergy to 1; putting it back to 0 shows that the callback runs without depending
// on a cost.
TEST_F(CharacterActions, CompletionWithNothingPendingLeavesEnergyAlone) {
    int calls = 0;
    player->action = [&] { ++calls; };
    player->Gather(1);
    player->decreaseEnergy = 0;
    player->DidAction();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data().energy, 50);
}

// The last point can still be spent: the dig starts at energy 1, costs 1 and ends at 0.
TEST_F(CharacterActions, ASpendingActionAtLowEnergyStopsAtZero) {
    data().energy = 1;
    player->Dig(1);
    Run(5.1f);
    EXPECT_EQ(data().energy, 0);
}

// Stand drops the action more quietly than StopAction: neither action nor cancelAction runs. The
// 5.5 s run passes the dig's 5 s to show that its timer is gone too.
TEST_F(CharacterActions, StandGoesIdleWithoutCallingAnythingAndKeepsTheTool) {
    int done = 0, cancelled = 0;
    player->HoldTool("hoe");
    player->action = [&] { ++done; };
    player->cancelAction = [&] { ++cancelled; };
    player->Dig(1);
    player->Stand();
    Run(5.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(player->IsActing());
    EXPECT_EQ(player->toolName(), "hoe");
    EXPECT_NE(player->heldTool(), nullptr);
}

// Unlike the timed actions, fishing has no delay of its own. It lasts until PullFishingRod starts
// the pull clip, and the end of that clip leads to the callback and the payment.
TEST_F(CharacterActions, FishingSpendsItsEnergyWhenTheRodPullEnds) {
    int calls = 0;
    player->HoldTool("fishingrod");
    // Turned away first, so the facing of 1 read below must come from Fishing itself, which takes
    // no direction from the caller.
    player->SetDirection(-1);
    player->action = [&] { ++calls; };
    player->Fishing();
    EXPECT_TRUE(player->IsActing());
    EXPECT_EQ(player->Direction(), 1);
    EXPECT_EQ(player->decreaseEnergy, 1);
    EXPECT_EQ(player->currentClip(), Character::kFishing);
    EXPECT_FALSE(ui().IsBarShown()) << "fishing has no bar";
    Run(10.0f);
    EXPECT_TRUE(player->IsActing()) << "the fishing spot decides when it ends";
    EXPECT_EQ(calls, 0);

    player->PullFishingRod();
    EXPECT_EQ(player->currentClip(), Character::kPullRod);
    Run(1.0f);  // the pull clip's end ends the attempt
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player->IsActing());
    EXPECT_EQ(data().energy, 49);
    // The pull ends in the fishing clip, not in kIdle as the timed actions do, although IsActing
    // is already false.
    EXPECT_EQ(player->currentClip(), Character::kFishing);
}

// The stop comes 0.2 s into the pull. The further 1 s is as long as the test above needs for the
// pull to end, so a late clip end would show up as a call or a spent point.
TEST_F(CharacterActions, FishingStoppedDuringThePullSpendsNothingAndCallsNothing) {
    int calls = 0;
    player->action = [&] { ++calls; };
    player->Fishing();
    player->PullFishingRod();
    Run(0.2f);
    player->StopAction();
    Run(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(data().energy, 50);
    EXPECT_FALSE(player->IsActing());
    EXPECT_EQ(player->currentClip(), Character::kIdle);
}

// The bubble must be gone as soon as Dig returns; no time passes between the call and the check.
TEST_F(CharacterActions, StartingAnActionHidesTheBubble) {
    cm->ShowMessage("hello");
    Run(0.5f);
    ASSERT_TRUE(ui().dialog->IsShown());
    player->Dig(1);
    EXPECT_FALSE(ui().dialog->IsShown());
}

TEST_F(CharacterActions, CompletionWearsTheSelectedToolAndNothingWithTheHand) {
    // A missing uiManager becomes a null tools pointer, so the next line reports a plain failure
    // instead of crashing.
    game::ToolManager* tools = gm->uiManager ? gm->uiManager->tool : nullptr;
    ASSERT_NE(tools, nullptr);
    tools->InitTool();
    tools->SelectTool("axe", false);
    ASSERT_NE(tools->currentTool, nullptr);
    EXPECT_EQ(player->toolName(), "axe") << "the panel puts the tool in the hand";
    // Read from the slot so that the expected wear follows the template. use counts down from 1,
    // and one completed action takes one rate off it.
    const float rate = tools->Slot("axe")->useRate;  // the tile template's wear of one use
    player->Chop(1);
    Run(4.1f);
    EXPECT_NEAR(data().tool_data["axe"].use, 1 - rate, 1e-5);

    player->Chop(1);
    player->StopAction();
    Run(4.1f);
    EXPECT_NEAR(data().tool_data["axe"].use, 1 - rate, 1e-5) << "a stopped action wears nothing";

    // This is the second completion with the axe, hence 2 * rate. Wear is tied to completion and
    // not to the energy spent, which is 0 here.
    player->Gather(1);
    player->decreaseEnergy = 0;
    player->DidAction();
    EXPECT_NEAR(data().tool_data["axe"].use, 1 - 2 * rate, 1e-5) << "worn even with nothing to spend";

    // With the hand selected, the axe must keep the value of its second use; completion looks at
    // the current selection, not at the last real tool.
    tools->SelectTool("hand", false);
    player->Gather(1);
    Run(4.1f);
    EXPECT_NEAR(data().tool_data["axe"].use, 1 - 2 * rate, 1e-5);
}

TEST_F(CharacterActions, EndingAFishingAttemptWearsTheRod) {
    game::ToolManager* tools = gm->uiManager ? gm->uiManager->tool : nullptr;
    ASSERT_NE(tools, nullptr);
    // Unlocked before InitTool, so that the panel is set up with the rod already in the list. The
    // axe test does without this step.
    data().unlocked_tool.push_back("fishingrod");
    tools->InitTool();
    tools->SelectTool("fishingrod", false);
    player->Fishing();
    player->PullFishingRod();
    Run(1.0f);
    EXPECT_NEAR(data().tool_data["fishingrod"].use, 1 - tools->Slot("fishingrod")->useRate, 1e-5);
}

// The last gathering action of the day says "needSleep" as it completes; the bar's end in the
// same frame must not take the bubble away before the player reads it.
TEST_F(CharacterActions, TheLastGatheringActionsNeedSleepBubbleStaysWhenTheBarEnds) {
    // One gathering action is left, so the callback takes the count to 0 and raises the bubble. It
    // runs during completion, just when the bar is being put away as well.
    data().numGather = 1;
    player->action = [] { game::FieldLinks::UseGatheringAction(); };
    player->Gather(-1);
    ASSERT_TRUE(ui().IsBarShown());
    Run(4.1f);  // the gather's delay, then a frame
    EXPECT_EQ(data().numGather, 0);
    EXPECT_FALSE(ui().IsBarShown());
    ASSERT_NE(ui().dialog.get(), nullptr);
    EXPECT_TRUE(ui().dialog->IsShown()) << "the bubble is on screen";
    EXPECT_EQ(ui().dialog->message(), db.Message("needSleep").EN);
    // A cancelled action still takes both away.
    player->Gather(-1);
    player->StopAction();
    EXPECT_FALSE(ui().dialog->IsShown());
    EXPECT_FALSE(ui().IsBarShown());
}
