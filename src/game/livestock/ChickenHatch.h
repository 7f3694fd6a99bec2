#pragma once
// The five hatch places of a hen yard, and the eggs lying in them. An egg is tapped to collect
// it into the bag (no energy, no gathering action, works at night); collecting frees its hatch
// place in the yard's record at once. Eggs left lying hatch at the day's end.
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/places/CollectableItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class Egg;

class ChickenHatch : public gp::Component {
    GP_COMPONENT(ChickenHatch)
  public:
    std::string eggTemplate;
    std::vector<gp::Handle<gp::SceneObject>> hatchPos;  // by EggData::iHatch

    void Describe(gp::Fields& f) override;
    // Lays an egg object in its hatch place. An egg whose place is unknown or already shows an
    // egg lies in the next place that shows none (nothing is shown when all are taken); the
    // record is left as it is either way.
    Egg* AddEgg(const EggData& data, const std::string& areaName);
    // Removes every egg shown.
    void Clear();
    std::vector<Egg*> Eggs() const;
};

class Egg : public CollectableItem {
    GP_COMPONENT(Egg)
  public:
    EggData eggData;       // the record it shows
    std::string areaName;  // the yard's key in SaveData::chickens
    int place = -1;        // the hatch place it is shown in

    // Collects the egg when the bag has room for one; a full bag leaves it lying.
    void Gather() override;
};

}  // namespace game
