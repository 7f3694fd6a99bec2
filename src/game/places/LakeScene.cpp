/*
 * After the shared scene start, shows the lake house by the place's unlocked flag and, while
 * locked, lifts the stand point before ResetStand runs.
 */
#include "game/places/LakeScene.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void LakeScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockObj", unlockObj);
}

void LakeScene::Start() {
    AScene::Start();
    if (unlockObj) unlockObj->SetActive(unlocked);
    if (!unlocked)
        if (gp::SceneObject* stand = world().Find("/Stand")) stand->localPosition.y += 1;
    ConstructionObject(sceneName);
    ResetStand();
    if (outdoor) PlayNature();
}

}  // namespace game
