/*
 * Drives a bird by a chain of single steps: Decision starts a walk or a 3 s wait, and the end of
 * either calls Decision again. `twMove` holds the one pending step, so killing it stops the chain.
 * SetData has to run before the first Decision, since it measures the area that RandomPosition and
 * Move work with. RandomAct sets a pose once and starts no chain, which suits a bird without a
 * yard.
 */
#include "game/livestock/Chicken.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/livestock/ChickenArea.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

void Chicken::Describe(gp::Fields& f) {
    f("speed", speed);
    f("henObj", henObj);
    f("henEatObj", henEatObj);
    f("idleAnim", idleAnim);
    f("eatAnim", eatAnim);
    f.Asset("idleClip", idleClip, gp::AssetKind::Clip);
    f.Asset("eatClip", eatClip, gp::AssetKind::Clip);
    f.Asset("walkClip", walkClip, gp::AssetKind::Clip);
}

void Chicken::Awake() {
    gm = GameManager::Ins;
    ShowLook(false);
}

void Chicken::Update(float) {
    // Depth follows the height inside the yard on every frame, as a walk changes it. A bird
    // without a yard keeps the depth RandomAct gave it.
    if (area) object().z = object().localPosition.y;  // one further back is drawn behind
}

void Chicken::OnDestroy() {
    twMove.Kill();
}

// Exactly one of the two looks is visible at any time.
void Chicken::ShowLook(bool eatLook) {
    if (henObj) henObj->SetActive(!eatLook);
    if (henEatObj) henEatObj->SetActive(eatLook);
}

void Chicken::PlayStanding(const std::string& clip) {
    ShowLook(false);
    if (eatAnim && !eatClip.empty()) eatAnim->Stop(eatClip);
    if (!idleAnim || clip.empty()) return;
    // The standing look's animator plays both the idle and the walk clip, so the one not wanted is
    // stopped first. The clip about to play is left out of the stops.
    if (!walkClip.empty() && clip != walkClip) idleAnim->Stop(walkClip);
    if (clip != idleClip && !idleClip.empty()) idleAnim->Stop(idleClip);
    idleState = idleAnim->Play(clip);
}

void Chicken::Eat() {
    walking_ = false;
    ShowLook(true);
    if (idleAnim) idleAnim->Stop();
    if (eatAnim && !eatClip.empty()) eatState = eatAnim->Play(eatClip);
}

void Chicken::Idle() {
    walking_ = false;
    PlayStanding(idleClip);
}

void Chicken::SetData(int recordIndex) {
    index = recordIndex;
    // The corners are looked up under the parent, so the bird must already be a child of the yard
    // here.
    if (gp::SceneObject* parent = object().parent()) {
        LT = parent->FindChild("LT") ? parent->FindChild("LT")->handle() : gp::Handle<gp::SceneObject>{};
        RB = parent->FindChild("RB") ? parent->FindChild("RB")->handle() : gp::Handle<gp::SceneObject>{};
    }
    if (LT && RB) {
        // LT is the upper left corner and RB the lower right, which makes both sizes positive. LT
        // (-3, 2) and RB (3, -2) give a width of 6, a height of 4 and a diagonal of about 7.2.
        widthDist = RB->localPosition.x - LT->localPosition.x;
        heightDist = LT->localPosition.y - RB->localPosition.y;
        maxDist = (RB->localPosition - LT->localPosition).Length();
    }
    gp::Random& random = gp::GameRandom();
    Face(random.Range(0, 1) == 1);
    object().localPosition = RandomPosition();
    object().z = object().localPosition.y;
}

ChickenData* Chicken::data() const {
    return area ? area->ChickenAt(index) : nullptr;
}

gp::Vec2 Chicken::RandomPosition() const {
    // Without corners the bird's own place is returned, so a walk leads nowhere.
    if (!LT) return object().localPosition;
    gp::Random& random = gp::GameRandom();
    return {LT->localPosition.x + random.Range(0.0f, widthDist), LT->localPosition.y - random.Range(0.0f, heightDist)};
}

void Chicken::Decision() {
    // Drops a step still pending; otherwise two chains would run side by side and each would keep
    // moving the bird.
    twMove.Kill();
    gp::Random& random = gp::GameRandom();
    // The whole-number range includes both ends: 0, 1 and 2 out of 0 to 4 mean a walk.
    if (random.Range(0, 4) < 3) {
        Move();
        return;
    }
    if (area && area->feeded) Eat();
    else if (walking_) Idle();
    auto self = HandleAs<Chicken>();
    twMove = gp::Tweens::Get().DelayedCall(3.0f, [self] {
        // The handle yields null once the bird is gone, so a late call does nothing.
        if (Chicken* c = self.get()) c->Decision();
    }, true, this);
}

void Chicken::Move() {
    twMove.Kill();
    walking_ = true;
    PlayStanding(walkClip.empty() ? idleClip : walkClip);
    const gp::Vec2 from = object().localPosition;
    const gp::Vec2 to = RandomPosition();
    Face(to.x > from.x);
    // `speed` is a duration, so a larger value walks slower. With 10, a path half as long as the
    // diagonal takes 5 s. A diagonal of 0 gives 0 s instead of a division by zero.
    const float seconds = maxDist > 0 ? speed * (to - from).Length() / maxDist : 0.0f;
    auto self = HandleAs<Chicken>();
    twMove = gp::Tweens::Get()
                 .Move(&object(), to, seconds, gp::Space::Local)
                 .SetEase(gp::Ease::Linear)
                 .OnComplete([self] {
                     if (Chicken* c = self.get()) c->Decision();
                 });
}

void Chicken::RandomAct() {
    gp::Random& random = gp::GameRandom();
    if (random.Range(0, 1) == 1)
        Eat();
    else
        Idle();
    Face(random.Range(0, 1) == 1);
    object().z = object().position().y;  // one further back is drawn behind one in front
}

void Chicken::NextDay() {
    if (ChickenData* d = data()) d->dayGrowth += 1;
}

void Chicken::Face(bool right) {
    gp::Vec2& s = object().localScale;
    // Taking the absolute value first keeps the size and makes repeated calls harmless: -0.8
    // turned right becomes 0.8 and stays so.
    s.x = right ? std::fabs(s.x) : -std::fabs(s.x);
}

bool Chicken::facingRight() const {
    return object().localScale.x > 0;
}

bool Chicken::eating() const {
    // False also when both looks are visible or the pecking look does not exist.
    return henEatObj && henEatObj->activeSelf() && !(henObj && henObj->activeSelf());
}

}  // namespace game
