/*
 * Runs the timing gauge as a single rotation tween on the pointer. RandomStartPos sets the start
 * and calls StartRatation; GetFish stops the swing and judges the angle, while an undisturbed
 * swing ends in Pull, which reports to the fishing spot.
 */
#include "game/fishing/FishCircle.h"

#include <cmath>

#include "game/fishing/FishingSpot.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

void FishCircle::Describe(gp::Fields& f) {
    f("fishingSpot", fishingSpot);
    f("pinRotation", pinRotation);
    f("pinEnd", pinEnd);
    f("fishSym", fishSym);
    f("startAngle", startAngle);
    f("endAngle", endAngle);
    f("swingTime", swingTime);
    f("window", window);
    f("easySwingTime", easySwingTime);
    f("easyWindow", easyWindow);
    f("easyZone", easyZone);
}

void FishCircle::OnDisable() { rotation_.Kill(); }

void FishCircle::LateUpdate(float) { FollowTip(); }

void FishCircle::SetEasy(bool easy) {
    easy_ = easy;
    if (easyZone) easyZone->SetActive(easy);
}

void FishCircle::FollowTip() {
    if (fishSym && pinEnd) fishSym->SetPosition(pinEnd->position());
}

float FishCircle::Angle() const {
    if (!pinRotation) return 0;
    // fmod keeps the sign, so a rotation of -45 stays -45 here and becomes 315 below.
    float a = std::fmod(pinRotation->localRotation, 360.0f);
    if (a < 0) a += 360.0f;
    return a;
}

bool FishCircle::InWindow(float angle, float halfWidth) {
    // The window wraps around 0: with a half-width of 18, angles 17 and 343 are inside, 18 and 342
    // outside.
    return angle < halfWidth || (angle > 360.0f - halfWidth && angle < 360.0f);
}

void FishCircle::RandomStartPos() {
    if (fishSym) fishSym->SetActive(false);
    if (pinRotation) pinRotation->localRotation = gp::GameRandom().Range(startAngle, endAngle);
    FollowTip();
    object().SetActive(true);
    StartRatation();
}

void FishCircle::StartRatation() {
    if (fishSym) fishSym->SetActive(true);
    // A swing still running would turn the same pointer, so it is stopped first.
    rotation_.Kill();
    if (!pinRotation) return;
    rotation_ = world()
                    .tweens()
                    .Rotate(pinRotation.get(), kEndAngle, easy_ ? easySwingTime : swingTime, gp::RotateMode::Full)
                    .SetEase(gp::Ease::InFlash)
                    .OnUpdate([self = HandleAs<FishCircle>()] {
                        if (FishCircle* c = self.get()) c->FollowTip();
                    })
                    .OnComplete([self = HandleAs<FishCircle>()] {
                        if (FishCircle* c = self.get()) c->Pull();
                    });
}

bool FishCircle::GetFish() {
    // The swing ends before the angle is read, so the result matches where the pointer stopped.
    rotation_.Kill();
    return InWindow(Angle(), easy_ ? easyWindow : window);
}

void FishCircle::Pull() {
    if (FishingSpot* spot = fishingSpot.get()) spot->PullFish();
}

}  // namespace game
