/*
 * Builds particle effects and notification markers through ParticlesManager in a headless world
 * and checks where they land, how they are scaled and when they go away. One fixture loads the
 * real GameManager template, the other a small fixture folder whose numbers the tests can state
 * exactly. SetUp has to finish before an effect is made, since it finds or adds the manager and
 * prepares the objects that effects hang from. The tests then create effects by name and, where
 * lifetime matters, let time pass with Run and look again through handles. Mistakes in the content
 * show up as entries in the world's error list, not as null results.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/Remover.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "ui/ShellWorld.h"

using game::ParticlesManager;

namespace {

// The shipped effects, built from the real GameManager template.
class ParticlesManagerTest : public shelltest::ShellWorld {
  protected:
    // The base SetUp must come first because it provides `world`. The error count is taken last,
    // so whatever building the template reports is left out of NewErrors().
    void SetUp() override {
        ShellWorld::SetUp();
        gp::SceneObject* gm = world->Instantiate("GameManager", world->persistentRoot());
        particles = gm->GetComponent<ParticlesManager>();
        ASSERT_NE(particles, nullptr);
        // Without a GameManager the left side is nullptr, so this fails cleanly where a plain
        // Ins->particles would dereference null.
        ASSERT_EQ(game::GameManager::Ins ? game::GameManager::Ins->particles : nullptr, particles);
        canvas = world->Find("~/GameManager/MainCanvas");
        ASSERT_NE(canvas, nullptr);
        baseline = world->contentErrors().size();
    }
    // New content errors since the template was built.
    size_t NewErrors() const { return world->contentErrors().size() - baseline; }
    ParticlesManager* particles = nullptr;
    gp::SceneObject* canvas = nullptr;
    size_t baseline = 0;
};

TEST_F(ParticlesManagerTest, EveryNamedEffectIsBuiltAndOneShotsRemoveThemselves) {
    const char* oneShots[] = {"eat",         "soilsmoke", "seeding", "waterdrop",
                              "chickenfood", "confetti",  "wink",    "watersplash"};
    // Handles, not raw pointers: these objects are destroyed during the test, and a handle can
    // still be asked afterwards whether its object exists.
    std::vector<gp::Handle<gp::SceneObject>> made;
    for (const char* name : oneShots) {
        gp::SceneObject* fx = particles->CreateParticles(name);
        ASSERT_NE(fx, nullptr) << name;
        EXPECT_NE(fx->GetComponent<gp::ParticleSystem>(), nullptr) << name;
        EXPECT_NE(fx->GetComponent<game::Remover>(), nullptr) << name;
        made.push_back(fx->handle());
    }
    gp::SceneObject* sleep = particles->CreateParticles("sleep");
    ASSERT_NE(sleep->GetComponent<gp::ParticleSystem>(), nullptr);
    // Covers all nine effects made so far, the eight one-shots and "sleep".
    EXPECT_EQ(NewErrors(), 0u);

    // Long enough for each effect to have live particles, short enough that no Remover has fired
    // yet.
    Run(0.3f);
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_TRUE(made[i]) << oneShots[i];
        EXPECT_FALSE(made[i]->GetComponent<gp::ParticleSystem>()->particles().empty()) << oneShots[i];
    }
    // 3.3 seconds after creation every one-shot must be gone, so a Remover delay longer than that
    // in the content fails here.
    Run(3.0f);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_FALSE(made[i]) << oneShots[i] << " is still there";
    // The sleeping animal's z's keep coming until their owner removes them.
    EXPECT_FALSE(sleep->destroyed());
}

// The second argument picks the overload: an object becomes the parent, a Vec2 becomes the world
// position.
TEST_F(ParticlesManagerTest, EffectsGoUnderAParentOrToAWorldPosition) {
    gp::SceneObject* cow = world->CreateObject("Cow");
    cow->localPosition = {4, -1};
    gp::SceneObject* onCow = particles->CreateParticles("sleep", cow);
    EXPECT_EQ(onCow->parent(), cow);
    gp::SceneObject* there = particles->CreateParticles("confetti", gp::Vec2{-3, 2.5f});
    EXPECT_FLOAT_EQ(there->position().x, -3);
    EXPECT_FLOAT_EQ(there->position().y, 2.5f);
}

// The offset is the marker's anchored position under the button, so the marker moves along with
// it. The second marker checks that a scale other than 1 is applied to both axes.
TEST_F(ParticlesManagerTest, NotificationMarkerSitsOnItsElement) {
    gp::SceneObject* button = world->CreateObject("BagButton", canvas);
    button->AddComponent<gp::RectTransform>();
    gp::SceneObject* marker = particles->CreateNotification(button, {70, 50}, 1.0f);
    ASSERT_EQ(marker->parent(), button);
    auto* rt = marker->GetComponent<gp::RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 70);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 50);
    EXPECT_NE(marker->GetComponentInChildren<gp::Image>(), nullptr);
    gp::SceneObject* small = particles->CreateNotification(button, {60, 40}, 0.8f);
    EXPECT_FLOAT_EQ(small->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(small->localScale.y, 0.8f);
}

// An unknown name still gives the caller a usable object. The mistake is reported once, and the
// message carries the name so the content can be corrected.
TEST_F(ParticlesManagerTest, AnUnknownEffectIsAContentErrorNotACrash) {
    gp::SceneObject* fx = particles->CreateParticles("fireworks", gp::Vec2{1, 1});
    ASSERT_NE(fx, nullptr);
    ASSERT_EQ(NewErrors(), 1u);
    EXPECT_NE(world->contentErrors().back().message.find("fireworks"), std::string::npos);
}

// Small fixture templates: a marker authored at scale 0.6, a one-shot removed after 0.5 s.
class ParticlesFixtureTest : public shelltest::ShellWorld {
  protected:
    ParticlesFixtureTest() : ShellWorld(std::string(GP_TEST_DIR) + "/ui/fixtures/content") {}
    void SetUp() override {
        ShellWorld::SetUp();
        gp::SceneObject* gm = world->CreateObject("Services", world->persistentRoot());
        particles = gm->AddComponent<ParticlesManager>();
        // Each pair is the name an effect is asked for by, then the template it is built from.
        // CreateNotification takes no name and gets its marker through "noti".
        particles->particles = {{"noti", "marker"}, {"oneshot", "oneshot"}};
        parent = world->CreateObject("Slot");
        parent->AddComponent<gp::RectTransform>();
    }
    ParticlesManager* particles = nullptr;
    gp::SceneObject* parent = nullptr;
};

// A scale of 1 means "leave as authored", so 0.6 stays. Another scale replaces the authored one
// and is not multiplied with it: 0.7 gives 0.7, not 0.42.
TEST_F(ParticlesFixtureTest, NotificationAtScaleOneKeepsTheAuthoredScale) {
    gp::SceneObject* marker = particles->CreateNotification(parent, {-85, 90}, 1.0f);
    EXPECT_FLOAT_EQ(marker->localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(marker->localScale.y, 0.6f);
    auto* rt = marker->GetComponent<gp::RectTransform>();
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, -85);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 90);
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 40);  // the rest of its layout is kept
    gp::SceneObject* scaled = particles->CreateNotification(parent, {100, 90}, 0.7f);
    EXPECT_FLOAT_EQ(scaled->localScale.x, 0.7f);
}

TEST_F(ParticlesFixtureTest, EffectWithoutParentStandsWhereItsTemplateStands) {
    gp::SceneObject* fx = particles->CreateParticles("oneshot");
    EXPECT_EQ(fx->parent(), world->sceneRoot());
    EXPECT_FLOAT_EQ(fx->position().x, 2);
    EXPECT_FLOAT_EQ(fx->position().y, 1);
}

// Both start with 0.5 s to live. At 0.2 s one Remover is disabled, at 0.4 s both objects stand, at
// 0.7 s the other is gone, and at 2.7 s the disabled one still stands.
TEST_F(ParticlesFixtureTest, RemoverDestroysAfterItsDelayUnlessDisabledFirst) {
    auto kept = particles->CreateParticles("oneshot")->handle();
    auto gone = particles->CreateParticles("oneshot")->handle();
    Run(0.2f);
    kept->GetComponent<game::Remover>()->SetEnabled(false);
    Run(0.2f);
    EXPECT_TRUE(gone);
    Run(0.3f);
    EXPECT_FALSE(gone);
    Run(2.0f);
    EXPECT_TRUE(kept);
}

}  // namespace
