/*
 * Shows the saved animals of one yard and keeps the screen in step when the list grows. StartArea
 * makes sure the record exists and spawns an animal for each entry; Update then compares the
 * list's length with shownFor_ and spawns the entries added since. Animals refer to their record
 * by list index, which AnimalAt resolves with a range check.
 */
#include "game/livestock/LivestockArea.h"

#include "game/core/SaveManager.h"
#include "game/livestock/Cow.h"
#include "game/livestock/LivestockLinks.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void LivestockArea::Describe(gp::Fields& f) {
    UsefulArea::Describe(f);
    f.Asset("animalTemplates", animalTemplates, gp::AssetKind::Template);
    f("eatPoints", eatPoints);
}

LivestockData* LivestockArea::data() const {
    if (!save || !save->data) return nullptr;
    auto& areas = save->data->livestock;
    auto it = areas.find(key());
    return it == areas.end() ? nullptr : &it->second;
}

HerbivoreData* LivestockArea::AnimalAt(int index) const {
    LivestockData* d = data();
    if (!d || index < 0 || index >= static_cast<int>(d->animal.size())) return nullptr;
    return &d->animal[static_cast<size_t>(index)];
}

void LivestockArea::StartArea() {
    UsefulArea::StartArea();
    if (!save || !save->data) return;
    // emplace leaves an existing record alone and adds an empty one for a new yard, so data() can
    // be dereferenced on the next line.
    save->data->livestock.emplace(key(), LivestockData{});
    const LivestockData& d = *data();
    bool negative = false;
    for (int i = 0; i < static_cast<int>(d.animal.size()); ++i) {
        const HerbivoreData& a = d.animal[static_cast<size_t>(i)];
        negative = negative || a.dayGrowth < 0 || a.lifespan < 0 || a.sleep < 0;
        SpawnAnimal(a, i);
    }
    if (negative)
        gp::Log::WarnOnce(key() + ":days", key() + ": a record holds a negative day count; it is shown as it is");
    // Until this is set it holds -1, which keeps Update from spawning the same animals a second
    // time.
    shownFor_ = static_cast<int>(d.animal.size());
}

void LivestockArea::SpawnAnimal(const HerbivoreData& record, int index) {
    int type = record.type;
    if (type < 0 || type >= static_cast<int>(animalTemplates.size())) {
        // Kept in the record; shown as the nearest kind it is counted as (a cow below 2, else
        // a goat) so the player still sees and can milk it.
        gp::Log::WarnOnce(key() + ":type", key() + ": an animal of unknown type " + std::to_string(type) +
                                               " is shown with a known look");
        if (animalTemplates.empty()) return;
        // With two templates, type -1 gives 0 and type 5 gives 1, the last one.
        type = type < 2 ? 0 : static_cast<int>(animalTemplates.size()) - 1;
    }
    const std::string& path = animalTemplates[static_cast<size_t>(type)];
    gp::SceneObject* obj = world().Instantiate(path, &object());
    if (!obj) return;
    Cow* animal = obj->GetComponent<Cow>();
    if (!animal) {
        gp::Log::Error(path + " has no Cow component");
        world().Destroy(obj);
        return;
    }
    // The order matters: SetData and Decision both find the record through area, and Decision
    // needs the corners SetData looks up.
    animal->area = HandleAs<LivestockArea>();
    animal->SetData(index);
    animal->Decision();
}

void LivestockArea::Update(float) {
    LivestockData* d = data();
    if (!d || shownFor_ < 0) return;
    const int count = static_cast<int>(d->animal.size());
    // A shorter list only lowers the count; nothing is taken off the screen here.
    if (count <= shownFor_) {
        shownFor_ = count;
        return;
    }
    // A reward added an animal while the yard is shown: it walks in at once.
    for (int i = shownFor_; i < count; ++i) SpawnAnimal(d->animal[static_cast<size_t>(i)], i);
    shownFor_ = count;
}

std::vector<Cow*> LivestockArea::Animals() const {
    std::vector<Cow*> out;
    // Destroyed children can still be in the list, so they are skipped.
    for (const auto& child : object().children())
        if (!child->destroyed())
            if (Cow* c = child->GetComponent<Cow>()) out.push_back(c);
    return out;
}

void LivestockArea::junkCleared() {
    if (!save || !save->data) return;
    // Called for each piece removed, so it stops here until the yard's own junk list is empty.
    if (!LivestockLinks::JunkCleared(*save->data, key())) return;
    isJunkCleared = true;
    LivestockLinks::OpenLivestockIfCleared(*save->data);
}

}  // namespace game
