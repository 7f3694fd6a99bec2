// The tween service, driven by a world whose frames are fixed steps (a fake clock).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Recorder.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

using gp::Ease;
using gp::LoopType;
using gp::Vec2;

namespace {

// A component without an alpha.
struct Plain : gp::Component {
    GP_COMPONENT(Plain)
};

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    // Each In and Out pair mirrors the other, so their midpoints add up to 1: InBack -0.0876975
    // and OutBack 1.0876975. Linear and the InOut eases pass through 0.5.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},  {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InFlash, -0.125f},      {Ease::OutFlash, 1.125f},
        {Ease::InOutFlash, 0.5f},
    };
    ASSERT_EQ(std::size(cases), gp::EnumNames<Ease>::names.size()) << "every ease has a case";
    for (const auto& c : cases) {
        const char* name = gp::EnumNames<Ease>::names[static_cast<size_t>(c.ease)];
        EXPECT_NEAR(gp::Evaluate(c.ease, 0), 0, 1e-5) << name;
        EXPECT_NEAR(gp::Evaluate(c.ease, 1), 1, 1e-5) << name;
        EXPECT_NEAR(gp::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4) << name;
    }
    // Out-back overshoots before settling; out-flash rises faster than out-quad at first.
    EXPECT_GT(gp::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    // OutQuad at 0.2 is 1 - 0.8 * 0.8 = 0.36, the value OutFlash has to exceed.
    EXPECT_GT(gp::Evaluate(Ease::OutFlash, 0.2f), gp::Evaluate(Ease::OutQuad, 0.2f));
    EXPECT_NEAR(gp::Evaluate(Ease::Linear, 2.0f), 1, 1e-6) << "progress is clamped";
}

// Gives each test a new world with one object in it. Time moves only when a test calls Run or
// Tick, so positions at a given moment can be worked out exactly.
class TweenWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gptest::ResetJournal();
        obj = world.CreateObject("Thing");
    }
    void TearDown() override { gp::Log::SetQuiet(false); }
    // Advances the world by `seconds` in steps of 1/16 s (exact in binary: no drift at the ends).
    void Run(float seconds, float step = 0.0625f) {
        // Rounding gives a whole number of frames: 0.5 s is 8 ticks and 0.1875 s is 3.
        int n = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < n; ++i) world.Tick(step);
    }
    gp::World world{gptest::FixtureDir()};
    // A reference into world, so it has to stay declared after it: members are initialised in
    // declaration order.
    gp::Tweens& tw = world.tweens();
    gp::SceneObject* obj = nullptr;
};

TEST_F(TweenWorld, MoveReachesItsTargetAndCompletesOnce) {
    int completions = 0, updates = 0;
    tw.Move(obj, {4, 8}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
    });
    EXPECT_TRUE(tw.IsAnimating(obj));
    EXPECT_TRUE(gp::Tweens::Get().IsAnimating(obj)) << "Get() reaches the world's service";
    Run(0.5f);
    // 8 of the 16 frames have passed, so a linear move from the origin is half way to (4, 8).
    EXPECT_NEAR(obj->localPosition.x, 2, 1e-4);
    EXPECT_NEAR(obj->localPosition.y, 4, 1e-4);
    Run(0.5f);
    EXPECT_EQ(obj->localPosition, (Vec2{4, 8}));
    EXPECT_EQ(completions, 1);
    // One update for each frame of the 1 s move, the last one included. The extra half second
    // below has to add no completion.
    EXPECT_EQ(updates, 16);
    Run(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.IsAnimating(obj));
}

TEST_F(TweenWorld, WorldMoveOfOneAxisUnderAScaledParentLeavesTheOtherAxis) {
    gp::SceneObject* parent = world.CreateObject("P");
    parent->localPosition = {10, 10};
    parent->localScale = {2, 2};
    obj->SetParent(parent);
    obj->localPosition = {1, 1};  // world (12, 12)
    // Without a Space argument the target is a world coordinate. World x 20 under this parent is
    // local (20 - 10) / 2 = 5, while y goes to local 0. Both tweens run at once, so each may write
    // only its own axis or it would undo the other.
    tw.MoveX(obj, 20, 0.5f).SetEase(Ease::Linear);
    tw.MoveY(obj, 0, 0.5f, gp::Space::Local).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(obj->position().x, 20, 1e-4);
    EXPECT_NEAR(obj->localPosition.y, 0, 1e-4);
    EXPECT_NEAR(obj->localPosition.x, 5, 1e-4);
}

TEST_F(TweenWorld, StartValuesAreTakenWhenTheDelayEnds) {
    tw.MoveY(obj, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(obj->localPosition.y, 0) << "nothing moves during the delay";
    obj->localPosition.y = 6;  // e.g. a rise tween moved it meanwhile
    // The first half of this run uses up the delay and the second half covers half of the move: 6
    // + (10 - 6) / 2 = 8. A start value taken at creation would give 5.
    Run(0.5f);
    EXPECT_NEAR(obj->localPosition.y, 8, 1e-4) << "half way from 6, not from 0";
    Run(0.25f);
    EXPECT_NEAR(obj->localPosition.y, 10, 1e-5);
}

struct LoopCase {
    const char* what;
    // Counts single passes, not round trips, so a yoyo of 2 goes there and back once. -1 repeats
    // without end.
    int loops;
    LoopType type;
    float at;        // seconds after start (pass length 1 s, linear, 0 -> 10)
    float expected;  // x at that time
    bool animating;
};

TEST_F(TweenWorld, LoopsRestartOrGoBackAndForth) {
    // The whole seconds give the passes done and the rest gives the place within the current one.
    // Yoyo at 1.25 s is a quarter of the way back, 10 - 2.5 = 7.5, and at 7.75 s it is three
    // quarters through its eighth pass, also a return, so 10 - 7.5 = 2.5.
    const LoopCase cases[] = {
        {"restart, second pass, middle", 3, LoopType::Restart, 1.5f, 5, true},
        {"restart, all passes done", 3, LoopType::Restart, 3.5f, 10, false},
        {"yoyo, coming back", 2, LoopType::Yoyo, 1.25f, 7.5f, true},
        {"yoyo, even count ends where it began", 2, LoopType::Yoyo, 2.5f, 0, false},
        {"yoyo, odd count ends at the target", 3, LoopType::Yoyo, 3.5f, 10, false},
        {"yoyo 8 = four there-and-back cycles", 8, LoopType::Yoyo, 7.75f, 2.5f, true},
        {"endless restart never ends", -1, LoopType::Restart, 20.25f, 2.5f, true},
        {"endless yoyo never ends", -1, LoopType::Yoyo, 21.25f, 7.5f, true},
    };
    for (const auto& c : cases) {
        // A new object for each case starts at x 0, so no case inherits the position another one
        // ended at.
        gp::SceneObject* o = world.CreateObject(c.what);
        int completes = 0;
        tw.MoveX(o, 10, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completes;
        });
        Run(c.at);
        EXPECT_NEAR(o->localPosition.x, c.expected, 1e-3) << c.what;
        EXPECT_EQ(tw.IsAnimating(o), c.animating) << c.what;
        // OnComplete runs once for the whole tween, however many passes it has, and not at all
        // while it is still going.
        EXPECT_EQ(completes, c.animating ? 0 : 1) << c.what;
        // An endless tween would otherwise keep a callback that refers to this round's completes
        // after it is gone. The zero-length frame lets the world finish the destruction without
        // advancing time.
        world.Destroy(o);
        world.Tick(0);
    }
}

TEST_F(TweenWorld, StepCompleteRunsAtTheEndOfEachPass) {
    int steps = 0;
    tw.ScaleY(obj, 1.02f, 0.125f).SetLoops(8, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // Eight passes of 0.125 s take 1 s, so the second half of this run shows that no further steps
    // are reported. The even yoyo count brings the scale back to 1.
    Run(2.0f);
    EXPECT_EQ(steps, 8);
    EXPECT_NEAR(obj->localScale.y, 1, 1e-6);
}

TEST_F(TweenWorld, KillStopsWhereItIsOrCompletesOnRequest) {
    int completes = 0;
    gp::Tween t = tw.ScaleX(obj, 3, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    tw.Rotate(obj, 90, 1.0f);
    Run(0.5f);
    // Kill returns how many tweens it stopped on the target, here the scale and the rotation.
    // OnComplete is not called unless completion is asked for.
    EXPECT_EQ(tw.Kill(obj), 2);
    float x = obj->localScale.x;
    EXPECT_NEAR(x, 2, 1e-4);
    Run(0.5f);
    EXPECT_EQ(obj->localScale.x, x);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(tw.IsAnimating(obj));
    t.Kill();  // harmless on a finished tween

    gp::Tween u = tw.Scale(obj, 5.0f, 1.0f).SetDelay(2).OnComplete([&] { ++completes; });
    u.Kill(true);
    EXPECT_EQ(obj->localScale, (Vec2{5, 5})) << "completing jumps to the end, even during the delay";
    EXPECT_EQ(completes, 1);
    // Long enough for the 2 s delay and the 1 s tween, so a tween left pending by Kill would
    // complete a second time here.
    Run(3);
    EXPECT_EQ(completes, 1);
    // Completing an endless back-and-forth lands on its target too.
    tw.MoveX(obj, 7, 1).SetLoops(-1, LoopType::Yoyo);
    Run(0.5f);
    tw.Kill(obj, true);
    EXPECT_EQ(obj->localPosition.x, 7);
}

TEST_F(TweenWorld, TweensOfADestroyedTargetAreDroppedSilently) {
    int completes = 0, updates = 0;
    auto* rec = obj->AddComponent<gptest::Recorder>();
    tw.Move(obj, {5, 5}, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    tw.Fade(rec, 0, 1.0f).OnComplete([&] { ++completes; });
    tw.DelayedCall(
        0.5f, [&] { ++completes; }, false, obj);
    // The setter writes through rec, which is destroyed along with obj. Passing rec as the target
    // ties the tween to it, so the setter is no longer called once the pointer is invalid.
    gp::Tween f = tw.To(
        0.0f, 1.0f, 1.0f, [&](float v) { rec->count = static_cast<int>(v * 100); }, rec);
    Run(0.25f);
    int updatesBefore = updates;
    world.Destroy(obj);
    EXPECT_FALSE(tw.IsAnimating(obj)) << "a destroyed target reads as not animating at once";
    Run(2.0f);  // the object is freed at the end of the first of these frames
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(f.active());
    EXPECT_EQ(tw.ActiveCount(), 0u);
    f.Kill(true);  // on a dead target: nothing happens, nothing is touched
}

TEST_F(TweenWorld, RealTimeIgnoresTheTimeScale) {
    world.clock().timeScale = 0;
    gp::SceneObject* other = world.CreateObject("Other");
    bool scaledCalled = false, realCalled = false;
    tw.MoveX(obj, 10, 1).SetEase(Ease::Linear);
    tw.MoveX(other, 10, 1).SetEase(Ease::Linear).SetRealTime();
    // Without the third argument a delayed call waits in scaled time, so it stands still while
    // timeScale is 0. The next call passes true and counts real time.
    tw.DelayedCall(0.5f, [&] { scaledCalled = true; });
    tw.DelayedCall(
        0.5f, [&] { realCalled = true; }, true);
    Run(0.5f);
    EXPECT_EQ(obj->localPosition.x, 0);
    EXPECT_NEAR(other->localPosition.x, 5, 1e-4);
    EXPECT_FALSE(scaledCalled);
    EXPECT_TRUE(realCalled);
    world.clock().timeScale = 2;
    // 0.25 s at scale 2 is 0.5 s of scaled time: half of the 1 s move, and just enough for the
    // scaled call to fall due.
    Run(0.25f);
    EXPECT_NEAR(obj->localPosition.x, 5, 1e-4) << "scaled time runs twice as fast";
    EXPECT_TRUE(scaledCalled);
}

TEST_F(TweenWorld, DelayedCallsFireOnceAfterTheirDelayAndCanBeKilled) {
    std::vector<int> fired;
    tw.DelayedCall(0.25f, [&] { fired.push_back(1); });
    gp::Tween second = tw.DelayedCall(0.5f, [&] { fired.push_back(2); });
    gp::Tween third = tw.DelayedCall(0.75f, [&] { fired.push_back(3); });
    // Three frames stop one short of the 0.25 s delay. The two frames after that reach 0.3125 s,
    // past the first call but before the second.
    Run(0.1875f);
    EXPECT_TRUE(fired.empty());
    Run(0.125f);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    // Killed before its 0.75 s are up, so the long run below fires only the second call.
    third.Kill();
    Run(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_FALSE(second.active());
}

TEST_F(TweenWorld, TweensStartedInACallbackBeginOnTheNextFrame) {
    // A chain: grow, then wait and shrink, as a speech bubble does.
    tw.Scale(obj, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([&] {
        // A tween already counts as finished when its OnComplete runs, so the callback finds the
        // target idle until it starts another one.
        EXPECT_TRUE(tw.IsAnimating(obj) == false);
        tw.Scale(obj, 0.0f, 0.25f).SetEase(Ease::InBack).SetDelay(0.5f);
        EXPECT_TRUE(tw.IsAnimating(obj)) << "visible to IsAnimating at once";
    });
    // Setting this after the tween was created is early enough, because the start value is read
    // when the tween begins on the first frame.
    obj->localScale = {0, 0};
    Run(0.25f);
    EXPECT_EQ(obj->localScale, (Vec2{1, 1}));
    // The shrink waits exactly 8 frames, counted from the frame after the one that created it. Had
    // it also counted that creating frame, it would already be shrinking at the end of this run.
    Run(0.5f);
    EXPECT_EQ(obj->localScale, (Vec2{1, 1}));
    Run(0.25f);
    EXPECT_EQ(obj->localScale, (Vec2{0, 0}));
    EXPECT_FALSE(tw.IsAnimating(obj));
}

TEST_F(TweenWorld, RotationTakesTheShortWayUnlessToldOtherwise) {
    gp::SceneObject* other = world.CreateObject("Other");
    obj->localRotation = 350;
    other->localRotation = 350;
    // From 350 to 10 the short way is +20 degrees, so the angle passes 360 and ends at 370 without
    // being wrapped. Full mode goes straight to the number given: from 350 down to -45, with 152.5
    // at half time.
    tw.Rotate(obj, 10, 0.5f).SetEase(Ease::Linear);
    tw.Rotate(other, -45, 0.5f, gp::RotateMode::Full).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(obj->localRotation, 360, 1e-3);
    EXPECT_NEAR(other->localRotation, (350 - 45) / 2.0f, 1e-3);
    Run(0.25f);
    EXPECT_NEAR(obj->localRotation, 370, 1e-3);
    EXPECT_NEAR(other->localRotation, -45, 1e-3);
}

TEST_F(TweenWorld, FadeAndValueTweensDriveTheirSetters) {
    auto* rec = obj->AddComponent<gptest::Recorder>();
    tw.Fade(rec, 0.0f, 0.5f).SetEase(Ease::Linear);
    gp::Color seen;
    tw.To(
          gp::Color{0, 0, 0, 1}, gp::Color{1, 0.5f, 0, 1}, 0.5f, [&](gp::Color c) { seen = c; }, rec)
        .SetEase(Ease::Linear);
    Vec2 size;
    // This tween has no target to tie its life to, so size has to outlast it. Both runs below
    // together cover its full 0.5 s.
    tw.To(Vec2{0, 0}, Vec2{100, 50}, 0.5f, [&](Vec2 v) { size = v; }).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(rec->opacity, 0.5f, 1e-4);
    EXPECT_NEAR(seen.r, 0.5f, 1e-4);
    EXPECT_NEAR(size.x, 50, 1e-3);
    EXPECT_TRUE(tw.IsAnimating(rec));
    EXPECT_FALSE(tw.IsAnimating(obj)) << "tweens are keyed by their exact target";
    Run(0.25f);
    EXPECT_EQ(rec->opacity, 0);
    EXPECT_EQ(size, (Vec2{100, 50}));
    // A component that cannot fade gives an inactive handle and a log line, no crash.
    auto* plain = obj->AddComponent<Plain>();
    // Capturing still records lines while the log is quiet, as SetUp made it. The capture
    // surrounds only the Fade call, so the single line counted is its own.
    gp::Log::StartCapture();
    gp::Tween t = tw.Fade(plain, 0, 1);
    auto lines = gp::Log::StopCapture();
    EXPECT_FALSE(t.active());
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(TweenWorld, ZeroLengthTweensSetTheirValueOnTheFirstFrame) {
    tw.Scale(obj, 3.0f, 0).OnComplete([&] { obj->z = 1; });
    // One frame, however short, both sets the scale and runs OnComplete, which leaves its mark in
    // obj->z.
    world.Tick(0.016f);
    EXPECT_EQ(obj->localScale, (Vec2{3, 3}));
    EXPECT_EQ(obj->z, 1);
}

}  // namespace

namespace {

// Compares addresses, because the question is which world's service Get returns. The inner block
// ends the second world's life before the last check. TweenWorld is not used, since its own world
// would be one more live one.
TEST(TweenService, GetReachesTheNewestLiveWorld) {
    gp::World outer(gptest::FixtureDir());
    EXPECT_EQ(&gp::Tweens::Get(), &outer.tweens());
    {
        gp::World inner(gptest::FixtureDir());
        EXPECT_EQ(&gp::Tweens::Get(), &inner.tweens());
    }
    EXPECT_EQ(&gp::Tweens::Get(), &outer.tweens()) << "back to the outer world once the inner one is gone";
}

}  // namespace
