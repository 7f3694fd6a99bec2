#include "platform/scene/Fields.h"

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace gp {

// Records a problem with one field of the component being loaded.
void FieldContext::Error(const std::string& field, const std::string& message) const {
    if (!errors) return;
    std::string where = object ? fields_detail::PathOf(object) : std::string();
    if (!componentType.empty()) where += (where.empty() ? "" : " ") + componentType;
    if (!field.empty()) where += (componentType.empty() ? " " : ".") + fieldPrefix + field;
    errors->push_back({file, where, message});
}

// "/x" from the scene root, "~/x" from the persistent root, anything else from `object`
// (".." climbs). nullptr when nothing matches.
SceneObject* FieldContext::ResolvePath(const std::string& path) const {
    World* w = world ? world : (object ? &object->world() : nullptr);
    SceneObject* start = object;
    std::string rest = path;
    if (rest.rfind("~/", 0) == 0) {
        start = w ? w->persistentRoot() : nullptr;
        rest = rest.substr(2);
    } else if (!rest.empty() && rest[0] == '/') {
        start = w ? w->sceneRoot() : nullptr;
        rest = rest.substr(1);
    }
    if (!start) return nullptr;
    SceneObject* found = start->Find(rest);
    return (found && !found->destroyed()) ? found : nullptr;
}

namespace fields_detail {

// The first live component of `obj` that passes `isType`.
Component* FindComponentByTypeId(SceneObject* obj, const std::function<bool(Component*)>& isType) {
    if (!obj) return nullptr;
    for (auto& c : obj->components())
        if (!c->destroyed() && isType(c.get())) return c.get();
    return nullptr;
}

// An absolute path that ResolvePath reads back: "/A/B" in the scene, "~/A/B" when persistent.
std::string PathOf(SceneObject* obj) {
    if (!obj) return "";
    const SceneObject* root = obj;
    while (root->parent()) root = root->parent();
    bool persistent = root == obj->world().persistentRoot();
    return (persistent ? "~/" : "/") + obj->Path();
}

}  // namespace fields_detail
}  // namespace gp
