#pragma once
// What a control does when used, as authored in content: an action name, the object it acts
// on (a path; none = the control's own object) and a text argument.
//   "onClick": [{"action": "MenuController.ShowBagToggle", "target": "/Manager/Menu"},
//               {"action": "LoadScene", "arg": "Proof2"}]
// Actions are registered by name. "Type.Method" names act on the component of that type on the
// target; plain names act on the target object itself. The platform registers "LoadScene" (arg:
// scene name), "SetActive" (arg: true/false), "ToggleActive" and "OpenURL" (arg: address); the
// game registers its own operations. An unknown action is a content error.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"

namespace gp {

class Component;
class Fields;
class SceneObject;

struct UiAction {
    std::string action;
    Handle<SceneObject> target;
    std::string arg;

    void Describe(Fields& f);
    // Runs the action on behalf of `owner` (the control). `value` replaces an empty argument
    // (a toggle passes "true"/"false", a slider its value). False when it could not run.
    bool Invoke(SceneObject& owner, const std::string& value = "") const;
};

class Actions {
  public:
    using ObjectFn = std::function<void(SceneObject& target, const std::string& arg)>;
    using ComponentFn = std::function<void(Component& target, const std::string& arg)>;

    // An action on the target object itself.
    static void Register(const std::string& name, ObjectFn fn);
    // An action on the component of type T found on the target: registered as "T.method".
    template <class T>
    static void Register(const std::string& method, std::function<void(T&, const std::string&)> fn) {
        RegisterComponent(std::string(T::kTypeName) + "." + method, T::kTypeName,
                          [fn](Component& c, const std::string& arg) { fn(static_cast<T&>(c), arg); });
    }
    static bool Has(const std::string& name);
    // Runs a named action; false (and a log line) when the name or the component is unknown.
    static bool Run(const std::string& name, SceneObject& target, const std::string& arg);
    // The actions the platform itself offers (called by RegisterPlatformComponents).
    static void RegisterPlatformActions();

  private:
    static void RegisterComponent(const std::string& name, const std::string& type, ComponentFn fn);
};

// Runs every authored action, then every listener added from code.
void InvokeAll(const std::vector<UiAction>& actions, SceneObject& owner, const std::string& value = "");

}  // namespace gp
