/*
 * Adds the fishing spot, its line and its timing gauge to the shared component registry in one
 * call.
 */
#include "game/fishing/FishingComponents.h"

#include "game/fishing/FishCircle.h"
#include "game/fishing/FishingSpot.h"
#include "game/fishing/Rope.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

void RegisterFishingComponents() {
    auto& r = gp::ComponentRegistry::Get();
    r.Register<FishingSpot>();
    r.Register<Rope>();
    r.Register<FishCircle>();
}

}  // namespace game
