/*
 * Adds the two screen-fitting component types to the component registry, which must happen before
 * content naming them is loaded.
 */
#include "game/ui/ScreenFitComponents.h"

#include "game/ui/CameraSizeScaler.h"
#include "game/ui/UISafeArea.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

void RegisterScreenFitComponents() {
    auto& r = gp::ComponentRegistry::Get();
    r.Register<CameraSizeScaler>();
    r.Register<UISafeArea>();
}

}  // namespace game
