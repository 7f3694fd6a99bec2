#pragma once
// Finds what a tap at a screen point lands on, as a player's finger would: first the interface
// elements that catch taps (raycastTarget), top-most drawn first, skipping those under a fading
// group that lets taps through; only when none is hit, the world's box colliders, top-most by
// drawing order (the sprite on the collider's object, or else the first one below it, gives
// the order). Hidden objects are never hit; covered ones lose to what covers them.
#include <vector>

#include "platform/scene/Math.h"

namespace gp {

class BoxCollider2D;
class Component;
class SceneObject;
class World;

struct HitResult {
    SceneObject* object = nullptr;  // the interface element or the collider's object
    Component* element = nullptr;   // the Graphic or the BoxCollider2D hit
    bool ui = false;
    explicit operator bool() const { return object != nullptr; }
};

class HitTester {
  public:
    // Assumes the layout pass has run this frame.
    static HitResult Test(const World& world, Vec2 screen);
    // Only the interface, or only the world.
    static HitResult TestUi(const World& world, Vec2 screen);
    static HitResult TestWorld(const World& world, Vec2 screen);
};

}  // namespace gp
