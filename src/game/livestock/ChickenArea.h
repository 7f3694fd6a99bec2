#pragma once
// A hen yard ("hen_area1" at home, "hen_area2" at the livestock place): an area under a junk
// cover, usable once its construction has opened it (its name in unlocked_places) and its junk
// is gone. It shows the yard's chickens and eggs from SaveData::chickens under its name, takes
// one "chicken_food" a day (a tap starts the player's feeding action), and shows the small
// count panel "n/capacity" for 3 s. Everything that changes from day to day (growth, laying,
// hatching, the fed flag) is the day's end's work.
//
// The yard keeps its key, never a pointer into the record (a backup import replaces it); a
// reward that adds a chicken while the yard is shown brings the bird in at once.
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/places/UsefulArea.h"
#include "platform/input/Tappable.h"
#include "platform/tween/Tween.h"

namespace gp {
class Text;
}

namespace game {

class Chicken;
class ChickenHatch;

class ChickenArea : public UsefulArea, public gp::Tappable {
    GP_COMPONENT(ChickenArea)
  public:
    std::vector<std::string> henTemplates;  // one per hen variety, by ChickenData::type
    std::string chickTemplate;
    gp::Handle<gp::SceneObject> henInfo;  // the count panel over the yard
    gp::Handle<gp::Text> numHenTxt;       // "n/capacity"
    gp::Handle<gp::SceneObject> henFood;  // the feed on the ground while the yard is fed
    gp::Handle<ChickenHatch> hatch;
    std::vector<gp::Handle<gp::SceneObject>> point;          // stand points; the first for feeding
    std::vector<gp::Handle<gp::SceneObject>> unlockObjects;  // shown once the yard is open

    bool feeded = false;  // the birds peck while true
    bool unlocked = false;
    gp::Tween tw;  // hides henInfo

    void Describe(gp::Fields& f) override;
    void StartArea() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnTap(const gp::PointerEvent& e) override { Action(true); }

    // The yard's record, or nullptr before one exists (or without a save).
    ChickenAreaData* data() const;
    // One chicken's record by its index, or nullptr.
    ChickenData* ChickenAt(int index) const;
    // The tap: feeds the yard when it can, or says why not.
    void Action(bool showMsg);
    // The end of the feeding action.
    void FeededChicken();
    // A cover piece went: an empty list clears the yard; at the livestock place the place opens
    // once the grazing yard is clear too.
    void junkCleared() override;
    // Shows the count panel and hides it 3 s (real time) later.
    void ShowInfo();
    // The count panel's text: chickens "/" capacity.
    std::string CountText() const;
    // The birds now shown.
    std::vector<Chicken*> Birds() const;

  private:
    // Creates the birds and eggs of the record (again), as many as the yard can show.
    void Build();
    void SpawnBird(const ChickenData& record, int index);
    int shownFor_ = -1;  // how many records the birds were built from
};

}  // namespace game
