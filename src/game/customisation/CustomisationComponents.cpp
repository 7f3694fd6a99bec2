/*
 * Enters the component types of the wardrobe and the decoration catalogue into the shared
 * component registry in one call. A component class added to this group needs its own line in the
 * list, since nothing here finds types by itself.
 */
#include "game/customisation/CustomisationComponents.h"

#include "game/customisation/AvatarManager.h"
#include "game/customisation/AvatarScroller.h"
#include "game/customisation/DecoScroller.h"
#include "game/customisation/DecoSlot.h"
#include "game/customisation/DecoUIManager.h"
#include "game/customisation/DecorationManager.h"
#include "game/customisation/DecorationObject.h"
#include "game/customisation/DressSlot.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

void RegisterCustomisationComponents() {
    auto& r = gp::ComponentRegistry::Get();
    r.Register<AvatarManager>();
    r.Register<AvatarScroller>();
    r.Register<DressSlot>();
    r.Register<DecorationManager>();
    r.Register<DecorationObject>();
    r.Register<DecoUIManager>();
    r.Register<DecoScroller>();
    r.Register<DecoSlot>();
}

}  // namespace game
