/*
 * Forwards the tool panel's requests to the player, menu, map, particles and sound through the
 * global GameManager and SaveManager. Targets are looked up afresh at each call and never kept, so
 * a service that appears later is picked up. While one is absent, actions do nothing and lookups
 * give nullptr or a fallback.
 */
#include "game/inventory/ToolLinks.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/places/EngineerScene.h"
#include "game/places/MapManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/World.h"

namespace game {

namespace {
UIManager* Ui() {
    return GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
}
// Null both before the character service exists and while it has no current actor; callers test
// the one result.
Character* Player() {
    CharacterManager* cm = ToolLinks::Characters();
    return cm ? cm->current.get() : nullptr;
}
}  // namespace

void ToolLinks::StopAction() {
    if (Character* c = Player()) c->StopAction();
}

void ToolLinks::HoldTool(const std::string& name) {
    if (Character* c = Player()) c->HoldTool(name);
}

void ToolLinks::ShowMessageByDB(const std::string& key) {
    if (CharacterManager* cm = Characters()) cm->ShowMessageByDB(key);
}

CharacterManager* ToolLinks::Characters() {
    return GameManager::Ins ? GameManager::Ins->characterManager : nullptr;
}

BagManager* ToolLinks::Bag() {
    UIManager* ui = Ui();
    return ui ? ui->bag : nullptr;
}

gp::SceneObject* ToolLinks::CreateNotification(gp::SceneObject* parent, gp::Vec2 position, float scale) {
    if (!parent || !GameManager::Ins || !GameManager::Ins->particles) return nullptr;
    return GameManager::Ins->particles->CreateNotification(parent, position, scale);
}

void ToolLinks::CheckNotificationTool() {
    UIManager* ui = Ui();
    if (ui && ui->menu) ui->menu->CheckNotificationTool();
}

// The current place as the map knows it (the loaded scene's name before the map exists).
std::string ToolLinks::CurrentScene(const gp::World& world) {
    UIManager* ui = Ui();
    // A map that exists but has no name yet also falls through to the scene name.
    if (ui && ui->map && !ui->map->CurrentScene().empty()) return ui->map->CurrentScene();
    return world.sceneName();
}

// The engineer's repair sign follows the tools' state when the player is at the engineer's.
void ToolLinks::CheckFixSign() {
    if (!GameManager::Ins) return;
    // The cast gives null for another kind of place or for none at all, so the call does nothing
    // there.
    if (auto* engineer = dynamic_cast<EngineerScene*>(GameManager::Ins->currentScene)) engineer->CheckFixSign();
}

void ToolLinks::PlaySfx(const char* name, float volume) {
    // Before SaveManager exists the setting is unknown, so the panel stays silent.
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

std::string ToolLinks::Lang() {
    return SaveManager::Ins ? SaveManager::Ins->lang : std::string("TH");
}

}  // namespace game
