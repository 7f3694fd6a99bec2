#pragma once
// Implemented by components that want the events placed in animation clips ("SFX_Dig" at
// 0.4 s): the Animator calls OnAnimEvent on every such component of its own object.
#include <string>

namespace gp {

class AnimEventReceiver {
  public:
    virtual ~AnimEventReceiver() = default;
    virtual void OnAnimEvent(const std::string& name) = 0;
};

}  // namespace gp
