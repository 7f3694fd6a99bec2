#pragma once
// The map panel and travel between places. A trip by the map costs the destination's travel
// hours; an exit may travel for free. The panel is the village drawn from above: which places
// are open, covered by junk or being built, where the villagers are now, and small markers for
// crops, chickens, grazing animals and the food tray. Most markers follow events while the map
// is closed; the villagers and the crops are recomputed when it opens.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace game {

class GameManager;
class SaveManager;

class MapManager : public gp::Component {
    GP_COMPONENT(MapManager)
  public:
    gp::Handle<gp::SceneObject> bg;                    // root of the drawing; markers are found under it
    std::map<std::string, int> placeTime;              // travel hours by destination
    std::string PersonUITemplate = "ui/MapMarker";     // one image, copied for every marker
    std::map<std::string, std::string> peopleSprites;  // villager key -> marker sprite
    std::vector<std::string> animalSprites;            // by grazing-animal type
    bool markForVeggie = true;
    // Several markers at one spot stand side by side: their spacing, how many share a row, the
    // size of a villager's face inside its frame, and the controls (paths under the panel)
    // that no marker may cover.
    float markerGap = 6;
    int markersPerRow = 4;
    float faceSize = 60;
    std::vector<std::string> keepClear;
    std::map<std::string, gp::SceneObject*> peopleTransform;
    std::string curScene;
    std::string lastScene;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    gp::SceneObject* animals = nullptr;
    std::vector<gp::SceneObject*> animalList;

    const std::string& CurrentScene() const { return curScene; }
    const std::string& LastScene() const { return lastScene; }

    void Describe(gp::Fields& f) override;
    void Start() override;

    // --- travel (MapManager.cpp)
    // A trip that costs the destination's hours; choosing the current place just closes the map.
    void GoToDestination(const std::string& scene);
    // A trip without time cost.
    void GoToScene(const std::string& scene);
    // Opens (with the villagers, the crops and one construction celebration) or closes the panel.
    void Show(bool value);
    // Raises the "you are here" pin over the place the player is in (the house counts as Home).
    void ShowYouAreHere();

    // --- markers (MapManagerMarkers.cpp)
    // Every marker from the loaded state, once after start-up.
    void InitMap();
    void CheckUnlockedMap();
    void CheckVeggie();
    void CheckChicken();
    void CheckAnimals();
    void AddAnimal(int type);
    void CheckFoodtray();

  private:
    void Travel(const std::string& scene, bool addTime);
    void TakeServices();
    void Celebrate();
    void PlacePeople();
    // The map object at a path under bg (nullptr, with a log line, when the drawing lacks it).
    gp::SceneObject* At(const std::string& path) const;
    void SetShown(const std::string& path, bool value) const;
    void SetImageShown(const std::string& path, bool value) const;
    // A copy of the marker template under `parent` showing `sprite` at its own size.
    gp::SceneObject* MakeMarker(const std::string& sprite, gp::SceneObject* parent);
    // The villager's own marker: its frame with its face drawn from its figure's parts.
    gp::SceneObject* MakePersonMarker(const std::string& name);
    // Puts the shown markers of a container side by side around the container's centre,
    // inside the map drawing and clear of the `keepClear` controls and of the groups in
    // `taken`, to which this group's rectangle is then added.
    void LayOutMarkersIn(gp::SceneObject* container, std::vector<gp::Rect>* taken = nullptr);
    // An element's rectangle in the space of bg, centred like bg (centre-anchored elements).
    gp::Rect RectInBg(gp::SceneObject* o) const;
};

}  // namespace game
