#pragma once
// The livestock place: hens and grazing animals; the farmhouse lot beyond and the food tray show once
// granted.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {

class LivestockScene : public AScene {
    GP_COMPONENT(LivestockScene)
  public:
    gp::Handle<gp::SceneObject> unlockFarmhouse;  // the farmhouse lot seen from here
    gp::Handle<gp::SceneObject> foodtray;

    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
