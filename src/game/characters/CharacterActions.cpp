// The timed actions of Character: starting, completing, stopping, fishing, and the hooks the
// action clips call.
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The player's bar and bubble, when this actor is the player's.
CharUI* BarFor(const Character& ch, CharacterManager* cm) {
    if (!cm || !cm->ui || cm->current.get() != &ch) return nullptr;
    return cm->ui.get();
}
}  // namespace

// Plays the clip of a slot.
void Character::PlayClip(int slot) {
    currentClip_ = slot;
    if (!animator_) return;
    if (slot < 0 || slot >= static_cast<int>(clips.size()) || clips[slot].empty()) {
        gp::Log::Error("Character: no clip in slot " + std::to_string(slot) + " on \"" + object().name() +
                       "\".");
        return;
    }
    // The rod pull plays once: start it from the top every time.
    state_ = animator_->Play(clips[slot], slot == kPullRod);
}

// Stops the running action's timer: that action will never complete.
void Character::KillTimer() {
    timer_.Kill();
}

// Removes the particles at the tool.
void Character::DestroyToolEffect() {
    if (toolEffect_) world().Destroy(toolEffect_.get());
    toolEffect_.Reset();
}

// Starts one timed action, replacing the running one.
void Character::StartAction(Clip clip, int energy, float delay, int dir, const char* effect) {
    KillTimer();
    decreaseEnergy = energy;
    if (dir != 0) SetDirection(dir);
    PlayClip(clip);
    if (effect && !toolEffect_) {
        if (gp::SceneObject* fx = CreateParticlesUnder(effect, toolTf.get())) toolEffect_ = fx->handle();
    }
    timer_ = world().tweens().DelayedCall(
        delay, [this] { DidAction(); }, true, this);
    if (CharUI* bar = BarFor(*this, Manager())) bar->ActionProgress(delay);
    acting_ = true;
}

// The action table of the character service, or the built-in defaults without one.
static const CharacterManager& Table(CharacterManager* cm) {
    static const CharacterManager defaults;
    return cm ? *cm : defaults;
}

void Character::Dig(int dir) {
    const auto& t = Table(Manager());
    StartAction(kDig, t.energy_dig, t.delay_dig, dir, nullptr);
}
void Character::Chop(int dir) {
    const auto& t = Table(Manager());
    StartAction(kChop, t.energy_dig, t.delay_chop, dir, nullptr);
}
void Character::Slash(int dir) {
    const auto& t = Table(Manager());
    StartAction(kSlash, t.energy_dig, t.delay_slash, dir, nullptr);
}
void Character::Smash(int dir) {
    const auto& t = Table(Manager());
    StartAction(kSmash, t.energy_dig, t.delay_smash, dir, nullptr);
}
void Character::Seeding(int dir) {
    const auto& t = Table(Manager());
    StartAction(kSeeding, t.energy_seeding, t.delay_seeding, dir, "seeding");
}
void Character::Watering(int dir) {
    const auto& t = Table(Manager());
    StartAction(kWatering, t.energy_watering, t.delay_watering, dir, "waterdrop");
}
void Character::Gather(int dir) {
    const auto& t = Table(Manager());
    StartAction(kGather, t.energy_gather, t.delay_gather, dir, nullptr);
}
void Character::FeedChicken(int dir) {
    const auto& t = Table(Manager());
    StartAction(kSeeding, t.energy_feeding, t.delay_feeding, dir, "chickenfood");
}
void Character::FeedAnimal(int dir) {
    const auto& t = Table(Manager());
    StartAction(kSeeding, t.energy_feeding, t.delay_feeding, dir, nullptr);
}
// Collecting eggs keeps the facing.
void Character::CollectEgg() {
    const auto& t = Table(Manager());
    StartAction(kGather, t.energy_gather, t.delay_gather, 0, nullptr);
}

// Spends the pending energy and wears the tool in hand.
void Character::SpendAndWear() {
    if (decreaseEnergy > 0) SpendEnergy(decreaseEnergy);
    WearSelectedTool();
}

// The action's delay is over: pay for it, go idle, and tell the caller.
void Character::DidAction() {
    SpendAndWear();
    Stand();
    cancelAction = nullptr;
    if (action) {
        auto call = action;  // the callback may set a new action while it runs
        call();
    }
}

// Idle again, nothing called; the held tool stays.
void Character::Stand() {
    KillTimer();
    decreaseEnergy = 0;
    DestroyToolEffect();
    PlayClip(kIdle);
    acting_ = false;
}

// Cancels what is going on; the cancel callback runs once even when idle.
void Character::StopAction() {
    if (cancelAction) {
        auto cancel = std::move(cancelAction);
        cancelAction = nullptr;
        cancel();
    }
    if (!acting_) return;
    KillTimer();
    if (CharUI* bar = BarFor(*this, Manager())) bar->StopAction();
    Stand();
}

// Casting: no timer and no bar, the fishing spot decides when it ends.
void Character::Fishing() {
    KillTimer();
    decreaseEnergy = Table(Manager()).energy_fishing;
    SetDirection(1);
    PlayClip(kFishing);
    acting_ = true;
}

// The strike: pull the rod up.
void Character::PullFishingRod() {
    KillTimer();
    PlayClip(kPullRod);
}

// One fishing attempt is over: pay for it and tell the fishing spot.
void Character::EndFishing() {
    SpendAndWear();
    KillTimer();
    decreaseEnergy = 0;
    DestroyToolEffect();
    PlayClip(kFishing);
    cancelAction = nullptr;
    acting_ = false;
    if (action) {
        auto call = action;
        call();
    }
}

// ---------------------------------------------------------------- clip hooks

// Routes a clip event to its hook.
void Character::OnAnimEvent(const std::string& name) {
    if (name == "SFX_Seed")
        SFX_Seed();
    else if (name == "SFX_Chop")
        SFX_Chop();
    else if (name == "SFX_Dig")
        SFX_Dig();
    else if (name == "SFX_Slash")
        SFX_Slash();
    else if (name == "SFX_Smash")
        SFX_Smash();
    else if (name == "SFX_Watering")
        SFX_Watering();
    else if (name == "FX_SoilSmoke")
        FX_SoilSmoke();
    else if (name == "BounceTransform")
        BounceTransform();
    // The rod-pull clip ends each fishing attempt (only while fishing is under way).
    else if (name == "EndFishing") {
        if (acting_) EndFishing();
    }
}

// A named sound at pitch 1, only when sound effects are on.
void Character::PlaySound(const char* name, float volume) const {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume, 1.0f);
}

void Character::SFX_Seed() {
    PlaySound("fertilizer", 1.0f);
}
void Character::SFX_Chop() {
    PlaySound("chop", 1.0f);
}
void Character::SFX_Dig() {
    PlaySound("dig", 1.0f);
}
void Character::SFX_Slash() {
    PlaySound("slash", 0.5f);
}
void Character::SFX_Smash() {
    PlaySound("smash", 1.0f);
}
void Character::SFX_Watering() {
    PlaySound("watering", 1.0f);
}

// A puff of soil where the held tool's working end is.
void Character::FX_SoilSmoke() {
    if (gp::SceneObject* point = GetToolPointTransform()) CreateParticlesAt("soilsmoke", point->position());
}

// Squashes what the action hits and lets it spring back.
void Character::BounceTransform() {
    gp::SceneObject* target = actionTransform.get();
    if (!target) return;
    gp::Tweens& tweens = world().tweens();
    tweens.Kill(target);
    target->localScale.y = 0.9f;
    tweens.ScaleY(target, 1.0f, 0.2f).SetEase(gp::Ease::OutBack);
}

}  // namespace game
