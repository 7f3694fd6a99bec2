// Facing, the object in the hand, the hooks the action clips call, and the stand spot.
#include "characters/ActorWorld.h"
#include "platform/anim/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/TapReceiver.h"
#include "platform/render/SpriteRenderer.h"

using actortest::ActorWorld;
using game::Character;

// Makes a fresh player for each test. The tests give it its facing, tool and energy themselves
// where these matter.
class CharacterHand : public ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
    }
    // The names of the sound effects asked for since the last clear.
    std::vector<std::pair<std::string, float>> Sounds() {
        std::vector<std::pair<std::string, float>> out;
        // Reads back the requests made to the audio manager, in the order they came, so the sounds
        // can be checked by name and volume without listening to any output.
        for (const auto& r : gp::AudioManager::Get().History())
            if (r.kind == gp::AudioRequest::Kind::Sfx) out.push_back({r.name, r.volume});
        return out;
    }
    Character* player = nullptr;
};

// The rows build on each other: 0 and 2 must leave the -1 set before them, and -7 must leave the
// 1. Only 1 and -1 turn the figure, so the body is never scaled by another factor.
TEST_F(CharacterHand, FacingIsTheBodyRootsHorizontalScaleAndOtherValuesAreIgnored) {
    const struct {
        int dir;
        float expected;
    } cases[] = {{-1, -1}, {0, -1}, {2, -1}, {1, 1}, {-7, 1}, {-1, -1}};
    for (const auto& c : cases) {
        player->SetDirection(c.dir);
        EXPECT_FLOAT_EQ(player->mainBody()->localScale.x, c.expected) << c.dir;
    }
}

// Each name gives the picture of the same name and a child called "point", which
// GetToolPointTransform returns. The empty hand has no object and therefore no point.
TEST_F(CharacterHand, HoldToolShowsTheInHandPictureAndTheSameNameKeepsIt) {
    const struct {
        const char* name;
        const char* sprite;
    } cases[] = {{"axe", "tool/axe"},
                 {"seed_tomato", "tool/seed_tomato"},
                 {"wateringcan", "tool/wateringcan"},
                 {"empty_bottle", "tool/empty_bottle"}};
    for (const auto& c : cases) {
        player->HoldTool(c.name);
        ASSERT_NE(player->heldTool(), nullptr) << c.name;
        EXPECT_EQ(player->heldTool()->parent(), player->toolTf.get());
        EXPECT_EQ(player->heldTool()->GetComponent<gp::SpriteRenderer>()->sprite, c.sprite);
        EXPECT_EQ(player->GetToolPointTransform(), player->heldTool()->FindChild("point")) << c.name;
        EXPECT_NE(player->GetToolPointTransform(), nullptr) << c.name;
        // Kept to show that asking for the same tool again does not rebuild it, which would also
        // give new addresses to its point.
        gp::SceneObject* held = player->heldTool();
        player->HoldTool(c.name);
        EXPECT_EQ(player->heldTool(), held) << "the same name keeps the very object";
        EXPECT_FALSE(held->destroyed());
    }
    gp::SceneObject* last = player->heldTool();
    player->HoldTool("hand");
    EXPECT_EQ(player->heldTool(), nullptr);
    EXPECT_TRUE(last->destroyed());
    EXPECT_EQ(player->GetToolPointTransform(), nullptr);
    EXPECT_EQ(player->toolName(), "hand");
    EXPECT_TRUE(NewContentErrors().empty());
}

// The effect hangs on the hand's mount and not on the tool object, so it has a life of its own: a
// second start reuses it, and HoldTool("hand") has to remove it explicitly.
TEST_F(CharacterHand, ToolEffectStaysWithTheSameToolAndGoesWithTheEmptyHand) {
    player->HoldTool("seed_tomato");
    player->Seeding(1);
    gp::SceneObject* fx = player->toolEffect();
    ASSERT_NE(fx, nullptr) << "seeding makes its particles at the hand";
    EXPECT_EQ(fx->parent(), player->toolTf.get());
    player->Seeding(1);
    EXPECT_EQ(player->toolEffect(), fx) << "an effect already there is kept";
    player->HoldTool("seed_tomato");
    EXPECT_EQ(player->toolEffect(), fx);
    player->HoldTool("hand");
    EXPECT_EQ(player->toolEffect(), nullptr);
    EXPECT_TRUE(fx->destroyed());

    player->Watering(1);
    ASSERT_NE(player->toolEffect(), nullptr);
    player->HoldTool("hand");  // the hand was already empty: the effect still goes
    EXPECT_EQ(player->toolEffect(), nullptr);
}

// Watering takes 5 s, so 5.1 s covers its completion. The effect goes with it, without any change
// of tool.
TEST_F(CharacterHand, CompletionRemovesTheToolEffect) {
    player->Watering(1);
    ASSERT_NE(player->toolEffect(), nullptr);
    Run(5.1f);
    EXPECT_EQ(player->toolEffect(), nullptr);
}

// Slash is the one hook that plays at half volume; the others ask for 1.
TEST_F(CharacterHand, SoundHooksPlayTheirEffectOnlyWhenSoundIsOn) {
    player->SFX_Seed();
    player->SFX_Chop();
    player->SFX_Dig();
    player->SFX_Slash();
    player->SFX_Smash();
    player->SFX_Watering();
    using S = std::pair<std::string, float>;
    EXPECT_EQ(
        Sounds(),
        (std::vector<S>{
            {"fertilizer", 1}, {"chop", 1}, {"dig", 1}, {"slash", 0.5f}, {"smash", 1}, {"watering", 1}}));
    // Without this the six sounds from above would still be in the history, and the empty list
    // expected below could not be told from them.
    gp::AudioManager::Get().ClearHistory();
    save->SetIsSFX_ON(false);
    player->SFX_Chop();
    player->SFX_Dig();
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(CharacterHand, ClipEventsReachTheHooksWhileTheClipPlays) {
    player->HoldTool("hoe");
    player->Dig(1);
    // One second is well inside the dig's 5 s, so the sound comes from an event in the clip and
    // not from the completion.
    Run(1.0f);  // one pass of the dig clip: the hit sounds once
    auto sounds = Sounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front().first, "dig");
}

// The smoke goes under the scene root and not under the hand, so it does not move with the figure.
// It appears at the point of the tool, which is why an empty hand makes none.
TEST_F(CharacterHand, SoilSmokeNeedsAToolWithAPoint) {
    size_t before = world->sceneRoot()->ChildCount();
    player->FX_SoilSmoke();
    EXPECT_EQ(world->sceneRoot()->ChildCount(), before) << "empty hand: nothing";
    player->HoldTool("hoe");
    player->FX_SoilSmoke();
    ASSERT_EQ(world->sceneRoot()->ChildCount(), before + 1);
    // The count from before is also the index of the child added last: with 4 children before, the
    // smoke is Child(4).
    gp::SceneObject* smoke = world->sceneRoot()->Child(before);
    gp::Vec2 at = smoke->position(), point = player->GetToolPointTransform()->position();
    EXPECT_NEAR(at.x, point.x, 1e-4);
    EXPECT_NEAR(at.y, point.y, 1e-4);
}

TEST_F(CharacterHand, BounceSquashesTheHitObjectAndSpringsItBack) {
    gp::SceneObject* junk = world->CreateObject("junk");
    // The two scales differ so that the test can tell them apart: only y is squashed, from 1.0 to
    // 0.9, while x must keep its 1.3 throughout.
    junk->localScale = {1.3f, 1.0f};
    player->BounceTransform();  // nothing set: nothing happens
    player->actionTransform = junk->handle();
    player->BounceTransform();
    EXPECT_FLOAT_EQ(junk->localScale.y, 0.9f);
    EXPECT_FLOAT_EQ(junk->localScale.x, 1.3f);
    Run(0.3f);
    EXPECT_NEAR(junk->localScale.y, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(junk->localScale.x, 1.3f);
}

// The spot is found by its object name, "Stand", at the time of the call. Without one the position
// stays at (4, 1), but the player is still turned to 1 in both cases.
TEST_F(CharacterHand, StandSpotPlacesThePlayerWhenTheSceneHasOne) {
    player->object().SetPosition({4, 1});
    player->SetDirection(-1);
    cm->ResetStandPosition();
    EXPECT_FLOAT_EQ(player->object().position().x, 4) << "no Stand: the actor stays";
    EXPECT_EQ(player->Direction(), 1);

    gp::SceneObject* stand = world->CreateObject("Stand");
    stand->SetPosition({-2.5f, -1.25f});
    player->SetDirection(-1);
    cm->ResetStandPosition();
    EXPECT_FLOAT_EQ(player->object().position().x, -2.5f);
    EXPECT_FLOAT_EQ(player->object().position().y, -1.25f);
    EXPECT_EQ(player->Direction(), 1);
}

TEST_F(CharacterHand, PlayerIgnoresTapsAndAVillagerAnswersThem) {
    EXPECT_FALSE(player->GetComponent<gp::BoxCollider2D>()->enabled());
    int taps = 0;
    player->onTapped = [&](Character&) { ++taps; };
    player->AddInteract();
    EXPECT_TRUE(player->GetComponent<gp::BoxCollider2D>()->enabled());
    auto* receiver = player->GetComponent<gp::TapReceiver>();
    ASSERT_NE(receiver, nullptr);
    // Calls the receiver directly, so this checks the link from the receiver to onTapped and not
    // the way a pointer finds its collider.
    receiver->OnTap(gp::PointerEvent{});
    EXPECT_EQ(taps, 1);
    player->AddInteract();  // placed again: still one receiver answering
    Run(0.05f);
    EXPECT_EQ(player->object().GetComponents<gp::TapReceiver>().size(), 1u);
    player->DisableInteract();
    Run(0.05f);
    EXPECT_EQ(player->GetComponent<gp::TapReceiver>(), nullptr);
}

// Hiding ends the timer for good instead of pausing it: after 6 s, past the dig's 5 s, the
// callback has not run and no timer is pending.
TEST_F(CharacterHand, HidingAnActorStopsItsTimer) {
    int calls = 0;
    player->action = [&] { ++calls; };
    player->Dig(1);
    player->object().SetActive(false);
    Run(6.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(player->HasPendingTimer());
}

// Two actors from one template would breathe in step if both clips began at the same time, so
// their clip times must differ.
TEST_F(CharacterHand, IdleFiguresStartAtDifferentPointsOfTheirClip) {
    Character* other = world->Instantiate(cm->charTemplate)->GetComponent<Character>();
    ASSERT_NE(other, nullptr);
    auto* a = player->GetComponent<gp::Animator>();
    auto* b = other->GetComponent<gp::Animator>();
    ASSERT_TRUE(a->current() && b->current());
    EXPECT_EQ(a->current()->name(), "actor/idle");
    EXPECT_NE(a->current()->time(), b->current()->time());
}
