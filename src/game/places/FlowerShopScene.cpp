/*
 * Shows the shop only when the lot is open, asks for the construction site under the scene's own
 * name, and readies the player's arrival.
 */
#include "game/places/FlowerShopScene.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void FlowerShopScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockObj", unlockObj);
}

void FlowerShopScene::Start() {
    AScene::Start();
    if (unlockObj) unlockObj->SetActive(unlocked);
    ConstructionObject(sceneName);
    ResetStand();
    EmptyHand();
    if (outdoor) PlayNature();
}

}  // namespace game
