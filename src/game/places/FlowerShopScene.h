#pragma once
// The flower shop lot: junk, then a construction site, then the shop.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {

class FlowerShopScene : public AScene {
    GP_COMPONENT(FlowerShopScene)
  public:
    gp::Handle<gp::SceneObject> unlockObj;  // the shop once open

    void Describe(gp::Fields& f) override;
    void Start() override;
};

}  // namespace game
