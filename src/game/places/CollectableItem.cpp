/*
 * Handles one pick: a full bag only gives a message and leaves the item tappable, otherwise the
 * product is sent off and the listeners are told.
 */
#include "game/places/CollectableItem.h"

#include "game/places/FieldLinks.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void CollectableItem::Describe(gp::Fields& f) {
    f("itemName", itemName);
}

void CollectableItem::Gather() {
    if (gathered_) return;
    if (FieldLinks::BagFullFor(itemName)) {
        FieldLinks::BagFullIcon();
        FieldLinks::StopPlayer();
        FieldLinks::Message("bagFull");
        return;
    }
    // Set before anything else happens, so a second tap cannot give the item twice.
    gathered_ = true;
    FieldLinks::CreateProduct(itemName, object().position());
    world().Destroy(&object());
    // Listeners still receive this object after Destroy, so it must stay valid until they return.
    RaiseGathered();
}

int CollectableItem::AddListener(std::function<void(CollectableItem&)> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void CollectableItem::RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
}

void CollectableItem::RaiseGathered() {
    auto copy = listeners_;  // a listener may unsubscribe while it runs
    for (auto& [id, fn] : copy)
        if (fn) fn(*this);
}

}  // namespace game
