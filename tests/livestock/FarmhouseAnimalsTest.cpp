// The open farmhouse shows four still animals from its hen and grazing lists inside its
// meadow; the locked one shows none.
#include <set>
#include <string>

#include "../places/PlacesWorld.h"
#include "game/livestock/Chicken.h"
#include "game/livestock/Cow.h"
#include "game/places/FarmhouseScene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/system/Random.h"

namespace {

// Each visit reloads the scene from scratch, so a test decides what it will show by unlocking the
// place and seeding the random source before calling Enter.
class FarmhouseAnimalsTest : public placestest::PlacesWorld {
  protected:
    game::FarmhouseScene* Enter() {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The
        // caller asserts on the null returned when the manager is not found.
        EXPECT_TRUE(world->LoadSceneNow("Farmhouse"));
        world->Tick(1.0f / 60.0f);
        gp::SceneObject* manager = world->Find("/Manager");
        return manager ? manager->GetComponent<game::FarmhouseScene>() : nullptr;
    }
};

TEST_F(FarmhouseAnimalsTest, OpenFarmhouseShowsFourStillAnimalsFromItsListsInsideTheMeadow) {
    Unlock("Farmhouse");
    const std::set<std::string> hens = {"Hen1", "Hen2", "Hen3"};
    const std::set<std::string> grazers = {"Cow1", "Cow2", "Goat1"};
    std::set<std::string> seen;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // The seed must be set before entering, as the animals are drawn while the scene comes up.
        // Eight fixed seeds give eight repeatable visits with 32 animals in all.
        gp::GameRandom().Seed(seed);
        game::FarmhouseScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        for (const auto& e : world->contentErrors()) ADD_FAILURE() << e.where << " " << e.message;
        ASSERT_EQ(scene->roamers().size(), 4u) << "seed " << seed;
        // The y axis points up, so the left top corner gives the smallest x and the largest y. The
        // small slack in the checks below absorbs float rounding.
        const gp::Vec2 lt = scene->LT->position(), rb = scene->RB->position();
        for (gp::SceneObject* a : scene->roamers()) {
            seen.insert(a->name());
            // Being children of the scene's own object, the animals leave with it, and one visit's
            // animals do not linger into the next.
            EXPECT_EQ(a->parent(), &scene->object());
            EXPECT_GE(a->position().x, lt.x - 1e-4f);
            EXPECT_LE(a->position().x, rb.x + 1e-4f);
            EXPECT_LE(a->position().y, lt.y + 1e-4f);
            EXPECT_GE(a->position().y, rb.y - 1e-4f);
            if (hens.count(a->name())) {
                auto* hen = a->GetComponent<game::Chicken>();
                ASSERT_NE(hen, nullptr) << a->name();
                EXPECT_NE(hen->henObj->activeSelf(), hen->henEatObj->activeSelf())
                    << "the controller set it acting";
            } else {
                ASSERT_TRUE(grazers.count(a->name())) << a->name() << " is not from the lists";
                auto* cow = a->GetComponent<game::Cow>();
                ASSERT_NE(cow, nullptr) << a->name();
                EXPECT_NE(cow->animState, game::Cow::kNone) << "the controller set it acting";
                EXPECT_FALSE(cow->col->enabled());
            }
        }
    }
    // Eight visits draw from both lists.
    bool anyHen = false, anyGrazer = false;
    // The names are pooled over all the visits, because a single visit may well draw its four
    // animals from one list only.
    for (const auto& n : seen) (hens.count(n) ? anyHen : anyGrazer) = true;
    EXPECT_TRUE(anyHen);
    EXPECT_TRUE(anyGrazer);
}

TEST_F(FarmhouseAnimalsTest, LockedFarmhouseShowsNoAnimals) {
    game::FarmhouseScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->roamers().empty());
    // An empty roamers list alone would not rule out animals standing in the scene unlisted, so
    // the objects under the manager are searched as well.
    EXPECT_TRUE(scene->object().GetComponentsInChildren<game::Chicken>(true).empty());
    EXPECT_TRUE(scene->object().GetComponentsInChildren<game::Cow>(true).empty());
}

}  // namespace
