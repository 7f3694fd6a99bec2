// Registers the hen yards, the grazing yard and their animals, eggs and trays.
#include "game/livestock/LivestockComponents.h"

#include "game/livestock/Chicken.h"
#include "game/livestock/ChickenArea.h"
#include "game/livestock/ChickenHatch.h"
#include "game/livestock/Cow.h"
#include "game/livestock/Foodtray.h"
#include "game/livestock/Goat.h"
#include "game/livestock/LivestockArea.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

void RegisterLivestockComponents() {
    auto& r = gp::ComponentRegistry::Get();
    r.Register<Chicken>();
    r.Register<Cow>();
    r.Register<Goat>();
    r.Register<ChickenArea>();
    r.Register<ChickenHatch>();
    r.Register<Egg>();
    r.Register<LivestockArea>();
    r.Register<Foodtray>();
}

}  // namespace game
