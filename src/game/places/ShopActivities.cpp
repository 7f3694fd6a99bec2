/*
 * Pairs the scene's stall keepers with stall positions by index, builds the stall template for the
 * keeper's career there, then hands the keeper to a PersonPoint inside the new stall.
 */
#include "game/places/ShopActivities.h"

#include "game/characters/Character.h"
#include "game/places/AScene.h"
#include "game/places/PersonPoint.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void ShopActivities::Describe(gp::Fields& f) {
    f("scene", scene);
    f("shops", shops);
    f("pos", pos);
}

void ShopActivities::SetupShop() {
    if (!scene) return;
    const std::vector<Character*>& keepers = scene->shopPeople;
    for (size_t i = 0; i < keepers.size() && i < pos.size(); ++i) {
        Character* keeper = keepers[i];
        auto stall = shops.find(keeper->career);
        // A skipped keeper still uses up index i, so position i stays empty and the next keeper
        // goes to i + 1.
        if (stall == shops.end() || !pos[i]) {
            gp::Log::Error("ShopActivities: no stall for the career \"" + keeper->career + "\"");
            continue;
        }
        gp::SceneObject* copy = world().Instantiate(stall->second, pos[i].get());
        std::vector<PersonPoint*> points = copy->GetComponentsInChildren<PersonPoint>(true);
        if (points.size() < 2) {
            gp::Log::Error("ShopActivities: the stall " + stall->second + " needs two person points");
            if (points.empty()) continue;
        }
        // A stall left of x = 0 uses its second point: x = -3 takes points[1], x = 3 takes
        // points[0], and a lone point serves both sides.
        PersonPoint* point = copy->position().x < 0 && points.size() > 1 ? points[1] : points[0];
        point->SetUpPerson(keeper);
    }
}

}  // namespace game
