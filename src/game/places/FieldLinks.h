#pragma once
// Every call the outdoor work (junk, plots, wild plants, the trash bin) makes into other
// subsystems: the clock, the energy bar, the tool in hand, the bag, the player's actor, item
// flights and the map. Each tests that the other side exists first, so the field rules work
// in a build (or a test) that lacks a neighbour: the check answers neutrally, the refresh does
// nothing.
#include <string>

#include "platform/scene/Math.h"

namespace game {

class BagManager;
class Character;
struct SaveData;
struct ToolData;

class FieldLinks {
  public:
    // The game state record, or nullptr before one is loaded.
    static SaveData* Data();
    // From the night hour on outdoor work is refused.
    static bool IsDark();
    // No gathering actions left today.
    static bool NoGatheringLeft();
    // Uses one gathering action if any is left; the last one says "needSleep".
    static void UseGatheringAction();
    // The energy bar is empty (the record's value without a bar).
    static bool EnergyEmpty();
    // The player's actor, or nullptr.
    static Character* Player();
    // Stops the player's running action.
    static void StopPlayer();
    // The keyed message in the player's speech bubble.
    static void Message(const std::string& key);
    // The start-up owner's automatic tool choice.
    static bool AutoTool();
    // Name of the tool in hand ("hand" without a tool panel).
    static std::string CurrentToolName();
    // The record of the tool in hand, or nullptr (the hand, or no tool panel).
    static ToolData* ToolInHand();
    // Chooses a tool without the panel's sound.
    static void SelectToolSilently(const std::string& name);
    // True when the player owns this tool.
    static bool OwnsTool(const std::string& name);
    // The bag, or nullptr.
    static BagManager* Bag();
    // True when the bag cannot take one more of the item (false without a bag).
    static bool BagFullFor(const std::string& item);
    // Pulses the bag button (the full-bag signal).
    static void BagFullIcon();
    // Shows the selected item on the bag button.
    static void SetCurrentBagIcon();
    // Sends one item flying from a world position to the bag.
    static void CreateProduct(const std::string& item, gp::Vec2 position);
    // The map refreshes its open places.
    static void CheckUnlockedMap();
    // The map's vegetable markers are to be redrawn.
    static void MarkVeggieMarkers();
    // A named sound effect, only when effects are on.
    static void PlaySfx(const std::string& name, float volume);
};

}  // namespace game
