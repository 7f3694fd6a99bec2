/*
 * Runs the authored actions first, then the code listeners in the order they were added.
 */
#include "platform/input/TapReceiver.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void TapReceiver::Describe(Fields& f) {
    f("onTap", onTap);
}

void TapReceiver::OnTap(const PointerEvent& e) {
    // Copies let a callback add or remove entries without breaking the loop. A listener removed
    // during a tap still hears that tap.
    auto actions = onTap;
    auto listeners = listeners_;
    InvokeAll(actions, object());
    for (auto& [id, fn] : listeners)
        if (fn) fn(e);
}

int TapReceiver::AddListener(std::function<void(const PointerEvent&)> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void TapReceiver::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace gp
