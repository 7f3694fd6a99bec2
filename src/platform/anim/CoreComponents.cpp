#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"

namespace gp {

// The engine core's own components, authored by their type names in content files.
void RegisterCoreComponents() {
    ComponentRegistry::Get().Register<Animator>();
}

}  // namespace gp
