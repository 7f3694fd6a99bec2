#pragma once
// The upper market street: its shopfronts once built; a town street, so no birdsong.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {

class MarketUpScene : public AScene {
    GP_COMPONENT(MarketUpScene)
  public:
    gp::Handle<gp::SceneObject> unlockObj;

    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
