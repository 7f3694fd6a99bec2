/*
 * Holds the recipe files in the content folder to the limits the game needs. One test checks that
 * the listed names exist; the others walk the folders, so a newly added recipe is covered without
 * touching the code. Each file is read as JSON, rendered by Synth or MusicComposer, converted to
 * 16-bit PCM and then measured for length, loudness, peak and its ends or loop seam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AudioTestUtil.h"
#include "platform/audio/MusicComposer.h"
#include "platform/audio/StereoBuffer.h"
#include "platform/audio/Synth.h"

namespace {
namespace fs = std::filesystem;

int JoinStep(const std::vector<int16_t>& pcm) {
    const size_t last = pcm.size() / 2 - 1;
    return std::max(std::abs(pcm[0] - pcm[2 * last]), std::abs(pcm[1] - pcm[2 * last + 1]));
}
int LocalStep(const std::vector<int16_t>& pcm, size_t from, size_t span) {
    int step = 0;
    // Nothing clamps the range here, so from + span must not exceed the frame count. The callers
    // pass 0 and frames - 64 with a span of 64, which needs a track of at least 64 frames.
    for (size_t i = from; i + 1 < from + span; ++i)
        for (size_t c = 0; c < 2; ++c) step = std::max(step, std::abs(pcm[2 * (i + 1) + c] - pcm[2 * i + c]));
    return step;
}
bool HasRecipe(const char* folder, const char* name) {
    // Only the presence of the file is checked; whether it parses and renders is left to the tests
    // below.
    return fs::is_regular_file(fs::path(audiotest::ContentDir()) / "audio" / folder /
                               (std::string(name) + ".json"));
}
}  // namespace

// Every effect the game asks for by name, the two music tracks of the clock and the day ambience.
TEST(ShippedAudio, EverySoundTheGamePlaysHasARecipe) {
    const char* effects[] = {"click",        "choose",        "chest",   "pop",     "popup",      "text",
                             "bubble",       "eat",           "move",    "door",    "snap",       "fix",
                             "putquestitem", "questcomplete", "wink",    "hen",     "cow",        "goat",
                             "waterpop",     "correct",       "missing", "splash",  "fertilizer", "chop",
                             "dig",          "slash",         "smash",   "watering"};
    for (const char* name : effects) EXPECT_TRUE(HasRecipe("sfx", name)) << name;
    EXPECT_TRUE(HasRecipe("music", "day"));
    EXPECT_TRUE(HasRecipe("music", "night"));
    EXPECT_TRUE(HasRecipe("ambience", "nature"));
}

TEST(ShippedAudio, EveryEffectIsAudibleShortAndCleanAtBothEnds) {
    // The limit in 16-bit units. Adding 0.5 before the truncating cast rounds to nearest; plain
    // truncation could put the bound one below a peak that was rounded up.
    const int ceiling = int(gp::kSoftLimitCeiling * 32767.0f + 0.5f);
    const auto files = audiotest::RecipeFiles("sfx");
    // RecipeFiles returns an empty list for a missing folder, and the loop would then pass without
    // checking a thing.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::vector<int16_t> pcm;
        // A throw ends the whole test, so the indexing below is not reached with an unfilled
        // vector, but later files go unchecked as well.
        ASSERT_NO_THROW(
            pcm = gp::Synth(audiotest::ReadJson(file), file.stem().string()).RenderEffect().ToPcm16());
        const double seconds = audiotest::SecondsOf(pcm);
        EXPECT_GE(seconds, 0.03);
        EXPECT_LE(seconds, 3.0);
        EXPECT_GT(audiotest::RmsOf(pcm), 0.01);         // not silent
        EXPECT_GT(audiotest::PeakAbs(pcm), 32767 / 4);  // and not whisper-quiet
        EXPECT_LE(audiotest::PeakAbs(pcm), ceiling);
        EXPECT_LE(std::abs(pcm[0]) + std::abs(pcm[1]), 4);
        EXPECT_LE(std::abs(pcm[pcm.size() - 2]) + std::abs(pcm.back()), 4);
    }
}

// Music and ambience loop without a jump, last long enough not to nag, and leave headroom for the
// effects played over them.
TEST(ShippedAudio, EveryTrackLoopsSeamlessly) {
    struct Folder {
        const char* name;
        double minSeconds, maxSeconds, maxPeak;
    } folders[] = {{"music", 30, 90, 0.6}, {"ambience", 20, 90, 0.5}};
    for (const Folder& folder : folders) {
        const auto files = audiotest::RecipeFiles(folder.name);
        ASSERT_FALSE(files.empty()) << folder.name;
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            std::vector<int16_t> pcm;
            ASSERT_NO_THROW(
                pcm = gp::MusicComposer(audiotest::ReadJson(file), file.stem().string()).Render().ToPcm16());
            const double seconds = audiotest::SecondsOf(pcm);
            EXPECT_GE(seconds, folder.minSeconds);
            EXPECT_LE(seconds, folder.maxSeconds);
            EXPECT_GT(audiotest::RmsOf(pcm), 0.01);
            // The peak limit becomes 19660 for music and 16383 for ambience.
            EXPECT_LE(audiotest::PeakAbs(pcm), int(folder.maxPeak * 32767));
            const size_t frames = pcm.size() / 2;
            const int local = std::max(LocalStep(pcm, 0, 64), LocalStep(pcm, frames - 64, 64));
            // If the steepest step near the seam is 300, the jump across it may be 602.
            EXPECT_LE(JoinStep(pcm), 2 * local + 2) << "a jump where the loop repeats";
        }
    }
}
