#pragma once
// The world owns the scene tree and runs the frame. It holds two roots: the persistent root,
// whose children survive every scene load, and the root of the current scene. Scenes are loaded
// by name from content/scenes/NAME.json; templates are instantiated from
// content/resources/PATH.json under a parent. Destruction and scene changes are deferred to the
// end of the frame, so code running in a frame never sees an object vanish under it.
//
// Frame order (Tick):
//   1. Start for components that have not started yet (every Awake of their batch ran before)
//   2. Update of every active and enabled component, in tree order (persistent root first)
//   3. tweens and delayed calls (the services registered with AddFrameHook); animators advance
//      in their own Update (step 2)
//   4. LateUpdate
//   5. pending destroys (OnDisable, OnDestroy, release), then a pending scene load
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace gp {

class Tweens;

class World {
public:
    explicit World(std::string contentDir);
    // Starts reading, on another thread, the templates named and every template they name, so
    // that the next world made for this content folder finds them parsed. Called early in the
    // start, before the world exists; nothing while the same folder's reading is under way.
    static void PreloadTemplates(const std::string& contentDir, std::vector<std::string> roots);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const std::string& contentDir() const { return contentDir_; }
    Clock& clock() { return clock_; }
    Random& random() { return GameRandom(); }
    // The tween and delayed-call service of this world (gp::Tweens::Get() reaches the same one).
    Tweens& tweens();

    SceneObject* persistentRoot() const { return persistentRoot_.get(); }
    SceneObject* sceneRoot() const { return sceneRoot_.get(); }
    const std::string& sceneName() const { return sceneName_; }

    // --- objects
    // A new, empty, active object under `parent` (nullptr: the current scene's root).
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // Builds the template content/resources/PATH.json under `parent`. A missing or broken
    // template is logged once and gives an empty placeholder object named after the path, so
    // the game goes on.
    SceneObject* Instantiate(const std::string& templatePath, SceneObject* parent = nullptr);
    // Builds an object tree from JSON (the same shape as a template) under `parent`.
    SceneObject* Build(const nlohmann::json& node, SceneObject* parent, const std::string& file);
    // Marks the object (and its subtree) for destruction at the end of the frame; it is
    // deactivated at once from the game's point of view (destroyed() is true).
    void Destroy(SceneObject* obj);
    void Destroy(Component* c);
    // Moves an object of the current scene under the persistent root.
    void DontDestroyOnLoad(SceneObject* obj);
    // Finds by path: "/" = from the scene root, "~/" = from the persistent root; a path with
    // neither is looked up in the scene first, then under the persistent root. Destroyed
    // objects are never found.
    SceneObject* Find(const std::string& path) const;
    // Every active object whose component of type T exists, scene then persistent.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;

    // --- scenes
    // Loads the scene at the end of this frame (or at once when called outside a frame).
    void LoadScene(const std::string& name);
    // Loads the scene now (used at start-up and by tests). Called during a frame it is deferred
    // like LoadScene. False when the scene file is missing or unreadable: the current scene
    // then stays as it is.
    bool LoadSceneNow(const std::string& name);
    // Hooks called right after a scene is loaded (its objects created and awoken).
    void AddSceneLoadedHook(std::function<void(const std::string&)> hook);

    // --- frame
    // Runs one frame of `dt` real seconds (the clock scales it).
    void Tick(float realDt);
    bool inFrame() const { return inFrame_; }
    // Services that advance each frame after Update (tweens, animation...), in order of adding.
    void AddFrameHook(std::function<void(float scaledDt, float realDt)> hook);

    // --- content errors seen at run time or by the checker
    const std::vector<ContentError>& contentErrors() const { return errors_; }
    void ReportContentError(ContentError e);
    // Whether an asset exists on disk (sprite, template, sound, clip, font, scene).
    bool AssetExists(AssetKind kind, const std::string& name) const;
    // When set, building objects does not run Awake/OnEnable (the content checker).
    void SetCheckOnly(bool v) { checkOnly_ = v; }

    // Called by SceneObject when activity changes, to deliver OnEnable/OnDisable.
    void NotifyActiveChanged(SceneObject* obj);
    void NotifyComponentEnabledChanged(Component* c);
    // Called by SceneObject::AddComponent: wakes the component unless it is part of a batch
    // being built (the batch wakes all its components together) or its object is inactive.
    void NotifyComponentAdded(Component* c);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string contentDir_;
    Clock clock_;
    std::shared_ptr<SceneObject> persistentRoot_;
    std::shared_ptr<SceneObject> sceneRoot_;
    std::string sceneName_;
    std::vector<ContentError> errors_;
    bool inFrame_ = false;
    bool checkOnly_ = false;
};

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        if (!root) continue;
        auto v = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

}  // namespace gp
