/*
 * Switches an animal between separate standing, grazing and sleeping objects, each with its own
 * animator. Idle, Eat and Sleep share one path: leave if animState already matches, record the new
 * state, stop other animators, swap the visible object, then play the clip if one is set.
 * RandomAct drives these for a decorative animal, picking a facing and then a pose.
 */
#include "game/animals/Cow.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Random.h"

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
    // animState stays kNone here, so the first Idle() still gets past its early return and starts
    // the clip.
    ShowLook(kStanding);
}

void Cow::OnDestroy() {
    StopSleepParticles();
}

void Cow::ShowLook(int state) {
    // Walking has no object of its own and shares the standing one.
    if (standObj) standObj->SetActive(state == kStanding || state == kWalking);
    if (eatObj) eatObj->SetActive(state == kEating);
    if (sleepObj) sleepObj->SetActive(state == kSleeping);
}

void Cow::Idle() {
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

void Cow::RandomAct() {
    gm = GameManager::Ins;
    gp::Random& random = gp::GameRandom();
    Face(random.Range(0, 1) == 1);
    // Both ends of the range can come up: 2 sleeps, 1 grazes and 0 falls to default and stands.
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
    // Taking the absolute value first makes repeated calls harmless: -0.8 turned right gives 0.8,
    // and turned left stays -0.8.
    s.x = right ? std::fabs(s.x) : -std::fabs(s.x);
}

bool Cow::facingRight() const {
    return object().localScale.x > 0;
}

}  // namespace game
