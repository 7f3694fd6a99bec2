#pragma once
// The timing gauge shown once a fish has bitten: a pointer swings from a random angle over to
// -45 degrees, carrying a fish symbol at its tip, and a pull while it is within the catch window
// around its unrotated position lands the fish. Angles are the pointer's rotation, read 0..360.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace game {

class FishingSpot;

class FishCircle : public gp::Component {
    GP_COMPONENT(FishCircle)
  public:
    // Where the pointer comes to rest when nobody pulls.
    static constexpr float kEndAngle = -45.0f;

    gp::Handle<FishingSpot> fishingSpot;      // the spot this gauge belongs to (set by the spot)
    gp::Handle<gp::SceneObject> pinRotation;  // the rotating pointer
    gp::Handle<gp::SceneObject> pinEnd;       // the pointer's tip
    gp::Handle<gp::SceneObject> fishSym;      // rides the tip
    float startAngle = 55, endAngle = 75;     // range of the starting angle, degrees
    // The swing and the window as the game describes them, and the gentler pair of the
    // "easier fishing" option.
    float swingTime = 1.8f, window = 18.0f;
    float easySwingTime = 2.7f, easyWindow = 27.0f;
    // The wider window drawn over the dial when the easier option is on (may be none).
    gp::Handle<gp::SceneObject> easyZone;

    void Describe(gp::Fields& f) override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

    // Chooses the gentler swing and window for the next cast.
    void SetEasy(bool easy);
    bool easy() const { return easy_; }
    // Puts the pointer at a random start, shows the gauge and starts the swing.
    void RandomStartPos();
    // Shows the fish symbol and swings the pointer over to -45 degrees.
    void StartRatation();
    // Stops the pointer; true when it is inside the catch window (ends excluded).
    bool GetFish();
    // The swing ended without a pull: the spot pulls now (a miss).
    void Pull();

    // The pointer's angle read 0..360.
    float Angle() const;
    // Whether an angle (0..360) is inside the catch window of half-width `halfWidth`.
    static bool InWindow(float angle, float halfWidth);
    bool swinging() const { return rotation_.active(); }

  private:
    void FollowTip();

    gp::Tween rotation_;
    bool easy_ = false;
};

}  // namespace game
