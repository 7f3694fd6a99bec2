#pragma once
// Something on the ground picked up by a tap (a ripe wild plant; the egg builds on it): it flies
// to the bag, the object goes, and its listeners hear of it. Picking costs no energy, no
// gathering action and no time, and works at night.
#include <functional>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "platform/input/Tappable.h"
#include "platform/scene/Component.h"

namespace game {

class CollectableItem : public gp::Component, public gp::Tappable {
    GP_COMPONENT(CollectableItem)
  public:
    std::string itemName;  // the item given
    BloomObjectData data;  // the record behind the object

    void Describe(gp::Fields& f) override;
    void OnTap(const gp::PointerEvent& e) override { Gather(); }

    // Picks the object when the bag has room; says "bagFull" otherwise.
    virtual void Gather();

    // The gathered event: listeners get the picked object. AddListener returns an id.
    int AddListener(std::function<void(CollectableItem&)> fn);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }

  protected:
    // Raises the gathered event with this object.
    void RaiseGathered();

  private:
    std::vector<std::pair<int, std::function<void(CollectableItem&)>>> listeners_;
    int nextId_ = 1;
    bool gathered_ = false;
};

}  // namespace game
