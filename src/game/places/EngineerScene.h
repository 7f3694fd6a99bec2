#pragma once
// The engineer's workshop: the repair bench, and a sign that stands while a tool is broken.
#include "game/places/AScene.h"
#include "platform/scene/Handle.h"

namespace game {

class EngineerScene : public AScene {
    GP_COMPONENT(EngineerScene)
  public:
    gp::Handle<gp::SceneObject> fixSign;

    void Describe(gp::Fields& f) override;
    void Start() override;
    // Opens the tool panel on its repair box (the bench's tap).
    void ShowRepairTool();
    // The sign stands exactly while some tool is broken.
    void CheckFixSign();
};

}  // namespace game
