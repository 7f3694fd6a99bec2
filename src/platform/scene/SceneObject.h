#pragma once
// A node of the scene tree: a name, a parent and children, an active flag, a local transform
// (position, scale, rotation in degrees, and a depth `z` used only as a tie-breaker for drawing),
// and components. Objects are owned by their parent (the roots by the world); everyone else holds
// a Handle or a raw pointer only for the duration of a call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {

class World;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& world() const { return *world_; }

    // --- hierarchy
    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* Child(size_t index) const;
    size_t ChildCount() const { return children_.size(); }
    // Moves this object under `newParent` (nullptr: the current scene's root). With keepWorld the
    // world position, scale and rotation stay as they were.
    void SetParent(SceneObject* newParent, bool keepWorld = false);
    // The index among its parent's children; drawing and hit-testing of interface elements
    // follow this order (later = on top).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A direct child by name.
    SceneObject* FindChild(std::string_view name) const;
    // A descendant by a path of names separated by "/" ("Manager/Canvas2"); "" is this object.
    SceneObject* Find(std::string_view path) const;
    // The path from the root this object lives under, names joined by "/".
    std::string Path() const;

    // --- active state
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool destroyed() const { return destroyed_; }

    // --- transform (local to the parent)
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;  // degrees, counter-clockwise
    float z = 0;

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 position() const;  // world position
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;
    // Converts between this object's local space and world space.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // --- components
    template <class T>
    T* AddComponent();
    Component* AddComponent(std::shared_ptr<Component> c);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    Component* GetComponentByType(std::string_view typeName) const;

    Handle<SceneObject> handle() { return Handle<SceneObject>(shared_from_this()); }

private:
    friend class World;
    void PropagateActive(bool nowActive);
    void CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const;

    World* world_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
};

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::make_shared<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponentsInChildren(all, includeInactive);
    for (auto* c : all)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponentsInChildren(all, includeInactive);
    std::vector<T*> out;
    for (auto* c : all)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace gp
