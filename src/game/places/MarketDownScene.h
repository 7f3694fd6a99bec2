#pragma once
// The lower market street, with the upper market's lot at its end.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {

class MarketDownScene : public AScene {
    GP_COMPONENT(MarketDownScene)
  public:
    gp::Handle<gp::SceneObject> unlockObj;
    gp::Handle<gp::SceneObject> unlockMarketUp;  // the upper market seen from here

    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
