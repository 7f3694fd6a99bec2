#pragma once
// The tweening service: moves, scales, rotates and fades scene objects, tweens any value
// through a setter, and runs delayed calls, on scaled or real time. Each world owns one and
// advances it from a frame hook after Update; gp::Tweens::Get() reaches the current world's.
//
// A tween is keyed by its target (an object or component): IsAnimating(target) and
// Kill(target) act on every tween of that target, and a tween whose target is destroyed is
// dropped silently, before it could touch freed memory. Tweens created during a step (in a
// callback) take their first step on the next frame; IsAnimating sees them at once.
#include <memory>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace gp {

class SceneObject;
class Component;

// Whether a move works in world coordinates or relative to the parent.
enum class Space { World, Local };
// How a rotation reaches its angle: the short way round, or by the full difference.
enum class RotateMode { Shortest, Full };

class Tweens {
  public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The service of the most recently created world still alive (a spare, never advanced,
    // if none).
    static Tweens& Get();
    // Makes this the service Get() returns (the world does it; tests may too).
    void MakeCurrent();

    // Advances every tween by one frame.
    void Advance(float scaledDt, float realDt);

    // --- transforms
    Tween Move(SceneObject* obj, Vec2 to, float seconds, Space space = Space::World);
    Tween MoveX(SceneObject* obj, float to, float seconds, Space space = Space::World);
    Tween MoveY(SceneObject* obj, float to, float seconds, Space space = Space::World);
    Tween Scale(SceneObject* obj, Vec2 to, float seconds);
    Tween Scale(SceneObject* obj, float to, float seconds);
    Tween ScaleX(SceneObject* obj, float to, float seconds);
    Tween ScaleY(SceneObject* obj, float to, float seconds);
    // Local rotation, degrees counter-clockwise.
    Tween Rotate(SceneObject* obj, float toDegrees, float seconds, RotateMode mode = RotateMode::Shortest);
    // The alpha of a component implementing gp::Fadeable (sprites, images, texts, canvas groups).
    // A component that cannot fade is logged and gives an inactive handle.
    Tween Fade(Component* fadeable, float to, float seconds);

    // --- any value through a setter (sizes, fill amounts, colours...). With a target the tween
    // is keyed by it and dies with it.
    Tween To(float from, float to, float seconds, std::function<void(float)> set, TweenTarget target = {});
    Tween To(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set, TweenTarget target = {});
    Tween To(Color from, Color to, float seconds, std::function<void(Color)> set, TweenTarget target = {});

    // Calls fn once after `seconds` of scaled (or real) time.
    Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false,
                      TweenTarget target = {});

    // --- by target
    bool IsAnimating(const TweenTarget& target) const;
    // Kills every tween of the target (completing each first when asked); returns how many.
    int Kill(const TweenTarget& target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens waiting or running.
    size_t ActiveCount() const;

  private:
    Tween Add(std::shared_ptr<tween_detail::TweenCore> core);
    void Step(tween_detail::TweenCore& core, float dt);

    std::vector<std::shared_ptr<tween_detail::TweenCore>> running_;
    std::vector<std::shared_ptr<tween_detail::TweenCore>> added_;  // start next frame
};

}  // namespace gp
