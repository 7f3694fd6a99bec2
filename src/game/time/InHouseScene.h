#pragma once
// The controller of the house interior: the bed where the day ends, the night overlay with its
// fade to black and back, and the storage chest once the player has one. Going to bed asks for
// confirmation, saves the evening's state, fades out, rolls the day over and fades back in.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace gp {
class Image;
}

namespace game {

class InHouseScene : public AScene {
    GP_COMPONENT(InHouseScene)
  public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kWakeDelay = 0.5f;
    // Nights counted before the rating box is offered ("rate" goes 0..4, then -1).
    static constexpr int kNightsBeforeRating = 4;

    gp::Handle<gp::SceneObject> nightObj;  // shown while sleeping
    gp::Handle<gp::Image> dark;            // full-screen black faded in and out
    gp::Handle<gp::SceneObject> chest;     // the storage chest object
    gp::Vec2 bed;                          // where the scene object "Sleep" stands

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    // A tap on the bed: the player goes to it and is asked whether to sleep.
    void ShowBedCondition();
    // Saves, then fades to black and rolls the day over.
    void Sleep();
    // The rollover, the fade back and the rating counter.
    void NextDay();
    // A tap on the chest opens the storage panel.
    void ShowStorage();
    // True between going to bed and the end of the fade back.
    bool IsSleeping() const { return sleeping_; }

  private:
    // Counts the night in the "rate" preference; the fifth night offers the rating box.
    void CountNightForRating();
    bool sleeping_ = false;
};

}  // namespace game
