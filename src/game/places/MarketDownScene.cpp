/*
 * Starts the lower market street: after the base start-up, unlockObj follows the place's unlocked
 * flag, and the upper market's lot is laid out before the stand and hand are reset.
 */
#include "game/places/MarketDownScene.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void MarketDownScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockObj", unlockObj);
    f("unlockMarketUp", unlockMarketUp);
}

void MarketDownScene::Start() {
    AScene::Start();
    if (unlockObj) unlockObj->SetActive(unlocked);
    ConstructionObject(sceneName);
    NeighbourLot("MarketUp", unlockMarketUp.get());
    ResetStand();
    EmptyHand();
    PauseNature();
}

}  // namespace game
