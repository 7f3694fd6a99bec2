#pragma once
// A place at the water where the player fishes. A tap casts the line (fishing rod in hand, a
// lure in the bag); one to two seconds later a fish bites and eats the lure and the timing gauge
// swings; a press anywhere while it swings strikes. A strike inside the window lands one of the
// good catches of the spot's list (more of them with a better rod), anything else brings up one
// of the others. Either way the catch rises from the water and flies to the bag. Fishing needs a
// gathering action left but uses none, spends its energy once at the end and takes no game time.
#include <string>
#include <vector>

#include "platform/input/Tappable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace game {

class Rope;

class FishingSpot : public gp::Component, public gp::Tappable {
    GP_COMPONENT(FishingSpot)
  public:
    // Entries 0..3 are the good catches, entries from 4 on the catches of a miss.
    std::vector<std::string> item;
    gp::Handle<Rope> rope;             // the line of this spot
    gp::Handle<gp::SceneObject> target;  // where the catch rises from the water
    gp::Handle<gp::SceneObject> stand;   // where the player stands to fish (none: where they are)
    // Seconds from the strike until the attempt is over (the rod pulled up, the catch away).
    float endDelay = 1.0f;

    gp::Tween tw;           // the wait for the bite
    bool isFishing = false;  // from the cast until the end or a cancel
    bool pulling = false;    // the rod has been pulled for this bite
    int maxRandom = 2;       // good catches that can be drawn

    // The preference that turns on the gentler gauge (0 or 1, read at each cast).
    static constexpr const char* kEasyFishingKey = "easyFishing";

    void Describe(gp::Fields& f) override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnTap(const gp::PointerEvent&) override { Action(); }

    // The tap: casts, or says why not.
    void Action();
    // The bite: the lure is eaten and the gauge will start.
    void FishHook();
    // The strike (a press while the gauge runs, or the end of the swing).
    void PullFish();
    // One item of the list comes up: a good catch when `getFish`, else one of the others.
    void CreateFish(bool getFish);
    // The actor's completion callback: the attempt is over.
    void endFishing();
    // The actor's cancel callback (travel, any stop): back to idle without a catch.
    void cancelFishing();

    // The catch the last strike decided (for tests and the automation view): the list index, -1 none.
    int lastIndex() const { return lastIndex_; }

  private:
    // Puts the line away and forgets the pending calls, leaving the actor as it is.
    void Reset();
    gp::Tween pullCall_, endCall_;
    int lastIndex_ = -1;
};

}  // namespace game
