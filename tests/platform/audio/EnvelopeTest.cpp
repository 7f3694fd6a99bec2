/*
 * Samples envelopes built from plain numbers at chosen times and compares level and end time with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/audio/Envelope.h"

// Attack 0.1, hold 0.1, decay 0.2 to 0.5, gate at 1.0, release 0.4 (linear curve, easy numbers).
TEST(Envelope, WalksThroughItsStages) {
    const gp::Envelope env(0.1, 0.1, 0.2, 0.5, 0.4, 1.0, 1.0);
    struct Point {
        double t, level;
    } points[] = {
        {-1.0, 0.0}, {0.0, 0.0}, {0.05, 0.5}, {0.1, 1.0}, {0.15, 1.0}, {0.3, 0.75},
        {0.4, 0.5},  {0.9, 0.5}, {1.2, 0.25}, {1.4, 0.0}, {2.0, 0.0},
    };
    // At 0.3 the decay from 0.2 to 0.4 is half done, so the level is 0.75; at 1.2 the release is
    // half done and 0.5 has fallen to 0.25.
    for (const Point& p : points) EXPECT_NEAR(env.At(p.t), p.level, 1e-6) << "t=" << p.t;
    EXPECT_DOUBLE_EQ(env.End(), 1.4);
}

TEST(Envelope, ReleaseBeforeTheAttackEndsStartsFromWhereItIs) {
    const gp::Envelope env(0.2, 0, 0, 1, 0.1, 0.1, 1.0);
    // The gate closes halfway through the 0.2 s attack, so the release starts near 0.5 instead of
    // 1.
    const double atGate = env.At(0.1);
    EXPECT_GT(atGate, 0.3);
    EXPECT_LT(atGate, 0.7);
    EXPECT_LT(env.At(0.15), atGate);
    EXPECT_EQ(env.At(0.2), 0.0);
}

TEST(Envelope, PercussiveShapeEndsWhenItsDecayDies) {
    // Sustain 0: the note is over after attack + decay, however long the gate.
    const gp::Envelope env(0.01, 0, 0.3, 0, 0.5, 5.0);
    EXPECT_NEAR(env.End(), 0.31, 1e-9);
    EXPECT_EQ(env.At(0.32), 0.0);
}

TEST(Envelope, TooShortAttackAndReleaseAreStretchedToAvoidClicks) {
    const gp::Envelope env(0, 0, 0, 1, 0, 0.1);
    EXPECT_EQ(env.At(0.0), 0.0);
    EXPECT_LT(env.At(gp::Envelope::kMinAttack / 4), 0.5);
    EXPECT_DOUBLE_EQ(env.End(), 0.1 + gp::Envelope::kMinRelease);
}
