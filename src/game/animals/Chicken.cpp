/*
 * Switches a hen between an idle and an eating look, each with its own object, animator and clip.
 * Awake shows the idle look without starting a clip; RandomAct then picks an act and a facing, and
 * Eat or Idle swaps the looks, stops the other clip and plays its own. Objects, animators and
 * clips may each be left unset, and the steps that need them are skipped.
 */
#include "game/animals/Chicken.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Random.h"

namespace game {

void Chicken::Describe(gp::Fields& f) {
    f("speed", speed);
    f("henObj", henObj);
    f("henEatObj", henEatObj);
    f("idleAnim", idleAnim);
    f("eatAnim", eatAnim);
    f.Asset("idleClip", idleClip, gp::AssetKind::Clip);
    f.Asset("eatClip", eatClip, gp::AssetKind::Clip);
}

void Chicken::Awake() {
    gm = GameManager::Ins;
    ShowLook(false);
}

// Exactly one of the two looks is visible at any time.
void Chicken::ShowLook(bool eatLook) {
    if (henObj) henObj->SetActive(!eatLook);
    if (henEatObj) henEatObj->SetActive(eatLook);
}

void Chicken::Eat() {
    ShowLook(true);
    if (idleAnim && !idleClip.empty()) idleAnim->Stop(idleClip);
    if (eatAnim && !eatClip.empty()) eatState = eatAnim->Play(eatClip);
}

void Chicken::Idle() {
    ShowLook(false);
    if (eatAnim && !eatClip.empty()) eatAnim->Stop(eatClip);
    if (idleAnim && !idleClip.empty()) idleState = idleAnim->Play(idleClip);
}

void Chicken::RandomAct() {
    // Act and facing use separate draws, so either act can go with either direction.
    gp::Random& random = gp::GameRandom();
    if (random.Range(0, 1) == 1)
        Eat();
    else
        Idle();
    Face(random.Range(0, 1) == 1);
    object().z = object().position().y;  // one further back is drawn behind one in front
}

void Chicken::Face(bool right) {
    gp::Vec2& s = object().localScale;
    // Taking the absolute value first keeps the size and makes repeated calls harmless: -0.8
    // facing right becomes 0.8, and stays so.
    s.x = right ? std::fabs(s.x) : -std::fabs(s.x);
}

bool Chicken::facingRight() const {
    return object().localScale.x > 0;
}

// Read from the objects themselves, not a stored flag; without an eating object the answer is
// false.
bool Chicken::eating() const {
    return henEatObj && henEatObj->activeSelf() && !(henObj && henObj->activeSelf());
}

}  // namespace game
