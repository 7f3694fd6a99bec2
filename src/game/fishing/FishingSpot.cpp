/*
 * Runs a fishing attempt from cast to catch. Action checks the conditions, puts the actor in the
 * fishing pose and shows the line; after a random wait FishHook uses up the lure and starts the
 * bite. A press, or the gauge running out, leads to PullFish, which schedules CreateFish and then
 * the end of the attempt. The flags isFishing and pulling keep these steps from overlapping, and
 * Reset is the common way back to idle.
 */
#include "game/fishing/FishingSpot.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fishing/FishCircle.h"
#include "game/fishing/Rope.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/FieldLinks.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr const char* kRod = "fishingrod";
constexpr const char* kLure = "fish_lure";

// Whether the player's actor is busy fishing (at this spot or another).
bool PlayerFishing(const Character* c) {
    return c && c->IsActing() &&
           (c->currentClip() == Character::kFishing || c->currentClip() == Character::kPullRod);
}

bool EasyFishing() {
    SaveManager* s = SaveManager::Ins;
    // The option counts as off when it was never stored or there is no save manager.
    return s && s->Prefs().GetInt(FishingSpot::kEasyFishingKey, 0) == 1;
}
}  // namespace

void FishingSpot::Describe(gp::Fields& f) {
    f("item", item);
    f("rope", rope);
    f("target", target);
    f("stand", stand);
    f("endDelay", endDelay);
}

// The gauge of this spot's line answers to this spot.
void FishingSpot::Start() {
    if (Rope* r = rope.get())
        if (FishCircle* gauge = r->fishCircle.get()) gauge->fishingSpot = HandleAs<FishingSpot>();
}

void FishingSpot::OnDisable() {
    // Stops the pending bite, catch and ending, so none of them fires on a disabled spot.
    tw.Kill();
    pullCall_.Kill();
    endCall_.Kill();
}

void FishingSpot::Update(float) {
    if (!isFishing) return;
    // Another action took the actor over (a new one replaces a running one without a cancel):
    // this attempt is gone, so put the line away rather than leave it hanging.
    if (!PlayerFishing(FieldLinks::Player())) {
        Reset();
        return;
    }
    // A press before the bite is harmless, since PullFish returns until the rope is ready.
    if (!pulling && gp::Input::Get().PressedAnywhere()) PullFish();
}

void FishingSpot::Action() {
    Character* player = FieldLinks::Player();
    if (isFishing || PlayerFishing(player)) return;
    if (FieldLinks::IsDark()) return FieldLinks::Message("dark");
    if (FieldLinks::NoGatheringLeft()) return FieldLinks::Message("needSleep");
    if (FieldLinks::EnergyEmpty()) {
        FieldLinks::StopPlayer();
        return FieldLinks::Message("noEnergy");
    }
    if (!FieldLinks::OwnsTool(kRod)) return FieldLinks::Message("noFishingRod");
    // The selection happens before the check below, so an owned rod is accepted without the player
    // picking it.
    if (FieldLinks::AutoTool() && FieldLinks::CurrentToolName() != kRod) FieldLinks::SelectToolSilently(kRod);
    if (FieldLinks::CurrentToolName() != kRod) return FieldLinks::Message("noToolCarried");
    const ToolData* rod = FieldLinks::ToolInHand();
    if (rod && rod->use <= 0) return FieldLinks::Message("toolBroken");
    BagManager* bag = FieldLinks::Bag();
    if (!bag || !bag->AnyFishlure()) return FieldLinks::Message("noFishlure");
    // The last check before any state changes; an attempt without an actor or a line never begins.
    if (!player || !rope) return;

    // The cast.
    isFishing = true;
    pulling = false;
    lastIndex_ = -1;
    // Selects the lure in the bag unless it is already the current item.
    if (!bag->curItem || bag->curItem->itemName != kLure) bag->CarryItem(kLure);
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    // The tool manager's upgrade level comes first, then the rod's own level, then 1. Level 2 sets
    // maxRandom to 3 and higher levels set it to 4, which widens the range of catches in
    // CreateFish.
    const int level = ui && ui->tool ? ui->tool->FishingRodUpgradedLevel() : (rod ? rod->level : 1);
    if (level > 2)
        maxRandom = 4;
    else if (level > 1)
        maxRandom = 3;
    if (stand) player->object().SetPosition(stand->position());
    auto self = HandleAs<FishingSpot>();
    // Both the normal end and a cancel return to this spot, through handles that do nothing once
    // it is gone.
    player->action = [self] {
        if (FishingSpot* s = self.get()) s->endFishing();
    };
    player->cancelAction = [self] {
        if (FishingSpot* s = self.get()) s->cancelFishing();
    };
    player->Fishing();
    if (gp::SceneObject* tip = player->GetToolPointTransform())
        rope->pin = tip->handle();
    else
        rope->pin.Reset();
    if (FishCircle* gauge = rope->fishCircle.get()) gauge->SetEasy(EasyFishing());
    rope->ShowRope();
    // The bite comes one to two seconds after the cast. The call is kept in tw so that Reset can
    // stop it when the attempt ends early.
    tw = world().tweens().DelayedCall(
        gp::GameRandom().Range(1.0f, 2.0f),
        [self] {
            if (FishingSpot* s = self.get()) s->FishHook();
        },
        true, this);
}

void FishingSpot::FishHook() {
    pulling = false;
    // The lure is gone even if the fish is then missed.
    if (BagManager* bag = FieldLinks::Bag()) {
        bag->RemoveItemByName(kLure, 1);
        FieldLinks::SetCurrentBagIcon();
    }
    if (Rope* r = rope.get()) r->FishEat();
}

void FishingSpot::PullFish() {
    Rope* r = rope.get();
    // The pulling flag lets only one pull through per attempt, whether it comes from a press or
    // from the gauge's end.
    if (!r || !r->ropeReady || pulling) return;
    pulling = true;
    if (Character* player = FieldLinks::Player()) player->PullFishingRod();
    const bool caught = r->Pull();
    FieldLinks::PlaySfx(caught ? "correct" : "missing", 1.0f);
    auto self = HandleAs<FishingSpot>();
    // The result is fixed at the moment of the pull and carried into the delayed call, a quarter
    // of a second later.
    pullCall_ = world().tweens().DelayedCall(
        0.25f,
        [self, caught] {
            if (FishingSpot* s = self.get()) s->CreateFish(caught);
        },
        true, this);
    // The rod-pull is over once the catch is on its way: the actor pays and ends the attempt.
    endCall_ = world().tweens().DelayedCall(
        0.25f + endDelay,
        [self] {
            FishingSpot* s = self.get();
            // If the attempt was already reset, there is nothing left to end.
            if (!s || !s->isFishing) return;
            // EndFishing is only for an actor still in a fishing clip. One that has moved on keeps
            // its new action, and just the spot is reset.
            if (Character* player = FieldLinks::Player(); PlayerFishing(player))
                player->EndFishing();
            else
                s->Reset();
        },
        true, this);
}

void FishingSpot::CreateFish(bool getFish) {
    // Entries 0 to 3 are the catches and those from 4 on are what a miss brings up, so the list
    // needs at least five.
    const int last = static_cast<int>(item.size()) - 1;
    if (last < 4) {
        gp::Log::Error("FishingSpot " + object().Path() + ": the catch list needs at least five entries");
        return;
    }
    // With maxRandom 3, a catch is drawn from entries 0 to 2. A miss with seven entries is drawn
    // from 4 to 6.
    const int index = getFish ? gp::GameRandom().Range(0, std::min(maxRandom, 4) - 1) : gp::GameRandom().Range(4, last);
    lastIndex_ = index;
    if (Rope* r = rope.get()) r->ShowHook();
    const gp::Vec2 at = target ? target->position() : object().position();
    GameManager* gm = GameManager::Ins;
    if (gm && gm->productManager) gm->productManager->CreateFish(item[index], at, "", 0);
    if (gm && gm->particles) gm->particles->CreateParticles("watersplash", at);
    FieldLinks::PlaySfx("splash", 0.6f);
}

void FishingSpot::endFishing() { cancelFishing(); }

void FishingSpot::cancelFishing() {
    // Puts the line away and clears the flags first, then returns the actor to standing.
    Reset();
    if (Character* player = FieldLinks::Player()) player->Stand();
}

// Leaves the actor alone, because Update also calls this when another action has taken the actor
// over. It can be called repeatedly, as it only stops calls, clears flags and hides the line.
void FishingSpot::Reset() {
    tw.Kill();
    pullCall_.Kill();
    endCall_.Kill();
    isFishing = false;
    pulling = false;
    if (Rope* r = rope.get()) {
        r->HideRope();
        // The line lets go of the rod tip, and the next cast sets the pin again.
        r->pin.Reset();
    }
}

}  // namespace game
