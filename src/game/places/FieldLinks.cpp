/*
 * Gives outdoor objects one static doorway to the managers, reached through the GameManager and
 * SaveManager singletons. Nothing is cached: each call looks its target up again, so it follows
 * managers that appear or go between calls. A missing manager turns a question into a default
 * answer and an order into nothing, which lets callers skip their own null checks.
 */
#include "game/places/FieldLinks.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/ToolManager.h"
#include "game/inventory/ToolSlot.h"
#include "game/places/MapManager.h"
#include "game/time/EnergyBar.h"
#include "game/time/TimeManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"

namespace game {

namespace {
UIManager* Ui() {
    return GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
}
ToolManager* Tools() {
    UIManager* ui = Ui();
    return ui ? ui->tool : nullptr;
}
}  // namespace

// The pointer leads into the save manager's own record, so fetch it for each use and do not store
// it.
SaveData* FieldLinks::Data() {
    SaveManager* s = SaveManager::Ins;
    return s && s->data ? &*s->data : nullptr;
}

bool FieldLinks::IsDark() {
    if (GameManager::Ins && GameManager::Ins->time) return GameManager::Ins->time->IsDark();
    return false;
}

// Without a record this is false, so gathering is not blocked.
bool FieldLinks::NoGatheringLeft() {
    SaveData* d = Data();
    return d && d->numGather <= 0;
}

void FieldLinks::UseGatheringAction() {
    SaveData* d = Data();
    // Leaving at 0 keeps the count from going negative and the message from repeating: going from
    // 1 to 0 says it once, later calls stay quiet.
    if (!d || d->numGather <= 0) return;
    d->numGather -= 1;
    if (d->numGather == 0) Message("needSleep");
}

bool FieldLinks::EnergyEmpty() {
    UIManager* ui = Ui();
    // The bar's answer wins over the record, which is consulted only when there is no bar.
    if (ui && ui->energy) return ui->energy->IsEmpty();
    SaveData* d = Data();
    return d && d->energy <= 0;
}

Character* FieldLinks::Player() {
    CharacterManager* cm = GameManager::Ins ? GameManager::Ins->characterManager : nullptr;
    return cm ? cm->current.get() : nullptr;
}

void FieldLinks::StopPlayer() {
    if (Character* c = Player()) c->StopAction();
}

void FieldLinks::Message(const std::string& key) {
    if (GameManager::Ins && GameManager::Ins->characterManager)
        GameManager::Ins->characterManager->ShowMessageByDB(key);
}

bool FieldLinks::AutoTool() {
    return GameManager::Ins && GameManager::Ins->autoTool;
}

std::string FieldLinks::CurrentToolName() {
    ToolManager* t = Tools();
    return t ? t->CurrentToolName() : std::string("hand");
}

// Null also when the panel exists but no tool is chosen, so callers need their own default for
// level and use.
ToolData* FieldLinks::ToolInHand() {
    ToolManager* t = Tools();
    return t && t->currentTool ? t->currentTool->data() : nullptr;
}

void FieldLinks::SelectToolSilently(const std::string& name) {
    if (ToolManager* t = Tools()) {
        t->SelectTool(name, false);
    } else if (Character* c = Player()) {
        // Without a panel only the actor's held tool changes, and CurrentToolName still answers
        // "hand".
        c->HoldTool(name);
    }
}

bool FieldLinks::OwnsTool(const std::string& name) {
    ToolManager* t = Tools();
    return t && t->Owns(name);
}

BagManager* FieldLinks::Bag() {
    UIManager* ui = Ui();
    return ui ? ui->bag : nullptr;
}

bool FieldLinks::BagFullFor(const std::string& item) {
    BagManager* b = Bag();
    return b && b->IsSlotFullByName(item);
}

void FieldLinks::BagFullIcon() {
    InventoryLinks::BagFullIcon();
}

void FieldLinks::SetCurrentBagIcon() {
    InventoryLinks::SetCurrentBagIcon();
}

void FieldLinks::CreateProduct(const std::string& item, gp::Vec2 position) {
    if (GameManager::Ins && GameManager::Ins->productManager)
        GameManager::Ins->productManager->CreateProduct(item, 1, position, "Default", 0);
}

void FieldLinks::CheckUnlockedMap() {
    UIManager* ui = Ui();
    if (ui && ui->map) ui->map->CheckUnlockedMap();
}

void FieldLinks::MarkVeggieMarkers() {
    UIManager* ui = Ui();
    // Only raises a flag; the redrawing is left to the map.
    if (ui && ui->map) ui->map->markForVeggie = true;
}

void FieldLinks::PlaySfx(const std::string& name, float volume) {
    // Without a save manager the effects setting cannot be read, so the sound is not played.
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

}  // namespace game
