#pragma once
// The pointer and keyboard state of the current frame. Mouse and touch are one pointer: the
// left mouse button or the first finger. The backend (or the automation runner) queues raw
// events; BeginFrame turns them into this frame's state, and the event system replays them in
// order through hit-testing.
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace gp {

enum class PointerAction { Down, Move, Up };

struct PointerInput {
    PointerAction action;
    Vec2 position;  // screen pixels, y down
};

class Input {
  public:
    static Input& Get();

    // --- fed by the backend or the automation runner, between frames
    void QueuePointer(PointerAction action, Vec2 screenPosition);
    // A key by its lower-case name ("space", "f11", "a", "escape", "return").
    void QueueKey(const std::string& name);
    // Starts a frame: the queued events become this frame's state.
    void BeginFrame();
    // Forgets everything (a new game in tests).
    void Reset();

    // --- read by the game
    // The pointer went down / is down / went up during this frame.
    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    // A press anywhere on the screen this frame, whatever it lands on.
    bool PressedAnywhere() const { return down_; }
    Vec2 pointerPosition() const { return position_; }
    bool KeyDown(const std::string& name) const { return keys_.count(name) != 0; }
    // This frame's pointer events in order (the event system replays them).
    const std::vector<PointerInput>& frameEvents() const { return frame_; }

  private:
    std::vector<PointerInput> queued_, frame_;
    std::vector<std::string> queuedKeys_;
    std::set<std::string> keys_;
    Vec2 position_{0, 0};
    bool down_ = false, held_ = false, up_ = false;
};

}  // namespace gp
