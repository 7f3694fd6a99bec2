// The map's markers: places open, junk and construction overlays, crops, chickens, grazing
// animals and the food tray, each group refreshed from the game state on its own.
#include <algorithm>

#include "game/core/SaveManager.h"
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
    SetShown("Lakehouse/junk", covered("Lakehouse"));
    SetImageShown("Lakehouse", open("Lakehouse"));
    SetShown("Lakehouse/constuction", building("Lakehouse"));
    SetShown("FlowerShop/junk", covered("FlowerShop"));
    SetShown("FlowerShop/plot", open("FlowerShop"));
    SetImageShown("FlowerShop", open("FlowerShop"));
    SetShown("FlowerShop/constuction", building("FlowerShop"));
    SetShown("Farmhouse/junk", covered("Farmhouse"));
    SetImageShown("Farmhouse", open("Farmhouse"));
    SetShown("Farmhouse/constuction", building("Farmhouse"));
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
    constexpr float kSpacing = 90;
    const float first = -kSpacing * static_cast<float>(animalList.size() - 1) / 2;
    for (size_t i = 0; i < animalList.size(); ++i)
        if (auto* rect = animalList[i]->GetComponent<gp::RectTransform>())
            rect->anchoredPosition = {first + kSpacing * static_cast<float>(i), 0};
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
