/*
 * Checks how the hour in the save record becomes a phase of the day, and how light, music and
 * ambience follow. CheckTime does that work: it reads the hour, picks the phase, colours the
 * global light and starts the phase's music; its argument says whether the player is outdoors.
 * AddTime moves the hour alone, so the phase stays old until the next CheckTime. The audio manager
 * is shared by the whole program, which is why the fixture quiets it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/time/Atmosphere.h"
#include "game/time/TimeManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/GlobalLight2D.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/ShellWorld.h"

using game::TimeGame;
using game::TimeManager;

namespace {

// Exact comparison is enough because the tests expect the light to take a configured colour
// unchanged, not a blend.
bool SameColor(gp::Color a, gp::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class TimeManagerTest : public shelltest::ShellWorld {
  protected:
    void SetUp() override {
        ShellWorld::SetUp();
        shelltest::InitAudioOnce();
        auto& audio = gp::AudioManager::Get();
        // Sound left from an earlier test would upset the checks. The history is cleared last, so
        // that nothing requested up to here is counted.
        audio.StopAmbience();
        audio.StopMusic(0);
        audio.Update(1.0f);
        audio.ClearHistory();
        gp::SceneObject* owner = world->CreateObject("GameManager", world->persistentRoot());
        time = owner->AddComponent<TimeManager>();
        // The four colours differ, so a light set for the wrong phase can't pass by chance.
        time->nightColor = {0.2f, 0.2f, 0.5f, 1};
        time->eveningColor = {0.9f, 0.6f, 0.4f, 1};
        time->noonColor = {1, 1, 1, 1};
        time->morningColor = {0.9f, 0.9f, 0.8f, 1};
        light = world->CreateObject("Light")->AddComponent<gp::GlobalLight2D>();
        // Matches none of the phase colours, which lets a test see that the light was not touched.
        light->color = {0.5f, 0.5f, 0.5f, 1};
    }

    // Counts how often a track was requested, which shows a needless restart that asking for the
    // current track would hide.
    int MusicRequests(const std::string& track) {
        const auto& h = gp::AudioManager::Get().History();
        return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const gp::AudioRequest& r) {
            return r.kind == gp::AudioRequest::Kind::Music && r.name == track;
        }));
    }

    TimeManager* time = nullptr;
    gp::GlobalLight2D* light = nullptr;
};

struct PhaseCase {
    int hour;
    TimeGame phase;
    bool dark;
};

TEST_F(TimeManagerTest, HoursMapToPhasesAndDarkness) {
    // Hours on both sides of the changes at 9, 16 and 19. Hours run on past midnight, so 27 is
    // still the same night.
    const PhaseCase cases[] = {
        {6, TimeGame::Morning, false}, {8, TimeGame::Morning, false},  {9, TimeGame::Noon, false},
        {15, TimeGame::Noon, false},   {16, TimeGame::Evening, false}, {18, TimeGame::Evening, false},
        {19, TimeGame::Night, true},   {23, TimeGame::Night, true},    {27, TimeGame::Night, true},
    };
    for (const auto& c : cases) {
        data().time.time = c.hour;
        time->CheckTime(true);
        EXPECT_EQ(time->timeGame, c.phase) << "hour " << c.hour;
        EXPECT_EQ(time->IsDark(), c.dark) << "hour " << c.hour;
    }
}

TEST_F(TimeManagerTest, OutdoorLightFollowsThePhase) {
    const std::pair<int, gp::Color> cases[] = {
        {7, time->morningColor}, {12, time->noonColor}, {17, time->eveningColor}, {20, time->nightColor}};
    for (const auto& [hour, color] : cases) {
        data().time.time = hour;
        time->CheckTime(true);
        EXPECT_TRUE(SameColor(light->color, color)) << "hour " << hour;
    }
}

TEST_F(TimeManagerTest, IndoorsAtNightTheLightIsNoonButTheMusicIsNightAndTheAmbienceStops) {
    auto& audio = gp::AudioManager::Get();
    // The ambience has to be playing first, or its stop at night would prove nothing.
    data().time.time = 10;
    time->CheckTime(true);
    time->PlayNatureSFX();
    ASSERT_TRUE(audio.IsAmbiencePlaying());

    data().time.time = 20;
    // Indoors the phase still changes to night, and with it the music; just the light is held at
    // the noon colour.
    time->CheckTime(false);
    EXPECT_EQ(time->timeGame, TimeGame::Night);
    EXPECT_TRUE(SameColor(light->color, time->noonColor));
    EXPECT_EQ(audio.CurrentMusic(), "night");
    EXPECT_EQ(time->indBGM, 1);
    EXPECT_FALSE(audio.IsAmbiencePlaying());
    const auto& last = audio.History();
    auto music = std::find_if(last.begin(), last.end(), [](const gp::AudioRequest& r) {
        return r.kind == gp::AudioRequest::Kind::Music && r.name == "night";
    });
    // Must hold before the request is read below, since the end iterator can't be dereferenced.
    ASSERT_NE(music, last.end());
    EXPECT_FLOAT_EQ(music->seconds, 2.0f);
}

TEST_F(TimeManagerTest, TwoChecksInOnePhaseStartTheMusicOnce) {
    // Hours 10 and 12 are both noon, so the second check, though indoors, must not start the day
    // track again.
    data().time.time = 10;
    time->CheckTime(true);
    data().time.time = 12;
    time->CheckTime(false);
    EXPECT_EQ(MusicRequests("day"), 1);
    // The evening already uses the night track. The repeated check right after must leave it
    // running.
    data().time.time = 16;
    time->CheckTime(true);
    time->CheckTime(true);
    EXPECT_EQ(MusicRequests("night"), 1);
    EXPECT_EQ(MusicRequests("day"), 1);
}

TEST_F(TimeManagerTest, MusicVolumeFollowsTheMusicSwitch) {
    save->_bgmOn = 0;
    data().time.time = 10;
    time->CheckTime(true);
    EXPECT_FLOAT_EQ(gp::AudioManager::Get().MusicVolume(), 0.0f);
    save->_bgmOn = 1;
    // The hour moves on to the evening as well, so this check has a new track to start with the
    // switch back on.
    data().time.time = 17;
    time->CheckTime(true);
    EXPECT_FLOAT_EQ(gp::AudioManager::Get().MusicVolume(), 1.0f);
}

TEST_F(TimeManagerTest, BeforeTheFirstMorningHourThePhaseStaysAndOutdoorLightIsUntouched) {
    // With morning starting at 7, the hour 6 belongs to no phase. The earlier Night therefore
    // stays, and the outdoor light keeps its colour, while a check indoors still sets the noon
    // light.
    time->morning = 7;
    data().time.time = 20;
    time->CheckTime(true);
    data().time.time = 6;
    time->CheckTime(true);
    EXPECT_EQ(time->timeGame, TimeGame::Night);
    EXPECT_TRUE(SameColor(light->color, time->nightColor));
    time->CheckTime(false);
    EXPECT_TRUE(SameColor(light->color, time->noonColor));
}

TEST_F(TimeManagerTest, AddTimeMovesTheHourButNotThePhase) {
    data().time.time = 18;
    time->CheckTime(true);
    // 18 + 3 gives 21, a night hour, yet the phase reads Evening until CheckTime runs again.
    time->AddTime(3);
    EXPECT_EQ(data().time.time, 21);
    EXPECT_EQ(time->timeGame, TimeGame::Evening);
    time->CheckTime(true);
    EXPECT_EQ(time->timeGame, TimeGame::Night);
    time->AddTime(5);
    EXPECT_EQ(data().time.time, 26);  // no rollover at midnight
    EXPECT_TRUE(time->IsDark());
}

TEST_F(TimeManagerTest, NatureAmbiencePlaysOnlyByDayAndPauses) {
    auto& audio = gp::AudioManager::Get();
    // The request is made in the evening and has to be ignored; the same call in the morning
    // starts the sound.
    data().time.time = 17;
    time->CheckTime(true);
    time->PlayNatureSFX();
    EXPECT_FALSE(audio.IsAmbiencePlaying());

    data().time.time = 7;
    time->CheckTime(true);
    time->PlayNatureSFX();
    EXPECT_TRUE(audio.IsAmbiencePlaying());
    EXPECT_EQ(audio.CurrentAmbience(), "nature");
    time->PauseNatureSFX();
    EXPECT_FALSE(audio.IsAmbiencePlaying());
}

TEST_F(TimeManagerTest, WithoutARecordNothingHappens) {
    save->data.reset();
    time->AddTime(3);
    time->CheckTime(true);
    EXPECT_FALSE(time->IsDark());
    // Still the fixture's grey: without a record CheckTime leaves the light alone.
    EXPECT_TRUE(SameColor(light->color, {0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(TimeManagerTest, AtmosphereTintsItsSpriteForThePhase) {
    gp::SceneObject* sky = world->CreateObject("Sky");
    auto* sprite = sky->AddComponent<gp::SpriteRenderer>();
    auto* atmosphere = sky->AddComponent<game::Atmosphere>();
    // The atmosphere reaches its sprite through this handle, so it must be set before the tint is
    // applied.
    atmosphere->sp = sprite->HandleAs<gp::SpriteRenderer>();
    atmosphere->colors[TimeGame::Night] = {0.1f, 0.1f, 0.3f, 1};
    // Capturing has to begin before the call, as the log line is written during it.
    gp::Log::StartCapture();
    atmosphere->SetAtmosphere(TimeGame::Night);
    auto lines = gp::Log::StopCapture();
    EXPECT_TRUE(SameColor(sprite->color, {0.1f, 0.1f, 0.3f, 1}));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("set atmosphere Night") != std::string::npos;
    }));
}

}  // namespace
