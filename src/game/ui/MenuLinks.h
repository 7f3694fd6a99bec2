#pragma once
// The menu's and the interface root's calls into panels and services of other subsystems: the
// map, the avatar wardrobe, the decoration catalogue, the player's actor and the screenshot.
// Each one tests that the other side exists first; a panel that is not in this build is
// closed and never open, so the menu works on its own before its neighbours are built.
#include <string>

namespace game {

class MenuLinks {
  public:
    // --- the map
    static void ShowMap(bool value);
    // --- the avatar wardrobe
    static bool IsAvatarOpen();
    static void ShowAvatar(bool value);
    static void ToggleAvatar();
    // Who the wardrobe dresses ("main": the player).
    static void SetAvatarCareer(const std::string& career);
    // --- the decoration catalogue
    static bool IsDecoOpen();
    static void ShowDeco(bool value);
    static void ToggleDeco();
    // --- the player's actor
    // Shows or hides the player's figure.
    static void ShowPlayer(bool value);
    // The player's figure stands idle.
    static void PlayerStand();
    // --- the screenshot of the view mode ("snap" and the share sheet)
    static void SnapShot();
};

}  // namespace game
