#pragma once
// The trash bin of a place: a tap empties every trash item from the bag, each kind flying from
// the bag button into the bin one after another. Its sign shows while the bag holds trash.
#include "platform/input/Tappable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace game {

class BagManager;
class GameManager;

class TrashBin : public gp::Component, public gp::Tappable {
    GP_COMPONENT(TrashBin)
  public:
    gp::Handle<gp::SceneObject> trashSign;  // shown while the bag holds trash
    GameManager* gm = nullptr;
    BagManager* bag = nullptr;

    // Seconds between two kinds flying into the bin (real time).
    static constexpr float kFlightGap = 0.2f;

    void Describe(gp::Fields& f) override;
    void Start() override;
    void OnTap(const gp::PointerEvent& e) override { Action(); }

    // Bounces the bin, takes every trash stack out of the bag and flies one icon per kind in.
    void Action();

  private:
    gp::Tween bounce_;
};

}  // namespace game
