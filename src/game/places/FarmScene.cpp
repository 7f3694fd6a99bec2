/*
 * Resets the player's place on arrival and, unlike its sibling scenes, leaves the hands alone.
 */
#include "game/places/FarmScene.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void FarmScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
}

void FarmScene::Start() {
    AScene::Start();
    ResetStand();
    if (outdoor) PlayNature();
}

}  // namespace game
