#include "game/ui/UIManager.h"

#include "game/ui/AlertBox.h"
#include "game/customisation/AvatarManager.h"
#include "game/customisation/DecoUIManager.h"
#include "game/dialog/DialogManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuLinks.h"
#include "game/ui/Setting.h"
#include "game/time/EnergyBar.h"
#include "platform/scene/Fields.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace game {

void UIManager::Describe(gp::Fields& f) {
    f("block", block);
    f("settingObj", settingObj);
}

void UIManager::Awake() {
    // Each panel is found among the interface root's descendants, active or not.
    gp::SceneObject& root = object();
    (void)root;
    energy = object().GetComponentInChildren<EnergyBar>(true);
    bag = object().GetComponentInChildren<BagManager>(true);
    storage = object().GetComponentInChildren<StorageManager>(true);
    menu = object().GetComponentInChildren<MenuController>(true);
    tool = object().GetComponentInChildren<ToolManager>(true);
    map = object().GetComponentInChildren<MapManager>(true);
    alert = object().GetComponentInChildren<AlertBox>(true);
    dialog = object().GetComponentInChildren<DialogManager>(true);
    avatar = object().GetComponentInChildren<AvatarManager>(true);
    deco = object().GetComponentInChildren<DecoUIManager>(true);
    // The settings panel sits on its own canvas beside the root (the title opens it while the
    // root is hidden); the settings button is one of the root's own.
    setting = object().GetComponentInChildren<Setting>(true);
    if (!setting && object().parent()) setting = object().parent()->GetComponentInChildren<Setting>(true);
    if (!settingObj)
        if (gp::SceneObject* b = object().FindChild("SettingButton")) settingObj = b->handle();
    if (settingObj)
        if (gp::Button* b = settingObj->GetComponent<gp::Button>())
            b->AddListener([this] {
                if (setting) setting->Show();
            });
    // The view-mode cover lives beside the root (hiding the root must not hide it); a root
    // built from its own template finds it there by name.
    if (!block && object().parent())
        if (gp::SceneObject* b = object().parent()->Find("ViewCanvas/Block")) block = b->handle();
    // A tap on the view-mode cover ends the view mode.
    if (block)
        if (gp::Button* b = block->GetComponent<gp::Button>()) b->AddListener([this] { ShowView(false); });
}

void UIManager::Start() {
    if (block) block->SetActive(false);
    HideAll();
}

void UIManager::HideAll() {
    if (bag) bag->Show(false);
    if (storage) storage->Show(false);
    MenuLinks::ShowMap(false);
    if (map) map->Show(false);
    if (tool) tool->Show(false);
    MenuLinks::ShowAvatar(false);
    MenuLinks::ShowDeco(false);
}

void UIManager::EnableAllForDeco(bool val) {
    if (!val) {
        if (bag) bag->Show(false);
        if (storage) storage->Show(false);
        MenuLinks::ShowMap(false);
        if (tool) tool->Show(false);
        MenuLinks::ShowAvatar(false);
    }
    if (energy) energy->object().SetActive(val);
    if (menu) menu->EnableAllForDeco(val);
}

void UIManager::ShowView(bool val) {
    // The cover is the only way back from the view mode: hiding it with the root would leave
    // the player with no interface at all, so the root stays when the cover lives under it.
    bool blockInside = false;
    for (gp::SceneObject* o = block ? block->parent() : nullptr; o; o = o->parent())
        if (o == &object()) blockInside = true;
    if (blockInside)
        gp::Log::Warn("UIManager: the view-mode cover must live outside the interface root.");
    else
        object().SetActive(!val);
    if (settingObj) settingObj->SetActive(!val);
    if (block) block->SetActive(val);
    if (val) MenuLinks::SnapShot();
}

}  // namespace game
