// Registers every component the platform layer provides, so content files can name them.
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Draggable.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TapReceiver.h"
#include "platform/render/Camera.h"
#include "platform/render/GlobalLight2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectMask2D.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/ScrollRect.h"
#include "platform/render/ui/Slider.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/Toggle.h"
#include "platform/render/ui/ToggleGroup.h"
#include "platform/render/ui/UiAction.h"
#include "platform/scene/ComponentRegistry.h"

namespace gp {

// Fills the shared component registry with one Register call per type. It has to run before
// content that names these types is loaded. A new platform component needs its header included
// above and its own line here; compiling its class alone does not make it known to the registry.
void RegisterPlatformComponents() {
    // Held by reference, so the types land in the shared registry itself.
    auto& r = ComponentRegistry::Get();
    r.Register<Camera>();
    r.Register<SpriteRenderer>();
    r.Register<GlobalLight2D>();
    r.Register<ParticleSystem>();
    r.Register<RectTransform>();
    r.Register<Canvas>();
    r.Register<CanvasScaler>();
    r.Register<CanvasGroup>();
    r.Register<Image>();
    r.Register<Text>();
    r.Register<Button>();
    r.Register<Toggle>();
    r.Register<ToggleGroup>();
    r.Register<Slider>();
    r.Register<RectMask2D>();
    r.Register<ScrollRect>();
    r.Register<BoxCollider2D>();
    r.Register<TapReceiver>();
    r.Register<Draggable>();
    r.Register<EventSystem>();
    // Actions are registered separately from component types; doing it here lets one call set up
    // both for the platform layer.
    Actions::RegisterPlatformActions();
}

}  // namespace gp
