/*
 * Runs time-based changes to scene objects and plain values. Each maker builds a shared core
 * holding closures for reading the start value and writing an eased one, then queues it; the
 * caller gets a handle that holds the core only weakly. Advance, run once per frame, merges the
 * queue into the running list, steps each core through delay, start capture and passes, then
 * erases the finished ones. Killing only sets a core's finished flag, so callbacks can end or
 * create tweens while the list is being walked. Closures keep raw pointers, which is why stepping
 * and completing check that the target still exists first.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/Fadeable.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace gp {

using tween_detail::TweenCore;

// ---------------------------------------------------------------- TweenTarget

TweenTarget::TweenTarget(SceneObject* obj) {
    // A null object leaves the target keyless and unbound, the same as passing no target.
    if (!obj) return;
    key = obj;
    object = obj;
    // Only a weak reference is kept, so a tween never prolongs its object's life. The object must
    // already be owned by a shared pointer at this point.
    alive = std::weak_ptr<void>(obj->shared_from_this());
    bound = true;
}

TweenTarget::TweenTarget(Component* c) {
    if (!c) return;
    key = c;
    component = c;
    alive = std::weak_ptr<void>(c->HandleAs<Component>().weak());
    bound = true;
}

TweenTarget TweenTarget::Key(const void* k) {
    TweenTarget t;
    t.key = k;
    return t;
}

// Tells whether the raw pointers may still be followed. Expiry is tested first because object and
// component can only be dereferenced while the weak reference holds; after that, one marked
// destroyed but still in memory counts as gone too. A target made by Key is unbound and so is
// never gone.
bool TweenTarget::Gone() const {
    if (!bound) return false;
    if (alive.expired()) return true;
    if (object) return object->destroyed();
    // A component also counts as gone when the object carrying it is destroyed, even if the
    // component itself is not marked yet.
    if (component) return component->destroyed() || component->object().destroyed();
    return false;
}

// ---------------------------------------------------------------- Tween handle

namespace tween_detail {

// The eased progress of a pass at `u` in [0, 1]; a yoyo's odd passes run backwards.
static float PassValue(const TweenCore& c, int pass, float u) {
    // Passes count from 0, so with Yoyo pass 0 runs forwards and pass 1 backwards: at u = 0.25
    // pass 1 evaluates the curve at 0.75.
    bool backwards = c.loopType == LoopType::Yoyo && (pass % 2) == 1;
    return Evaluate(c.ease, backwards ? 1 - u : u);
}

// Shared by the handle's Kill and the service's kills. A second call does nothing, so OnComplete
// cannot run twice through here. If the target is gone, a request to complete becomes a plain
// stop, with no value written and no callback.
void Finish(TweenCore& c, bool complete) {
    if (c.finished) return;
    if (complete && !c.target.Gone()) {
        // A tween completed while still in its delay has not read its start value yet. Without
        // this, a yoyo with an even count would end on a zeroed start, and a rotation would lack
        // its end angle too.
        if (!c.begun) {
            c.begun = true;
            if (c.begin) c.begin();
        }
        // The end of the last pass: a yoyo with an even count ends where it started.
        int lastPass = c.loops > 0 ? c.loops - 1 : 0;
        // With 2 yoyo loops the last pass is 1, so progress 1 is flipped to 0 and the start value
        // is written. An endless tween uses pass 0 and lands on its end value.
        if (c.apply) c.apply(PassValue(c, lastPass, 1));
        // Set before the callback, so that inside OnComplete the handle already reads as inactive
        // and killing it again has no effect.
        c.finished = true;
        if (c.onComplete) c.onComplete();
        return;
    }
    c.finished = true;
}

}  // namespace tween_detail

bool Tween::active() const {
    auto c = core_.lock();
    return c && !c->finished && !c->target.Gone();
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = core_.lock()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = core_.lock()) {
        c->delay = std::max(0.0f, seconds);
        // Setting a delay during the wait restarts the wait in full; once the first pass has
        // begun, the running tween is no longer affected.
        if (!c->begun) c->delayLeft = c->delay;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto c = core_.lock()) {
        // A count of 0 becomes one pass, and every negative count becomes -1, the endless marker
        // tested in Step.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (auto c = core_.lock()) c->realTime = realTime;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = core_.lock()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto c = core_.lock()) c->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = core_.lock()) c->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto c = core_.lock()) tween_detail::Finish(*c, complete);
}

// A finished core can still answer until Advance erases it; after that the weak reference is empty
// and this returns 0.
float Tween::duration() const {
    auto c = core_.lock();
    return c ? c->duration : 0;
}

float Tween::elapsed() const {
    auto c = core_.lock();
    return c ? c->elapsed : 0;
}

int Tween::passesDone() const {
    auto c = core_.lock();
    return c ? c->passesDone : 0;
}

// ---------------------------------------------------------------- service

namespace {
// Services made current, most recent last; a destroyed one leaves the list.
std::vector<Tweens*>& CurrentStack() {
    static std::vector<Tweens*> stack;
    return stack;
}

// The signed difference from `from` to `to` the short way round, in (-180, 180].
float ShortestDelta(float from, float to) {
    // fmod keeps the sign of the difference, giving a value in (-360, 360), so one correction is
    // enough. From 350 to 10 it is -340, which becomes 20; from 10 to 350 it is 340, which becomes
    // -20. Exactly -180 turns into 180, so half turns go the positive way.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

Tweens::Tweens() = default;

Tweens::~Tweens() {
    auto& stack = CurrentStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

Tweens& Tweens::Get() {
    // This call also constructs the list before the spare below, so the list is destroyed after it
    // and the spare's destructor can still use it.
    if (!CurrentStack().empty()) return *CurrentStack().back();
    static Tweens spare;
    Log::WarnOnce("tweens-no-world", "Tweens::Get() used with no world alive: tweens will not advance");
    return spare;
}

void Tweens::MakeCurrent() {
    auto& stack = CurrentStack();
    // Removing any earlier entry keeps each service in the list at most once, so one erase in the
    // destructor clears it and the previous service becomes current again.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    stack.push_back(this);
}

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
    // The makers may set delay directly on the core, as DelayedCall does; the countdown is primed
    // from it here.
    core->delayLeft = core->delay;
    Tween handle(core);
    // New cores go to the waiting list, not the running one, because this may be called from a
    // callback while Advance is looping over running_.
    added_.push_back(std::move(core));
    return handle;
}

// One tween's step of `dt` seconds: the delay, then passes, carrying left-over time over.
void Tweens::Step(TweenCore& c, float dt) {
    if (c.delayLeft > 0) {
        c.delayLeft -= dt;
        if (c.delayLeft > 0) return;
        // The part of the frame beyond the delay counts towards the first pass: with 0.05 s left
        // and a step of 0.1 s, the tween starts 0.05 s in.
        dt = -c.delayLeft;
        c.delayLeft = 0;
    }
    if (!c.begun) {
        c.begun = true;
        if (c.begin) c.begin();
        // Any callback may kill the tween or destroy its target, so both are checked again before
        // going on. The same check follows the later callbacks.
        if (c.finished || c.target.Gone()) return;
    }
    // Zero duration needs its own branch: the loop below would never use up any time, and an
    // endless tween would hang there. Three loops therefore take three frames.
    if (c.duration <= 0) {
        // A delayed call or an instant tween: one pass per frame.
        if (c.apply) c.apply(tween_detail::PassValue(c, c.passesDone, 1));
        ++c.passesDone;
        if (c.onStepComplete) c.onStepComplete();
        if (c.finished || c.target.Gone()) return;
        if (c.loops >= 0 && c.passesDone >= c.loops) {
            c.finished = true;
            if (c.onComplete) c.onComplete();
        }
        return;
    }
    c.elapsed += dt;
    // One long frame can end several passes. With a duration of 0.2 s and a step of 0.5 s, an
    // endless tween ends two passes, each with its end value applied and its callback run, and is
    // then 0.1 s into the third, at progress 0.5.
    while (c.elapsed >= c.duration) {
        c.elapsed -= c.duration;
        if (c.apply) c.apply(tween_detail::PassValue(c, c.passesDone, 1));
        ++c.passesDone;
        if (c.onStepComplete) c.onStepComplete();
        if (c.finished || c.target.Gone()) return;
        if (c.loops >= 0 && c.passesDone >= c.loops) {
            c.elapsed = 0;
            if (c.onUpdate) c.onUpdate();
            if (c.finished || c.target.Gone()) return;
            c.finished = true;
            if (c.onComplete) c.onComplete();
            // Returning here keeps the end value in place; the write below would apply the opening
            // of a pass beyond the last, putting a Restart tween back at its start.
            return;
        }
    }
    if (c.apply) c.apply(tween_detail::PassValue(c, c.passesDone, c.elapsed / c.duration));
    if (c.onUpdate) c.onUpdate();
}

void Tweens::Advance(float scaledDt, float realDt) {
    if (!added_.empty()) {
        running_.insert(running_.end(), added_.begin(), added_.end());
        added_.clear();
    }
    // Index loop: callbacks may add tweens (they go to added_) or finish others.
    for (size_t i = 0; i < running_.size(); ++i) {
        // This reference stays valid through the callbacks because new tweens go to added_ and
        // erasing waits until after the loop.
        TweenCore& c = *running_[i];
        if (c.finished) continue;
        if (c.target.Gone()) {
            c.finished = true;  // dropped silently: no callback may touch the dead target
            continue;
        }
        Step(c, c.realTime ? realDt : scaledDt);
    }
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const std::shared_ptr<TweenCore>& c) { return c->finished; }),
                   running_.end());
}

// ---------------------------------------------------------------- makers

namespace {
// Negative durations become 0, so such a tween jumps to its end value on its first step.
std::shared_ptr<TweenCore> NewCore(TweenTarget target, float seconds) {
    auto c = std::make_shared<TweenCore>();
    c->target = std::move(target);
    c->duration = std::max(0.0f, seconds);
    return c;
}
}  // namespace

Tween Tweens::Move(SceneObject* obj, Vec2 to, float seconds, Space space) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    // The start position sits in shared storage because begin and apply are separate closures: one
    // fills it when the delay is over, the other reads it on every step.
    auto from = std::make_shared<Vec2>();
    c->begin = [obj, from, space] { *from = space == Space::World ? obj->position() : obj->localPosition; };
    c->apply = [obj, from, to, space](float e) {
        Vec2 p = Lerp(*from, to, e);
        if (space == Space::World)
            obj->SetPosition(p);
        else
            obj->localPosition = p;
    };
    return Add(c);
}

Tween Tweens::MoveX(SceneObject* obj, float to, float seconds, Space space) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    auto from = std::make_shared<float>();
    c->begin = [obj, from, space] {
        *from = space == Space::World ? obj->position().x : obj->localPosition.x;
    };
    // Only x is driven. In world space the current y is read back on each step, so a MoveY on the
    // same object can run alongside.
    c->apply = [obj, from, to, space](float e) {
        float x = Lerp(*from, to, e);
        if (space == Space::World)
            obj->SetPosition({x, obj->position().y});
        else
            obj->localPosition.x = x;
    };
    return Add(c);
}

Tween Tweens::MoveY(SceneObject* obj, float to, float seconds, Space space) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    auto from = std::make_shared<float>();
    c->begin = [obj, from, space] {
        *from = space == Space::World ? obj->position().y : obj->localPosition.y;
    };
    c->apply = [obj, from, to, space](float e) {
        float y = Lerp(*from, to, e);
        if (space == Space::World)
            obj->SetPosition({obj->position().x, y});
        else
            obj->localPosition.y = y;
    };
    return Add(c);
}

Tween Tweens::Scale(SceneObject* obj, Vec2 to, float seconds) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    auto from = std::make_shared<Vec2>();
    c->begin = [obj, from] { *from = obj->localScale; };
    c->apply = [obj, from, to](float e) { obj->localScale = Lerp(*from, to, e); };
    return Add(c);
}

Tween Tweens::Scale(SceneObject* obj, float to, float seconds) {
    return Scale(obj, Vec2{to, to}, seconds);
}

Tween Tweens::ScaleX(SceneObject* obj, float to, float seconds) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    auto from = std::make_shared<float>();
    c->begin = [obj, from] { *from = obj->localScale.x; };
    c->apply = [obj, from, to](float e) { obj->localScale.x = Lerp(*from, to, e); };
    return Add(c);
}

Tween Tweens::ScaleY(SceneObject* obj, float to, float seconds) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    auto from = std::make_shared<float>();
    c->begin = [obj, from] { *from = obj->localScale.y; };
    c->apply = [obj, from, to](float e) { obj->localScale.y = Lerp(*from, to, e); };
    return Add(c);
}

Tween Tweens::Rotate(SceneObject* obj, float toDegrees, float seconds, RotateMode mode) {
    if (!obj) return {};
    auto c = NewCore(obj, seconds);
    // Both ends are fixed when the tween begins, since the short way depends on the angle at that
    // moment. From 350 to 10 the range is 350 to 370, and the rotation is left at 370, not wrapped
    // to 10.
    auto range = std::make_shared<Vec2>();  // x = from, y = to (possibly unwrapped)
    c->begin = [obj, range, toDegrees, mode] {
        float from = obj->localRotation;
        float to = mode == RotateMode::Shortest ? from + ShortestDelta(from, toDegrees) : toDegrees;
        *range = {from, to};
    };
    c->apply = [obj, range](float e) { obj->localRotation = Lerp(range->x, range->y, e); };
    return Add(c);
}

Tween Tweens::Fade(Component* comp, float to, float seconds) {
    // The cast gives null for a null component as well as for one without alpha, so both cases end
    // in the warning and an inactive handle.
    auto* fadeable = dynamic_cast<Fadeable*>(comp);
    if (!fadeable) {
        Log::WarnOnce(
            std::string("fade-not-fadeable-") + (comp ? comp->TypeName() : "null"),
            std::string("Fade: ") + (comp ? comp->TypeName() : "no component") + " has no alpha to fade");
        return {};
    }
    auto c = NewCore(comp, seconds);
    auto from = std::make_shared<float>();
    c->begin = [fadeable, from] { *from = fadeable->alpha(); };
    c->apply = [fadeable, from, to](float e) {
        // Clamped because overshooting curves leave [0, 1]: a fade from 0 to 1 with OutFlash would
        // otherwise peak near 1.13.
        fadeable->SetAlpha(std::clamp(Lerp(*from, to, e), 0.0f, 1.0f));
    };
    return Add(c);
}

// Unlike the object tweens, the start is given by the caller and fixed at creation, so there is no
// begin step and a delay does not change where it starts. An empty setter is tolerated: the tween
// still runs its time and its callbacks.
Tween Tweens::To(float from, float to, float seconds, std::function<void(float)> set, TweenTarget target) {
    auto c = NewCore(std::move(target), seconds);
    c->apply = [from, to, set = std::move(set)](float e) {
        if (set) set(Lerp(from, to, e));
    };
    return Add(c);
}

Tween Tweens::To(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set, TweenTarget target) {
    auto c = NewCore(std::move(target), seconds);
    c->apply = [from, to, set = std::move(set)](float e) {
        if (set) set(Lerp(from, to, e));
    };
    return Add(c);
}

Tween Tweens::To(Color from, Color to, float seconds, std::function<void(Color)> set, TweenTarget target) {
    auto c = NewCore(std::move(target), seconds);
    c->apply = [from, to, set = std::move(set)](float e) {
        if (set) set(Lerp(from, to, e));
    };
    return Add(c);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool realTime, TweenTarget target) {
    // The wait is all delay and the tween itself has zero length, so fn runs in the first step
    // after the wait.
    auto c = NewCore(std::move(target), 0);
    c->delay = std::max(0.0f, seconds);
    c->realTime = realTime;
    c->ease = Ease::Linear;
    // The call occupies the OnComplete slot: setting OnComplete on the returned handle replaces
    // fn, and Kill(true) runs it early.
    c->onComplete = std::move(fn);
    return Add(c);
}

// ---------------------------------------------------------------- by target

bool Tweens::IsAnimating(const TweenTarget& target) const {
    // Tweens without a target have a null key, so a null query must not match them all.
    if (!target.key) return false;
    for (const auto* list : {&running_, &added_})
        for (const auto& c : *list)
            if (!c->finished && c->target.key == target.key && !c->target.Gone()) return true;
    return false;
}

// Tweens made without a target cannot be reached this way, only through their handle or KillAll.
int Tweens::Kill(const TweenTarget& target, bool complete) {
    if (!target.key) return 0;
    int n = 0;
    // Completion callbacks may start new tweens on the same target: those live on.
    std::vector<std::shared_ptr<TweenCore>> hits;
    // Matches are collected before any is finished, because a callback may add to added_ and
    // invalidate an iteration over it. The shared pointers also keep each core alive meanwhile.
    for (auto* list : {&running_, &added_})
        for (auto& c : *list)
            if (!c->finished && c->target.key == target.key) hits.push_back(c);
    for (auto& c : hits) {
        // The callback of an earlier match may already have ended this one; it is then left out of
        // the count.
        if (c->finished) continue;
        tween_detail::Finish(*c, complete);
        ++n;
    }
    return n;
}

void Tweens::KillAll(bool complete) {
    // Working on a copy means tweens started by completion callbacks are not killed and will run.
    std::vector<std::shared_ptr<TweenCore>> all(running_);
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& c : all) tween_detail::Finish(*c, complete);
}

// Tweens whose target has died but which Advance has not dropped yet are left out.
size_t Tweens::ActiveCount() const {
    size_t n = 0;
    for (const auto* list : {&running_, &added_})
        for (const auto& c : *list)
            if (!c->finished && !c->target.Gone()) ++n;
    return n;
}

}  // namespace gp
