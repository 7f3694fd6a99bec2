/*
 * Turns action names from content into calls. Registration fills one shared table; Describe checks
 * names against it while loading, and Invoke picks the target and argument, then has Run look the
 * name up and call its function. Actions therefore have to be registered before content that names
 * them is loaded, or Describe reports them as unknown.
 */
#include "platform/render/ui/UiAction.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"

namespace gp {

namespace {
// One of the two functions is set, and type tells which: empty means objectFn, otherwise
// componentFn.
struct Entry {
    std::string type;  // "" = acts on the object
    Actions::ObjectFn objectFn;
    Actions::ComponentFn componentFn;
};
std::map<std::string, Entry>& Table() {
    static std::map<std::string, Entry> table;
    return table;
}
bool ParseBool(const std::string& s) {
    // Exact, lower-case matches; other text, such as "True" or an empty argument, counts as false.
    return s == "true" || s == "1" || s == "on" || s == "yes";
}
}  // namespace

void UiAction::Describe(Fields& f) {
    f("action", action);
    f("target", target);
    f("arg", arg);
    if (f.loading() && f.context()) {
        if (action.empty())
            f.context()->Error("action", "an action needs a name");
        else if (!Actions::Has(action))
            f.context()->Error("action", "unknown action \"" + action + "\"");
    }
}

bool UiAction::Invoke(SceneObject& owner, const std::string& value) const {
    SceneObject* t = target ? target.get() : &owner;
    if (!t || t->destroyed()) {
        Log::Warn("action \"" + action + "\" of " + owner.Path() + ": its target is gone");
        return false;
    }
    // An authored argument wins over the control's value: with arg empty a toggle turned on passes
    // "true", with arg "false" it passes "false" both ways.
    return Actions::Run(action, *t, arg.empty() ? value : arg);
}

void Actions::Register(const std::string& name, ObjectFn fn) {
    // Registering a name again replaces its earlier entry.
    Table()[name] = Entry{"", std::move(fn), nullptr};
}

void Actions::RegisterComponent(const std::string& name, const std::string& type, ComponentFn fn) {
    Table()[name] = Entry{type, nullptr, std::move(fn)};
}

bool Actions::Has(const std::string& name) {
    return Table().count(name) != 0;
}

bool Actions::Run(const std::string& name, SceneObject& target, const std::string& arg) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        Log::WarnOnce("action:" + name, "unknown action \"" + name + "\"");
        return false;
    }
    if (it->second.type.empty()) {
        it->second.objectFn(target, arg);
        return true;
    }
    Component* c = target.GetComponentByType(it->second.type);
    if (!c) {
        Log::Warn("action \"" + name + "\": " + target.Path() + " has no " + it->second.type);
        return false;
    }
    it->second.componentFn(*c, arg);
    return true;
}

void Actions::RegisterPlatformActions() {
    Register("LoadScene", [](SceneObject& t, const std::string& arg) { t.world().LoadScene(arg); });
    Register("SetActive", [](SceneObject& t, const std::string& arg) { t.SetActive(ParseBool(arg)); });
    Register("ToggleActive", [](SceneObject& t, const std::string&) { t.SetActive(!t.activeSelf()); });
    Register("OpenURL", [](SceneObject&, const std::string& arg) { Device::OpenUrl(arg); });
}

void InvokeAll(const std::vector<UiAction>& actions, SceneObject& owner, const std::string& value) {
    // Results are ignored, so an action that cannot run does not stop the ones after it.
    for (const auto& a : actions) a.Invoke(owner, value);
}

}  // namespace gp
