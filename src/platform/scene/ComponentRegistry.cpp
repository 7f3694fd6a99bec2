#include "platform/scene/ComponentRegistry.h"

namespace gp {

// The registry of the process; filled once at start-up.
ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

// A fresh component of the named type, or nullptr when the name is unknown.
std::shared_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

// Every registered type name, sorted (the content checker lists them in its messages).
std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

}  // namespace gp
