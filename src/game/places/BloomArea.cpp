/*
 * Keeps a patch of wild plants in step with its saved list, which is stored under the name of the
 * scene object. Start tops the list up to numItem on unused positions, then builds an object for
 * each record whose age has a stage. Picked plants report back through a listener, and OnGathered
 * erases the matching record. The gap stays until the next Start fills it with a new plant.
 */
#include "game/places/BloomArea.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/CollectableItem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace game {

void BloomArea::Describe(gp::Fields& f) {
    f("positions", positions);
    f("tmpTr", tmpTr);
    f("nameItem", nameItem);
    f("numItem", numItem);
    f.Asset("stepGrow", stepGrow, gp::AssetKind::Template);
    f("dayGrow", dayGrow);
}

const std::string& BloomArea::key() const {
    return object().name();
}

void BloomArea::GetValues() {
    if (!tmpTr) return;
    positions.clear();
    for (const auto& child : tmpTr->children()) positions.push_back(child->localPosition);
}

// Relies on dayGrow running from the highest age down, since the first match wins. With dayGrow
// {6, 3, 0}, day 4 fails 6 and passes 3, giving stage 1. Entries without a partner in the other
// list are ignored.
int BloomArea::StageFor(int day) const {
    const size_t n = std::min(stepGrow.size(), dayGrow.size());
    for (size_t i = 0; i < n; ++i)
        if (day >= dayGrow[i]) return static_cast<int>(i);
    return -1;
}

void BloomArea::Start() {
    gm = GameManager::Ins;
    save = SaveManager::Ins;
    if (!save || !save->data) return;
    if (positions.empty()) GetValues();
    auto& lists = save->data->bloom;
    // Must be read before lists[key()] below, which creates the entry and would make each visit
    // look like a later one.
    const bool firstVisit = !lists.contains(key());
    std::vector<BloomObjectData>& list = lists[key()];
    if (static_cast<int>(list.size()) < numItem) {
        std::vector<gp::Vec2> free;
        for (gp::Vec2 p : positions) {
            const bool taken = std::any_of(list.begin(), list.end(), [p](const BloomObjectData& b) {
                const float dx = b.position.x - p.x, dy = b.position.y - p.y;
                // The distance is squared, so 1e-10 means spots closer than 0.00001 count as the
                // same despite float rounding in the record.
                return dx * dx + dy * dy < 1e-10f;
            });
            if (!taken) free.push_back(p);
        }
        while (static_cast<int>(list.size()) < numItem && !free.empty()) {
            BloomObjectData plant(nameItem);
            plant.day = firstVisit && !dayGrow.empty() ? dayGrow[0] : 0;
            const int pick = gp::GameRandom().Range(0, static_cast<int>(free.size()) - 1);
            plant.position = free[pick];
            // A drawn spot leaves the pool, so two new plants cannot share it.
            free.erase(free.begin() + pick);
            list.push_back(plant);
        }
        if (static_cast<int>(list.size()) < numItem)
            gp::Log::Error(key() + ": fewer wild-plant positions than numItem");
    }
    for (const BloomObjectData& plant : list) {
        const int stage = StageFor(plant.day);
        // A plant too young for a stage keeps its record and simply has no object.
        if (stage < 0) continue;
        gp::SceneObject* obj = world().Instantiate(stepGrow[stage], &object());
        if (!obj) continue;
        obj->localPosition = plant.position;
        obj->z += plant.position.y;  // plants further back are drawn behind the ones in front
        if (auto* pick = obj->GetComponent<CollectableItem>()) {
            pick->data = plant;
            const int id = pick->AddListener([this](CollectableItem& item) { OnGathered(item); });
            // The handle and id are kept so that OnDisable can unsubscribe from items that still
            // exist.
            subscribed_.emplace_back(pick->HandleAs<CollectableItem>(), id);
        }
    }
}

void BloomArea::OnGathered(CollectableItem& item) {
    if (save && save->data) {
        auto& list = save->data->bloom[key()];
        auto it = std::find(list.begin(), list.end(), item.data);
        if (it != list.end()) list.erase(it);
    }
    for (auto it = subscribed_.begin(); it != subscribed_.end(); ++it)
        if (it->first.get() == &item) {
            item.RemoveListener(it->second);
            subscribed_.erase(it);
            // The erase invalidates the iterator, so the loop has to end here.
            break;
        }
    if (!item.object().destroyed()) world().Destroy(&item.object());
}

void BloomArea::OnDisable() {
    for (auto& [pick, id] : subscribed_)
        if (CollectableItem* c = pick.get()) c->RemoveListener(id);
    subscribed_.clear();
}

}  // namespace game
