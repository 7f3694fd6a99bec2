#pragma once
// The title's opening: its interface starts invisible and its option buttons hidden; after a
// short pause the interface fades in over 2 s and the buttons appear. The pause also gives the
// game its half second to load the record before the player can start.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class CanvasGroup;
}

namespace game {

class StartAtZero : public gp::Component {
    GP_COMPONENT(StartAtZero)
  public:
    float delay = 1.1f;
    gp::Handle<gp::CanvasGroup> group;     // the fading group holding the title's interface
    gp::Handle<gp::SceneObject> option;    // the title's option buttons

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
};

}  // namespace game
