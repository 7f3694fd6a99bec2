#pragma once
// Every call the bag, the chest and the item flights make into other subsystems (the menu, the
// tools, the player's actor, the energy bar, particles, the map, quests), gathered in one place.
// Each one tests that the other side exists first: a subsystem that is not in this build makes
// the call do nothing (or answer with the neutral value given), so the containers work alone.
#include <string>

#include "platform/scene/Math.h"

namespace gp {
class Component;
class SceneObject;
class World;
}  // namespace gp

namespace game {

class InventoryLinks {
  public:
    // --- the menu's bag button
    // Shows the bag's selected item and count on the bag button.
    static void SetCurrentBagIcon();
    // Pulses the bag button and sounds "chest" (the full-bag signal).
    static void BagFullIcon();
    // Bounces the bag button when an item lands in the bag.
    static void BagGetFX();
    // Shows or hides the map button.
    static void ShowMapIcon(bool value);
    // Enables the avatar and tool buttons (false while the chest is open).
    static void EnableCharAndToolButton(bool value);
    // World position of the bag button; `fallback` when the menu is not there.
    static gp::Vec2 BagPosition(gp::Vec2 fallback);

    // --- tools
    // Name of the tool in hand; "hand" when the tool panel is not there.
    static std::string CurrentToolName();
    // Chooses a tool (the bag uses "hand" without the panel's feedback).
    static void SelectTool(const std::string& name, bool feedback);

    // --- the player's actor
    static bool IsActing();
    static void StopAction();
    // Shows a tool or an item in the player's hand ("hand": the empty hand).
    static void HoldTool(const std::string& name);
    // The keyed message in the player's speech bubble.
    static void ShowMessageByDB(const std::string& key);

    // --- energy
    // Energy at or above its maximum (read from the record when the bar is not there).
    static bool EnergyIsMax();
    // Adds energy through the energy bar, the only place that changes it.
    static void SetEnergy(int num);

    // --- effects, places, quests
    static void CreateParticles(const std::string& name, gp::Vec2 position);
    // Scene name of the current place ("InHouse" inside the house).
    static std::string CurrentScene(const gp::World& world);
    // A quest slot has received an item (its bounce), and the quest box counts it.
    static void QuestSlotReceived(gp::Component* slotQuest, int num);
};

}  // namespace game
