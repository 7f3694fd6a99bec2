#pragma once
// A food tray of the grazing yard. One "animal_food" fills it (the player's feeding action,
// one gathering action); a filled tray holds food for two day-ends (SaveData::foodtray[index]
// counts them down), and while it holds food the yard's animals go to eat and can be milked
// the next day.
#include "platform/input/Tappable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class LivestockArea;

class Foodtray : public gp::Component, public gp::Tappable {
    GP_COMPONENT(Foodtray)
  public:
    int index = 0;                           // which counter of SaveData::foodtray it shows
    gp::Handle<gp::SceneObject> food;        // the food in the tray
    gp::Handle<gp::SceneObject> point;       // where the player stands to fill it
    gp::Handle<LivestockArea> livestock;     // the yard it feeds
    bool hasFood = false;

    void Describe(gp::Fields& f) override;
    void Start() override;
    void OnTap(const gp::PointerEvent& e) override { Action(true); }

    // The tap: fills the tray when it can, or says why not.
    void Action(bool showMsg);
    // The end of the filling action.
    void Feeded();
    // The tray's counter, 0 when the record has none for its index.
    int Counter() const;

  private:
    void Show(bool full);
};

}  // namespace game
