#pragma once
// A patch where wild plants of one kind grow: a number of plants at authored positions, each
// showing the picture of its age (SaveData::bloom, aged by the day end). A ripe plant can be
// picked; the next visit puts a fresh sprout in its place. A first visit finds them all grown.
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace game {

class CollectableItem;
class GameManager;
class SaveManager;

class BloomArea : public gp::Component {
    GP_COMPONENT(BloomArea)
  public:
    std::vector<gp::Vec2> positions;
    gp::Handle<gp::SceneObject> tmpTr;
    std::string nameItem;  // the plant's name in its record
    int numItem = 4;
    std::vector<std::string> stepGrow;  // stage templates, most grown first
    std::vector<int> dayGrow;           // age from which each stage shows, same order
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    void Start() override;
    void OnDisable() override;

    // Copies the local positions of tmpTr's children into positions.
    void GetValues();
    // A plant of this area was picked: its record leaves the list, its object goes.
    void OnGathered(CollectableItem& item);
    // The stage to show for an age: the first with day >= dayGrow[i]; -1 for none.
    int StageFor(int day) const;
    const std::string& key() const;

  private:
    std::vector<std::pair<gp::Handle<CollectableItem>, int>> subscribed_;
};

}  // namespace game
