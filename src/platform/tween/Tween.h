#pragma once
// A handle to one running tween or delayed call, and the target a tween is keyed by.
//
// Handles are cheap values: keep one in a field ("the current walk") and Kill() it later; once
// the tween has finished or was killed the handle reads as inactive and every call on it is a
// harmless no-op. The chainable setters configure the tween before its first step:
//
//     tweens.ScaleY(panel, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace gp {

class SceneObject;
class Component;

// How a tween with several loops plays them: each from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

template <>
struct EnumNames<LoopType> {
    static constexpr std::array<const char*, 2> names{"Restart", "Yoyo"};
};

// What a tween belongs to: a scene object or a component (the tween dies with it, silently),
// a plain key without lifetime (Key(ptr)), or nothing.
struct TweenTarget {
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(SceneObject* object);
    TweenTarget(Component* component);
    // Keys a tween by any address, without tying its life to anything.
    static TweenTarget Key(const void* key);

    // True once the bound object or component is destroyed (or marked for destruction).
    bool Gone() const;

    const void* key = nullptr;
    std::weak_ptr<void> alive;
    SceneObject* object = nullptr;   // checked only while `alive` holds
    Component* component = nullptr;  // idem
    bool bound = false;
};

namespace tween_detail {
// The state of one tween, owned by the Tweens service.
struct TweenCore {
    TweenTarget target;
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    float elapsed = 0;  // seconds into the current pass
    int loops = 1;      // passes in all; -1 = endless
    int passesDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool begun = false;
    bool finished = false;             // completed or killed
    std::function<void()> begin;       // captures start values when the delay is over
    std::function<void(float)> apply;  // sets the value for an eased progress
    std::function<void()> onUpdate, onStepComplete, onComplete;
};
// Ends a tween: with complete, it is set to its final value and OnComplete runs.
void Finish(TweenCore& core, bool complete);
}  // namespace tween_detail

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<tween_detail::TweenCore> core) : core_(std::move(core)) {}

    // True while the tween is waiting for its delay or running.
    bool active() const;
    explicit operator bool() const { return active(); }

    Tween& SetEase(Ease ease);
    // Seconds to wait before the first pass; start values are taken when the wait is over.
    Tween& SetDelay(float seconds);
    // Passes in all (8 with Yoyo = 4 there-and-back cycles); -1 repeats without end.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time, unaffected by the clock's time scale.
    Tween& SetRealTime(bool realTime = true);
    // Called after every step that changed the value.
    Tween& OnUpdate(std::function<void()> fn);
    // Called at the end of each pass.
    Tween& OnStepComplete(std::function<void()> fn);
    // Called once when the last pass ends (or Kill(true) completes it); never for endless loops
    // unless completed by Kill(true).
    Tween& OnComplete(std::function<void()> fn);

    // Stops the tween where it is; with complete, jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);
    float duration() const;
    // Seconds into the current pass (0 while delayed).
    float elapsed() const;
    int passesDone() const;

  private:
    std::weak_ptr<tween_detail::TweenCore> core_;
};

}  // namespace gp
