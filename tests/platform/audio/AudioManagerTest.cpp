/*
 * Exercises AudioManager from reading recipes to playing on a device. Most tests run without a
 * device: they make requests, step the fades with Update and then read the history, the levels and
 * the current names. Requests are recorded when they are made, while levels move only as Update is
 * called. The loading tests use a folder with broken recipes or none at all, and the device tests
 * use SDL's dummy driver and skip themselves if nothing opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "AudioTestUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/system/Log.h"

namespace {
using Kind = gp::AudioRequest::Kind;

// A manager without a device, loaded with the good fixtures, for each test.
class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        audio.Init(false, audiotest::FixtureDir() + "/good");
    }
    void TearDown() override {
        // Shut down while the log is still quiet, so that nothing it logs reaches the test output.
        audio.Shutdown();
        gp::Log::SetQuiet(false);
    }
    // Advances the fades in frame-sized steps, as the game loop would.
    void Run(float seconds) {
        // The small tolerance stops rounding from adding a step. Twenty additions of 0.05 may end
        // just below 1.0, and a plain comparison would then run a 21st.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) audio.Update(0.05f);
    }
    gp::AudioManager audio;
};
}  // namespace

TEST_F(AudioManagerTest, RendersEveryFixtureAtInit) {
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(audio.Names(gp::SoundSet::Sfx), (std::vector<std::string>{"blip", "thud"}));
    EXPECT_EQ(audio.Names(gp::SoundSet::Music), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(audio.Has(gp::SoundSet::Ambience, "air"));
    ASSERT_NE(audio.Pcm(gp::SoundSet::Sfx, "blip"), nullptr);
    // The samples exist although there is no device, so the sound can be checked on machines
    // without audio.
    EXPECT_GT(audio.Pcm(gp::SoundSet::Sfx, "blip")->size(), 0u);
    EXPECT_EQ(audio.Pcm(gp::SoundSet::Sfx, "nothing"), nullptr);
}

TEST_F(AudioManagerTest, HistoryRecordsEachEffectWithItsVolumeAndPitch) {
    audio.PlaySfx("blip", 1.5f);
    audio.PlaySfx("thud", 0.2f, 1.25f);
    audio.PlaySfx("blip", 3.0f);
    const auto& h = audio.History();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].kind, Kind::Sfx);
    EXPECT_EQ(h[0].name, "blip");
    // The history keeps the volume as it was asked for, even above 1; only the music and master
    // volumes are limited to 0 to 1.
    EXPECT_FLOAT_EQ(h[0].volume, 1.5f);
    EXPECT_FLOAT_EQ(h[0].pitch, 1.0f);
    EXPECT_EQ(h[1].name, "thud");
    EXPECT_FLOAT_EQ(h[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(h[1].pitch, 1.25f);
    EXPECT_FLOAT_EQ(h[2].volume, 3.0f);
    audio.ClearHistory();
    EXPECT_TRUE(audio.History().empty());
}

TEST_F(AudioManagerTest, HistoryKeepsOnlyTheMostRecentRequests) {
    // The volume serves as a serial number. With 300 requests the last is 299 and the oldest one
    // kept is 300 minus the limit, which shows that the oldest are dropped first.
    for (int i = 0; i < 300; ++i) audio.PlaySfx("blip", float(i));
    ASSERT_EQ(audio.History().size(), gp::AudioManager::kHistoryLimit);
    EXPECT_FLOAT_EQ(audio.History().back().volume, 299.0f);
    EXPECT_FLOAT_EQ(audio.History().front().volume, float(300 - gp::AudioManager::kHistoryLimit));
}

TEST_F(AudioManagerTest, MissingSoundIsLoggedOnceAndIgnored) {
    // The names below appear in no other test here. As each is logged only once, an earlier use
    // could leave this capture a line short.
    gp::Log::StartCapture();
    EXPECT_NO_THROW(audio.PlaySfx("no_such_effect_for_this_test", 1.0f));
    EXPECT_NO_THROW(audio.PlaySfx("no_such_effect_for_this_test", 0.5f));
    EXPECT_NO_THROW(audio.PlayMusic("no_such_track_for_this_test", 2.0f));
    EXPECT_NO_THROW(audio.PlayAmbience("no_such_ambience_for_this_test"));
    const auto lines = gp::Log::StopCapture();
    // Four requests but three lines: the second try of the same effect is silent.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("no_such_effect_for_this_test"), std::string::npos);
    EXPECT_NE(lines[1].find("no_such_track_for_this_test"), std::string::npos);
    EXPECT_NE(lines[2].find("no_such_ambience_for_this_test"), std::string::npos);
    EXPECT_EQ(audio.History().size(), 4u);  // the requests are still on record
    // A track that does not exist does not become the current one.
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_FALSE(audio.IsAmbiencePlaying());
}

TEST_F(AudioManagerTest, CrossFadeMovesBothTracksOverTheGivenTime) {
    // A fade of 0 puts the track at full level at once, without an Update.
    audio.PlayMusic("a", 0.0f);
    EXPECT_EQ(audio.CurrentMusic(), "a");
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 1.0f);

    audio.PlayMusic("b", 2.0f);
    EXPECT_EQ(audio.CurrentMusic(), "b");
    // The new track is current from the request on, but its level stays at 0 until the first
    // Update.
    EXPECT_FLOAT_EQ(audio.MusicLevel("b"), 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 1.0f);

    Run(1.0f);  // halfway: equal-power, both at about 0.707
    // The squares of the two levels add up to 1, which keeps the loudness even; a straight fade
    // would have both at 0.5 and dip in the middle.
    EXPECT_NEAR(audio.MusicLevel("b"), std::sqrt(0.5f), 0.02f);
    EXPECT_NEAR(audio.MusicLevel("a"), std::sqrt(0.5f), 0.02f);

    Run(0.5f);
    EXPECT_GT(audio.MusicLevel("b"), std::sqrt(0.5f));
    EXPECT_LT(audio.MusicLevel("a"), std::sqrt(0.5f));
    EXPECT_GT(audio.MusicLevel("a"), 0.0f);

    Run(0.5f);
    EXPECT_FLOAT_EQ(audio.MusicLevel("b"), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 0.0f);
}

TEST_F(AudioManagerTest, AskingForThePlayingTrackChangesNothing) {
    audio.PlayMusic("a", 2.0f);
    Run(2.0f);
    audio.PlayMusic("a", 2.0f);
    Run(0.5f);
    // A restarted fade would be only a quarter through its 2 s here and below full level.
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 1.0f);
    // The second request changed nothing but is still recorded.
    EXPECT_EQ(audio.History().size(), 2u);
}

TEST_F(AudioManagerTest, TurningBackMidFadeReversesInsteadOfRestarting) {
    audio.PlayMusic("a", 0.0f);
    audio.PlayMusic("b", 2.0f);
    Run(0.5f);
    const float aBefore = audio.MusicLevel("a");
    EXPECT_LT(aBefore, 1.0f);
    audio.PlayMusic("a", 2.0f);
    EXPECT_EQ(audio.CurrentMusic(), "a");
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), aBefore);  // continues from where it was
    // Only 0.5 s of the fade to b had passed, so the way back takes 0.5 s too, not the full 2 s
    // just asked for.
    Run(0.5f);
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicLevel("b"), 0.0f);
}

TEST_F(AudioManagerTest, StopMusicFadesOut) {
    audio.PlayMusic("a", 0.0f);
    audio.StopMusic(1.0f);
    // The name is cleared at the request, while the track goes on sounding until its fade ends.
    EXPECT_EQ(audio.CurrentMusic(), "");
    Run(0.5f);
    EXPECT_GT(audio.MusicLevel("a"), 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 0.0f);
    // Stopping is recorded as a request too, and the fade steps after it add nothing to the
    // history.
    EXPECT_EQ(audio.History().back().kind, Kind::StopMusic);
}

TEST_F(AudioManagerTest, VolumesStayInRange) {
    struct Case {
        float asked, expected;
    } cases[] = {{0.0f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        audio.SetMusicVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.MusicVolume(), c.expected) << c.asked;
        audio.SetMasterVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.MasterVolume(), c.expected) << c.asked;
    }
    audio.SetMusicVolume(0.3f);
    // Comparisons with NaN are false, so limiting the range cannot be relied on to catch it. The
    // setter keeps the old value instead.
    audio.SetMusicVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.3f);  // nonsense is ignored
    audio.Update(std::nanf(""));                 // and so is a nonsense frame time
    audio.Update(-1.0f);
}

TEST_F(AudioManagerTest, AmbienceFadesInPausesAndResumes) {
    audio.PlayAmbience("air");
    EXPECT_TRUE(audio.IsAmbiencePlaying());
    EXPECT_FLOAT_EQ(audio.AmbienceLevel(), 0.0f);
    Run(gp::AudioManager::kAmbienceFade);
    EXPECT_FLOAT_EQ(audio.AmbienceLevel(), 1.0f);

    audio.PauseAmbience();
    // Counts as not playing from the moment of the pause, though the level still needs the fade to
    // reach 0.
    EXPECT_FALSE(audio.IsAmbiencePlaying());
    Run(gp::AudioManager::kAmbienceFade);
    EXPECT_FLOAT_EQ(audio.AmbienceLevel(), 0.0f);
    EXPECT_EQ(audio.CurrentAmbience(), "air");  // paused, not forgotten

    // The same name after a pause resumes it and fades back in.
    audio.PlayAmbience("air");
    EXPECT_TRUE(audio.IsAmbiencePlaying());
    Run(gp::AudioManager::kAmbienceFade);
    EXPECT_FLOAT_EQ(audio.AmbienceLevel(), 1.0f);

    audio.StopAmbience();
    Run(gp::AudioManager::kAmbienceFade);
    // Unlike a pause, a stop forgets the name; it is checked once the fade has run out.
    EXPECT_EQ(audio.CurrentAmbience(), "");
    EXPECT_FALSE(audio.IsAmbiencePlaying());
}

// Read when the sound starts or read ahead on another thread while the game starts: the same
// sounds, and each broken recipe reported once.
TEST(AudioManagerLoading, ABrokenRecipeCostsOnlyItself) {
    for (bool readAhead : {false, true}) {
        const std::string folder = audiotest::FixtureDir() + "/broken";
        // Called before any manager exists; the Init below picks up what was read.
        if (readAhead) gp::AudioManager::PreloadRecipes(folder);
        gp::Log::SetQuiet(true);
        // The capture opens after reading ahead has begun, so a report written straight away by
        // the reader could be missed and the count of 2 would fail.
        gp::Log::StartCapture();
        gp::AudioManager audio;
        audio.Init(false, folder);
        const auto lines = gp::Log::StopCapture();
        gp::Log::SetQuiet(false);
        EXPECT_EQ(audio.Names(gp::SoundSet::Sfx), std::vector<std::string>{"ok"}) << readAhead;
        int skipped = 0;
        for (const auto& line : lines) {
            // Init may log other things; only the lines about skipped recipes count, and each must
            // name one of the two broken files.
            if (line.find("skipped") == std::string::npos) continue;
            ++skipped;
            EXPECT_TRUE(line.find("typo.json") != std::string::npos || line.find("cut.json") != std::string::npos)
                << line;
        }
        EXPECT_EQ(skipped, 2) << readAhead;
    }
}

// The headless game skips rendering; the recipes are still read, so a broken one is still found.
TEST(AudioManagerLoading, WithoutRenderingRecipesAreStillCheckedAndRequestsRecorded) {
    gp::Log::SetQuiet(true);
    gp::Log::StartCapture();
    gp::AudioManager audio;
    // Has to come before Init, which is where the sounds would otherwise be rendered.
    audio.SetRenderWithoutDevice(false);
    audio.Init(false, audiotest::FixtureDir() + "/broken");
    const auto lines = gp::Log::StopCapture();
    // The name is known from the recipe alone, so requests for it are accepted without any
    // samples.
    EXPECT_EQ(audio.Names(gp::SoundSet::Sfx), std::vector<std::string>{"ok"});
    int skipped = 0;
    for (const auto& line : lines) skipped += line.find("skipped") != std::string::npos;
    EXPECT_EQ(skipped, 2);
    audio.PlaySfx("ok", 0.5f);
    ASSERT_FALSE(audio.History().empty());
    EXPECT_EQ(audio.History().back().name, "ok");
    gp::Log::SetQuiet(false);
}

TEST(AudioManagerLoading, AMissingContentFolderLeavesTheGameSilentNotBroken) {
    gp::Log::SetQuiet(true);
    gp::AudioManager audio;
    // Init reports the failure, and every later call still has to be harmless because the game
    // goes on without sound.
    EXPECT_FALSE(audio.Init(false, "/nonexistent/greenpatch/content"));
    EXPECT_NO_THROW(audio.PlaySfx("click", 1.0f));
    EXPECT_NO_THROW(audio.PlayMusic("day", 2.0f));
    audio.Update(0.1f);
    gp::Log::SetQuiet(false);
}

// With the dummy driver SDL opens a real (silent) device: the whole device path runs.
TEST(AudioManagerDevice, PlaysThroughTheMixerWhenADeviceOpens) {
    // The last argument 0 keeps a driver already chosen in the environment. It must be set before
    // Init, which opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    gp::Log::SetQuiet(true);
    gp::AudioManager audio;
    if (!audio.Init(true, audiotest::FixtureDir() + "/good")) {
        gp::Log::SetQuiet(false);
        GTEST_SKIP() << "no audio device could be opened here";
    }
    audio.PlaySfx("blip", 1.0f);
    audio.PlaySfx("thud", 3.0f);                               // boosted copy
    audio.PlaySfx("blip", 1.0f, 1.5f);                         // pitched copy
    // When every channel is busy a request must still return without failing.
    for (int i = 0; i < 40; ++i) audio.PlaySfx("thud", 0.5f);  // more than there are channels
    audio.PlayMusic("a", 0.5f);
    audio.PlayAmbience("air");
    audio.Update(0.25f);
    // Comes halfway through a's own fade-in, so b takes over from a track that never reached full
    // level.
    audio.PlayMusic("b", 0.5f);
    audio.SetMasterVolume(0.5f);
    audio.PauseAmbience();
    // One second in all, twice the fade to b, so a must be silent by the end.
    for (int i = 0; i < 20; ++i) audio.Update(0.05f);
    EXPECT_EQ(audio.CurrentMusic(), "b");
    EXPECT_FLOAT_EQ(audio.MusicLevel("a"), 0.0f);
    EXPECT_FALSE(audio.IsAmbiencePlaying());
    // The very first request is still at the front only as long as the total stays within
    // kHistoryLimit.
    EXPECT_EQ(audio.History().front().name, "blip");
    audio.Shutdown();
    EXPECT_FALSE(audio.HasDevice());
    gp::Log::SetQuiet(false);
}

// A device opened early (while the window opens) plays as one opened at Init: the sounds that
// rendered while it was opening are on it once it has come, and what is asked for then plays
// as it would have.
TEST(AudioManagerDevice, ADeviceOpenedEarlyPlaysAsOneOpenedAtInit) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    gp::Log::SetQuiet(true);
    // What one run looked like, copied out before Shutdown so the two runs can be compared once
    // their managers are gone.
    struct Seen {
        bool device = false, blip = false, a = false, air = false, looping = false;
        float level = -1;
        size_t requests = 0;
    };
    Seen seen[2];
    for (int early = 0; early < 2; ++early) {
        gp::AudioManager audio;
        // Rendering in Update makes the order fixed: how far it has come depends on the frames
        // run, not on the timing of a thread.
        audio.SetBackgroundRendering(false);  // one sound a frame, in Update
        // Comes before Init, which then takes over the device being opened instead of opening its
        // own.
        if (early) gp::AudioManager::OpenDeviceEarly();
        audio.Init(true, audiotest::FixtureDir() + "/good");
        // The limit of 10 frames turns rendering that never finishes into a failed check instead
        // of a hang.
        for (int i = 0; i < 10 && !audio.RenderingDone(); ++i) audio.Update(1.0f / 60.0f);
        EXPECT_TRUE(audio.RenderingDone());
        audio.PlayMusic("a", 0.5f);
        audio.PlaySfx("blip", 1.0f);
        // 20 frames are a third of a second, short of the 0.5 s fade. The level read below is
        // therefore mid-fade, where a track that started late would show a different value.
        for (int i = 0; i < 20; ++i) audio.Update(1.0f / 60.0f);
        Seen& s = seen[early];
        s.device = audio.HasDevice();
        s.blip = audio.OnDevice(gp::SoundSet::Sfx, "blip");
        s.a = audio.OnDevice(gp::SoundSet::Music, "a");
        s.air = audio.OnDevice(gp::SoundSet::Ambience, "air");
        s.looping = audio.IsMusicLooping("a");
        s.level = audio.MusicLevel("a");
        s.requests = audio.History().size();
        audio.Shutdown();
    }
    gp::Log::SetQuiet(false);
    // The ordinary run decides: if it got a device, the early one must get it too, and a failure
    // there is not skipped.
    if (!seen[0].device) GTEST_SKIP() << "no audio device could be opened here";
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.device);
        EXPECT_TRUE(s.blip);
        EXPECT_TRUE(s.a);
        EXPECT_TRUE(s.air) << "a sound rendered before anything played is on the device too";
        EXPECT_TRUE(s.looping);
    }
    EXPECT_FLOAT_EQ(seen[1].level, seen[0].level);
    EXPECT_EQ(seen[1].requests, seen[0].requests);
}
