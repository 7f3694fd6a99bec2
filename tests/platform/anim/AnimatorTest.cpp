// Animation clips as data and the Animator that plays them: sampling, loops, cross-fades and
// events.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/AnimEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Recorder.h"
#include "platform/system/Log.h"

using gp::AnimationClip;

namespace {

// Counts the clip events it hears.
struct EventListener : gp::Component, gp::AnimEventReceiver {
    GP_COMPONENT(EventListener)
    std::vector<std::string> heard;
    // Appends every call, so the tests can compare both the order of the events and how often each
    // one fired.
    void OnAnimEvent(const std::string& name) override { heard.push_back(name); }
};

// One row of the sampling table: the kind of track, the time asked for and the value expected
// there.
struct SampleCase {
    AnimationClip::Property property;
    AnimationClip::Interpolation interpolation;
    float time;
    float expected;
};

TEST(AnimClip, TracksSampleBetweenAndBeyondTheirKeys) {
    const SampleCase cases[] = {
        {AnimationClip::Property::X, AnimationClip::Interpolation::Linear, -1, 0},
        {AnimationClip::Property::X, AnimationClip::Interpolation::Linear, 0.5f, 5},
        {AnimationClip::Property::X, AnimationClip::Interpolation::Linear, 1.5f, 7.5f},
        {AnimationClip::Property::X, AnimationClip::Interpolation::Linear, 9, 5},
        {AnimationClip::Property::X, AnimationClip::Interpolation::Smooth, 0.25f, 10 * 0.15625f},
        {AnimationClip::Property::X, AnimationClip::Interpolation::Smooth, 0.5f, 5},
        {AnimationClip::Property::Active, AnimationClip::Interpolation::Linear, 0.99f, 0},
        {AnimationClip::Property::Active, AnimationClip::Interpolation::Linear, 1.0f, 10},
    };
    for (const auto& c : cases) {
        AnimationClip::Track t;
        t.property = c.property;
        t.interpolation = c.interpolation;
        // Before the first key and after the last the track holds the end value: 0 at -1 s, 5 at 9
        // s. Halfway from 10 to 5 it gives 7.5. Smooth follows 3t² - 2t³, which at 0.25 is 0.1875
        // - 0.03125 = 0.15625 of the way. An Active track never blends: it keeps 0 up to 0.99 s
        // and switches at the key.
        t.keys = {{0, 0}, {1, 10}, {2, 5}};
        EXPECT_NEAR(t.Sample(c.time), c.expected, 1e-4) << c.time;
    }
}

TEST(AnimClip, ParsingReportsBrokenPartsAndKeepsTheRest) {
    nlohmann::json j = nlohmann::json::parse(R"({
        "loop": "yes",
        "tracks": [
            {"path": "A", "property": "wobble", "keys": [[0, 1]]},
            {"path": "B", "property": "x", "keys": [[1, 4], [0, 2], "bad"]},
            {"path": "C", "property": "active", "keys": [[0, false], [0.5, true]]}
        ],
        "events": [{"time": 0.75, "name": "hit"}, {"name": "no time"}]
    })");
    std::vector<std::string> errors;
    auto clip = AnimationClip::FromJson(j, "test", errors);
    ASSERT_NE(clip, nullptr);
    // One each for the loop that is not a boolean, the unknown property, the key that is a string
    // and the event without a time.
    EXPECT_EQ(errors.size(), 4u);
    // Track A is dropped whole, while B loses only its bad key.
    ASSERT_EQ(clip->tracks.size(), 2u);
    EXPECT_EQ(clip->tracks[0].keys.front().time, 0) << "keys are sorted";
    // B's last key is at 1 s and C's at 0.5 s; the later one counts.
    EXPECT_FLOAT_EQ(clip->duration, 1) << "without a duration the clip ends at its last key";
    EXPECT_FALSE(clip->loop);
    ASSERT_EQ(clip->events.size(), 1u);
    // A clip has to be a JSON object; with anything like an array there is nothing to keep, so the
    // result is null.
    EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::array(), "x", errors), nullptr);
}

class AnimWorld : public ::testing::Test {
  protected:
    // The names and nesting matter, since clip tracks find their targets by path below the
    // animator's object. The listener sits on the same object as the animator.
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gptest::ResetJournal();
        actor = world.CreateObject("Actor");
        main = world.CreateObject("Main", actor);
        head = world.CreateObject("Head", main);
        tool = world.CreateObject("Tool", main);
        fade = main->AddComponent<gptest::Recorder>();
        animator = actor->AddComponent<gp::Animator>();
        listener = actor->AddComponent<EventListener>();
    }
    // The quiet setting is global, so it has to be put back for the tests that follow.
    void TearDown() override { gp::Log::SetQuiet(false); }
    gp::World world{gptest::FixtureDir()};
    gp::SceneObject *actor, *main, *head, *tool;
    gptest::Recorder* fade;
    gp::Animator* animator;
    EventListener* listener;
};

TEST_F(AnimWorld, PlaySamplesTheClipOverTimeAndLoops) {
    auto state = animator->Play("bob");
    ASSERT_TRUE(state->valid());
    EXPECT_FLOAT_EQ(state->duration(), 1);
    EXPECT_TRUE(state->loop);
    animator->Advance(0.25f);
    EXPECT_NEAR(head->localRotation, 5, 1e-4);
    EXPECT_NEAR(main->localPosition.y, 2 * 0.15625f, 1e-4);  // smooth
    // Now at 0.75 s: the head rose to 10 at 0.5 s and is halfway back to 0.
    animator->Advance(0.5f);
    EXPECT_NEAR(head->localRotation, 5, 1e-4);  // on the way down
    EXPECT_NEAR(state->normalizedTime(), 0.75f, 1e-5);
    // 0.75 + 0.5 = 1.25 s, which in a clip of 1 s is 0.25 s of the next pass.
    animator->Advance(0.5f);  // wraps
    EXPECT_NEAR(state->time(), 0.25f, 1e-5);
    EXPECT_NEAR(head->localRotation, 5, 1e-4);
    // The state's time can be set and the pose follows on the next step.
    state->SetTime(0.5f);
    // Apply writes the pose for the time just set without moving the clock.
    animator->Apply();
    EXPECT_NEAR(head->localRotation, 10, 1e-4);
    state->SetTime(3.75f);
    EXPECT_NEAR(state->time(), 0.75f, 1e-5) << "a looping state wraps a set time";
    EXPECT_TRUE(animator->IsPlaying("bob"));
    animator->Stop();
    EXPECT_FALSE(animator->IsPlaying("bob"));
    float r = head->localRotation;
    animator->Advance(0.3f);
    EXPECT_EQ(head->localRotation, r) << "a stopped animator leaves the pose alone";
}

TEST_F(AnimWorld, ANonLoopingClipHoldsItsEndAndReportsIt) {
    int ended = 0;
    auto state = animator->Play("lift");
    state->onEnd = [&] { ++ended; };
    // Switched off by hand first, so only the clip can turn it on again.
    tool->SetActive(false);
    animator->Advance(0.5f);
    EXPECT_FALSE(tool->activeSelf());
    EXPECT_NEAR(fade->opacity, 0.75f, 1e-4);
    animator->Advance(0.5f);
    EXPECT_TRUE(tool->activeSelf()) << "active switches at its key";
    // Far past the end: the time stops at the clip's 2 s instead of running on to 6, and onEnd and
    // the last event come once.
    animator->Advance(5);
    EXPECT_TRUE(state->finished());
    EXPECT_FLOAT_EQ(state->time(), 2);
    EXPECT_FLOAT_EQ(main->localScale.x, 3);
    EXPECT_EQ(fade->opacity, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"done"}));
    animator->Advance(1);
    EXPECT_EQ(ended, 1);
    // Playing it again restarts it from the beginning.
    animator->Play("lift");
    // The state from the first Play is the one that was rewound, so a clip keeps its state object
    // between plays, and a finished clip starts over.
    EXPECT_FLOAT_EQ(state->time(), 0);
    EXPECT_FALSE(state->finished());
}

TEST_F(AnimWorld, CrossFadeBlendsWeightsOverItsDuration) {
    auto bob = animator->Play("bob");
    animator->Advance(0.5f);  // head at 10 degrees
    // From here two states run at once, and the pose is the sum of their values times their
    // weights.
    auto lift = animator->CrossFade("lift", 1.0f);
    EXPECT_EQ(animator->current(), lift);
    // Weights after a quarter of the fade (bob keeps moving meanwhile: 0.75 -> head 5).
    animator->Advance(0.25f);
    EXPECT_NEAR(lift->weight(), 0.25f, 1e-5);
    EXPECT_NEAR(bob->weight(), 0.75f, 1e-5);
    // Bob's head is at 5 and lift holds it at 40, so 3.75 + 10 = 13.75.
    EXPECT_NEAR(head->localRotation, 0.75f * 5 + 0.25f * 40, 1e-3);
    animator->Advance(0.25f);
    EXPECT_NEAR(lift->weight(), 0.5f, 1e-5);
    EXPECT_NEAR(head->localRotation, 0.5f * 0 + 0.5f * 40, 1e-3);  // bob back at 0 at t = 1.0
    // The steps add up to 1 s, the whole fade, so lift has full weight and bob is dropped.
    animator->Advance(0.5f);
    EXPECT_NEAR(lift->weight(), 1, 1e-6);
    EXPECT_FALSE(animator->IsPlaying("bob")) << "a faded-out state stops";
    EXPECT_NEAR(head->localRotation, 40, 1e-4);
    // Play cuts without blending.
    animator->Play("bob", true);
    // No Advance comes in between, so Play itself writes the pose at time 0 and ends lift at once.
    EXPECT_NEAR(head->localRotation, 0, 1e-4);
    EXPECT_FALSE(animator->IsPlaying("lift"));
}

TEST_F(AnimWorld, EventsFireOncePerPass) {
    animator->Play("bob");  // events "start" at 0 and "middle" at 0.5, clip 1 s, looping
    // 0.0625 is exact in binary, so steps land precisely on 0.5, 1.0 and the other event times. An
    // event on the border between two steps must fire in one of them, not in both or neither.
    for (int i = 0; i < 40; ++i) animator->Advance(0.0625f);  // 2.5 passes in small steps
    long starts = std::count(listener->heard.begin(), listener->heard.end(), "start");
    long middles = std::count(listener->heard.begin(), listener->heard.end(), "middle");
    EXPECT_EQ(starts, 3);   // 0, 1 and 2 s
    EXPECT_EQ(middles, 3);  // 0.5, 1.5 and 2.5 s
    // One long step over several passes still gives each pass its events.
    listener->heard.clear();
    // Restarts bob while it is still playing. The single step of 2.25 s then passes 0, 0.5, 1, 1.5
    // and 2 s, and the events come in that order.
    animator->Play("bob", true);
    animator->Advance(2.25f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start", "middle", "start", "middle", "start"}));
    // Jumping with SetTime fires nothing.
    listener->heard.clear();
    animator->current()->SetTime(0.9f);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(AnimWorld, MissingClipIsLoggedOnceAndPlaysNothing) {
    animator->Play("bob");
    gp::Log::StartCapture();
    // A missing clip gives a state that is not valid rather than a null pointer, so callers need
    // no check before using it.
    auto s1 = animator->Play("no_such_clip");
    auto s2 = animator->CrossFade("no_such_clip", 0.5f);
    auto lines = gp::Log::StopCapture();
    ASSERT_NE(s1, nullptr);
    EXPECT_FALSE(s1->valid());
    s1->SetTime(3);  // safe to use
    EXPECT_EQ(s1->duration(), 0);
    // Play and CrossFade both met the missing name, yet it was logged once.
    EXPECT_EQ(lines.size(), 1u);
    // Asking for a missing clip also ends what was playing, so bob does not run on.
    EXPECT_FALSE(animator->IsPlaying("bob"));
    EXPECT_EQ(animator->current(), nullptr);
    // With no current state, a step has to do nothing and return.
    animator->Advance(1);
}

TEST_F(AnimWorld, ATrackWithAMissingPathIsSkipped) {
    gp::Log::StartCapture();
    animator->Play("badpath");
    animator->Advance(0.5f);
    animator->Advance(0.5f);
    auto lines = gp::Log::StopCapture();
    // Two steps met the missing path but only one line was written, so a bad clip does not fill
    // the log frame by frame.
    EXPECT_EQ(lines.size(), 1u);
    // The track is not applied to the animator's own object in place of its missing target.
    EXPECT_EQ(actor->localPosition.x, 0);
}

TEST_F(AnimWorld, ATargetDestroyedMidClipIsLeftAlone) {
    animator->Play("bob");
    // One step before the object goes, so the clip has already been writing to the head.
    animator->Advance(0.25f);
    world.Destroy(head);
    world.Tick(0.016f);  // frees it; the animator's next steps must not touch it
    animator->Advance(0.25f);
    animator->Advance(0.25f);
    EXPECT_EQ(main->FindChild("Head"), nullptr);
}

TEST(AnimScene, AnAuthoredAnimatorPlaysItsClipFromStart) {
    gp::Log::SetQuiet(true);
    gptest::ResetJournal();
    gp::World world(gptest::FixtureDir());
    ASSERT_TRUE(world.LoadSceneNow("Animated"));
    EXPECT_TRUE(world.contentErrors().empty());
    auto* animator = world.Find("Actor")->GetComponent<gp::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->clip, "bob");
    for (int i = 0; i < 5; ++i) world.Tick(0.0625f);  // Start plays, then four updates of 1/16 s
    ASSERT_NE(animator->current(), nullptr);
    // Five ticks of 0.0625 s make 0.3125 s, so the tick that starts the clip also moves it on.
    EXPECT_NEAR(animator->current()->time(), 0.3125f, 1e-5);
    // The head rises to 10 over 0.5 s: 10 * 0.3125 / 0.5 = 6.25.
    EXPECT_NEAR(world.Find("Actor/Main/Head")->localRotation, 6.25f, 1e-3);
    gp::Log::SetQuiet(false);
}

}  // namespace
