#pragma once
// The village square: stalls of the villagers who keep one, with the lower market's lot beside it.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {
class ShopActivities;

class ActivitiesScene : public AScene {
    GP_COMPONENT(ActivitiesScene)
  public:
    gp::Handle<gp::SceneObject> unlockObj;
    gp::Handle<gp::SceneObject> unlockMarketDown;  // the lower market seen from here
    gp::Handle<ShopActivities> shop;

    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
