#pragma once
// The calls the yards make beyond the outdoor work's (FieldLinks): the player's stand spot,
// the item in the player's hand, the hen yards' capacities, the place now shown, the map's
// food tray marker, and the opening of the livestock place. Each tests that the other side
// exists first.
#include <string>

namespace game {

struct SaveData;

class LivestockLinks {
  public:
    // The player goes back to the place's standing spot.
    static void ResetStandPosition();
    // The player's hand shows an item or tool ("hand" for none).
    static void HoldTool(const std::string& name);
    // The player's hand shows the selected bag item, or the hand when nothing is selected.
    static void HoldSelectedOrHand();
    // The bag's selected item name, "" when nothing is selected.
    static std::string SelectedItem();
    // How many chickens a hen yard takes (0 for any other name, or before it is built).
    static int Capacity(const std::string& area);
    // The name of the place now shown.
    static std::string CurrentScene();
    // The map redraws its food tray marker.
    static void CheckFoodtray();
    // At the livestock place, with the junk of both "hen_area2" and "livestock_area1" gone, the
    // place opens for good and the map learns of it. Returns whether it opened now.
    static bool OpenLivestockIfCleared(SaveData& data);
    // True when the area's junk list exists and is empty.
    static bool JunkCleared(const SaveData& data, const std::string& area);
};

}  // namespace game
