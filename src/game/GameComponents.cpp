#include "game/GameComponents.h"

#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

void RegisterGameComponents() {
    auto& r = gp::ComponentRegistry::Get();
    r.Register<GameManager>();
    r.Register<UIManager>();
}

}  // namespace game
