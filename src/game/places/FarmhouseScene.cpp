/*
 * Scatters up to four animals over a meadow bounded by two corner objects, once the place is open.
 * Awake measures the meadow, and Start relies on those sizes when it asks RandomPosition for each
 * spot. The animals are not saved, so each Start draws new ones.
 */
#include "game/places/FarmhouseScene.h"

#include "game/livestock/Chicken.h"
#include "game/livestock/Cow.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"

namespace game {

void FarmhouseScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("unlockObj", unlockObj);
    f("LT", LT);
    f("RB", RB);
    f.Asset("animalTemplates", animalTemplates, gp::AssetKind::Template);
    f.Asset("henTemplates", henTemplates, gp::AssetKind::Template);
}

void FarmhouseScene::Awake() {
    AScene::Awake();
    // The corners are resolved once the scene exists, before any Awake of it.
    if (LT && RB) {
        // Both sizes come out positive because y grows upwards. Without both corners they stay 0.
        widthDist = RB->position().x - LT->position().x;
        heightDist = LT->position().y - RB->position().y;
    }
}

void FarmhouseScene::Start() {
    AScene::Start();
    if (unlockObj) unlockObj->SetActive(unlocked);
    ConstructionObject(sceneName);
    ResetStand();
    EmptyHand();
    roamers_.clear();
    // The construction site above is handled before this exit because it belongs to the time when
    // the place is still closed.
    if (!unlocked) return;
    gp::Random& random = gp::GameRandom();
    for (int i = 0; i < 4; ++i) {
        const bool hen = random.Range(0, 1) == 1;
        const std::vector<std::string>& pool = hen ? henTemplates : animalTemplates;
        // An empty pool uses up its turn, so fewer than four animals may appear.
        if (pool.empty()) continue;
        const std::string& path = pool[random.Range(0, static_cast<int>(pool.size()) - 1)];
        gp::SceneObject* animal = world().Instantiate(path, &object());
        if (!animal) continue;
        animal->SetPosition(RandomPosition());
        // Still scenery: each one pecks, grazes, stands or sleeps where it was put.
        if (hen) {
            if (auto* chicken = animal->GetComponent<Chicken>()) chicken->RandomAct();
        } else if (auto* cow = animal->GetComponent<Cow>()) {
            cow->RandomAct();
        }
        roamers_.push_back(animal);
    }
}

gp::Vec2 FarmhouseScene::RandomPosition() {
    gp::Random& random = gp::GameRandom();
    const float x = (LT ? LT->position().x : 0) + random.Range(0.0f, widthDist);
    // Measured down from the top-left corner. With LT at (-3, 2) and RB at (5, -4) the sizes are 8
    // and 6, and draws of 2 and 3 give (-1, -1).
    const float y = (LT ? LT->position().y : 0) - random.Range(0.0f, heightDist);
    return {x, y};
}

}  // namespace game
