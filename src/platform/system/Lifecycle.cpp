#include "platform/system/Lifecycle.h"

#include <memory>
#include <vector>

#include "platform/scene/World.h"

namespace gp {

void BroadcastBackground(World& world, bool background) {
    // Collected first, kept alive while called: a listener may destroy things.
    std::vector<std::shared_ptr<Component>> listeners;
    std::vector<Component*> all = world.FindAll<Component>();
    for (Component* c : all)
        if (dynamic_cast<BackgroundListener*>(c) && c->IsActiveAndEnabled())
            if (auto keep = c->HandleAs<Component>().weak().lock()) listeners.push_back(keep);
    for (auto& c : listeners)
        if (!c->destroyed()) dynamic_cast<BackgroundListener*>(c.get())->OnBackground(background);
}

}  // namespace gp
