#include "game/ui/MenuLinks.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/SceneObject.h"

namespace game {

namespace {
Character* Player() {
    CharacterManager* cm = GameManager::Ins ? GameManager::Ins->characterManager : nullptr;
    return cm ? cm->current.get() : nullptr;
}
}  // namespace

void MenuLinks::ShowMap(bool value) {
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    if (ui && ui->map) ui->map->Show(value);
}

// The avatar wardrobe is not in this build yet: it is never open.
bool MenuLinks::IsAvatarOpen() {
    return false;
}
void MenuLinks::ShowAvatar(bool) {}
void MenuLinks::ToggleAvatar() {}
void MenuLinks::SetAvatarCareer(const std::string&) {}

// The decoration catalogue is not in this build yet: it is never open.
bool MenuLinks::IsDecoOpen() {
    return false;
}
void MenuLinks::ShowDeco(bool) {}
void MenuLinks::ToggleDeco() {}

void MenuLinks::ShowPlayer(bool value) {
    if (Character* c = Player()) c->object().SetActive(value);
}

void MenuLinks::PlayerStand() {
    if (Character* c = Player()) c->Stand();
}

void MenuLinks::SnapShot() {
    if (GameManager::Ins) GameManager::Ins->SnapShot();
}

}  // namespace game
