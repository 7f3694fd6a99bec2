#pragma once
// The character service on the long-lived GameManager object. It holds the action table (the
// energy and seconds of every timed action), the skin and face sets every figure is made from,
// the actor template, and the player's progress bar and speech bubble; it creates the player's
// actor and shows keyed messages in the player's bubble. The villager side (roster, daily
// schedule) is added to the same service later; its entry points are declared at the end.
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class CharUI;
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

    // --- villager side, filled in by the villager roster; until then these do nothing.
    void InitPeople() {}
};

}  // namespace game
