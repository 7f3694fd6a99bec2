/*
 * Runs one yard animal as a chain of timed steps: Decision picks an act and starts a tween in
 * twMove, whose callback calls Decision again or leads through GoEat and EatFinish. Starting a new
 * step kills the tween before it, so a single chain runs at a time. The saved record is looked up
 * through the yard and index, while an eat point in use is taken out of the yard's shared list and
 * has to be pushed back. A tap stops the chain and gives the player two callbacks, Gather and
 * cancelGather, through which it resumes. A yard animal needs area and SetData before its first
 * Decision.
 */
#include "game/livestock/Cow.h"

#include <cmath>

#include <algorithm>

#include "game/characters/Character.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/livestock/LivestockArea.h"
#include "game/livestock/LivestockLinks.h"
#include "game/places/FieldLinks.h"
#include "platform/anim/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

void Cow::Describe(gp::Fields& f) {
    f("speed", speed);
    f("product", product);
    f("sleepPoint", sleepPoint);
    f("standObj", standObj);
    f("eatObj", eatObj);
    f("sleepObj", sleepObj);
    f("idleAnim", idleAnim);
    f("eatAnim", eatAnim);
    f("sleepAnim", sleepAnim);
    f.Asset("idleClip", idleClip, gp::AssetKind::Clip);
    f.Asset("walkClip", walkClip, gp::AssetKind::Clip);
    f.Asset("eatClip", eatClip, gp::AssetKind::Clip);
    f.Asset("sleepClip", sleepClip, gp::AssetKind::Clip);
}

void Cow::Awake() {
    gm = GameManager::Ins;
    if (auto* box = GetComponent<gp::BoxCollider2D>()) col = box->HandleAs<gp::BoxCollider2D>();
    // ShowLook is called directly, so animState stays kNone; the first Idle then passes its
    // same-state test and starts the standing clip.
    ShowLook(kStanding);
}

void Cow::OnDestroy() {
    twMove.Kill();
    // The point was erased from the yard's list when taken, so an animal destroyed during its meal
    // would otherwise leave the yard one eat point short.
    ReleaseEatPoint();
    StopSleepParticles();
}

void Cow::Update(float) {
    if (area) object().z = object().localPosition.y;  // one further back is drawn behind
}

// Fetched anew for each use and not kept, because the yard's list can grow while the animal is on
// screen.
HerbivoreData* Cow::data() const {
    return area ? area->AnimalAt(index) : nullptr;
}

void Cow::SetData(int recordIndex) {
    gm = GameManager::Ins;
    bag = FieldLinks::Bag();
    save = SaveManager::Ins;
    index = recordIndex;
    if (HerbivoreData* d = data())
        if (d->milked && col) col->SetEnabled(false);
    // The corners are looked up by name beside the animal, so it must already hang under its yard
    // when this runs.
    if (gp::SceneObject* parent = object().parent()) {
        if (gp::SceneObject* lt = parent->FindChild("LT")) LT = lt->handle();
        if (gp::SceneObject* rb = parent->FindChild("RB")) RB = rb->handle();
    }
    if (LT && RB) {
        // The yard runs right and down from LT, so both sizes come out positive. With LT at (-4,
        // 3) and RB at (4, -3) the width is 8, the height 6 and maxDist the diagonal, 10, which is
        // the longest walk between two spots in the yard.
        widthDist = RB->localPosition.x - LT->localPosition.x;
        heightDist = LT->localPosition.y - RB->localPosition.y;
        maxDist = (RB->localPosition - LT->localPosition).Length();
    }
    Face(gp::GameRandom().Range(0, 1) == 1);
    object().localPosition = RandomPosition();
    object().z = object().localPosition.y;
}

gp::Vec2 Cow::RandomPosition() const {
    // Without a corner the animal's own position is returned, which makes a walk of no length
    // instead of a jump elsewhere.
    if (!LT) return object().localPosition;
    gp::Random& random = gp::GameRandom();
    return {LT->localPosition.x + random.Range(0.0f, widthDist), LT->localPosition.y - random.Range(0.0f, heightDist)};
}

void Cow::DecideIn(float seconds) {
    twMove.Kill();
    // The callback holds a handle, so a timer that fires after the animal is gone does nothing.
    auto self = HandleAs<Cow>();
    twMove = gp::Tweens::Get().DelayedCall(seconds, [self] {
        if (Cow* c = self.get()) c->Decision();
    }, true, this);
}

// Clearing the handle makes a second call harmless: the same point can't enter the yard's list
// twice, which would let two animals share it.
void Cow::ReleaseEatPoint() {
    if (!eatPoint) return;
    if (LivestockArea* a = area.get()) a->eatPoints.push_back(eatPoint);
    eatPoint = {};
}

void Cow::Decision() {
    twMove.Kill();
    HerbivoreData* d = data();
    if (d && d->sleep > 0) {
        Sleep();
        // The step is counted after lying down, and the last one stands the animal up in the same
        // call. With sleep at 3, it lies down on the first call, stays down on the second and
        // stands on the third, about 6 seconds later.
        d->sleep -= 1;
        if (d->sleep <= 0) Idle();
        DecideIn(3.0f);
        return;
    }
    gp::Random& random = gp::GameRandom();
    LivestockArea* a = area.get();
    // A meal needs food in the tray, no meal yet today, a free point, and none already held.
    if (d && a && a->feeded && !d->eat && !a->eatPoints.empty() && !eatPoint) {
        const int pick = random.Range(0, static_cast<int>(a->eatPoints.size()) - 1);
        eatPoint = a->eatPoints[static_cast<size_t>(pick)];
        // Taking the point out of the list reserves it, so no other animal picks it during the
        // walk and the meal.
        a->eatPoints.erase(a->eatPoints.begin() + pick);
        d->eat = true;
        // The sleep steps are set before the walk but wait until after the meal, since the walk
        // goes on to GoEat and not to Decision.
        d->sleep = random.Range(3, 5);
        Move(true);
        return;
    }
    // The range includes both ends, giving six equal rolls: 3, 4 and 5 graze, 0 walks, 1 and 2
    // stand. A 0 without the LT corner stands too.
    const int roll = random.Range(0, 5);
    if (roll >= 3) {
        Eat();
        DecideIn(6.0f);
    } else if (roll == 0 && LT) {
        Move(false);
    } else {
        Idle();
        DecideIn(3.0f);
    }
}

void Cow::Move(bool toEat) {
    twMove.Kill();
    // An animal already walking keeps its clip running and only gets a new target.
    if (animState != kWalking) {
        animState = kWalking;
        StopSleepParticles();
        if (idleAnim) idleAnim->Stop();
        if (eatAnim) eatAnim->Stop();
        if (sleepAnim) sleepAnim->Stop();
        ShowLook(kWalking);
        // Walking has no animator of its own; the standing look's animator plays the walk clip.
        if (idleAnim && !walkClip.empty()) idleState = idleAnim->Play(walkClip);
    }
    const gp::Vec2 from = object().localPosition;
    gp::Vec2 to = RandomPosition();
    if (toEat && eatPoint) {
        to = eatPoint->localPosition;
        if (isGoat()) to.x -= 0.5f;  // a goat stands beside the trough, a cow at it
    }
    Face(to.x > from.x);
    // speed is a duration, so a larger value walks slower. With speed 20 and maxDist 10, a walk of
    // 5 units takes 10 seconds, or 5 on the way to a meal. Dividing by maxDist needs the zero test
    // for an animal without corners.
    float seconds = maxDist > 0 ? speed * (to - from).Length() / maxDist : 0.0f;
    if (toEat) seconds *= 0.5f;
    auto self = HandleAs<Cow>();
    twMove = gp::Tweens::Get()
                 .Move(&object(), to, seconds, gp::Space::Local)
                 .SetEase(gp::Ease::Linear)
                 .OnComplete([self, toEat] {
                     Cow* c = self.get();
                     if (!c) return;
                     if (toEat)
                         c->GoEat();
                     else
                         c->Decision();
                 });
}

void Cow::GoEat() {
    Eat();
    twMove.Kill();
    auto self = HandleAs<Cow>();
    twMove = gp::Tweens::Get().DelayedCall(5.0f, [self] {
        if (Cow* c = self.get()) c->EatFinish();
    }, true, this);
}

void Cow::EatFinish() {
    // The point is freed before the walk off, so another animal can set out for it while this one
    // leaves.
    ReleaseEatPoint();
    Move(false);
}

void Cow::Action() {
    if (FieldLinks::IsDark()) return FieldLinks::Message("dark");
    if (FieldLinks::NoGatheringLeft()) return FieldLinks::Message("needSleep");
    HerbivoreData* d = data();
    // An animal already milked or asleep ignores the tap without a message.
    if (!d || d->milked || animState == kSleeping) return;
    // These refusals also stop the player, unlike the two messages above.
    auto refuse = [](const char* key) {
        FieldLinks::StopPlayer();
        FieldLinks::Message(key);
    };
    if (FieldLinks::EnergyEmpty()) return refuse("noEnergy");
    bag = FieldLinks::Bag();
    if (!bag || bag->GetNumItemByName("empty_bottle") <= 0) return refuse("noBottles");
    // Picking the bottle comes before the selection test below, which reads the bag again and so
    // sees the change.
    if (FieldLinks::AutoTool() && LivestockLinks::SelectedItem() != "empty_bottle") bag->CarryItem("empty_bottle");
    if (LivestockLinks::SelectedItem() != "empty_bottle") return refuse("noBottleCarried");
    // Room is tested for the milk before the action starts, so neither the bottle nor the day's
    // milking is used up when the bag is full.
    if (FieldLinks::BagFullFor(product)) {
        FieldLinks::BagFullIcon();
        return refuse("bagFull");
    }
    Character* player = FieldLinks::Player();
    if (!player) return;
    // The walk or timer must end here, or the animal would move off during the milking. Its eat
    // point goes back now because EatFinish will no longer run for this meal.
    twMove.Kill();
    ReleaseEatPoint();
    player->HoldTool("empty_bottle");
    Idle();
    auto self = HandleAs<Cow>();
    player->cancelAction = [self] {
        if (Cow* c = self.get()) c->cancelGather();
    };
    player->action = [self] {
        if (Cow* c = self.get()) c->Gather();
    };
    player->actionTransform = object().handle();
    const gp::Vec2 at = object().position();
    player->object().SetPosition({at.x, at.y + 0.05f});
    player->Gather(player->object().position().x < at.x ? -1 : 1);
}

// Runs from the player's action, some time after the tap, so the selected item and the record are
// read again.
void Cow::Gather() {
    if (LivestockLinks::SelectedItem() != "empty_bottle") return;
    HerbivoreData* d = data();
    if (!d) return;
    // Takes the animal out of reach of further taps; SetData does the same from the milked flag
    // when the yard is shown again.
    if (col) col->SetEnabled(false);
    if (BagManager* b = FieldLinks::Bag())
        if (b->curItem) b->curItem->RemoveNum(1, false);
    FieldLinks::SetCurrentBagIcon();
    d->milked = true;
    FieldLinks::CreateProduct(product, object().position());
    Idle();
    // Action killed the earlier timer, so this one puts the animal back into its round of
    // decisions.
    DecideIn(3.0f);
    LivestockLinks::ResetStandPosition();
    FieldLinks::PlaySfx(product == "milk_cow" ? "cow" : "goat", 1.0f);
}

// No bottle is spent and milked stays false, so the animal can be tapped again. Decision is called
// at once because Action left no timer running.
void Cow::cancelGather() {
    Decision();
    LivestockLinks::ResetStandPosition();
}

void Cow::NextDay() {
    if (HerbivoreData* d = data()) d->dayGrowth += 1;
}

void Cow::ShowLook(int state) {
    if (standObj) standObj->SetActive(state == kStanding || state == kWalking);
    if (eatObj) eatObj->SetActive(state == kEating);
    if (sleepObj) sleepObj->SetActive(state == kSleeping);
}

void Cow::Idle() {
    // Repeated calls from Decision would otherwise restart the clip each time.
    if (animState == kStanding) return;
    animState = kStanding;
    StopSleepParticles();
    if (idleAnim) idleAnim->Stop();
    if (eatAnim) eatAnim->Stop();
    if (sleepAnim) sleepAnim->Stop();
    ShowLook(kStanding);
    if (idleAnim && !idleClip.empty()) idleState = idleAnim->Play(idleClip);
}

void Cow::Eat() {
    if (animState == kEating) return;
    animState = kEating;
    if (idleAnim) idleAnim->Stop();
    if (sleepAnim) sleepAnim->Stop();
    ShowLook(kEating);
    if (eatAnim && !eatClip.empty()) eatState = eatAnim->Play(eatClip);
}

void Cow::Sleep() {
    if (animState == kSleeping) return;
    animState = kSleeping;
    if (idleAnim) idleAnim->Stop();
    if (eatAnim) eatAnim->Stop();
    ShowLook(kSleeping);
    if (sleepAnim && !sleepClip.empty()) sleepState = sleepAnim->Play(sleepClip);
    StartSleepParticles();
}

// Starts no timer, so the look chosen here stays. Update skips an animal without a yard, which is
// why the depth is set here.
void Cow::RandomAct() {
    gm = GameManager::Ins;
    gp::Random& random = gp::GameRandom();
    Face(random.Range(0, 1) == 1);
    switch (random.Range(0, 2)) {
        case 2:
            Sleep();
            break;
        case 1:
            Eat();
            break;
        default:
            Idle();
            break;
    }
    if (col) col->SetEnabled(false);
    object().z = object().position().y;  // one further back is drawn behind one in front
}

void Cow::Face(bool right) {
    gp::Vec2& s = object().localScale;
    // Taking the absolute size first makes repeated calls harmless: -0.8 turned right becomes 0.8,
    // and turned right again stays 0.8.
    s.x = right ? std::fabs(s.x) : -std::fabs(s.x);
}

bool Cow::facingRight() const {
    return object().localScale.x > 0;
}

}  // namespace game
