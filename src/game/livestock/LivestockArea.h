#pragma once
// The grazing yard ("livestock_area1" at the livestock place): an area under a junk cover whose
// cows and goats (SaveData::livestock under its name) show whenever the place is shown. The
// yard's eat points are shared out: an animal going to eat takes a free one and gives it back
// after its meal. `feeded` says whether the yard's tray holds food (the trays set it).
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "game/places/UsefulArea.h"

namespace game {

class Cow;

class LivestockArea : public UsefulArea {
    GP_COMPONENT(LivestockArea)
  public:
    std::vector<std::string> animalTemplates;            // by HerbivoreData::type
    std::vector<gp::Handle<gp::SceneObject>> eatPoints;  // the eat points free now
    bool feeded = false;

    void Describe(gp::Fields& f) override;
    void StartArea() override;
    void Update(float dt) override;

    // The yard's record, or nullptr.
    LivestockData* data() const;
    HerbivoreData* AnimalAt(int index) const;
    // A cover piece went: an empty list clears the yard; at the livestock place the place opens
    // once the hen yard there is clear too.
    void junkCleared() override;
    // The animals now shown.
    std::vector<Cow*> Animals() const;

  private:
    void SpawnAnimal(const HerbivoreData& record, int index);
    int shownFor_ = -1;
};

}  // namespace game
