/*
 * Forwards calls from the item containers and flights to the menu, tools, player, energy bar,
 * particles and quest box. The small lookup helpers walk from GameManager::Ins to the wanted
 * object and answer null as soon as a link is absent, and the forwarding methods test that answer
 * before calling on. No state is kept here, so each call sees the objects as they are at that
 * moment.
 */
#include "game/inventory/InventoryLinks.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/ItemSlotQuest.h"
#include "game/dialog/QuestBox.h"
#include "game/inventory/ToolManager.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/World.h"

namespace game {

namespace {
UIManager* Ui() { return GameManager::Ins ? GameManager::Ins->uiManager : nullptr; }
CharacterManager* Characters() { return GameManager::Ins ? GameManager::Ins->characterManager : nullptr; }
// Null both without a character manager and when no character is current, so callers need only one
// test.
Character* Player() {
    CharacterManager* cm = Characters();
    return cm ? cm->current.get() : nullptr;
}

MenuController* Menu() {
    UIManager* ui = Ui();
    return ui ? ui->menu : nullptr;
}
ToolManager* Tools() {
    UIManager* ui = Ui();
    return ui ? ui->tool : nullptr;
}

}  // namespace

void InventoryLinks::SetCurrentBagIcon() {
    if (MenuController* m = Menu()) m->SetCurrentBagIcon();
}
void InventoryLinks::BagFullIcon() {
    if (MenuController* m = Menu()) m->BagFullIcon();
}
void InventoryLinks::BagGetFX() {
    if (MenuController* m = Menu()) m->BagGetFX();
}
void InventoryLinks::ShowMapIcon(bool value) {
    if (MenuController* m = Menu()) m->ShowMapIcon(value);
}
void InventoryLinks::EnableCharAndToolButton(bool value) {
    if (MenuController* m = Menu()) m->EnableCharAndToolButton(value);
}
// The fallback is returned unchanged, so a flight that passes its own position still gets a usable
// target.
gp::Vec2 InventoryLinks::BagPosition(gp::Vec2 fallback) {
    MenuController* m = Menu();
    return m ? m->BagPosition() : fallback;
}

// Without the tool panel the bare hand is what the player holds.
std::string InventoryLinks::CurrentToolName() {
    ToolManager* t = Tools();
    return t ? t->CurrentToolName() : "hand";
}
void InventoryLinks::SelectTool(const std::string& name, bool feedback) {
    if (ToolManager* t = Tools()) t->SelectTool(name, feedback);
}

bool InventoryLinks::IsActing() {
    Character* c = Player();
    return c && c->IsActing();
}

void InventoryLinks::StopAction() {
    if (Character* c = Player()) c->StopAction();
}

void InventoryLinks::HoldTool(const std::string& name) {
    if (Character* c = Player()) c->HoldTool(name);
}

void InventoryLinks::ShowMessageByDB(const std::string& key) {
    if (CharacterManager* cm = Characters()) cm->ShowMessageByDB(key);
}

// The bar's answer wins. The record is read only without a bar: energy 100 of 100 gives true, 99
// of 100 gives false, and no loaded record gives false.
bool InventoryLinks::EnergyIsMax() {
    UIManager* ui = Ui();
    if (ui && ui->energy) return ui->energy->IsMax();
    SaveManager* save = SaveManager::Ins;
    return save && save->data && save->data->energy >= save->data->maxEnergy;
}

// There is no fallback to the record here, unlike EnergyIsMax: without the bar the amount is not
// applied.
void InventoryLinks::SetEnergy(int num) {
    UIManager* ui = Ui();
    if (ui && ui->energy) ui->energy->SetEnergy(num);
}

void InventoryLinks::CreateParticles(const std::string& name, gp::Vec2 position) {
    if (GameManager::Ins && GameManager::Ins->particles) GameManager::Ins->particles->CreateParticles(name, position);
}

// The map is not in this build yet: the loaded scene's name is the current place.
std::string InventoryLinks::CurrentScene(const gp::World& world) { return world.sceneName(); }

// The slot bounces, and its quest box (the dialog's, for a slot that lost its box) counts the
// items that arrived.
void InventoryLinks::QuestSlotReceived(gp::Component* slotQuest, int num) {
    // The cast turns null or another component type into null, but it cannot detect a destroyed
    // slot. The caller must know the slot is alive, as Product does through its object handle.
    auto* slot = dynamic_cast<ItemSlotQuest*>(slotQuest);
    if (!slot) return;
    slot->Add();
    QuestBox* box = slot->box;
    if (!box)
        if (UIManager* ui = Ui(); ui && ui->dialog) box = ui->dialog->questBox;
    // num is the size of this one arrival, not a running total.
    if (box) box->CheckSendQuestCount(num);
}

}  // namespace game
