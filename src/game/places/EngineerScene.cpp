/*
 * Prepares the workshop on arrival and ties the bench's tap to the repair box. The bench is found
 * by its path in the scene, and a scene without it just has no tap to answer.
 */
#include "game/places/EngineerScene.h"

#include "game/core/GameManager.h"
#include "game/inventory/ToolManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/input/TapReceiver.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void EngineerScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("fixSign", fixSign);
}

void EngineerScene::Start() {
    AScene::Start();
    ResetStand();
    EmptyHand();
    CheckFixSign();
    if (outdoor) PlayNature();
    // The repair bench of the scene opens the repair box when tapped.
    if (gp::SceneObject* bench = world().Find("/Repair"))
        if (auto* tap = bench->GetComponent<gp::TapReceiver>())
            tap->AddListener([this](const gp::PointerEvent&) { ShowRepairTool(); });
}

void EngineerScene::ShowRepairTool() {
    if (gm && gm->uiManager && gm->uiManager->menu) gm->uiManager->menu->ShowToolRepair();
}

// The sign is set only when this runs, so a repair made during the visit needs another call.
// Without a tool panel the sign is hidden.
void EngineerScene::CheckFixSign() {
    ToolManager* tool = gm && gm->uiManager ? gm->uiManager->tool : nullptr;
    if (fixSign) fixSign->SetActive(tool && tool->HasBrokenTool());
}

}  // namespace game
