#pragma once
// The controller every place scene carries on its "Manager" object. When the place starts it
// makes the scene match the game state: panels closed, the clock's light and music, the lamps,
// which villagers stand where. Each place's own controller adds what is particular to it
// (locked lots, construction sites, the player's arrival with empty hands...).
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace game {

class Character;
class GameManager;
class PersonPoint;
class SaveManager;

class AScene : public gp::Component {
    GP_COMPONENT(AScene)
  public:
    bool outdoor = true;
    std::string sceneName;
    std::vector<PersonPoint*> personPoints;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    bool unlocked = false;
    std::vector<Character*> shopPeople;
    gp::SceneObject* lights = nullptr;
    gp::SceneObject* lightDay = nullptr;

    void Describe(gp::Fields& f) override;
    // Switches the lamps off and collects the standing spots under "People".
    void Awake() override;
    // Brings the place in line with the game state (subclasses run this first).
    void Start() override;

    // Stands the available villagers on the free spots; stall keepers are only collected.
    void PlacePeople(const std::vector<Character*>& people);
    // Whether a place or area key is in the open list.
    bool IsUnlocked(const std::string& key) const;

  protected:
    // The villagers the roster puts at this place now (all of them, `available` marking who).
    virtual std::vector<Character*> PeopleHere();
    // Builds "construction/construction_KEY" in the scene while that site still has days left.
    gp::SceneObject* ConstructionObject(const std::string& key);
    // The lower or upper market lot seen from a neighbour: open, junk-covered or being built.
    void NeighbourLot(const std::string& key, gp::SceneObject* lot);
    // The player back at the scene's "Stand".
    void ResetStand();
    // The player arrives with nothing in hand.
    void EmptyHand();
    void PlayNature();
    void PauseNature();
};

}  // namespace game
