#pragma once
// The farmhouse: once open, a few hens and grazing animals roam its meadow as scenery (they
// belong to no save record and are drawn anew at every visit).
#include <string>
#include <vector>

#include "game/places/AScene.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace game {

class FarmhouseScene : public AScene {
    GP_COMPONENT(FarmhouseScene)
  public:
    gp::Handle<gp::SceneObject> unlockObj;
    gp::Handle<gp::SceneObject> LT;  // top-left corner of the meadow
    gp::Handle<gp::SceneObject> RB;  // bottom-right corner
    std::vector<std::string> animalTemplates;
    std::vector<std::string> henTemplates;
    float widthDist = 0;
    float heightDist = 0;

    void Describe(gp::Fields& f) override;
    // Measures the meadow.
    void Awake() override;
    void Start() override;
    // A random point of the meadow.
    gp::Vec2 RandomPosition();
    // The roaming animals made at the last start.
    const std::vector<gp::SceneObject*>& roamers() const { return roamers_; }

  private:
    std::vector<gp::SceneObject*> roamers_;
};

}  // namespace game
