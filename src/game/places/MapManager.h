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
};

}  // namespace game
