#pragma once
// Delivers this frame's pointer events, in order, to what they land on. A press goes to the
// first pointer handler found from the element hit upwards (interface) or to the tappable
// components and drag component of the collider's object (world). A release on the same
// target without a drag is a click (interface) or a tap (world); moving past the handler's
// threshold starts a drag instead. The app keeps one on a persistent object that updates
// before every other component, so taps are handled inside the frame like any game code.
#include "platform/input/HitTester.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {

class PointerHandler;

class EventSystem : public Component {
    GP_COMPONENT(EventSystem)
  public:
    void Update(float dt) override;
    // Handles one pointer event now (the layout must be current).
    void Handle(int action, Vec2 screen);
    // What the last press hit (tests and the runner report it).
    const HitResult& lastPressHit() const { return lastHit_; }
    bool dragging() const { return dragging_; }

  private:
    PointerEvent MakeEvent(Vec2 screen) const;
    PointerHandler* Live(const gp::Handle<Component>& h, PointerHandler* p) const;
    void Down(Vec2 screen);
    void Move(Vec2 screen);
    void Up(Vec2 screen);
    void Clear();

    HitResult lastHit_;
    gp::Handle<SceneObject> pressObject_;
    bool pressUi_ = false;
    gp::Handle<Component> clickComp_, dragComp_;
    PointerHandler* click_ = nullptr;
    PointerHandler* drag_ = nullptr;
    Vec2 pressScreen_{}, pressWorld_{}, lastScreen_{};
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace gp
