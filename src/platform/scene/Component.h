#pragma once
// The base of every behaviour attached to a scene object. The world calls the lifecycle hooks:
//   Awake      once, right after the component's object (and the whole scene or template it came
//              with) is created and its authored fields are loaded and references resolved;
//              every Awake of a batch runs before any OnEnable of it. The components of an
//              inactive object wake when the object is first active in the hierarchy;
//   OnEnable   whenever the component becomes active and enabled (also right after Awake);
//   Start      once, before the component's first Update, after every Awake of its scene;
//   Update     every frame while active and enabled (dt = scaled seconds);
//   LateUpdate every frame after every Update;
//   OnDisable  whenever it stops being active and enabled (also before OnDestroy);
//   OnDestroy  once, at the end of the frame in which its object was destroyed (only if it
//              was woken). A destroyed subtree gets all its OnDisables, then all its OnDestroys,
//              children before their parent.
#include <memory>
#include <string>

#include "platform/scene/Handle.h"

namespace gp {

class Fields;
class SceneObject;
class World;

class Component {
public:
    virtual ~Component() = default;

    // The registered type name ("SpriteRenderer", "Plot"), used by content files.
    virtual const char* TypeName() const = 0;
    // Declares the authored fields once: loading, checking and dumping all go through this.
    virtual void Describe(Fields& f) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {}
    virtual void LateUpdate(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    SceneObject& object() const { return *object_; }
    World& world() const;
    bool enabled() const { return enabled_; }
    // Enables or disables this component alone (fires OnEnable/OnDisable when that changes
    // whether it is active and enabled).
    void SetEnabled(bool value);
    // True when enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // True once World::Destroy was called on it or its object (it is released at frame end).
    bool destroyed() const { return destroyed_; }
    // Whether Awake and Start have run (the world's bookkeeping, readable for tests and tools).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;
    // A handle to this component that reads as none once it is destroyed.
    template <class T>
    Handle<T> HandleAs() const {
        return Handle<T>(std::static_pointer_cast<T>(self_.lock()));
    }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    std::weak_ptr<Component> self_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledFired_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyed_ = false;
};

// Put in the public part of every concrete component class.
#define GP_COMPONENT(Type)                                     \
public:                                                        \
    static constexpr const char* kTypeName = #Type;            \
    const char* TypeName() const override { return kTypeName; }

}  // namespace gp

// Component::GetComponent is defined at the end of SceneObject.h, where SceneObject is complete.
