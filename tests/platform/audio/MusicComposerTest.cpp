/*
 * Feeds note names, pattern strings and small JSON tracks to MusicComposer and checks what comes
 * out. Parsing is tested by itself first, on pitches and on event times; then loops are rendered
 * to interleaved stereo PCM and measured. The seam of a loop is judged by comparing the jump from
 * last frame to first with the ordinary sample steps close to that seam. Broken tracks have to be
 * refused by the constructor, before a render is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "AudioTestUtil.h"
#include "platform/audio/MusicComposer.h"

using nlohmann::json;

namespace {
// The biggest step between neighbouring samples within `span` frames of a position, both channels.
int LocalStep(const std::vector<int16_t>& pcm, size_t from, size_t span) {
    int step = 0;
    const size_t frames = pcm.size() / 2;
    // Frame i is compared with i + 1, so the bound stops one frame early, and the clamp to the
    // frame count lets a span reach past the end. The samples are promoted to int before
    // subtracting, so a full swing of 65535 does not overflow.
    for (size_t i = from; i + 1 < std::min(frames, from + span); ++i)
        for (size_t c = 0; c < 2; ++c) step = std::max(step, std::abs(pcm[2 * (i + 1) + c] - pcm[2 * i + c]));
    return step;
}

// The step from the last frame back to the first, as heard when the loop repeats.
int JoinStep(const std::vector<int16_t>& pcm) {
    // Needs at least one frame: on an empty vector the unsigned subtraction would wrap. Callers
    // assert the size first.
    const size_t last = pcm.size() / 2 - 1;
    return std::max(std::abs(pcm[0] - pcm[2 * last]), std::abs(pcm[1] - pcm[2 * last + 1]));
}

// A held pad chord that rings on past the end of its one-bar loop, with echo and reverb.
const json kRinging = json::parse(R"({
  "tempo": 120, "beatsPerBar": 4, "bars": 1,
  "instruments": {"pad": {"layers": [{"wave": "triangle", "freq": 440,
                  "env": {"attack": 0.05, "sustain": 1, "release": 0.8}}]}},
  "parts": [{"instrument": "pad", "pattern": "r/2 A3+E4/2", "legato": 1.2, "reverb": 0.5, "echo": 0.3}],
  "reverb": {"size": 0.6}, "echo": {"beats": 0.75, "feedback": 0.4}
})");
}  // namespace

TEST(MusicComposer, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0},     {"A3", 220.0},     {"C4", 261.6256}, {"C#5", 554.3653},
                 {"Bb3", 233.0819}, {"E7", 2637.0205}, {"C-1", 8.1758}};
    // Each octave halves or doubles 440 Hz and each semitone is a factor of 2^(1/12): C-1 lies 69
    // semitones below A4, which gives 8.1758 Hz.
    for (const Case& c : cases) EXPECT_NEAR(gp::MusicComposer::NoteFrequency(c.name), c.hz, 1e-3) << c.name;
    for (const char* bad : {"", "H4", "A", "C#", "A44", "Ax4"})
        EXPECT_THROW(gp::MusicComposer::NoteFrequency(bad), std::invalid_argument) << bad;
}

TEST(MusicComposer, PatternNotationGivesTimedNotesChordsRestsAndVelocities) {
    double length = 0;
    const auto events = gp::MusicComposer::ParsePattern("C4/1 | r/0.5 E4+G4/1.5*0.6 x/0.5", 2.0, length);
    // The length leaves out the start beat of 2: 1 + 0.5 + 1.5 + 0.5 = 3.5. Bar lines take no
    // time, and a rest moves the beat on without making an event, so the chord lands at 2 + 1 +
    // 0.5 = 3.5 and the four timed items give three events.
    EXPECT_DOUBLE_EQ(length, 3.5);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_DOUBLE_EQ(events[0].beat, 2.0);
    EXPECT_EQ(events[0].freqs.size(), 1u);
    EXPECT_DOUBLE_EQ(events[1].beat, 3.5);
    EXPECT_DOUBLE_EQ(events[1].beats, 1.5);
    EXPECT_EQ(events[1].freqs.size(), 2u);
    EXPECT_FLOAT_EQ(events[1].velocity, 0.6f);
    EXPECT_TRUE(events[2].freqs.empty());  // "x": the instrument at its own pitch
    EXPECT_DOUBLE_EQ(events[2].beat, 5.0);

    for (const char* bad : {"C4/0", "C4/abc", "C4/1*x", "Q4/1", "C4/-1"})
        EXPECT_THROW(gp::MusicComposer::ParsePattern(bad, 0, length), std::invalid_argument) << bad;
}

TEST(MusicComposer, LoopIsExactlyItsBarsLong) {
    gp::MusicComposer composer(kRinging);
    EXPECT_EQ(composer.LoopFrames(), 88200u);  // 4 beats at 120 bpm
    EXPECT_EQ(composer.Render().Frames(), 88200u);
}

// The chord still sounds when the loop ends, so it must already be sounding at its start, and the
// last sample must run into the first without a jump.
TEST(MusicComposer, NotesRingingPastTheEndWrapAroundSeamlessly) {
    const auto pcm = gp::MusicComposer::RenderPcm(kRinging);
    const size_t frames = pcm.size() / 2;
    ASSERT_EQ(frames, 88200u);
    // The pattern opens with a two-beat rest, so sound in the first 2205 frames (50 ms) can only
    // be the chord, its echo or its reverb carried over from the end.
    EXPECT_GT(audiotest::PeakAbs(std::vector<int16_t>(pcm.begin(), pcm.begin() + 2 * 2205)), 1000);
    // A steep waveform has big steps everywhere, so the seam is measured against the 64 frames on
    // either side of it. The extra 2 leaves room for rounding when both sides are almost silent.
    const int local = std::max(LocalStep(pcm, 0, 64), LocalStep(pcm, frames - 64, 64));
    EXPECT_LE(JoinStep(pcm), 2 * local + 2);
}

TEST(MusicComposer, SameRecipeGivesSameBytes) {
    // Compared without tolerance, so state left over from the first render or an unseeded random
    // source would show here.
    EXPECT_EQ(gp::MusicComposer::RenderPcm(kRinging), gp::MusicComposer::RenderPcm(kRinging));
}

TEST(MusicComposer, MalformedTracksAreRejectedWithThePlaceNamed) {
    struct Case {
        const char* recipe;
        const char* mentions;
    } cases[] = {
        {R"({"parts": [{"instrument": "harp", "pattern": "C4/1"}]})", "unknown instrument 'harp'"},
        {R"({"instruments": {"t": {"layers": [{}]}}, "parts": [{"instrument": "t", "sequence": ["nope"]}]})",
         "unknown pattern"},
        {R"({"instruments": {"t": {"layers": [{}]}}, "parts": [{"instrument": "t", "pattern": "C4/1 Z9/1"}]})",
         "parts[0]"},
        {R"({"instruments": {"t": {"layers": [{}]}}, "parts": [{"instrument": "t"}]})", "needs a 'pattern'"},
        {R"({"instruments": {"t": {"layers": [{"wave": "hum"}]}}})", "instruments.t.layers[0]"},
        {R"({"beds": [{"voice": {"wave": "pink"}, "volume": 1}]})", "unknown field 'volume'"},
        {R"({"tempo": 100, "barz": 4})", "unknown field 'barz'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            // Construction alone must throw. Another exception type is not caught below and fails
            // the test too.
            gp::MusicComposer composer(json::parse(c.recipe), "track");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(MusicComposer, ScatteredCallsLandInsideTheLoopAndBedsFillIt) {
    const json ambience = json::parse(R"({
      "seconds": 3, "seed": 2,
      "instruments": {"peep": {"layers": [{"wave": "sine", "freq": 3000, "length": 0.03}]}},
      "beds": [{"voice": {"wave": "pink", "env": {"attack": 0.3}, "filters": [{"type": "lowpass", "freq": 600}]}, "gain": 0.2}],
      "scatter": [{"instrument": "peep", "count": 5, "minGap": 0.4, "gain": [0.3, 0.5]}]
    })");
    const auto pcm = gp::MusicComposer::RenderPcm(ambience);
    // Fatal on purpose: the slices below index up to sample 30 * 8820 = 264600, which is exactly
    // this size.
    ASSERT_EQ(pcm.size(), 2u * 3 * 44100);
    // The bed never drops out: every tenth of a second has sound in it.
    for (size_t s = 0; s < 30; ++s) {
        const std::vector<int16_t> slice(pcm.begin() + s * 8820, pcm.begin() + (s + 1) * 8820);
        EXPECT_GT(audiotest::RmsOf(slice), 0.002) << "slice " << s;
    }
    const size_t frames = pcm.size() / 2;
    const int local = std::max(LocalStep(pcm, 0, 64), LocalStep(pcm, frames - 64, 64));
    EXPECT_LE(JoinStep(pcm), 2 * local + 2);
}
