#pragma once
// The market stalls of the village square: one per stall keeper present, at the authored
// positions in order, the keeper standing behind the counter.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class AScene;

class ShopActivities : public gp::Component {
    GP_COMPONENT(ShopActivities)
  public:
    gp::Handle<AScene> scene;
    std::map<std::string, std::string> shops;  // career -> stall template
    std::vector<gp::Handle<gp::SceneObject>> pos;

    void Describe(gp::Fields& f) override;
    // Builds a stall for each keeper in the place's shopPeople, never more than the positions.
    void SetupShop();
};

}  // namespace game
