#pragma once
// The interface root: every panel and the on-screen menu hang under it, on the persistent
// "MainCanvas" object. At most one of the bag, tool, avatar and decoration panels is open at a
// time; opening a place closes them all.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class AlertBox;
class AvatarManager;
class BagManager;
class DecoUIManager;
class DialogManager;
class EnergyBar;
class MapManager;
class MenuController;
class Setting;
class StorageManager;
class ToolManager;

class UIManager : public gp::Component {
    GP_COMPONENT(UIManager)
public:
    gp::Handle<gp::SceneObject> block;       // full-screen cover shown only in view mode
    gp::Handle<gp::SceneObject> settingObj;  // the settings button

    // The panels; a null pointer is a panel this build does not have yet.
    MenuController* menu = nullptr;
    BagManager* bag = nullptr;
    StorageManager* storage = nullptr;
    ToolManager* tool = nullptr;
    AvatarManager* avatar = nullptr;
    DecoUIManager* deco = nullptr;
    MapManager* map = nullptr;
    AlertBox* alert = nullptr;
    EnergyBar* energy = nullptr;
    DialogManager* dialog = nullptr;
    Setting* setting = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    // Closes the bag, storage, map, tool, avatar and decoration panels.
    void HideAll();
    // Decoration mode on (false) or off (true): panels close, energy bar and menu buttons hide.
    void EnableAllForDeco(bool val);
    // View mode for a clean screenshot.
    void ShowView(bool val);
};

}  // namespace game
