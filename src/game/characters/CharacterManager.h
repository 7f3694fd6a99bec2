#pragma once
// The character service on the long-lived GameManager object. It holds the action table (the
// energy and seconds of every timed action), the skin and face sets every figure is made from,
// the actor template, and the player's progress bar and speech bubble; it creates the player's
// actor and shows keyed messages in the player's bubble. Its villager side (CharacterRoster.cpp)
// keeps one actor per unlocked villager, makes each day's plan of stays and picks who stands in
// the place the player enters.
#include <map>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class CharUI;
class CharTradeUI;
class Character;

// A skin set as authored: the sprites body, hand, head, leg.
struct BodySpriteSetField : BodySpriteSet {
    void Describe(gp::Fields& f);
};

// A face set as authored.
struct FaceSetField : FaceSet {
    void Describe(gp::Fields& f);
};

class CharacterManager : public gp::Component {
    GP_COMPONENT(CharacterManager)
  public:
    // The action table: energies spent and seconds taken (tool upgrades shorten the delays).
    int energy_gather = 2;
    int energy_dig = 2;
    int energy_seeding = 2;
    int energy_watering = 2;
    int energy_fishing = 1;
    int energy_feeding = 2;
    float delay_gather = 4;
    float delay_dig = 5;
    float delay_chop = 4;
    float delay_slash = 4;
    float delay_smash = 4;
    float delay_seeding = 5;
    float delay_watering = 5;
    float delay_fishing = 5;
    float delay_feeding = 5;

    // Skin sets and face sets, selected by PersonSaveData.body / .face counted from 1.
    std::vector<BodySpriteSetField> body;
    std::vector<FaceSetField> face;
    // The actor template (player and villagers).
    std::string charTemplate = "actor/Character";
    // The player's progress bar and speech bubble.
    gp::Handle<CharUI> ui;
    // The player's actor (none before SetMainCharacter).
    gp::Handle<Character> current;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Creates (or re-creates) the player's actor once the save is loaded.
    void SetMainCharacter();
    // Puts the player's actor at the scene's "Stand" object, facing right.
    void ResetStandPosition();
    // Shows a ready text in the player's speech bubble.
    void ShowMessage(const std::string& msg);
    // Shows the message with this key in the current language.
    void ShowMessageByDB(const std::string& _name);

    // The set for a record's number (counted from 1); nullptr when the content has none.
    const BodySpriteSet* BodySet(int number) const;
    const FaceSet* FaceSetFor(int number) const;
    Character* currentCharacter() const { return current.get(); }

    // --- villager side (CharacterRoster.cpp)
    // One actor per villager created so far, by key; they live under the child "People".
    std::map<std::string, Character*> people;
    // The day's plan: villagers with a stay today who have not left for the day, in plan order.
    std::vector<Character*> peopleList;
    // The template of a villager's trade bubble.
    std::string charTradeTemplate = "actor/CharTrade";

    // Creates every unlocked villager's actor and makes the day's plan (once, after loading).
    void InitPeople();
    // Creates one villager's actor unless it exists.
    void CreatePerson(const std::string& _person);
    // The villager's actor (nullptr for a key never created).
    Character* GetPerson(const std::string& _person) const;
    // Adds a villager to the game during play and draws its first stay.
    void UnlockPerson(const std::string& _person);
    // Hides yesterday's plan and draws a stay for every villager without one.
    void GeneratePersonStartDay();
    // Brings the plan up to the current hour for an entry into `sceneName` and returns it, with
    // `available` set on each villager for that place.
    const std::vector<Character*>& CalculatePeople(const std::string& sceneName, bool unlockedPlace);
    // A trade bubble under `parent` (nullptr when the template has none).
    CharTradeUI* CreateCharTrade(gp::SceneObject* parent);

  private:
    gp::SceneObject* PeopleParent();
    gp::Handle<gp::SceneObject> peopleParent_;
};

}  // namespace game
