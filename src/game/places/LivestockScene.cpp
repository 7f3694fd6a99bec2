/*
 * Runs the shared scene start, then shows the farmhouse lot and the food tray, each by its own
 * unlock key and independent of the other.
 */
#include "game/places/LivestockScene.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void LivestockScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockFarmhouse", unlockFarmhouse);
    f("foodtray", foodtray);
}

void LivestockScene::Start() {
    AScene::Start();
    if (unlockFarmhouse) unlockFarmhouse->SetActive(IsUnlocked("Farmhouse"));
    if (foodtray) foodtray->SetActive(IsUnlocked("foodtray"));
    ResetStand();
    if (outdoor) PlayNature();
}

}  // namespace game
