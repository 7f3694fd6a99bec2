// The decorative hens, cows and goats: each random act shows exactly one look playing its clip,
// and over many seeded draws every act and both facings come out.
#include <cmath>
#include <set>
#include <string>

#include "../places/PlacesWorld.h"
#include "game/livestock/Chicken.h"
#include "game/livestock/Cow.h"
#include "game/ui/ParticlesManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/system/Random.h"

namespace {

// The animals are built from their real templates and driven by direct calls to RandomAct, with no
// frames between draws. What is checked is thus the immediate result of one draw, and the fixed
// seed repeats the same series in every run.
class AnimalLooksTest : public placestest::PlacesWorld {
  protected:
    void SetUp() override {
        PlacesWorld::SetUp();
        // Seeding comes after the base set-up, so random numbers drawn while the world is built
        // cannot shift the series.
        gp::GameRandom().Seed(20261223);
    }
    gp::SceneObject* Make(const std::string& path) {
        gp::SceneObject* o = world->Instantiate(path);
        EXPECT_NE(o, nullptr) << path;
        // A template can come out as an object and still have reported content errors, so these
        // are turned into failures as well.
        for (const auto& e : world->contentErrors())
            ADD_FAILURE() << path << ": " << e.where << " " << e.message;
        return o;
    }
    // An empty handle counts as not shown, so a look that is missing or gone does not crash the
    // check.
    static bool Shown(const gp::Handle<gp::SceneObject>& h) { return h && h->activeSelf(); }
};

TEST_F(AnimalLooksTest, HenShowsOneLookAndPecksOrStandsFacingBothWays) {
    for (const char* path : {"animal/Hen1", "animal/Hen2", "animal/Hen3"}) {
        gp::SceneObject* o = Make(path);
        auto* hen = o->GetComponent<game::Chicken>();
        ASSERT_NE(hen, nullptr) << path;
        EXPECT_TRUE(Shown(hen->henObj)) << "a new bird stands";
        EXPECT_FALSE(Shown(hen->henEatObj));
        // A turn flips the sign of the x scale, so the size is its absolute value. It is taken
        // once here and compared after each draw to catch a turn that also shrinks or stretches
        // the bird.
        const float size = std::fabs(o->localScale.x);
        int eats = 0, idles = 0, rights = 0, lefts = 0;
        for (int i = 0; i < 200; ++i) {
            hen->RandomAct();
            // Comparing the two flags for inequality fails both when the two looks show together
            // and when neither does. The clips are checked too, since each look has its own
            // animator and the hidden one must be stopped.
            ASSERT_NE(Shown(hen->henObj), Shown(hen->henEatObj)) << "exactly one look";
            if (Shown(hen->henEatObj)) {
                ++eats;
                EXPECT_TRUE(hen->eatAnim->IsPlaying(hen->eatClip));
                EXPECT_FALSE(hen->idleAnim->IsPlaying(hen->idleClip));
            } else {
                ++idles;
                EXPECT_TRUE(hen->idleAnim->IsPlaying(hen->idleClip));
                EXPECT_FALSE(hen->eatAnim->IsPlaying(hen->eatClip));
            }
            (hen->facingRight() ? rights : lefts)++;
            EXPECT_FLOAT_EQ(std::fabs(o->localScale.x), size) << "turning keeps the size";
        }
        // Even chances: 200 draws land well inside 60..140 for any sound source.
        EXPECT_GT(eats, 60) << path;
        EXPECT_GT(idles, 60) << path;
        EXPECT_GT(rights, 60) << path;
        EXPECT_GT(lefts, 60) << path;
    }
}

// Cows and goats share one component, so the same checks serve all three templates. State, visible
// look and playing clip must agree after each draw.
TEST_F(AnimalLooksTest, CowAndGoatStandGrazeOrSleepUntappable) {
    for (const char* path : {"animal/Cow1", "animal/Cow2", "animal/Goat1"}) {
        gp::SceneObject* o = Make(path);
        auto* cow = o->GetComponent<game::Cow>();
        ASSERT_NE(cow, nullptr) << path;
        ASSERT_TRUE(cow->col) << path << " has a tap area";
        EXPECT_TRUE(Shown(cow->standObj));
        EXPECT_FALSE(Shown(cow->eatObj));
        EXPECT_FALSE(Shown(cow->sleepObj));
        int counts[4] = {0, 0, 0, 0};
        int rights = 0, lefts = 0;
        for (int i = 0; i < 300; ++i) {
            cow->RandomAct();
            ASSERT_TRUE(cow->animState == game::Cow::kStanding || cow->animState == game::Cow::kEating ||
                        cow->animState == game::Cow::kSleeping);
            // The state is used as an array index, which is why the assertion before it stops the
            // test on any state other than the three acts.
            ++counts[cow->animState];
            EXPECT_EQ(Shown(cow->standObj), cow->animState == game::Cow::kStanding);
            EXPECT_EQ(Shown(cow->eatObj), cow->animState == game::Cow::kEating);
            EXPECT_EQ(Shown(cow->sleepObj), cow->animState == game::Cow::kSleeping);
            EXPECT_EQ(cow->idleAnim->IsPlaying(cow->idleClip), cow->animState == game::Cow::kStanding);
            EXPECT_EQ(cow->eatAnim->IsPlaying(cow->eatClip), cow->animState == game::Cow::kEating);
            EXPECT_EQ(cow->sleepAnim->IsPlaying(cow->sleepClip), cow->animState == game::Cow::kSleeping);
            EXPECT_FALSE(cow->col->enabled()) << "decorative animals cannot be tapped";
            (cow->facingRight() ? rights : lefts)++;
        }
        // One chance in three each: 300 draws give each act far more than 60.
        EXPECT_GT(counts[game::Cow::kStanding], 60) << path;
        EXPECT_GT(counts[game::Cow::kEating], 60) << path;
        EXPECT_GT(counts[game::Cow::kSleeping], 60) << path;
        EXPECT_GT(rights, 90) << path;
        EXPECT_GT(lefts, 90) << path;
    }
}

TEST_F(AnimalLooksTest, SleepTrailRisesWhileAsleepAndGoesWhenTheAnimalStandsOrIsRemoved) {
    // The trail is made through the particles manager, which this world does not set up by itself.
    // It must be in place, with "sleep" mapped to its template, before the first Sleep call.
    auto* particles =
        world->persistentRoot()->FindChild("GameManager")->AddComponent<game::ParticlesManager>();
    particles->particles = {{"sleep", "particles/sleep"}};
    gm->particles = particles;
    gp::SceneObject* o = Make("animal/Cow1");
    auto* cow = o->GetComponent<game::Cow>();
    ASSERT_NE(cow, nullptr);

    cow->Sleep();
    ASSERT_TRUE(cow->sleepParticle) << "asleep: the trail shows";
    gp::SceneObject* trail = cow->sleepParticle.get();
    EXPECT_NEAR(trail->position().x, cow->sleepPoint->position().x, 1e-4);
    EXPECT_NEAR(trail->position().y, cow->sleepPoint->position().y, 1e-4);
    cow->Sleep();  // already asleep: nothing changes
    // Comparing the pointers catches a second trail made in place of the first, which a check for
    // mere presence would miss.
    EXPECT_EQ(cow->sleepParticle.get(), trail);

    cow->Idle();
    EXPECT_FALSE(cow->sleepParticle);
    // The raw pointer is read before any frame runs, so this asks whether Idle itself marked the
    // trail for removal.
    EXPECT_TRUE(trail->destroyed());

    cow->Sleep();
    // A handle is kept here instead of a pointer: after the tick the object may be gone for good,
    // and only a handle can still be asked about it.
    gp::Handle<gp::SceneObject> second = cow->sleepParticle;
    ASSERT_TRUE(second);
    world->Destroy(o);
    world->Tick(1.0f / 60.0f);
    EXPECT_FALSE(second) << "the trail goes with the animal";
}

}  // namespace
