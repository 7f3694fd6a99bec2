/*
 * Plays clips by keeping one state per clip name, each with its own time, weight and target
 * weight. Play and CrossFade only set up those values; Advance then steps each playing state,
 * calls Apply to write the blended pose to the scene objects, and last of all delivers events and
 * end callbacks. Apply sums the contributions per object and property before writing, so several
 * states can share a target. Callbacks come after the pose is written because they may play other
 * clips or destroy the animator.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <map>

#include "platform/anim/AnimEventReceiver.h"
#include "platform/scene/Fadeable.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace gp {

void AnimState::SetTime(float seconds) {
    float d = duration();
    // A clip without length has only time 0; dividing by it in fmod would give NaN.
    if (d <= 0) {
        time_ = 0;
    } else if (loop) {
        time_ = std::fmod(seconds, d);
        // fmod keeps the sign of its input: -0.25 on a clip of 1 second becomes 0.75.
        if (time_ < 0) time_ += d;
    } else {
        time_ = std::clamp(seconds, 0.0f, d);
    }
    // Jumping to the end marks a one-shot finished without its end callback, because Advance
    // reports only states that finish during a step.
    finished_ = !loop && d > 0 && time_ >= d;
    // Events exactly at the new time are not fired by the next step, only those after it.
    freshPass_ = false;
}

void Animator::Describe(Fields& f) {
    f.Asset("clip", clip, AssetKind::Clip);
    f("speed", speed);
}

void Animator::Start() {
    // A Play made before Start takes precedence over the authored clip.
    if (!clip.empty() && !current_) Play(clip);
}

void Animator::Update(float dt) {
    Advance(dt);
}

// Returns the existing state or creates it on first use. A clip that cannot be loaded gives
// nullptr and leaves no entry behind.
std::shared_ptr<AnimState> Animator::StateFor(const std::string& clipName) {
    if (auto it = states_.find(clipName); it != states_.end()) return it->second;
    auto data = AnimationClip::Load(world().contentDir(), clipName);
    if (!data) return nullptr;
    auto s = std::make_shared<AnimState>();
    s->name_ = clipName;
    s->clip_ = data;
    // The loop flag is copied because the clip data is shared and const; stepping reads the
    // state's copy, so it can differ per animator.
    s->loop = data->loop;
    // One slot per track, indexed like the clip's track list and filled by Target when first
    // needed.
    s->targets_.resize(data->tracks.size());
    s->resolved_.assign(data->tracks.size(), false);
    states_[clipName] = s;
    return s;
}

std::shared_ptr<AnimState> Animator::Play(const std::string& clipName, bool restart) {
    auto s = StateFor(clipName);
    // With a missing clip s is null and matches no entry, so this loop stops everything that was
    // playing.
    for (auto& [name, other] : states_) {
        if (other == s) continue;
        other->playing_ = false;
        other->weight_ = other->targetWeight_ = 0;
    }
    if (!s) {
        // Nothing plays; the caller still gets a state it may safely set and read.
        current_.reset();
        // Not stored in states_, so Advance and Apply never visit it.
        auto inert = std::make_shared<AnimState>();
        inert->name_ = "";
        return inert;
    }
    // A loop that is already running carries on from its time, while a finished one-shot starts
    // over.
    if (restart || !s->playing_ || s->finished_) {
        s->time_ = 0;
        s->finished_ = false;
        s->freshPass_ = true;
    }
    s->playing_ = true;
    // Equal weights and a zero fade speed cancel a fade that was under way.
    s->weight_ = s->targetWeight_ = 1;
    s->fadeSpeed_ = 0;
    current_ = s;
    // Shows the new pose at once instead of at the next Advance.
    Apply();
    return s;
}

std::shared_ptr<AnimState> Animator::CrossFade(const std::string& clipName, float seconds) {
    // With no length or nothing to fade from, the blend is a plain cut.
    if (seconds <= 0 || !current_) return Play(clipName);
    auto s = StateFor(clipName);
    if (!s) return Play(clipName);
    for (auto& [name, other] : states_) {
        if (other == s || !other->playing_) continue;
        other->targetWeight_ = 0;
        // Speed is derived from the present weight so that it reaches zero after the full time:
        // 0.6 over 0.3 seconds is 2 per second.
        other->fadeSpeed_ = other->weight_ / seconds;
    }
    if (!s->playing_ || s->finished_) {
        s->time_ = 0;
        s->finished_ = false;
        s->freshPass_ = true;
        // A finished one-shot still holds its last pose, so it keeps its weight while its time
        // restarts; only a stopped state begins from zero.
        if (!s->playing_) s->weight_ = 0;
    }
    s->playing_ = true;
    s->targetWeight_ = 1;
    s->fadeSpeed_ = (1 - s->weight_) / seconds;
    current_ = s;
    return s;
}

// End callbacks are not called, and current_ still points at the last state.
void Animator::Stop() {
    for (auto& [name, s] : states_) {
        s->playing_ = false;
        s->weight_ = s->targetWeight_ = 0;
        s->time_ = 0;
        s->finished_ = false;
    }
}

void Animator::Stop(const std::string& clipName) {
    auto it = states_.find(clipName);
    if (it == states_.end()) return;
    it->second->playing_ = false;
    it->second->weight_ = it->second->targetWeight_ = 0;
    it->second->time_ = 0;
    it->second->finished_ = false;
}

std::shared_ptr<AnimState> Animator::State(const std::string& clipName) const {
    auto it = states_.find(clipName);
    return it == states_.end() ? nullptr : it->second;
}

// A finished one-shot still counts as playing, because it holds its last pose until it is stopped,
// replaced or faded out.
bool Animator::IsPlaying(const std::string& clipName) const {
    auto it = states_.find(clipName);
    return it != states_.end() && it->second->playing_;
}

// Moves one state's weight and time; the events it passes are appended when asked for.
void Animator::Step(AnimState& s, float dt, std::vector<std::string>* events) {
    // The fade runs on dt, which already includes the animator's speed but not the state's own
    // speed.
    if (s.fadeSpeed_ > 0) {
        float step = s.fadeSpeed_ * dt;
        s.weight_ = s.weight_ < s.targetWeight_ ? std::min(s.targetWeight_, s.weight_ + step)
                                                : std::max(s.targetWeight_, s.weight_ - step);
    } else {
        s.weight_ = s.targetWeight_;
    }
    if (s.weight_ <= 0 && s.targetWeight_ <= 0) {
        s.playing_ = false;
        return;
    }
    // Checked after the weight, so a finished state can still fade out.
    if (s.finished_ || dt <= 0 || s.speed <= 0) return;
    const AnimationClip& clip = *s.clip_;
    float d = clip.duration;
    // Events in (from, to], or [from, to] at the start of a pass.
    auto fire = [&](float from, float to, bool inclusive) {
        // Advance passes a list only for the current state, so clips that are fading out stay
        // silent.
        if (!events) return;
        for (const auto& e : clip.events)
            if ((inclusive ? e.time >= from : e.time > from) && e.time <= to) events->push_back(e.name);
    };
    float prev = s.time_;
    float next = prev + dt * s.speed;
    if (d <= 0) {
        // Events at time 0 fire once; afterwards the range from 0 to 0 without its start is empty.
        fire(0, 0, s.freshPass_);
        s.freshPass_ = false;
        if (!s.loop) s.finished_ = true;
        return;
    }
    if (s.loop) {
        int guard = 0;
        // Each wrap is a pass of its own. With a length of 1, going from 0.9 by 0.3 fires events
        // after 0.9 up to 1, then those from 0 to 0.2. The guard limits a huge step on a tiny clip
        // to 64 passes; the fmod below folds away the rest without events.
        while (next >= d && guard++ < 64) {
            fire(prev, d, s.freshPass_);
            next -= d;
            prev = 0;
            s.freshPass_ = true;
        }
        if (next >= d) next = std::fmod(next, d);
        fire(prev, next, s.freshPass_);
        s.freshPass_ = false;
        s.time_ = next;
    } else {
        if (next >= d) {
            next = d;
            s.finished_ = true;
        }
        fire(prev, next, s.freshPass_);
        s.freshPass_ = false;
        s.time_ = next;
    }
}

SceneObject* Animator::Target(AnimState& s, size_t track) {
    // A lookup that found nothing is tried again on each call, so a child added later is picked
    // up.
    if (s.resolved_[track] && s.targets_[track]) return s.targets_[track].get();
    const std::string& path = s.clip_->tracks[track].path;
    SceneObject* obj = path.empty() ? &object() : object().Find(path);
    // Only an empty path or "." may mean the animated object itself.
    if (obj == &object() && !path.empty() && path != ".") obj = nullptr;
    s.resolved_[track] = true;
    if (!obj) {
        Log::WarnOnce("anim-path:" + object().Path() + ":" + s.name_ + ":" + path,
                      "animation clip \"" + s.name_ + "\" on \"" + object().Path() + "\": no object at \"" +
                          path + "\"");
        s.targets_[track] = nullptr;
        return nullptr;
    }
    s.targets_[track] = obj->handle();
    return obj;
}

void Animator::Advance(float seconds) {
    std::vector<std::string> events;
    std::vector<std::shared_ptr<AnimState>> ended;
    for (auto& [name, s] : states_) {
        if (!s->playing_) continue;
        // Only the change to finished is reported, so the end callback runs once per run.
        bool wasFinished = s->finished_;
        Step(*s, seconds * speed, s == current_ ? &events : nullptr);
        if (s->finished_ && !wasFinished && s->onEnd) ended.push_back(s);
    }
    Apply();
    if (events.empty() && ended.empty()) return;
    // Receivers may change this object's components or play other clips: work on copies.
    std::vector<std::shared_ptr<Component>> comps(object().components());
    // A receiver may destroy this animator, so the handle is tested before each delivery.
    auto self = HandleAs<Animator>();
    for (const auto& e : events)
        for (auto& c : comps) {
            if (!self) return;
            if (c->destroyed()) continue;
            if (auto* r = dynamic_cast<AnimEventReceiver*>(c.get())) r->OnAnimEvent(e);
        }
    // The copied pointers keep these states alive, and the callback is tested again since an
    // earlier one may have cleared it.
    for (auto& s : ended)
        if (s->onEnd) s->onEnd();
}

void Animator::Apply() {
    using P = AnimationClip::Property;
    struct Acc {
        float sum = 0, weight = 0;
        // Starting below zero lets the first contribution win; on a tie the first state in name
        // order stays.
        float bestWeight = -1, bestValue = 0;
    };
    std::map<std::pair<SceneObject*, P>, Acc> acc;
    for (auto& [name, s] : states_) {
        if (!s->playing_ || s->weight_ <= 0) continue;
        const auto& tracks = s->clip_->tracks;
        for (size_t i = 0; i < tracks.size(); ++i) {
            SceneObject* obj = Target(*s, i);
            if (!obj) continue;
            float v = tracks[i].Sample(s->time_);
            Acc& a = acc[{obj, tracks[i].property}];
            // Values 10 and 40 at weights 0.5 and 1 give sum 45 and weight 1.5, so a mean of 30.
            a.sum += v * s->weight_;
            a.weight += s->weight_;
            if (s->weight_ > a.bestWeight) {
                a.bestWeight = s->weight_;
                a.bestValue = v;
            }
        }
    }
    for (auto& [key, a] : acc) {
        auto [obj, prop] = key;
        // On/off cannot be averaged, so the state with the largest weight decides.
        if (prop == P::Active) {
            obj->SetActive(a.bestValue >= 0.5f);
            continue;
        }
        Fadeable* fade = nullptr;
        float current = 0;
        // The present value matters only when the weights add up to less than full: at weight
        // 0.25, a clip value of 8 over a present 0 gives 2.
        switch (prop) {
            case P::X:
                current = obj->localPosition.x;
                break;
            case P::Y:
                current = obj->localPosition.y;
                break;
            case P::Rotation:
                current = obj->localRotation;
                break;
            case P::ScaleX:
                current = obj->localScale.x;
                break;
            case P::ScaleY:
                current = obj->localScale.y;
                break;
            case P::Alpha:
                for (auto& c : obj->components())
                    if ((fade = dynamic_cast<Fadeable*>(c.get()))) break;
                if (!fade) continue;
                current = fade->alpha();
                break;
            case P::Active:
                break;
        }
        // Full weight: the weighted mean; partial weight (fading from rest): blend with the pose.
        float value = a.weight >= 0.999f ? a.sum / a.weight : current * (1 - a.weight) + a.sum;
        switch (prop) {
            case P::X:
                obj->localPosition.x = value;
                break;
            case P::Y:
                obj->localPosition.y = value;
                break;
            case P::Rotation:
                obj->localRotation = value;
                break;
            case P::ScaleX:
                obj->localScale.x = value;
                break;
            case P::ScaleY:
                obj->localScale.y = value;
                break;
            case P::Alpha:
                // Keys may hold numbers outside 0 to 1, so the blend is limited here.
                fade->SetAlpha(std::clamp(value, 0.0f, 1.0f));
                break;
            case P::Active:
                break;
        }
    }
}

}  // namespace gp
