#pragma once
// A plot of four planting spots under a junk cover. Once cleared, a tap digs it with the hoe,
// plants the seed held from the bag (all four spots, one crop), waters it with the can, feeds
// it fertiliser, or harvests a ripe spot by hand, chaining to the next ripe spot. The record is
// the PlotData under the plot object's name in SaveData::plots; its rules are PlotGrowth's, and
// the spots (Soil) show what the record says.
#include <functional>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"
#include "game/places/UsefulArea.h"
#include "platform/input/Tappable.h"

namespace game {

class Character;
class Soil;

class Plot : public UsefulArea, public gp::Tappable {
    GP_COMPONENT(Plot)
  public:
    int index = -1;                                  // stage shown: -1 none, 0 seed, 1 young, 2 ripe
    std::vector<gp::Handle<gp::SceneObject>> point;  // 0 digging, 1 seeding/fertilising/watering
    std::vector<Soil*> soils;                        // the four spots
    PlotData* data = nullptr;                        // the record in SaveData::plots
    int randomGather = 0;                            // position in harvest_index being harvested

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void StartArea() override;
    void OnTap(const gp::PointerEvent& e) override { Action(true); }

    // Binds the record and draws it.
    void Load(PlotData& plotData);
    // The tap: picks the action that applies and starts it, or says why not.
    void Action(bool showMsg);
    // Completion callbacks of the player's timed actions.
    void Digged();
    void Plant();
    void Fertilized();
    void Watered();
    void Gather();
    // Redraws the stage and the spots from the record.
    void CheckGrowth();
    // One day's growth at once for a dug, watered crop (not called by the game).
    void NextDay();
    // The plot's own unlock: its list empty, and the farm opens when plots 2..7 are all clear.
    void junkCleared() override;

    // The crop picture of a stage ("vegetable/seed", "vegetable/tomato1", ...).
    static std::string StagePath(const std::string& crop, int stage);

  private:
    // Facing: -1 when the player stands left of the target.
    static int FacingTo(gp::Vec2 target);
    gp::Vec2 PointAt(int i) const;
    // Starts a timed action with this plot's callback.
    void StartAction(gp::Vec2 standAt, void (Plot::*callback)(),
                     const std::function<void(Character&)>& start);
    // The actor holds the selected bag item again, or the hand when none is selected.
    void HoldSelectedOrHand();
};

}  // namespace game
