/*
 * Handles travel between places and the refresh of the map panel on opening. Both kinds of trip
 * end in Travel, which records the old and new place, charges hours if asked, and loads the scene.
 * Opening the panel plays one pending celebration, moves the villagers' markers to where they are
 * at this hour, raises the pin and refreshes the crops. The saved data drives all of this, so
 * without it the panel opens but is not refreshed.
 */
#include "game/places/MapManager.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/time/TimeManager.h"
#include "game/ui/ParticlesManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void MapManager::Describe(gp::Fields& f) {
    f("bg", bg);
    f("placeTime", placeTime);
    f.Asset("PersonUITemplate", PersonUITemplate, gp::AssetKind::Template);
    f("peopleSprites", peopleSprites);
    f.Asset("animalSprites", animalSprites, gp::AssetKind::Sprite);
    f("markForVeggie", markForVeggie);
    f("markerGap", markerGap);
    f("markersPerRow", markersPerRow);
    f("faceSize", faceSize);
    f("keepClear", keepClear);
}

void MapManager::Start() {
    TakeServices();
    if (bg && !animals) animals = bg->FindChild("animals");
}

// Fills only what is still missing. The entry points call it too, so they do not depend on Start
// having run.
void MapManager::TakeServices() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
}

void MapManager::GoToDestination(const std::string& scene) {
    Travel(scene, true);
}

void MapManager::GoToScene(const std::string& scene) {
    Travel(scene, false);
}

// The current place is compared with curScene, which is set before the scene loads. A destination
// without listed hours is logged and still reached, at no cost in time.
void MapManager::Travel(const std::string& scene, bool addTime) {
    if (scene == curScene) {
        Show(false);
        return;
    }
    TakeServices();
    lastScene = curScene;
    curScene = scene;
    if (gm && gm->characterManager)
        if (Character* player = gm->characterManager->currentCharacter()) player->StopAction();
    if (addTime) {
        auto cost = placeTime.find(scene);
        if (cost == placeTime.end())
            gp::Log::Error("MapManager: no travel hours for the place \"" + scene + "\"");
        else if (gm && gm->time)
            gm->time->AddTime(cost->second);
    }
    // The new place's controller closes the panels when it starts.
    world().LoadScene(scene);
}

void MapManager::Show(bool value) {
    object().SetActive(value);
    if (!value) return;
    TakeServices();
    if (save && save->IsSFX_ON()) gp::AudioManager::Get().PlaySfx("click", 1.5f, 1.0f);
    // Celebrate and PlacePeople use save->data without checking it, so this check has to stay
    // ahead of them.
    if (!save || !save->data) return;
    Celebrate();
    PlacePeople();
    ShowYouAreHere();
    CheckVeggie();
}

void MapManager::ShowYouAreHere() {
    if (!bg) return;
    // Until the first trip curScene is empty, and the loaded scene's name stands in for it.
    std::string here = curScene.empty() ? world().sceneName() : curScene;
    if (here == "InHouse") here = "Home";  // the house stands at Home on the map
    for (auto& place : bg->children())
        if (gp::SceneObject* pin = place->FindChild("label")) pin->SetActive(place->name() == here);
}

// Handles one notification per opening, the first match in the order of kSites, and erases it so
// that it does not play again. Others wait for the next opening, and keys not listed here are left
// alone.
void MapManager::Celebrate() {
    std::vector<std::string>& notes = save->data->notifications;
    if (notes.empty()) return;
    static const std::pair<const char*, const char*> kSites[] = {{"FlowerShop", "FlowerShop"},
                                                                 {"Farmhouse", "Farmhouse"},
                                                                 {"Lakehouse", "Lakehouse"},
                                                                 {"hen_area1", "Home"},
                                                                 {"hen_area2", "Livestock"}};
    for (const auto& [key, where] : kSites) {
        auto it = std::find(notes.begin(), notes.end(), key);
        if (it == notes.end()) continue;
        if (gp::SceneObject* spot = At(where))
            if (gm && gm->particles) gm->particles->CreateParticles("confetti", spot->position());
        if (save->IsSFX_ON()) gp::AudioManager::Get().PlaySfx("questcomplete", 0.2f, 1.0f);
        notes.erase(it);
        return;
    }
}

void MapManager::PlacePeople() {
    if (!bg) return;
    SaveData& data = *save->data;
    const int t = data.time.time;
    const int night = gm && gm->time ? gm->time->night : 19;
    for (const std::string& name : data.people_available) {
        auto person = data.people.find(name);
        if (person == data.people.end()) {
            gp::Log::Error("MapManager: no record for the villager \"" + name + "\"");
            continue;
        }
        // A reference into the map, so a newly made marker is stored there and used again at the
        // next opening.
        gp::SceneObject*& marker = peopleTransform[name];
        if (!marker || marker->destroyed()) marker = MakePersonMarker(name);
        const PersonSaveData& p = person->second;
        const bool open = std::find(data.unlocked_places.begin(), data.unlocked_places.end(), p.place) !=
                          data.unlocked_places.end();
        // With night at 19, a villager who starts at 8 shows from 8 to 18; at "Activities" hour 20
        // still counts.
        const bool inHours = p.place == "Activities" ? t <= 20 : t < night;
        gp::SceneObject* box = p.place.empty() ? nullptr : bg->FindChild("people_" + p.place);
        if (!p.place.empty() && open && t >= p.startTime && inHours && box) {
            marker->SetActive(true);
            marker->SetParent(box, false);
        } else {
            // Parked out of the place's container and hidden, so it takes no room in that group's
            // layout.
            marker->SetParent(bg.get(), false);
            marker->SetActive(false);
        }
    }
    // Each place's group in turn; a later group steps aside from the ones already laid out.
    std::vector<gp::Rect> taken;
    // Runs after all markers have their parents, because each layout depends on how many are shown
    // in the container.
    for (auto& child : bg->children())
        if (child->name().rfind("people_", 0) == 0) LayOutMarkersIn(child.get(), &taken);
}

// An empty sprite name keeps the template's own picture. The native size is set here because the
// layout later spaces markers by their size.
gp::SceneObject* MapManager::MakeMarker(const std::string& sprite, gp::SceneObject* parent) {
    gp::SceneObject* marker = world().Instantiate(PersonUITemplate, parent);
    if (auto* image = marker->GetComponent<gp::Image>()) {
        if (!sprite.empty()) image->sprite = sprite;
        image->SetNativeSize();
    }
    return marker;
}

gp::SceneObject* MapManager::At(const std::string& path) const {
    gp::SceneObject* found = bg ? bg->Find(path) : nullptr;
    if (!found) gp::Log::Error("MapManager: the map has no object \"" + path + "\"");
    return found;
}

void MapManager::SetShown(const std::string& path, bool value) const {
    if (gp::SceneObject* o = At(path)) o->SetActive(value);
}

// Switches only the picture and leaves the object active, so children such as a lot's junk or the
// full food tray can still show.
void MapManager::SetImageShown(const std::string& path, bool value) const {
    if (gp::SceneObject* o = At(path))
        if (auto* image = o->GetComponent<gp::Image>()) image->SetEnabled(value);
}

}  // namespace game
