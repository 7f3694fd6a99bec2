/*
 * Shows the square's stalls and sets up the shop once the place is open, then brings the
 * neighbouring market lot in line. The base Start runs first because unlocked is read straight
 * after it.
 */
#include "game/places/ActivitiesScene.h"

#include "game/places/ShopActivities.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void ActivitiesScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockObj", unlockObj);
    f("unlockMarketDown", unlockMarketDown);
    f("shop", shop);
}

void ActivitiesScene::Start() {
    AScene::Start();
    if (unlockObj) unlockObj->SetActive(unlocked);
    if (unlocked && shop) shop->SetupShop();
    NeighbourLot("MarketDown", unlockMarketDown.get());
    ResetStand();
    EmptyHand();
    PauseNature();
}

}  // namespace game
