/*
 * Lays a yard's saved eggs into nest places and takes a gathered egg out of the record.
 * ChickenArea::Build calls Clear and then AddEgg for each saved egg. Each Egg carries a copy of
 * its data and the yard's name, so Gather can find the entry again without a pointer into the
 * record.
 */
#include "game/livestock/ChickenHatch.h"

#include <algorithm>

#include "game/core/SaveManager.h"
#include "game/places/FieldLinks.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void ChickenHatch::Describe(gp::Fields& f) {
    f.Asset("eggTemplate", eggTemplate, gp::AssetKind::Template);
    f("hatchPos", hatchPos);
}

std::vector<Egg*> ChickenHatch::Eggs() const {
    std::vector<Egg*> out;
    for (const auto& child : object().children())
        if (!child->destroyed())
            if (Egg* e = child->GetComponent<Egg>()) out.push_back(e);
    return out;
}

void ChickenHatch::Clear() {
    for (Egg* egg : Eggs()) world().Destroy(&egg->object());
}

Egg* ChickenHatch::AddEgg(const EggData& data, const std::string& areaName) {
    const int places = static_cast<int>(hatchPos.size());
    std::vector<bool> taken(static_cast<size_t>(places), false);
    for (Egg* e : Eggs())
        if (e->place >= 0 && e->place < places) taken[static_cast<size_t>(e->place)] = true;
    int place = data.iHatch;
    // The range is tested first, so `taken` is never read outside its bounds.
    if (place < 0 || place >= places || taken[static_cast<size_t>(place)]) {
        gp::Log::WarnOnce(areaName + ":egg", areaName + ": an egg lies in hatch place " + std::to_string(data.iHatch) +
                                                 ", which is unknown or taken; it is shown in a free place");
        place = -1;
        // Picks the lowest free place that has a nest object. If 0 and 1 are taken, a second egg
        // recorded for place 1 is shown in 2.
        for (int i = 0; i < places; ++i)
            if (!taken[static_cast<size_t>(i)] && hatchPos[static_cast<size_t>(i)]) {
                place = i;
                break;
            }
        // With no place left the egg is not shown, but it stays in the record.
        if (place < 0) return nullptr;
    }
    if (eggTemplate.empty()) return nullptr;
    gp::SceneObject* obj = world().Instantiate(eggTemplate, &object());
    if (!obj) return nullptr;
    Egg* egg = obj->GetComponent<Egg>();
    if (!egg) {
        gp::Log::Error(eggTemplate + " has no Egg component");
        world().Destroy(obj);
        return nullptr;
    }
    // The copy keeps the recorded iHatch even when the egg is shown elsewhere; Gather needs it
    // unchanged to match the entry and free the right place.
    egg->eggData = data;
    egg->areaName = areaName;
    egg->place = place;
    if (gp::SceneObject* at = hatchPos[static_cast<size_t>(place)].get()) {
        obj->localPosition = at->localPosition;
        obj->z = at->z - 0.01f;  // in front of its nest
    }
    return egg;
}

void Egg::Gather() {
    if (object().destroyed()) return;
    if (FieldLinks::BagFullFor(itemName)) {
        FieldLinks::BagFullIcon();
        FieldLinks::StopPlayer();
        FieldLinks::Message("bagFull");
        return;
    }
    CollectableItem::Gather();
    // An egg that still exists was not collected, so its record entry must stay.
    if (!object().destroyed()) return;  // the bag had no room after all
    SaveData* d = FieldLinks::Data();
    if (!d) return;
    auto area = d->chickens.find(areaName);
    if (area == d->chickens.end()) return;
    ChickenHatchData& nests = area->second.chicken_hatch;
    // The entry is found by its value, since its position may have shifted after other eggs were
    // removed.
    auto it = std::find(nests.eggs.begin(), nests.eggs.end(), eggData);
    if (it == nests.eggs.end()) return;  // already gone from the record (hatched, or a new record)
    nests.eggs.erase(it);
    // Only a real hatch place is freed: an egg whose place was unknown frees none.
    const bool real = eggData.iHatch >= 0 && eggData.iHatch < 5;
    // The search keeps a place from being listed as free twice. Only 0 to 4 are returned, so an
    // iHatch of -1 or 5 adds nothing.
    if (real && std::find(nests.freeHatch.begin(), nests.freeHatch.end(), eggData.iHatch) == nests.freeHatch.end())
        nests.freeHatch.push_back(eggData.iHatch);
}

}  // namespace game
