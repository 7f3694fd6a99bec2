/*
 * Builds object trees from JSON content and drives the life of their components. A batch creates
 * its objects and loads their fields, then resolves references and reports errors, and wakes
 * components last, so an Awake sees a finished tree; the `building` counter holds back waking
 * until then. Tick runs Start, Update, frame hooks, LateUpdate, queued destructions and a
 * requested scene change, in that order. Destroying marks the target at once but leaves hooks and
 * release to FlushDestroys. The component flags awoken_, enabledFired_, started_ and destroyed_
 * are shared by these paths and keep a hook from being delivered twice.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/JsonDepth.h"
#include "platform/system/Background.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace gp {

namespace fs = std::filesystem;

namespace {
// Keys an object node may hold; anything else is reported (usually a typo).
const std::set<std::string> kObjectKeys = {"name", "active",     "position", "scale",   "rotation",
                                           "z",    "components", "children", "template"};
// Counts templates nested inside one another along one chain. A node naming a template that names
// itself gets 16 levels, and the 17th attempt is refused with an error instead of recursing on.
constexpr int kMaxTemplateDepth = 16;

// A content name must stay inside the content folder: relative, no "." or ".." segments.
bool SafeName(const std::string& name) {
    // A backslash or a colon can act as a separator or a drive prefix on Windows, and a NUL would
    // cut the path short in a C file call, so they are refused before the segments are looked at.
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || name.find(':') != std::string::npos)
        return false;
    std::stringstream ss(name);
    std::string part;
    // "ui/../x" splits into "ui", ".." and "x" and fails on the second part; "a//b" fails on its
    // empty middle part.
    while (std::getline(ss, part, '/'))
        if (part.empty() || part == ".." || part == ".") return false;
    return true;
}

// Reads a JSON file; false with a message when it is missing or malformed.
bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "file not found";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Objects are built by walking the tree; a file nested beyond any real scene is refused
    // before it can exhaust the stack.
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        error = "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
        return false;
    }
    // The parser throws on malformed text; turning that into a message here means callers need
    // only test the return value.
    try {
        out = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return true;
}

// The subtree's objects, children before their parent.
void CollectPostOrder(SceneObject* obj, std::vector<SceneObject*>& out) {
    // If A holds B and C, and B holds D, the result is D, B, C, A.
    for (auto& child : obj->children()) CollectPostOrder(child.get(), out);
    out.push_back(obj);
}

// The subtree's components in tree order (parent before children).
void CollectTree(SceneObject* obj, std::vector<std::shared_ptr<Component>>& out) {
    // Inactive and destroyed components are included, so callers must filter. The copied shared
    // pointers keep the components alive while hooks run.
    for (auto& c : obj->components()) out.push_back(c);
    for (auto& child : obj->children()) CollectTree(child.get(), out);
}
}  // namespace

// A batch being built from content: where errors and deferred reference fixes collect.
struct BuildContext {
    // Errors are attributed to this file. BuildNode switches it to the template's file while
    // building a template's body and then puts it back.
    std::string file;
    std::vector<ContentError> errors;
    // A field may refer to an object that is built later in the same batch, so these lookups wait
    // for FinishBatch.
    std::vector<std::function<void()>> pendingRefs;
    // Raised only while a template's body is being built, so templates used side by side do not
    // add up.
    int templateDepth = 0;
};

namespace {
// The templates read ahead on another thread while the game starts (see PreloadTemplates).
struct TemplatePreload {
    std::mutex lock;
    std::string contentDir;
    // Valid from the start of a preload until a world takes the results, because get() leaves the
    // future empty.
    std::future<std::map<std::string, nlohmann::json>> parsed;
};
TemplatePreload& Preloaded() {
    static TemplatePreload p;
    return p;
}

// The template paths a node and its children name.
void NamedTemplates(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        // A string under "template" counts at any depth, even within component data, so the list
        // can name more than a build would load. Duplicates are left for the caller to drop.
        auto t = node.find("template");
        if (t != node.end() && t->is_string()) out.push_back(t->get<std::string>());
        for (const auto& [key, value] : node.items())
            if (value.is_structured()) NamedTemplates(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (value.is_structured()) NamedTemplates(value, out);
    }
}

// The root templates and every template they name, read and parsed; one that cannot be read
// is left out, so that the world reads it again and reports it as it always does.
std::map<std::string, nlohmann::json> ReadTemplateTree(const std::string& contentDir,
                                                       std::vector<std::string> todo) {
    // Bounds the distinct names looked at, including those that turn out to be invalid or
    // unreadable.
    constexpr size_t kMaxTemplates = 256;
    std::map<std::string, nlohmann::json> out;
    std::set<std::string> seen;
    // The list grows while it is walked, so it is indexed rather than iterated: templates found
    // inside a template are read in later rounds.
    for (size_t i = 0; i < todo.size() && seen.size() < kMaxTemplates; ++i) {
        const std::string path = todo[i];
        // The name is recorded before the file is read, so templates that name each other in a
        // circle are each read once and the walk ends.
        if (!seen.insert(path).second || !SafeName(path)) continue;
        nlohmann::json j;
        std::string error;
        if (!ReadJson(contentDir + "/resources/" + path + ".json", j, error) || !j.is_object()) continue;
        // Must come before the move below, which takes the content out of `j`.
        NamedTemplates(j, todo);
        out.emplace(path, std::move(j));
    }
    return out;
}
}  // namespace

// Starts reading templates on another thread; the first template lookup of a world with the same
// content folder collects them. The lambda owns copies of its inputs because it can outlive this
// call. A page build does nothing here and reads each template on first use.
void World::PreloadTemplates(const std::string& contentDir, std::vector<std::string> roots) {
#ifndef __EMSCRIPTEN__  // no threads in the page
    TemplatePreload& p = Preloaded();
    std::lock_guard<std::mutex> hold(p.lock);
    // The future stays valid after the reading has finished, so a repeated call for this folder
    // does nothing until the results are taken.
    if (p.parsed.valid() && p.contentDir == contentDir) return;  // already under way
    // With no thread to spare, the templates are read when they are first used.
    p.parsed = RunInBackground(
        [contentDir, roots = std::move(roots)] { return ReadTemplateTree(contentDir, roots); });
    // Set under the same lock as the future, so that a world never matches its folder against
    // another folder's results.
    p.contentDir = contentDir;
#endif
}

// Holds the queues and caches behind World and the steps that work on them. The queues store weak
// pointers: an entry whose target has been released fails to lock and is skipped.
struct World::Impl {
    explicit Impl(World& w) : world(w) {}
    World& world;
    Tweens tweens;
    // Called in order of registration with the scaled and then the real frame time. The
    // constructor registers the tweens first.
    std::vector<std::function<void(float, float)>> frameHooks;
    std::vector<std::function<void(const std::string&)>> sceneLoadedHooks;
    // A component can be queued twice, for example when it is disabled and enabled again before
    // its first Start; RunStarts drops the repeat through started_.
    std::vector<std::weak_ptr<Component>> pendingStart;
    std::vector<std::weak_ptr<SceneObject>> pendingDestroyObjects;
    std::vector<std::weak_ptr<Component>> pendingDestroyComponents;
    // Holds a single name, so a later request in the same frame replaces an earlier one.
    std::optional<std::string> pendingScene;
    // Nested builds raise it further, and only the one that brings it back to 0 wakes components.
    int building = 0;  // > 0 while a batch is being built: its components wake together
    // An empty optional records a template that could not be loaded, so its file is not read
    // again. A std::map keeps its entries in place when others are added; BuildNode relies on
    // this, as it walks a cached template while loading more.
    std::map<std::string, std::optional<nlohmann::json>> templateCache;
    bool tookPreload = false;
    std::optional<std::set<std::string>> fontFamilies;
    // The raw pointers serve one tick only; FlushDestroys may release their targets, and
    // CollectFrameList clears the list before it is read again.
    std::vector<Component*> frameList;  // reused by the frame loops

    // --- lifecycle

    // Delivers the hooks an activity change calls for on a subtree: first-time Awakes (all of
    // them first), then OnEnable or OnDisable, and queues Start for newly enabled components.
    void Refresh(SceneObject* root) {
        // Nothing is awoken here with checkOnly_ set, and DestroyNow later skips OnDestroy for a
        // component that never awoke.
        if (world.checkOnly_) return;
        std::vector<std::shared_ptr<Component>> comps;  // hooks may destroy: keep them alive
        CollectTree(root, comps);
        for (auto& c : comps) {
            // Tested for each component in turn, since an earlier Awake may have deactivated or
            // destroyed a later one. The component's own enabled state is not asked: a disabled
            // component on an active object still gets its Awake.
            if (c->destroyed_ || c->awoken_ || !c->object_->activeInHierarchy()) continue;
            // Set before the call, so that an activity change made inside Awake does not lead to a
            // second one.
            c->awoken_ = true;
            c->Awake();
        }
        for (auto& c : comps) {
            if (!c->awoken_) continue;
            // enabledFired_ remembers which hook came last, so OnEnable and OnDisable alternate
            // however often activity is refreshed.
            bool now = c->IsActiveAndEnabled();
            if (now && !c->enabledFired_) {
                c->enabledFired_ = true;
                c->OnEnable();
                if (!c->started_) pendingStart.push_back(c);
            } else if (!now && c->enabledFired_ && !c->destroyed_) {
                // Destroyed components do not get here; DestroyNow or DestroyComponentNow delivers
                // their OnDisable.
                c->enabledFired_ = false;
                c->OnDisable();
            }
        }
    }

    // The end of an object's life: OnDisable over the whole subtree, then OnDestroy, children
    // before their parent; then the subtree leaves its parent and is released.
    void DestroyNow(SceneObject* obj) {
        // Leaving the parent's list may drop the last owner, so this reference keeps the object
        // alive to the end of the function.
        std::shared_ptr<SceneObject> keep = obj->shared_from_this();
        std::vector<SceneObject*> order;
        CollectPostOrder(obj, order);
        std::vector<std::shared_ptr<Component>> comps;
        // The components are gathered before any hook runs, so hooks that alter a component list
        // do not disturb the loops below.
        for (SceneObject* o : order)
            for (auto& c : o->components_) comps.push_back(c);
        for (auto& c : comps) {
            // World::Destroy has already set this for queued objects, but a scene change and the
            // world's destructor come here directly.
            c->destroyed_ = true;
            if (c->enabledFired_) {
                c->enabledFired_ = false;
                c->OnDisable();
            }
        }
        for (auto& c : comps)
            if (c->awoken_) {
                // Cleared before the call, so a component reached again does not hear OnDestroy
                // twice.
                c->awoken_ = false;
                c->OnDestroy();
            }
        if (SceneObject* parent = obj->parent_) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
            obj->parent_ = nullptr;
        }
    }

    // The counterpart of DestroyNow for one component whose object lives on. The caller must hold
    // a shared pointer, because the erase at the end may drop the object's.
    void DestroyComponentNow(const std::shared_ptr<Component>& c) {
        if (c->enabledFired_) {
            c->enabledFired_ = false;
            c->OnDisable();
        }
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
        auto& list = c->object_->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }

    // Runs every pending destruction, including those requested by OnDestroy hooks.
    void FlushDestroys() {
        while (!pendingDestroyObjects.empty() || !pendingDestroyComponents.empty()) {
            // The lists are moved out first because hooks may queue more; those land in the
            // emptied lists and the outer loop takes them. Objects go before components, so a
            // component released along with its object no longer locks below.
            auto objs = std::move(pendingDestroyObjects);
            pendingDestroyObjects.clear();
            for (auto& w : objs)
                if (auto o = w.lock()) DestroyNow(o.get());
            auto comps = std::move(pendingDestroyComponents);
            pendingDestroyComponents.clear();
            for (auto& w : comps)
                if (auto c = w.lock()) DestroyComponentNow(c);
        }
    }

    // Start for every queued component that is active and enabled now; those queued meanwhile
    // wait for the next frame.
    void RunStarts() {
        if (pendingStart.empty()) return;
        auto queue = std::move(pendingStart);
        pendingStart.clear();
        for (auto& w : queue) {
            auto c = w.lock();
            // Skips repeats in the queue and components that were destroyed while waiting.
            if (!c || c->started_ || c->destroyed_ || !c->awoken_) continue;
            if (!c->IsActiveAndEnabled()) continue;  // queued again when enabled
            // Set before CollectFrameList runs in the same tick, so a component that is still
            // active gets its first Update right after its Start.
            c->started_ = true;
            c->Start();
        }
    }

    // Every started component in tree order: persistent root first, then the scene.
    void CollectFrameList() {
        frameList.clear();
        Collect(world.persistentRoot_.get());
        Collect(world.sceneRoot_.get());
    }
    void Collect(SceneObject* obj) {
        // An inactive or destroyed object cuts off its whole subtree. Whether a component is
        // enabled is not tested here; Tick asks just before each call.
        if (!obj->active_ || obj->destroyed_) return;
        for (auto& c : obj->components_)
            if (c->started_) frameList.push_back(c.get());
        for (auto& child : obj->children_) Collect(child.get());
    }

    // --- building

    // The templates read ahead for this content folder, if any, join the cache (once).
    void TakePreloadedTemplates() {
        if (tookPreload) return;
        // Set even if nothing is found, so a preload begun after this world's first lookup is not
        // picked up by it.
        tookPreload = true;
        TemplatePreload& p = Preloaded();
        std::lock_guard<std::mutex> hold(p.lock);
        // Results for another folder stay where they are, for a world that uses that folder.
        if (!p.parsed.valid() || p.contentDir != world.contentDir_) return;
        // get() waits if the reading is still going on. Templates missing from the result are read
        // by LoadTemplate in the usual way.
        for (auto& [path, j] : p.parsed.get()) templateCache.emplace(path, std::move(j));
    }

    // Returns the cache entry for a path, never nullptr; the optional in it is empty when the
    // template cannot be used, and `error` says why. The first failure gives the exact cause,
    // while later lookups of that path find the empty entry and give a general message.
    std::optional<nlohmann::json>* LoadTemplate(const std::string& path, std::string& error) {
        TakePreloadedTemplates();
        auto it = templateCache.find(path);
        if (it != templateCache.end()) {
            if (!it->second) error = "template not found or unreadable";
            return &it->second;
        }
        std::optional<nlohmann::json> value;
        if (!SafeName(path)) {
            error = "not a valid template path";
        } else {
            nlohmann::json j;
            if (ReadJson(world.contentDir_ + "/resources/" + path + ".json", j, error)) {
                if (j.is_object())
                    value = std::move(j);
                else
                    error = "a template must be a JSON object";
            }
        }
        auto& slot = templateCache[path];
        slot = std::move(value);
        return &slot;
    }

    // Reads "position", "scale", "rotation", "z" and "active" of a node onto an object.
    void ApplyTransform(const nlohmann::json& node, SceneObject* obj, BuildContext& ctx,
                        const std::string& where) {
        // A missing key leaves the value alone, so a node that uses a template overrides only what
        // it states. A value of the wrong type is reported and also changes nothing.
        auto vec = [&](const char* key, Vec2& out) {
            if (!node.contains(key)) return;
            const auto& j = node[key];
            if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
                out = {j[0].get<float>(), j[1].get<float>()};
            else
                ctx.errors.push_back({ctx.file, where + "." + key, "expected [x, y], found " + j.dump()});
        };
        auto num = [&](const char* key, float& out) {
            if (!node.contains(key)) return;
            if (node[key].is_number())
                out = node[key].get<float>();
            else
                ctx.errors.push_back(
                    {ctx.file, where + "." + key, "expected a number, found " + node[key].dump()});
        };
        vec("position", obj->localPosition);
        vec("scale", obj->localScale);
        num("rotation", obj->localRotation);
        num("z", obj->z);
        // Writes active_ directly instead of calling SetActive: no hook is due yet, as the end of
        // the batch wakes whatever is active by then.
        if (node.contains("active")) {
            if (node["active"].is_boolean())
                obj->active_ = node["active"].get<bool>();
            else
                ctx.errors.push_back({ctx.file, where + ".active", "expected true or false"});
        }
    }

    // Creates one component from its node and loads its fields.
    void BuildComponent(const nlohmann::json& cnode, SceneObject* obj, BuildContext& ctx, size_t index) {
        std::string where = fields_detail::PathOf(obj);
        if (!cnode.is_object() || !cnode.contains("type") || !cnode["type"].is_string()) {
            ctx.errors.push_back({ctx.file, where + " components[" + std::to_string(index) + "]",
                                  "a component needs a \"type\" name"});
            return;
        }
        std::string type = cnode["type"].get<std::string>();
        auto comp = ComponentRegistry::Get().Create(type);
        if (!comp) {
            ctx.errors.push_back({ctx.file, where + " " + type, "unknown component type \"" + type + "\""});
            return;
        }
        // Set before the component is attached, so it is already in its final state when the batch
        // wakes it.
        if (cnode.contains("enabled")) {
            if (cnode["enabled"].is_boolean())
                comp->enabled_ = cnode["enabled"].get<bool>();
            else
                ctx.errors.push_back({ctx.file, where + " " + type + ".enabled", "expected true or false"});
        }
        // The world ignores this addition while `building` is above 0, which is why the fields
        // below are loaded before Awake.
        obj->AddComponent(comp);
        FieldContext fc;
        fc.file = ctx.file;
        fc.object = obj;
        fc.componentType = type;
        // Errors and deferred lookups go into the batch's own lists, which FinishBatch empties
        // once all its objects exist.
        fc.errors = &ctx.errors;
        fc.pendingRefs = &ctx.pendingRefs;
        fc.world = &world;
        fc.assetExists = [this](AssetKind k, const std::string& n) { return world.AssetExists(k, n); };
        // A copy, so that nothing done while loading can alter `cnode`, which may belong to a
        // cached template.
        nlohmann::json data = cnode;
        try {
            Fields f(Fields::Mode::Load, data, &fc);
            comp->Describe(f);
        } catch (const std::exception& e) {
            // The failure is reported and the component stays on its object with whatever had been
            // loaded, so the rest of the batch goes on.
            fc.Error("", std::string("could not be read: ") + e.what());
        }
        // Keys the component does not declare are reported: they are usually misspelt.
        try {
            // A fresh component of the same type writes its fields into an empty object, which
            // gives the known keys. If that yields only "speed", a node holding "sped" is
            // reported.
            nlohmann::json declared = nlohmann::json::object();
            auto fresh = ComponentRegistry::Get().Create(type);
            Fields dump(Fields::Mode::Dump, declared, nullptr);
            fresh->Describe(dump);
            for (auto it = cnode.begin(); it != cnode.end(); ++it)
                if (it.key() != "type" && it.key() != "enabled" && !declared.contains(it.key()))
                    fc.Error(it.key(), "unknown field of " + type);
        } catch (const std::exception&) {
        }
    }

    // Builds one object node (and its subtree) under `parent`.
    SceneObject* BuildNode(const nlohmann::json& node, SceneObject* parent, BuildContext& ctx,
                           const std::string& defaultName = "Object") {
        std::string parentPath =
            parent->parent_ ? fields_detail::PathOf(parent) + "/" : fields_detail::PathOf(parent);
        if (!node.is_object()) {
            ctx.errors.push_back(
                {ctx.file, parentPath, "an object must be a JSON object, found " + node.dump()});
            // A placeholder keeps the result non-null, so callers can use it without a test.
            return world.CreateObject("(invalid)", parent);
        }
        std::string name;
        if (node.contains("name")) {
            if (node["name"].is_string())
                name = node["name"].get<std::string>();
            else
                ctx.errors.push_back({ctx.file, parentPath + "?.name", "expected a string"});
        }
        // With a template, the object built from it becomes this node's object, and the node's own
        // keys are applied on top. If the template is refused or cannot be loaded, `obj` stays
        // nullptr and a plain object is created below.
        SceneObject* obj = nullptr;
        if (node.contains("template")) {
            const auto& t = node["template"];
            if (!t.is_string()) {
                ctx.errors.push_back({ctx.file, parentPath + name + ".template", "expected a template path"});
            } else if (ctx.templateDepth >= kMaxTemplateDepth) {
                ctx.errors.push_back({ctx.file, parentPath + name + ".template",
                                      "templates nest too deep (a template including itself?)"});
            } else {
                std::string path = t.get<std::string>();
                std::string error;
                auto* tpl = LoadTemplate(path, error);
                if (*tpl) {
                    std::string savedFile = ctx.file;
                    ctx.file = world.contentDir_ + "/resources/" + path + ".json";
                    ++ctx.templateDepth;
                    // The last path segment is the default name: "ui/Button" gives "Button".
                    // Without a slash, npos + 1 wraps to 0 and the whole path is used.
                    obj = BuildNode(**tpl, parent, ctx, path.substr(path.find_last_of('/') + 1));
                    --ctx.templateDepth;
                    ctx.file = savedFile;
                } else {
                    ctx.errors.push_back(
                        {ctx.file, parentPath + name + ".template", "template \"" + path + "\": " + error});
                }
            }
        }
        // The node's own name wins, then the one the template gave, then the default.
        if (!obj)
            obj = world.CreateObject(name.empty() ? defaultName : name, parent);
        else if (!name.empty())
            obj->SetName(name);
        // Taken after the naming, so messages carry the object's final path.
        std::string where = fields_detail::PathOf(obj);
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!kObjectKeys.count(it.key()))
                ctx.errors.push_back({ctx.file, where + "." + it.key(), "unknown object key"});
        ApplyTransform(node, obj, ctx, where);
        if (node.contains("components")) {
            const auto& list = node["components"];
            if (!list.is_array()) {
                ctx.errors.push_back({ctx.file, where + ".components", "expected a list"});
            } else {
                // Components are added to those the template brought; they do not replace them.
                // The same holds for children.
                for (size_t i = 0; i < list.size(); ++i) BuildComponent(list[i], obj, ctx, i);
            }
        }
        if (node.contains("children")) {
            const auto& list = node["children"];
            if (!list.is_array()) {
                ctx.errors.push_back({ctx.file, where + ".children", "expected a list"});
            } else {
                for (const auto& child : list) BuildNode(child, obj, ctx);
            }
        }
        return obj;
    }

    // Ends a batch: references resolve now that every object exists, errors are reported.
    void FinishBatch(BuildContext& ctx) {
        // Runs before the reporting, so an error that a fix adds to the batch is still sent out,
        // and before the wake, so Awake finds its references set.
        for (auto& fix : ctx.pendingRefs) fix();
        ctx.pendingRefs.clear();
        for (auto& e : ctx.errors) world.ReportContentError(std::move(e));
        ctx.errors.clear();
    }
};

// ---------------------------------------------------------------- construction

World::World(std::string contentDir)
    : impl_(std::make_unique<Impl>(*this)), contentDir_(std::move(contentDir)) {
    // Path() leaves out a root's own name; Find selects this root through the prefix "~/".
    persistentRoot_ = std::make_shared<SceneObject>(*this, "~");
    sceneRoot_ = std::make_shared<SceneObject>(*this, "");
    impl_->tweens.MakeCurrent();
    Tweens* tw = &impl_->tweens;
    // The captured pointer stays good because the hook list and the tweens both live in Impl.
    impl_->frameHooks.push_back([tw](float scaled, float real) { tw->Advance(scaled, real); });
}

World::~World() {
    // Everything still alive hears OnDisable and OnDestroy, as at the end of a game. Each root
    // goes as one subtree; the roots themselves are released afterwards.
    inFrame_ = true;
    // With inFrame_ set, a hook that calls LoadScene here only stores a name and builds nothing.
    // The scene's objects go before the persistent ones.
    for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        // A copy, because DestroyNow removes each object from the root's own list.
        std::vector<std::shared_ptr<SceneObject>> kids(root->children_);
        for (auto& k : kids) impl_->DestroyNow(k.get());
    }
    impl_->tweens.KillAll();
    impl_->pendingStart.clear();
    // The roots are released here by hand, while impl_ still exists.
    sceneRoot_.reset();
    persistentRoot_.reset();
}

Tweens& World::tweens() {
    return impl_->tweens;
}

// ---------------------------------------------------------------- lifecycle notifications

void World::NotifyComponentAdded(Component* c) {
    // Outside a batch, a component added to an active object wakes within the AddComponent call
    // itself, before the caller gets its pointer back.
    if (impl_->building > 0 || checkOnly_) return;
    if (!c->object_->activeInHierarchy()) return;  // wakes when first activated
    // Keeps the component alive through its own hooks.
    std::shared_ptr<Component> keep = c->self_.lock();
    c->awoken_ = true;
    c->Awake();
    if (c->destroyed_) return;
    // Awake may have switched the object off and on again, in which case Refresh has already
    // delivered OnEnable.
    if (c->IsActiveAndEnabled() && !c->enabledFired_) {
        c->enabledFired_ = true;
        c->OnEnable();
    }
    // Queued even when the component is disabled: RunStarts then drops it, and enabling it later
    // queues it again.
    impl_->pendingStart.push_back(c->self_);
}

void World::NotifyComponentEnabledChanged(Component* c) {
    // A component that has not woken needs no hook now, as its enabled state is read when it
    // wakes. A destroyed one gets its last OnDisable from the destruction steps.
    if (checkOnly_ || !c->awoken_ || c->destroyed_) return;
    bool now = c->IsActiveAndEnabled();
    if (now && !c->enabledFired_) {
        c->enabledFired_ = true;
        c->OnEnable();
        if (!c->started_) impl_->pendingStart.push_back(c->self_);
    } else if (!now && c->enabledFired_) {
        c->enabledFired_ = false;
        c->OnDisable();
    }
}

void World::NotifyActiveChanged(SceneObject* obj) {
    // The end of the batch calls Refresh, which goes by the activity found at that time.
    if (impl_->building > 0) return;
    impl_->Refresh(obj);
}

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
    // The parent's list owns the new object and the returned pointer is only borrowed. With no
    // components yet, there is nothing to wake.
    if (!parent) parent = sceneRoot_.get();
    auto obj = std::make_shared<SceneObject>(*this, name);
    obj->parent_ = parent;
    parent->children_.push_back(obj);
    return obj.get();
}

// Builds one node as a batch of its own. FinishBatch must run while `building` is still raised, so
// that whatever the reference fixes do cannot wake components early.
SceneObject* World::Build(const nlohmann::json& node, SceneObject* parent, const std::string& file) {
    if (!parent) parent = sceneRoot_.get();
    BuildContext ctx;
    ctx.file = file;
    ++impl_->building;
    SceneObject* obj = impl_->BuildNode(node, parent, ctx);
    impl_->FinishBatch(ctx);
    --impl_->building;
    // An object that is inactive, or sits under an inactive parent, sleeps until it is first
    // activated.
    if (impl_->building == 0 && obj->activeInHierarchy()) impl_->Refresh(obj);
    return obj;
}

// Works as Build does, but from a cached template, and returns an object even when the template
// cannot be used, so callers need no null test.
SceneObject* World::Instantiate(const std::string& templatePath, SceneObject* parent) {
    if (!parent) parent = sceneRoot_.get();
    std::string error;
    auto* tpl = impl_->LoadTemplate(templatePath, error);
    std::string file = contentDir_ + "/resources/" + templatePath + ".json";
    if (!*tpl) {
        // The log entry is keyed by the path, while errors_ gains an entry at every failed call.
        Log::WarnOnce("template:" + templatePath,
                      "missing template \"" + templatePath + "\" (" + file + "): " + error);
        errors_.push_back({file, templatePath, error});
        // "ui/Button" leaves an empty object named "Button"; a path ending in "/" leaves no name
        // and gives "(missing)".
        std::string name = templatePath.substr(templatePath.find_last_of('/') + 1);
        return CreateObject(name.empty() ? "(missing)" : name, parent);
    }
    if (!parent) parent = sceneRoot_.get();
    BuildContext ctx;
    ctx.file = file;
    ++impl_->building;
    SceneObject* obj =
        impl_->BuildNode(**tpl, parent, ctx, templatePath.substr(templatePath.find_last_of('/') + 1));
    impl_->FinishBatch(ctx);
    --impl_->building;
    if (impl_->building == 0 && obj->activeInHierarchy()) impl_->Refresh(obj);
    return obj;
}

// Marks the whole subtree at once, so lookups by name or component type skip it from now on, while
// the hooks and the release wait for FlushDestroys.
void World::Destroy(SceneObject* obj) {
    if (!obj || obj->destroyed_) return;
    // The roots are used throughout without a null test, so they must last as long as the world
    // does.
    if (obj == sceneRoot_.get() || obj == persistentRoot_.get()) {
        Log::Error("Destroy: a root object cannot be destroyed");
        return;
    }
    std::vector<SceneObject*> all;
    CollectPostOrder(obj, all);
    for (SceneObject* o : all) {
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
    // Only the top object is queued, because DestroyNow gathers the subtree itself.
    impl_->pendingDestroyObjects.push_back(obj->weak_from_this());
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    c->destroyed_ = true;
    // The component stays in its object's list, marked, until the queue is run.
    impl_->pendingDestroyComponents.push_back(c->self_);
}

void World::DontDestroyOnLoad(SceneObject* obj) {
    if (!obj || obj->destroyed_) return;
    // Like desktop engines: the object's top-level ancestor (and so the object) is kept.
    SceneObject* top = obj;
    // With A under the scene root, B under A and C under B, a call for C climbs to A, and all
    // three move together.
    while (top->parent_ && top->parent_ != sceneRoot_.get() && top->parent_ != persistentRoot_.get())
        top = top->parent_;
    // Already persistent, or not part of the current scene: nothing to move.
    if (top->parent_ != sceneRoot_.get()) return;
    top->SetParent(persistentRoot_.get(), true);
}

SceneObject* World::Find(const std::string& path) const {
    auto from = [](SceneObject* root, std::string_view p) -> SceneObject* {
        // An empty path would name the root itself, which this search does not hand out; the test
        // below likewise refuses a path such as "." that ends at the root.
        if (p.empty()) return nullptr;
        SceneObject* o = root->Find(p);
        return (o && o != root && !o->destroyed()) ? o : nullptr;
    };
    // "~/Audio" searches only the persistent objects and "/Audio" only the scene; a plain "Audio"
    // tries the scene first and then the persistent objects.
    if (path.rfind("~/", 0) == 0) return from(persistentRoot_.get(), std::string_view(path).substr(2));
    if (!path.empty() && path[0] == '/') return from(sceneRoot_.get(), std::string_view(path).substr(1));
    if (SceneObject* o = from(sceneRoot_.get(), path)) return o;
    return from(persistentRoot_.get(), path);
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) {
    // During a frame the hooks and lists in use still point into the current scene, so the change
    // waits for the end of Tick.
    if (inFrame_)
        impl_->pendingScene = name;
    else
        LoadSceneNow(name);
}

// The file is read and checked before the old scene is touched, so a failure returns false and
// leaves the current scene running.
bool World::LoadSceneNow(const std::string& name) {
    std::string file = contentDir_ + "/scenes/" + name + ".json";
    nlohmann::json doc;
    std::string error;
    bool ok = SafeName(name) && ReadJson(file, doc, error);
    if (!SafeName(name)) error = "not a valid scene name";
    // A missing "objects" key is accepted and gives an empty scene.
    if (ok && (!doc.is_object() || (doc.contains("objects") && !doc["objects"].is_array()))) {
        ok = false;
        error = "a scene must be {\"objects\": [...]}";
    }
    if (!ok) {
        ReportContentError({file, "scene " + name, error});
        return false;
    }
    // True here means the change was accepted, not done; the end of Tick calls this method again
    // and the file is read afresh.
    if (inFrame_) {
        impl_->pendingScene = name;
        return true;
    }
    // The old scene goes first (OnDisable, OnDestroy), persistent objects stay.
    impl_->FlushDestroys();
    {
        std::shared_ptr<SceneObject> old = sceneRoot_;
        std::vector<std::shared_ptr<SceneObject>> kids(old->children_);
        for (auto& k : kids) impl_->DestroyNow(k.get());
        // Hooks of the dying scene may have asked for further destructions, and these are carried
        // out before the new scene exists.
        impl_->FlushDestroys();
    }
    sceneRoot_ = std::make_shared<SceneObject>(*this, "");
    // Changed only now, so hooks of the old scene still see its own name, while the new scene's
    // components see the new one when they wake.
    sceneName_ = name;
    BuildContext ctx;
    ctx.file = file;
    ++impl_->building;
    if (doc.contains("objects"))
        for (const auto& node : doc["objects"]) impl_->BuildNode(node, sceneRoot_.get(), ctx);
    impl_->FinishBatch(ctx);
    --impl_->building;
    // The scene is a single batch, so every object exists and references are resolved before the
    // first Awake.
    if (impl_->building == 0) impl_->Refresh(sceneRoot_.get());
    // Called after Awake and OnEnable but before Start, which waits for a tick. The copy lets a
    // hook register another without disturbing this loop.
    for (auto& hook : std::vector(impl_->sceneLoadedHooks)) hook(name);
    return true;
}

void World::AddSceneLoadedHook(std::function<void(const std::string&)> hook) {
    impl_->sceneLoadedHooks.push_back(std::move(hook));
}

// ---------------------------------------------------------------- frame

void World::Tick(float realDt) {
    // Advanced first, so every step of the frame works with the same new time.
    clock_.Advance(realDt);
    // From here until the flag is cleared, scene loads are only noted.
    inFrame_ = true;
    // 1. Start
    impl_->RunStarts();
    // 2. Update (objects created during the frame have not started: they update next frame)
    impl_->CollectFrameList();
    std::vector<Component*> list;
    // The list is swapped out for the frame and back afterwards, which keeps its memory for the
    // next tick.
    list.swap(impl_->frameList);
    float dt = clock_.deltaTime;
    // An earlier Update may have disabled or destroyed a later component, so each is tested just
    // before its call. The pointers hold because Destroy only queues, and the queue is run further
    // down.
    for (Component* c : list)
        if (!c->destroyed_ && c->IsActiveAndEnabled()) c->Update(dt);
    // 3. Services: tweens, delayed calls
    for (size_t i = 0; i < impl_->frameHooks.size(); ++i) impl_->frameHooks[i](dt, realDt);
    // 4. LateUpdate
    for (Component* c : list)
        if (!c->destroyed_ && c->started_ && c->IsActiveAndEnabled()) c->LateUpdate(dt);
    list.swap(impl_->frameList);
    // 5. Destruction, then the scene change
    impl_->FlushDestroys();
    // Must be cleared before the load below, which would otherwise put the scene off again.
    inFrame_ = false;
    if (impl_->pendingScene) {
        std::string name = *impl_->pendingScene;
        // Emptied before the load, so the next tick does not repeat it.
        impl_->pendingScene.reset();
        LoadSceneNow(name);
    }
}

// Hooks run between Update and LateUpdate, so LateUpdate sees what tweens have moved. What a hook
// captures must stay valid as long as it is registered.
void World::AddFrameHook(std::function<void(float scaledDt, float realDt)> hook) {
    impl_->frameHooks.push_back(std::move(hook));
}

// ---------------------------------------------------------------- content

void World::ReportContentError(ContentError e) {
    // The message is put together before `e` is moved away below.
    Log::Warn("content: " + e.file + ": " + e.where + ": " + e.message);
    errors_.push_back(std::move(e));
}

bool World::AssetExists(AssetKind kind, const std::string& name) const {
    if (!SafeName(name)) return false;
    auto file = [&](const std::string& rel) {
        // With an error code, a missing folder or a denied access counts as "not there" instead of
        // throwing.
        std::error_code ec;
        return fs::is_regular_file(contentDir_ + "/" + rel, ec);
    };
    switch (kind) {
        case AssetKind::Sprite:
            return file("sprites/" + name + ".svg") || file("sprites/" + name + ".png");
        case AssetKind::Template:
            return file("resources/" + name + ".json");
        case AssetKind::Sound:
            return file("audio/sfx/" + name + ".json");
        case AssetKind::Music:
            return file("audio/music/" + name + ".json");
        case AssetKind::Clip:
            return file("anims/" + name + ".json");
        case AssetKind::Scene:
            return file("scenes/" + name + ".json");
        case AssetKind::Font: {
            // Read on the first question about a font and then kept. If the file cannot be read,
            // an empty set is kept, and every font counts as missing.
            if (!impl_->fontFamilies) {
                std::set<std::string> families;
                nlohmann::json j;
                std::string error;
                if (ReadJson(contentDir_ + "/fonts.json", j, error) && j.is_object()) {
                    // Both {"families": {"A": ...}} and a bare {"A": ...} yield the family "A".
                    const nlohmann::json& table =
                        j.contains("families") && j["families"].is_object() ? j["families"] : j;
                    for (auto it = table.begin(); it != table.end(); ++it) families.insert(it.key());
                }
                impl_->fontFamilies = std::move(families);
            }
            return impl_->fontFamilies->count(name) != 0;
        }
    }
    return false;
}

}  // namespace gp
