/*
 * Adds this group's component classes to the shared component registry, one call per class.
 */
#include "game/ui/ShellComponents.h"

#include "game/core/LoadBox.h"
#include "game/ui/EscapeKey.h"
#include "game/ui/LangText.h"
#include "game/ui/Loading.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MoreGames.h"
#include "game/ui/ObjectMovement.h"
#include "game/ui/OpenURL.h"
#include "game/ui/QualitySetting.h"
#include "game/ui/RateBox.h"
#include "game/ui/Rotater.h"
#include "game/ui/ScreenshotSnaper.h"
#include "game/ui/Setting.h"
#include "game/ui/Tutorial.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

void RegisterShellComponents() {
    // Get returns the one registry that the calls below fill. A new component of this group needs
    // its own Register line here and its header above, since the template call needs the full
    // type.
    auto& r = gp::ComponentRegistry::Get();
    r.Register<LangText>();
    r.Register<Setting>();
    r.Register<QualitySetting>();
    r.Register<MoreGames>();
    r.Register<RateBox>();
    r.Register<Tutorial>();
    r.Register<MainMenu>();
    r.Register<LoadBox>();
    r.Register<Loading>();
    r.Register<ObjectMovement>();
    r.Register<OpenURL>();
    r.Register<Rotater>();
    r.Register<ScreenshotSnaper>();
    r.Register<EscapeKey>();
}

}  // namespace game
