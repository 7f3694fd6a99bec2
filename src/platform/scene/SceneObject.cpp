#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace gp {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first so that nothing below still points at this object while it dies.
    for (auto& child : children_) child->parent_ = nullptr;
}

// The child at `index`, or nullptr past the end.
SceneObject* SceneObject::Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Re-parents the object; nullptr means the current scene's root. Refuses cycles.
void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (!newParent) newParent = world_->sceneRoot();
    if (!newParent || newParent == parent_ || newParent == this) return;
    for (SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: \"" + Path() + "\" cannot be moved under its own descendant");
            return;
        }
    }
    Vec2 worldPos = position();
    float worldRot = 0;
    for (const SceneObject* p = this; p; p = p->parent_) worldRot += p->localRotation;
    Vec2 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    std::shared_ptr<SceneObject> self = shared_from_this();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    }
    parent_ = newParent;
    newParent->children_.push_back(self);

    if (keepWorld) {
        float parentRot = 0;
        for (const SceneObject* p = newParent; p; p = p->parent_) parentRot += p->localRotation;
        Vec2 parentScale = newParent->lossyScale();
        localRotation = worldRot - parentRot;
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
        localPosition = newParent->InverseTransformPoint(worldPos);
    }
    if (wasActive != activeInHierarchy()) PropagateActive(activeInHierarchy());
}

// Position among the parent's children (0 for a root).
int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

// Moves the object to `index` among its siblings (clamped to the valid range).
void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::shared_ptr<SceneObject> self = shared_from_this();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, self);
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// The first direct child with this name that has not been destroyed.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& child : children_)
        if (!child->destroyed_ && child->name_ == name) return child.get();
    return nullptr;
}

// Walks a "/"-separated path of child names; ".." climbs, "." and empty segments stay.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            current = current->parent_;
        } else if (!part.empty() && part != ".") {
            current = current->FindChild(part);
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

// Names from below the root down to this object, joined by "/".
std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* p = this; p && p->parent_; p = p->parent_) chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

// Active itself, not destroyed, and every ancestor active.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* p = this; p; p = p->parent_)
        if (!p->active_ || p->destroyed_) return false;
    return true;
}

// Shows or hides the object; the subtree's components hear OnEnable/OnDisable.
void SceneObject::SetActive(bool value) {
    if (active_ == value) return;
    bool was = activeInHierarchy();
    active_ = value;
    bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

// Hands an activity change of this subtree to the world, which runs the hooks.
void SceneObject::PropagateActive(bool nowActive) {
    world_->NotifyActiveChanged(this);
}

Affine SceneObject::LocalMatrix() const {
    return Affine::TRS(localPosition, localRotation, localScale);
}

// The product of the local matrices from the root down.
Affine SceneObject::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const SceneObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec2 SceneObject::position() const {
    if (!parent_) return localPosition;
    return parent_->WorldMatrix().Apply(localPosition);
}

// Places the object at a world position, whatever its parent's transform.
void SceneObject::SetPosition(Vec2 world) {
    localPosition = parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world;
}

// The product of the scales up the chain (rotation is ignored, as a lossy scale does).
Vec2 SceneObject::lossyScale() const {
    Vec2 s = localScale;
    for (const SceneObject* p = parent_; p; p = p->parent_) s = s * p->localScale;
    return s;
}

Vec2 SceneObject::TransformPoint(Vec2 local) const {
    return WorldMatrix().Apply(local);
}
Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

// Attaches a component; the world decides when it wakes (see World::NotifyComponentAdded).
Component* SceneObject::AddComponent(std::shared_ptr<Component> c) {
    if (!c) return nullptr;
    c->object_ = this;
    c->self_ = c;
    components_.push_back(c);
    world_->NotifyComponentAdded(c.get());
    return c.get();
}

// The first live component whose registered type name matches.
Component* SceneObject::GetComponentByType(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed_ && typeName == c->TypeName()) return c.get();
    return nullptr;
}

// This object's and its descendants' live components, in tree order; inactive subtrees are
// skipped unless asked for.
void SceneObject::CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const {
    if (destroyed_) return;
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
        if (!c->destroyed_) out.push_back(c.get());
    for (auto& child : children_) {
        if (child->destroyed_ || (!includeInactive && !child->active_)) continue;
        child->CollectComponentsInChildren(out, includeInactive);
    }
}

}  // namespace gp
