#pragma once
// The lake: the lake house stands once open; before that the player arrives a little higher, clear of the
// junk on the jetty.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {

class LakeScene : public AScene {
    GP_COMPONENT(LakeScene)
  public:
    gp::Handle<gp::SceneObject> unlockObj;  // the lake house and its fishing spots

    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
