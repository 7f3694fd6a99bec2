#pragma once
// Maps the type names written in content files to factories of components. Registration is
// explicit (RegisterPlatformComponents, game::RegisterGameComponents) rather than by static
// initialisers, which a static library would silently drop.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace gp {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    static ComponentRegistry& Get();

    template <class T>
    void Register() {
        factories_[T::kTypeName] = [] { return std::make_shared<T>(); };
    }
    // A new component of the named type, or nullptr when no such type is registered.
    std::shared_ptr<Component> Create(const std::string& typeName) const;
    bool Has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
    std::vector<std::string> TypeNames() const;

private:
    std::map<std::string, Factory> factories_;
};

// Registers every component the platform layer itself provides (sprites, texts, buttons, ...).
void RegisterPlatformComponents();
// Registers the engine core's own components (Animator). The app calls both registrations.
void RegisterCoreComponents();

}  // namespace gp
