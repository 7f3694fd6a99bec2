#pragma once
// The fishing line of a spot: drawn every frame from the rod tip of the player's actor to its
// end, which lies on the water at the float while the fish is awaited and is pulled out of the
// water at the strike. The float bobs while waiting and sinks when a fish bites; the hook shows
// only when something comes up.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace gp {
class ParticleSystem;
class SpriteRenderer;
}  // namespace gp

namespace game {

class FishCircle;

class Rope : public gp::Component {
    GP_COMPONENT(Rope)
  public:
    gp::Handle<gp::SceneObject> hook;            // shown only when something comes up
    gp::Handle<gp::SceneObject> rodPin;          // line start, kept at `pin`
    gp::Handle<gp::SceneObject> endPin;          // line end
    gp::Handle<gp::SceneObject> fishFloat;       // the float object
    gp::Handle<gp::SceneObject> floatTransform;  // the float picture that bobs
    gp::Handle<FishCircle> fishCircle;           // the timing gauge
    gp::Handle<gp::SpriteRenderer> line;         // the line picture, stretched from rodPin to endPin
    gp::Handle<gp::ParticleSystem> bubbles;      // rise around the float while waiting (may be none)
    gp::Vec2 surfacePos{0, 0};                   // line end on the water (local to this object)
    gp::Vec2 pullPos{0, 1};                      // line end pulled out of the water
    float lineWidth = 0.035f;                    // world units

    gp::Handle<gp::SceneObject> pin;  // the rod tip of the player's actor, set at each cast
    bool ropeReady = false;           // a fish has bitten and the gauge runs

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

    // Line and float out, the float bobbing.
    void ShowRope();
    // The bite: the float sinks, then the gauge starts.
    void FishEat();
    // The gauge starts swinging.
    void StartFishing();
    // The strike: stops the gauge (true when the fish is caught) and pulls the line out.
    bool Pull();
    // Everything put away.
    void HideRope();
    // The hook appears at the end of the line.
    void ShowHook();

    // The line's drawn length (0 while hidden); read by tests and tools.
    float LineLength() const;

  private:
    void DrawLine();
    gp::Tween floatAnim_, pullAnim_;
};

}  // namespace game
