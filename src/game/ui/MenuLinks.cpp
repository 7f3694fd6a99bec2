/*
 * Forwards calls to the map, the wardrobe, the decoration catalogue, the player's actor and the
 * screenshot, looking up the target from GameManager::Ins anew on each call. The helpers in the
 * unnamed namespaces walk that chain and yield null as soon as a link is missing. The public
 * functions then do nothing, or answer false. No pointer is kept between calls, so a panel that is
 * set later is found by the next call.
 */
#include "game/ui/MenuLinks.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/customisation/AvatarManager.h"
#include "game/customisation/DecoUIManager.h"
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

namespace {
AvatarManager* Wardrobe() {
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    return ui ? ui->avatar : nullptr;
}
DecoUIManager* Catalogue() {
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    return ui ? ui->deco : nullptr;
}
}  // namespace

// A missing wardrobe reads as closed; the && also keeps IsShown from being called through null.
bool MenuLinks::IsAvatarOpen() {
    AvatarManager* a = Wardrobe();
    return a && a->IsShown();
}
void MenuLinks::ShowAvatar(bool value) {
    if (AvatarManager* a = Wardrobe()) a->Show(value);
}
void MenuLinks::ToggleAvatar() {
    if (AvatarManager* a = Wardrobe()) a->ShowToggle();
}
// Only stores the value; the wardrobe is not opened or refreshed here. With no wardrobe the value
// is dropped, not kept for later.
void MenuLinks::SetAvatarCareer(const std::string& career) {
    if (AvatarManager* a = Wardrobe()) a->career = career;
}

bool MenuLinks::IsDecoOpen() {
    DecoUIManager* d = Catalogue();
    return d && d->IsShown();
}
void MenuLinks::ShowDeco(bool value) {
    if (DecoUIManager* d = Catalogue()) d->Show(value);
}
void MenuLinks::ToggleDeco() {
    if (DecoUIManager* d = Catalogue()) d->ShowToggle();
}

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
