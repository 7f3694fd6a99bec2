#pragma once
// The playing state of one clip on an Animator: its time (settable), duration, speed, loop flag
// and blend weight. The Animator returns it from Play and CrossFade; holding it is safe even
// after the Animator is gone (it then simply stops changing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Handle.h"

namespace gp {

class SceneObject;

class AnimState {
  public:
    // The clip's name ("" for the inert state a missing clip gives).
    const std::string& name() const { return name_; }
    bool valid() const { return clip_ != nullptr; }
    // Seconds into the current pass.
    float time() const { return time_; }
    // Jumps to `seconds` (wrapped for a looping clip, clamped otherwise); events in between do
    // not fire.
    void SetTime(float seconds);
    float duration() const { return clip_ ? clip_->duration : 0; }
    // time / duration (0 for an empty clip).
    float normalizedTime() const { return duration() > 0 ? time_ / duration() : 0; }
    void SetNormalizedTime(float t) { SetTime(t * duration()); }
    float weight() const { return weight_; }
    bool isPlaying() const { return playing_; }
    // True once a non-looping state has reached its end (it holds the last pose).
    bool finished() const { return finished_; }

    float speed = 1;
    bool loop = false;  // starts as the clip's own loop flag
    // Called once each time a non-looping state reaches its end.
    std::function<void()> onEnd;

  private:
    friend class Animator;
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0;
    float weight_ = 0;
    float targetWeight_ = 0;
    float fadeSpeed_ = 0;  // weight per second toward targetWeight_; 0 = instant
    bool playing_ = false;
    bool finished_ = false;
    bool freshPass_ = false;                    // events at exactly the start time fire on the next advance
    std::vector<Handle<SceneObject>> targets_;  // one per track, resolved lazily
    std::vector<bool> resolved_;
};

}  // namespace gp
