#pragma once
// An exit or a map button: tapping it travels to another place, costing travel hours or not.
#include <string>

#include "platform/scene/Component.h"

namespace game {

class GoToScene : public gp::Component {
    GP_COMPONENT(GoToScene)
  public:
    std::string sceneName;
    bool addTime = true;

    void Describe(gp::Fields& f) override;
    // Listens to the button or the tap receiver on the same object.
    void Awake() override;
    // Travels through the map service.
    void GoTo();
};

}  // namespace game
