// The map's markers: places open, junk and construction overlays, crops, chickens, grazing
// animals and the food tray, each group refreshed from the game state on its own.
#include <algorithm>
#include <string>

#include "game/characters/Character.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/MapFaces.h"
#include "game/places/MapManager.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void MapManager::InitMap() {
    CheckUnlockedMap();
    CheckVeggie();
    CheckChicken();
    CheckAnimals();
    CheckFoodtray();
}

void MapManager::CheckUnlockedMap() {
    TakeServices();
    if (!save || !save->data || !bg) return;
    const SaveData& data = *save->data;
    auto open = [&](const char* key) {
        return std::find(data.unlocked_places.begin(), data.unlocked_places.end(), key) !=
               data.unlocked_places.end();
    };
    auto building = [&](const char* key) {
        auto it = data.construction.find(key);
        return it != data.construction.end() && it->second > 0;
    };
    // No junk list means the junk was never laid out there: still covered.
    auto covered = [&](const char* key) {
        auto it = data.junk.find(key);
        return it == data.junk.end() || !it->second.empty();
    };
    SetShown("Home/hen_area1", open("hen_area1"));
    SetShown("Home/constuction", building("hen_area1"));
    SetShown("Farm/junk", !open("Farm"));
    SetShown("Livestock/junk", !open("Livestock"));
    SetShown("Livestock/hen_area2", open("hen_area2"));
    SetShown("Livestock/constuction", building("hen_area2"));
    SetShown("Livestock/foodtray", open("foodtray"));
    SetShown("FlowerShop/plot", open("FlowerShop"));
    // The three building lots: junk while covered, the construction sign while building, the
    // place's own picture once open. Between the last junk and the opening the lot is drawn as
    // bare staked-out ground, which also keeps something there to tap: the lot's scene still
    // has work (wild plants), and with its junk and picture gone nothing would take the tap.
    for (const char* lot : {"Lakehouse", "FlowerShop", "Farmhouse"}) {
        const std::string at(lot);
        SetShown(at + "/junk", covered(lot));
        SetShown(at + "/cleared", !covered(lot) && !open(lot));
        SetImageShown(at, open(lot));
        SetShown(at + "/constuction", building(lot));
    }
}

void MapManager::CheckVeggie() {
    if (!markForVeggie) return;
    TakeServices();
    if (!save || !save->data || !bg) return;
    markForVeggie = false;
    bool home = false;
    bool farm = false;
    for (const auto& [key, plot] : save->data->plots) {
        if (plot.vegName.empty()) continue;
        if (key == "plot1")
            home = true;
        else
            farm = true;
        if (home && farm) break;
    }
    SetShown("Home/veggie", home);
    SetShown("Farm/veggie", farm);
}

void MapManager::CheckChicken() {
    TakeServices();
    if (!save || !save->data || !bg) return;
    SetShown("Home/chicken", false);
    SetShown("Livestock/chicken", false);
    for (const auto& [key, area] : save->data->chickens) {
        if (area.chicken.empty()) continue;
        if (key == "hen_area1") SetShown("Home/chicken", true);
        if (key == "hen_area2") SetShown("Livestock/chicken", true);
    }
}

void MapManager::CheckAnimals() {
    TakeServices();
    for (gp::SceneObject* icon : animalList) world().Destroy(icon);
    animalList.clear();
    if (!save || !save->data) return;
    for (const auto& [key, area] : save->data->livestock)
        for (const HerbivoreData& animal : area.animal) AddAnimal(animal.type);
}

// One marker per kind of animal the yards hold (a cow, a goat), side by side: a second cow
// adds nothing, the first goat joins the cow's marker.
void MapManager::AddAnimal(int type) {
    if (!animals && bg) animals = bg->FindChild("animals");
    if (!animals) {
        gp::Log::Error("MapManager: the map has no \"animals\" container");
        return;
    }
    if (type < 0 || type >= static_cast<int>(animalSprites.size())) {
        gp::Log::Error("MapManager: no map icon for the animal type " + std::to_string(type));
        return;
    }
    const std::string& sprite = animalSprites[static_cast<size_t>(type)];
    for (gp::SceneObject* icon : animalList)
        if (auto* image = icon->GetComponent<gp::Image>(); image && image->sprite == sprite) return;
    animalList.push_back(MakeMarker(sprite, animals));
    LayOutMarkersIn(animals);
}

gp::SceneObject* MapManager::MakePersonMarker(const std::string& name) {
    TakeServices();
    auto sprite = peopleSprites.find(name);
    if (sprite == peopleSprites.end()) gp::Log::Error("MapManager: no map picture for the villager \"" + name + "\"");
    gp::SceneObject* marker = MakeMarker(sprite != peopleSprites.end() ? sprite->second : "", bg.get());
    marker->SetName("person_" + name);
    // The face as the villager looks now; before its record holds an appearance, as the
    // content dresses it.
    PersonSaveData look(name);
    if (save && save->data)
        if (auto it = save->data->people.find(name); it != save->data->people.end()) look = it->second;
    if (look.body == 0 && gm && gm->database)
        if (const PersonData* p = gm->database->FindPerson(name)) TakeLook(look, *p);
    DrawMapFace(world(), marker, look, {faceSize, faceSize});
    return marker;
}

void MapManager::LayOutMarkersIn(gp::SceneObject* container, std::vector<gp::Rect>* taken) {
    if (!container || !bg) return;
    std::vector<gp::RectTransform*> shown;
    gp::Vec2 size{0, 0};
    for (auto& child : container->children()) {
        auto* rect = child->GetComponent<gp::RectTransform>();
        if (!rect || !child->activeSelf() || child->destroyed()) continue;
        shown.push_back(rect);
        size = {std::max(size.x, rect->sizeDelta.x), std::max(size.y, rect->sizeDelta.y)};
    }
    if (shown.empty()) return;
    const gp::Rect box = RectInBg(container);
    const gp::Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
    const gp::Rect drawing = RectInBg(bg.get());
    const gp::Rect inside{drawing.x + markerGap, drawing.y + markerGap, drawing.w - 2 * markerGap,
                          drawing.h - 2 * markerGap};
    std::vector<gp::Rect> keepOut;
    for (const std::string& path : keepClear) {
        if (gp::SceneObject* o = object().Find(path))
            keepOut.push_back(RectInBg(o));
        else
            gp::Log::WarnOnce("map-keep:" + path, "MapManager: no control \"" + path + "\" to keep clear");
    }
    if (taken) keepOut.insert(keepOut.end(), taken->begin(), taken->end());
    const std::vector<gp::Vec2> at = LayOutMarkers(static_cast<int>(shown.size()), centre, size, markerGap,
                                                   markersPerRow, inside, keepOut);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->anchoredPosition = {at[i].x - centre.x, at[i].y - centre.y};
    if (taken) taken->push_back(MarkersRect(at, size));
}

gp::Rect MapManager::RectInBg(gp::SceneObject* o) const {
    // The centre of each element from its parent's centre, summed up to the panel.
    auto offset = [this](gp::SceneObject* e) {
        gp::Vec2 sum{0, 0};
        for (; e && e != &object(); e = e->parent())
            if (auto* r = e->GetComponent<gp::RectTransform>())
                sum = {sum.x + r->anchoredPosition.x + (0.5f - r->pivot.x) * r->sizeDelta.x,
                       sum.y + r->anchoredPosition.y + (0.5f - r->pivot.y) * r->sizeDelta.y};
        return sum;
    };
    auto* rect = o ? o->GetComponent<gp::RectTransform>() : nullptr;
    if (!rect) return {};
    const gp::Vec2 c = offset(o), origin = offset(bg.get());
    return {c.x - origin.x - rect->sizeDelta.x / 2, c.y - origin.y - rect->sizeDelta.y / 2, rect->sizeDelta.x,
            rect->sizeDelta.y};
}

void MapManager::CheckFoodtray() {
    TakeServices();
    if (!save || !save->data || !bg) return;
    const std::vector<int>& trays = save->data->foodtray;
    const bool full = !trays.empty() && trays[0] > 0;
    SetImageShown("Livestock/foodtray", !full);
    SetShown("Livestock/foodtray/full", full);
}

}  // namespace game
