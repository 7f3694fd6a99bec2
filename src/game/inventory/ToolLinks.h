#pragma once
// The tool panel's calls into other subsystems: the player's actor, the speech bubble, the
// action table, the news markers, the menu and the engineer's place. Each one tests that the
// other side exists first, so the panel works on its own before its neighbours are built.
#include <string>

#include "platform/scene/Math.h"

namespace gp {
class SceneObject;
class World;
}  // namespace gp

namespace game {

class BagManager;
class CharacterManager;

class ToolLinks {
  public:
    // The player's actor stops what it is doing.
    static void StopAction();
    // The player's actor shows a tool or an item in the hand ("hand": empty).
    static void HoldTool(const std::string& name);
    // A keyed message in the player's speech bubble.
    static void ShowMessageByDB(const std::string& key);
    // The action table whose delays upgrades shorten; nullptr without the character service.
    static CharacterManager* Characters();
    // The bag (UIManager.bag); nullptr without it.
    static BagManager* Bag();
    // A news marker under an interface element; nullptr without the particle service.
    static gp::SceneObject* CreateNotification(gp::SceneObject* parent, gp::Vec2 position, float scale);
    // The menu refreshes the tool button's news marker.
    static void CheckNotificationTool();
    // Name of the current place ("Engineer", "InHouse"...).
    static std::string CurrentScene(const gp::World& world);
    // The engineer's place refreshes its repair sign.
    static void CheckFixSign();
    // A sound effect, only when sound effects are on.
    static void PlaySfx(const char* name, float volume);
    // The current language code ("TH" or "EN").
    static std::string Lang();
};

}  // namespace game
