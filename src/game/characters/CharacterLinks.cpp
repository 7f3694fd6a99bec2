// Character's calls into other subsystems: the energy bar, the tool in hand and the particle
// service. Each tests that the other side is there first.
#include "game/characters/Character.h"
#include "game/core/GameManager.h"
#include "game/inventory/ToolManager.h"
#include "game/inventory/ToolSlot.h"
#include "game/time/EnergyBar.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
UIManager* Ui() {
    return GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
}
ParticlesManager* Particles() {
    return GameManager::Ins ? GameManager::Ins->particles : nullptr;
}
}  // namespace

// Spends energy through the energy bar, the one place that changes it.
void Character::SpendEnergy(int amount) {
    UIManager* ui = Ui();
    if (ui && ui->energy) ui->energy->SetEnergy(-amount);
}

// One use of wear on the tool selected in the tool panel.
void Character::WearSelectedTool() {
    UIManager* ui = Ui();
    if (ui && ui->tool && ui->tool->currentTool) ui->tool->currentTool->UseTool();
}

// A named effect as a child of `parent`; nullptr without the particle service.
gp::SceneObject* Character::CreateParticlesUnder(const std::string& name, gp::SceneObject* parent) {
    ParticlesManager* p = Particles();
    return (p && parent) ? p->CreateParticles(name, parent) : nullptr;
}

// A named effect at a world position; nullptr without the particle service.
gp::SceneObject* Character::CreateParticlesAt(const std::string& name, gp::Vec2 position) {
    ParticlesManager* p = Particles();
    return p ? p->CreateParticles(name, position) : nullptr;
}

}  // namespace game
