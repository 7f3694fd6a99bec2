/*
 * Collects raw pointer and key events between frames and publishes them as one frame's state when
 * BeginFrame runs.
 */
#include "platform/input/Input.h"

namespace gp {

Input& Input::Get() {
    static Input input;
    return input;
}

void Input::QueuePointer(PointerAction action, Vec2 screenPosition) {
    queued_.push_back({action, screenPosition});
}

void Input::QueueKey(const std::string& name) {
    queuedKeys_.push_back(name);
}

void Input::BeginFrame() {
    // Events queued from here on wait for the next BeginFrame. The swap also reuses both buffers.
    frame_.swap(queued_);
    queued_.clear();
    keys_.clear();
    for (auto& k : queuedKeys_) keys_.insert(k);
    queuedKeys_.clear();
    // held_ is kept, since a press can last many frames. A down and up in one frame leave down_
    // and up_ true and held_ false.
    down_ = up_ = false;
    for (const auto& e : frame_) {
        position_ = e.position;
        if (e.action == PointerAction::Down) {
            down_ = true;
            held_ = true;
        } else if (e.action == PointerAction::Up) {
            up_ = true;
            held_ = false;
        }
    }
}

void Input::Reset() {
    queued_.clear();
    frame_.clear();
    queuedKeys_.clear();
    keys_.clear();
    position_ = {0, 0};
    down_ = held_ = up_ = false;
}

}  // namespace gp
