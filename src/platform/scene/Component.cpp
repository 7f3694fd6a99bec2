#include "platform/scene/Component.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace gp {

// The world the component's object lives in.
World& Component::world() const {
    return object_->world();
}

// Turns this component alone on or off; the world delivers OnEnable/OnDisable as needed.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (object_) object_->world().NotifyComponentEnabledChanged(this);
}

// Enabled, not destroyed, and its object active in the hierarchy.
bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

}  // namespace gp
