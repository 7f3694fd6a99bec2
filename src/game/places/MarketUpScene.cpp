/*
 * Starts the upper market street: the base start-up runs first, then unlockObj is shown or hidden
 * by the unlocked flag, and no neighbour's lot is laid out.
 */
#include "game/places/MarketUpScene.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void MarketUpScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockObj", unlockObj);
}

void MarketUpScene::Start() {
    AScene::Start();
    if (unlockObj) unlockObj->SetActive(unlocked);
    ConstructionObject(sceneName);
    ResetStand();
    EmptyHand();
    PauseNature();
}

}  // namespace game
