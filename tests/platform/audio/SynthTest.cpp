/*
 * Renders short JSON recipes through Synth and measures the PCM, and tests the building blocks
 * underneath directly: the soft limiter, the biquad filter and the table sine. Pitch is measured
 * by counting zero crossings, filters by comparing output energy with input energy, and effects by
 * how much longer the sound gets. Recipes with wrong fields must fail in the constructor, while
 * absurd lengths are accepted and cut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "AudioTestUtil.h"
#include "platform/audio/Biquad.h"
#include "platform/audio/FastSine.h"
#include "platform/audio/StereoBuffer.h"
#include "platform/audio/Synth.h"

using nlohmann::json;

namespace {
// Counts rising zero crossings of the left channel between two times.
int RisingCrossings(const std::vector<int16_t>& pcm, double from, double to) {
    int count = 0;
    // The end is clamped to the sound's own length, so a window reaching past it counts fewer
    // crossings instead of reading outside the vector.
    const size_t a = size_t(from * 44100), b = std::min(pcm.size() / 2, size_t(to * 44100));
    // Starts at a + 1 because each frame is compared with the one before. Asking for negative then
    // non-negative counts a plain sine once per cycle, even when a sample is exactly zero.
    for (size_t i = a + 1; i < b; ++i)
        if (pcm[2 * (i - 1)] < 0 && pcm[2 * i] >= 0) ++count;
    return count;
}

// The noise layer gives the seed something to change, while the repeats, echo and reverb bring
// their own processing into the same-bytes check.
const json kNoisy = json::parse(R"({"layers": [
    {"wave": "noise", "length": 0.2, "filters": [{"type": "bandpass", "freq": 2000, "q": 2}]},
    {"wave": "square", "freq": 300, "duty": 0.3, "length": 0.2, "repeat": {"count": 3, "interval": 0.05, "jitter": 0.02}}
  ], "reverb": {"mix": 0.3}, "echo": {"time": 0.1, "mix": 0.2}})");
}  // namespace

TEST(Synth, SameRecipeGivesSameBytesAndTheSeedChangesThem) {
    const auto first = gp::Synth::RenderPcm(kNoisy);
    const auto second = gp::Synth::RenderPcm(kNoisy);
    EXPECT_EQ(first, second);

    // A copy, because kNoisy is const and shared. It names no seed, so the renders above use the
    // default one and 42 has to differ from that.
    json reseeded = kNoisy;
    reseeded["seed"] = 42;
    const auto other = gp::Synth::RenderPcm(reseeded);
    EXPECT_NE(first, other);
}

// Every sound starts and ends silent, whatever its shape: a hard attack, a noise burst, a long
// note, a sound cut by the length guard.
TEST(Synth, SoundsStartAndEndAtSilence) {
    const char* recipes[] = {
        R"({"layers": [{"wave": "saw", "freq": 220, "length": 0.3, "env": {"attack": 0, "release": 0}}]})",
        R"({"layers": [{"wave": "noise", "length": 0.05, "env": {"attack": 0, "decay": 0, "sustain": 1}}]})",
        R"({"layers": [{"wave": "square", "freq": 90, "length": 1.0, "env": {"attack": 0.001, "sustain": 1}}]})",
        R"({"layers": [{"wave": "sine", "freq": 500, "length": 20, "env": {"sustain": 1}}]})",
    };
    for (const char* text : recipes) {
        SCOPED_TRACE(text);
        const auto pcm = gp::Synth::RenderPcm(json::parse(text));
        // Guarantees 100 frames, so the first and last frames and the 44 samples read below all
        // exist.
        ASSERT_GT(pcm.size(), 200u);
        EXPECT_LE(std::abs(pcm[0]) + std::abs(pcm[1]), 2);
        EXPECT_LE(std::abs(pcm[pcm.size() - 2]) + std::abs(pcm.back()), 2);
        // A rise, not a jump: the first millisecond stays far below the sound's peak.
        int early = 0;
        // 44 interleaved samples are 22 frames, about 0.5 ms. The recipes with an attack of 0 pass
        // only if the synthesiser still ramps them up.
        for (size_t i = 0; i < 2 * 22; ++i) early = std::max(early, std::abs(int(pcm[i])));
        EXPECT_LT(early, audiotest::PeakAbs(pcm) / 2);
    }
}

TEST(Synth, LoudRecipesAreSoftLimitedBelowTheCeiling) {
    // A layer gain of 4 under an overall gain of 16 drives the saw far beyond full scale, so the
    // limiter has to act.
    const json loud =
        json::parse(R"({"layers": [{"wave": "saw", "freq": 110, "length": 0.5, "gain": 4}], "gain": 16})");
    const auto pcm = gp::Synth::RenderPcm(loud);
    const int ceiling = int(gp::kSoftLimitCeiling * 32767.0f + 0.5f);
    EXPECT_LE(audiotest::PeakAbs(pcm), ceiling);
    EXPECT_GT(audiotest::PeakAbs(pcm), int(0.9 * ceiling));  // limited, not simply made quiet
}

TEST(Synth, SoftClipCurveLeavesQuietSamplesAloneAndNeverPassesTheCeiling) {
    const float knee = 0.7f, ceiling = gp::kSoftLimitCeiling;
    EXPECT_FLOAT_EQ(gp::SoftClipSample(0.5f, knee, ceiling), 0.5f);
    EXPECT_FLOAT_EQ(gp::SoftClipSample(-0.69f, knee, ceiling), -0.69f);
    float last = 0.0f;
    // Growing x by 5% a step tests densely just above the knee, where the curve starts to bend,
    // and reaches 50 in under a hundred steps. The output may flatten but not fall, and negative
    // input must mirror positive input.
    for (float x = 0.7f; x < 50.0f; x *= 1.05f) {
        const float y = gp::SoftClipSample(x, knee, ceiling);
        EXPECT_GE(y, last);
        EXPECT_LE(y, ceiling);
        EXPECT_FLOAT_EQ(gp::SoftClipSample(-x, knee, ceiling), -y);
        last = y;
    }
    // NaN fails every ordered comparison, so it needs its own answer: converting it to an integer
    // sample would be undefined.
    EXPECT_EQ(gp::SoftClipSample(std::nanf(""), knee, ceiling), 0.0f);
}

TEST(Synth, PitchFollowsFreqAndGlide) {
    const auto steady =
        gp::Synth::RenderPcm(json::parse(R"({"layers": [{"wave": "sine", "freq": 441, "length": 1}]})"));
    // The window stays clear of the fade at either end. 441 * 0.5 is 220.5 cycles, and the
    // tolerance of 2 covers where in a cycle the window opens.
    EXPECT_NEAR(RisingCrossings(steady, 0.25, 0.75), 220, 2);  // 441 Hz over half a second

    const auto glide = gp::Synth::RenderPcm(json::parse(
        R"({"layers": [{"wave": "sine", "freq": 200, "glide": {"to": 800, "time": 0.4, "delay": 0.2}, "length": 1}]})"));
    // The glide runs from 0.2 to 0.6 s, so the two windows lie before and after it: 200 * 0.2 = 40
    // and 800 * 0.2 = 160 crossings.
    EXPECT_NEAR(RisingCrossings(glide, 0.0, 0.2), 40, 2);   // still at 200 Hz
    EXPECT_NEAR(RisingCrossings(glide, 0.7, 0.9), 160, 2);  // arrived at 800 Hz
}

// One filter, one test tone: what passes and what is held back.
TEST(Synth, FiltersPassAndStopTheRightFrequencies) {
    // The stopped tones lie far from the cutoff, or right on the notch, so the wide limits of 0.8
    // and 0.1 are enough. A second-order low-pass at 500 Hz leaves roughly (500 / 8000)^2 = 0.004
    // of an 8 kHz tone.
    struct Case {
        const char* type;
        double cutoff, q, tone;
        bool passes;
    } cases[] = {
        {"lowpass", 500, 0.707, 100, true},    {"lowpass", 500, 0.707, 8000, false},
        {"highpass", 2000, 0.707, 8000, true}, {"highpass", 2000, 0.707, 100, false},
        {"bandpass", 1000, 2, 1000, true},     {"bandpass", 1000, 2, 100, false},
        {"bandpass", 1000, 2, 9000, false},    {"notch", 1000, 2, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.tone));
        gp::Biquad::Type type;
        // ParseType fills type through the reference; stopping on failure keeps an unset value
        // from reaching Set.
        ASSERT_TRUE(gp::Biquad::ParseType(c.type, type));
        gp::Biquad f;
        f.Set(type, c.cutoff, c.q);
        double in = 0, out = 0;
        for (int i = 0; i < 44100; ++i) {
            const float x = float(std::sin(2 * 3.141592653589793 * c.tone * i / 44100.0));
            const float y = f.Process(x);
            // The comma keeps both sums under the one condition, so input and output cover the
            // same samples, from just after 0.1 s on.
            if (i > 4410) in += x * x, out += double(y) * y;  // skip the filter's settling
        }
        // Both sums cover equally many samples, so the count cancels and the root of their ratio
        // is the RMS gain.
        const double gain = std::sqrt(out / in);
        if (c.passes)
            EXPECT_GT(gain, 0.8);
        else
            EXPECT_LT(gain, 0.1);
    }
}

TEST(Synth, EchoAndReverbLengthenTheSound) {
    const json dry = json::parse(R"({"layers": [{"wave": "triangle", "freq": 600, "length": 0.05}]})");
    json wet = dry;
    wet["reverb"] = {{"size", 0.5}, {"mix", 0.4}};
    json echoed = dry;
    echoed["echo"] = {{"time", 0.2}, {"feedback", 0.4}, {"mix", 0.5}};
    const double base = audiotest::SecondsOf(gp::Synth::RenderPcm(dry));
    EXPECT_GT(audiotest::SecondsOf(gp::Synth::RenderPcm(wet)), base + 0.3);
    // Two repeats 0.2 s apart already add 0.4 s, so this fails if the tail is cut after the first
    // echo.
    EXPECT_GT(audiotest::SecondsOf(gp::Synth::RenderPcm(echoed)), base + 0.4);
}

TEST(Synth, MalformedRecipesAreRejectedWithTheFieldNamed) {
    struct Case {
        const char* recipe;
        const char* mentions;
    } cases[] = {
        {R"({"layers": [{"wave": "kazoo"}]})", "kazoo"},
        {R"({"layers": [{"wave": "sine", "lenght": 0.2}]})", "layers[0]: unknown field 'lenght'"},
        {R"({"layers": [{"wave": "sine", "freq": "high"}]})", "'freq' must be a number"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"filters": [{"type": "wobble"}]}]})", "layers[0].filters[0]"},
        {R"({"layers": [{"env": {"atack": 0.1}}]})", "layers[0].env: unknown field 'atack'"},
        {R"([1, 2, 3])", "must be an object"},
    };
    // The expected text is searched for inside the message, so the wording around it may change,
    // but the path to the bad field, such as layers[0].filters[0], must stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            gp::Synth synth(json::parse(c.recipe), "recipe");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// A recipe cannot make the game allocate or render without bound.
TEST(Synth, RunawayLengthsAreCut) {
    const auto pcm = gp::Synth::RenderPcm(json::parse(
        R"({"layers": [{"wave": "sine", "delay": 1e9, "length": 1e12, "repeat": {"count": 1000}}]})"));
    // Uncut, the delay alone would ask for about 4.4e13 frames. The 0.01 s is slack for rounding
    // to whole frames.
    EXPECT_LE(audiotest::SecondsOf(pcm), gp::Synth::kMaxEffectSeconds + 0.01);
}

TEST(Synth, TableSineMatchesTheLibrarySine) {
    double worst = 0;
    for (int i = -5000; i <= 5000; ++i) {
        // The range is about 68 cycles either way, which also tests wrapping and negative input.
        // FastSine takes cycles, so only the library call multiplies by 2 pi.
        const double x = i * 0.0137;  // cycles, negative and positive, off the table's grid
        worst = std::max(worst, std::fabs(gp::FastSine::OfCycles(x) - std::sin(2 * 3.141592653589793 * x)));
    }
    // The limit is about a third of one 16-bit step (1 / 32768 is 3.05e-5).
    EXPECT_LT(worst, 1e-5);
}
