#include "game/ui/UIManager.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace game {

void UIManager::Describe(gp::Fields& f) {
    f("block", block);
    f("settingObj", settingObj);
}

void UIManager::Awake() {
    // Each panel is found among the interface root's descendants, active or not.
    gp::SceneObject& root = object();
    (void)root;
}

void UIManager::Start() {
    if (block) block->SetActive(false);
    HideAll();
}

void UIManager::HideAll() {}

void UIManager::EnableAllForDeco(bool val) {}

void UIManager::ShowView(bool val) {
    object().SetActive(!val);
    if (settingObj) settingObj->SetActive(!val);
    if (block) block->SetActive(val);
}

}  // namespace game
