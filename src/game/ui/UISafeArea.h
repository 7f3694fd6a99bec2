#pragma once
// Keeps an interface element inside the screen's safe area (clear of notches and rounded
// corners) while the chosen children still cover the whole screen (a shade, a backdrop).
// A stretched element's offsets shrink it to the safe area and the children's offsets grow
// them back by the same margins. An element anchored to a point (a corner or an edge of the
// screen: the energy bar, the gear) keeps its size and moves in from the edges it is
// anchored to by their margins.
//
// The safe area comes in screen pixels; the offsets are canvas units, so the margins are
// divided by the canvas's scale. The check runs at creation and again whenever the screen's
// size, its safe area or the canvas's scale changes (a resized window, a rotated device).
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class RectTransform;
}

namespace game {

class UISafeArea : public gp::Component {
    GP_COMPONENT(UISafeArea)
  public:
    std::vector<gp::Handle<gp::RectTransform>> fullRectTransform;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Update(float dt) override;
    void CheckUI();

  private:
    float CanvasScale() const;
    // Where a point-anchored element sits without margins (taken at the first check).
    gp::Vec2 basePosition_{};
    bool haveBase_ = false;
    gp::Rect seenArea_{};
    int seenWidth_ = 0, seenHeight_ = 0;
    float seenScale_ = 0;
};

}  // namespace game
