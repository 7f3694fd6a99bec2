#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AudioTestUtil.h"
#include "platform/storage/TestFolder.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/MusicComposer.h"
#include "platform/audio/SoundRenderQueue.h"
#include "platform/audio/Synth.h"
#include "platform/system/Log.h"

namespace {
using Queue = gp::SoundRenderQueue;
namespace fs = std::filesystem;

Queue::Job Effect(const std::string& name) {
    return {"sfx/" + name, audiotest::ReadJson(fs::path(audiotest::ContentDir()) / "audio/sfx" / (name + ".json")), false};
}
Queue::Job Track(const std::string& folder, const std::string& name) {
    return {folder + "/" + name, audiotest::ReadJson(fs::path(audiotest::ContentDir()) / "audio" / folder / (name + ".json")),
            true};
}
std::vector<int16_t> Direct(const Queue::Job& job) {
    return job.music ? gp::MusicComposer::RenderPcm(job.recipe) : gp::Synth::RenderPcm(job.recipe);
}
}  // namespace

// Whatever renders a sound (the worker, the caller, the cache), the bytes are the synthesiser's.
TEST(SoundRenderQueue, TheWorkerRendersEveryShippedRecipeToTheSameBytesAsTheSynthesiser) {
    std::vector<Queue::Job> jobs;
    for (const auto& file : audiotest::RecipeFiles("sfx")) jobs.push_back(Effect(file.stem().string()));
    jobs.push_back(Track("music", "day"));
    jobs.push_back(Track("ambience", "nature"));
    const std::vector<Queue::Job> copy = jobs;
    std::map<std::string, std::vector<int16_t>> got;
    {
        Queue queue(std::move(jobs), "", true);
        // One asked for out of turn while the worker runs.
        Queue::Result early = queue.RenderNow("music/day");
        EXPECT_TRUE(early.error.empty());
        got[early.key] = std::move(early.pcm);
        while (!queue.Idle()) std::this_thread::yield();
        for (auto& r : queue.TakeFinished()) {
            EXPECT_TRUE(r.error.empty()) << r.key << ": " << r.error;
            EXPECT_TRUE(got.emplace(r.key, std::move(r.pcm)).second) << r.key << " reported twice";
        }
    }
    ASSERT_EQ(got.size(), copy.size());
    for (const auto& job : copy) EXPECT_EQ(got[job.key], Direct(job)) << job.key;
}

TEST(SoundRenderQueue, TheCacheGivesBackTheRenderedBytesAndARecipeChangeRendersAfresh) {
    gptest::TestFolder dir;
    Queue::Job job = Effect("click");
    const std::vector<int16_t> direct = Direct(job);

    Queue::Result first = Queue::Render(job, dir.Path());
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(first.pcm, direct);
    const std::string file = dir.File("sfx-click.pcm");
    ASSERT_TRUE(fs::exists(file));

    Queue::Result second = Queue::Render(job, dir.Path());
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.pcm, direct);

    // A cut file (a crash while writing, a full disk) is rendered again, not played cut.
    fs::resize_file(file, fs::file_size(file) - 10);
    Queue::Result cut = Queue::Render(job, dir.Path());
    EXPECT_FALSE(cut.fromCache);
    EXPECT_EQ(cut.pcm, direct);

    // Another recipe under the same name does not take the old bytes.
    job.recipe = Effect("pop").recipe;
    Queue::Result changed = Queue::Render(job, dir.Path());
    EXPECT_FALSE(changed.fromCache);
    EXPECT_EQ(changed.pcm, Direct(job));
    EXPECT_NE(changed.pcm, direct);
    EXPECT_NE(Queue::RecipeHash(job), Queue::RecipeHash(Effect("click")));
}

TEST(SoundRenderQueue, WithoutAWorkerStepRendersInOrderAndRenderNowTakesOneOutOfTurn) {
    Queue queue({Effect("click"), Effect("pop"), Effect("dig")}, "", false);
    EXPECT_TRUE(queue.TakeFinished().empty());  // nothing renders by itself
    EXPECT_FALSE(queue.RenderNow("dig").error.empty());  // not a key of the queue
    EXPECT_EQ(queue.RenderNow("sfx/dig").pcm, Direct(Effect("dig")));
    EXPECT_FALSE(queue.RenderNow("sfx/dig").error.empty());  // taken already
    queue.Prioritise("sfx/pop");
    EXPECT_TRUE(queue.Step());
    EXPECT_TRUE(queue.Step());
    EXPECT_FALSE(queue.Step());
    auto done = queue.TakeFinished();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].key, "sfx/pop");
    EXPECT_EQ(done[1].key, "sfx/click");
    EXPECT_TRUE(queue.Idle());
}

TEST(SoundRenderQueue, ARecipeThatRendersToNothingIsReportedNotCached) {
    gptest::TestFolder dir;
    Queue::Job silent{"sfx/silent", nlohmann::json::parse(R"({"layers": []})"), false};
    Queue::Result r = Queue::Render(silent, dir.Path());
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(fs::exists(dir.File("sfx-silent.pcm")));
}

// Music asked for before its track is rendered starts as soon as the track is ready, at the
// level its fade has reached, and an effect asked for early is rendered on the spot.
TEST(AudioManagerRendering, MusicAskedForEarlyStartsWhenReadyAndEffectsAreNeverMissing) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    gp::Log::SetQuiet(true);
    gp::AudioManager audio;
    audio.SetBackgroundRendering(false);  // as on the web: one sound a frame
    if (!audio.Init(true, audiotest::FixtureDir() + "/good")) {
        gp::Log::SetQuiet(false);
        GTEST_SKIP() << "no audio device could be opened here";
    }
    EXPECT_FALSE(audio.RenderingDone());
    audio.PlayMusic("b", 1.0f);
    EXPECT_EQ(audio.CurrentMusic(), "b");
    EXPECT_FALSE(audio.IsMusicLooping("b"));
    audio.PlaySfx("thud", 1.0f);  // rendered now, out of turn
    int frames = 0;
    while (!audio.IsMusicLooping("b") && frames < 10) {
        audio.Update(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(audio.IsMusicLooping("b"));
    EXPECT_EQ(frames, 1) << "the asked-for track renders first";
    for (int i = 0; i < 10; ++i) audio.Update(1.0f / 60.0f);
    EXPECT_TRUE(audio.RenderingDone());
    gp::Log::SetQuiet(false);
}
