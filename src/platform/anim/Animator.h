#pragma once
// Plays animation clips on an object and the children their tracks name: Play cuts to a clip,
// CrossFade blends into it over some seconds. Clip events go to the components of this object
// that implement gp::AnimEventReceiver, once per pass. Advances on scaled time in Update.
//
// Authored fields: "clip" (played from Start when set) and "speed" (multiplies every state).
#include <map>
#include <memory>
#include <string>

#include "platform/anim/AnimState.h"
#include "platform/scene/Component.h"

namespace gp {

class Animator : public Component {
    GP_COMPONENT(Animator)

    std::string clip;
    float speed = 1;

    void Describe(Fields& f) override;
    void Start() override;
    void Update(float dt) override;

    // Cuts to `clipName`: every other state stops. A state already playing keeps its time
    // unless `restart`. A missing clip is logged once and gives an inert state.
    std::shared_ptr<AnimState> Play(const std::string& clipName, bool restart = false);
    // Blends from whatever plays now into `clipName` over `seconds`.
    std::shared_ptr<AnimState> CrossFade(const std::string& clipName, float seconds);
    // Stops every state (the pose stays as it is).
    void Stop();
    // Stops one state.
    void Stop(const std::string& clipName);
    // The state most recently played or faded in (nullptr before any).
    std::shared_ptr<AnimState> current() const { return current_; }
    // The state of a clip played before on this animator, or nullptr.
    std::shared_ptr<AnimState> State(const std::string& clipName) const;
    bool IsPlaying(const std::string& clipName) const;
    // Advances by `seconds` and applies the pose (Update does this with the frame's dt).
    void Advance(float seconds);
    // Applies the current pose without advancing.
    void Apply();

  private:
    std::shared_ptr<AnimState> StateFor(const std::string& clipName);
    void Step(AnimState& s, float dt, std::vector<std::string>* events);
    SceneObject* Target(AnimState& s, size_t track);

    std::map<std::string, std::shared_ptr<AnimState>> states_;
    std::shared_ptr<AnimState> current_;
};

}  // namespace gp
