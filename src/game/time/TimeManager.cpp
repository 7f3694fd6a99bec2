/*
 * Derives the day phase from the stored hour and applies light and sound to match. AddTime only
 * moves the hour; the phase, light and music stay as they were until CheckTime runs. The ambience
 * depends on that phase too, so PlayNatureSFX needs CheckTime to have run first for the current
 * hour.
 */
#include "game/time/TimeManager.h"

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/GlobalLight2D.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void TimeManager::Describe(gp::Fields& f) {
    f("night", night);
    f("evening", evening);
    f("noon", noon);
    f("morning", morning);
    f("nightColor", nightColor);
    f("eveningColor", eveningColor);
    f("noonColor", noonColor);
    f("morningColor", morningColor);
    f.Asset("BGM", BGM, gp::AssetKind::Music);
    f("daySFX", daySFX);  // an ambience recipe name (audio/ambience/)
}

void TimeManager::Start() {
    TakeSingletons();
}

bool TimeManager::TakeSingletons() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
    return save && save->data;
}

void TimeManager::AddTime(int time) {
    if (!TakeSingletons()) return;
    save->data->time.time += time;
}

bool TimeManager::IsDark() const {
    SaveManager* s = save ? save : SaveManager::Ins;
    if (!s || !s->data) return false;
    // The threshold is the start-up owner's clock when there is one (the same object as this).
    const TimeManager* clock = (GameManager::Ins && GameManager::Ins->time) ? GameManager::Ins->time : this;
    return s->data->time.time >= clock->night;
}

void TimeManager::CheckTime(bool isOutdoor) {
    if (!TakeSingletons()) return;
    const int h = save->data->time.time;

    // Starts from the previous phase, which therefore survives when the hour lies before morning.
    TimeGame phase = timeGame;
    bool setLight = true;
    gp::Color color = noonColor;
    // The thresholds are tested from the latest to the earliest, so they must descend in that
    // order. With the defaults, hour 17 fails 19 and passes 16, which makes it Evening. Indoors
    // each phase uses noonColor.
    if (h >= night) {
        phase = TimeGame::Night;
        color = isOutdoor ? nightColor : noonColor;
    } else if (h >= evening) {
        phase = TimeGame::Evening;
        color = isOutdoor ? eveningColor : noonColor;
    } else if (h >= noon) {
        phase = TimeGame::Noon;
        color = noonColor;
    } else if (h >= morning) {
        phase = TimeGame::Morning;
        color = isOutdoor ? morningColor : noonColor;
    } else if (isOutdoor) {
        // Before the first morning hour outdoors the light stays as it is.
        setLight = false;
    }
    if (phase != timeGame) timeGame = phase;

    _light = gp::GlobalLight2D::Find(world());
    if (setLight && _light) _light->color = color;

    auto& audio = gp::AudioManager::Get();
    if (timeGame == TimeGame::Evening || timeGame == TimeGame::Night) {
        PlayTrack(1);
        // Only the stop is handled here; starting the ambience is left to PlayNatureSFX.
        if (audio.IsAmbiencePlaying()) audio.StopAmbience();
    } else {
        PlayTrack(0);
    }
}

void TimeManager::PlayTrack(int index) {
    // Without this check every place change within the same phase would start the track again.
    if (indBGM == index) return;
    indBGM = index;
    auto& audio = gp::AudioManager::Get();
    // indBGM is already set, so an index beyond a shorter BGM list plays nothing and is not tried
    // again at the next call.
    if (index < static_cast<int>(BGM.size())) audio.PlayMusic(BGM[index], 2.0f);
    audio.SetMusicVolume(save && save->_bgmOn == 1 ? 1.0f : 0.0f);
}

void TimeManager::PlayNatureSFX() {
    if (timeGame != TimeGame::Morning && timeGame != TimeGame::Noon) return;
    auto& audio = gp::AudioManager::Get();
    if (!audio.IsAmbiencePlaying()) audio.PlayAmbience(daySFX);
}

void TimeManager::PauseNatureSFX() {
    auto& audio = gp::AudioManager::Get();
    if (audio.IsAmbiencePlaying()) audio.PauseAmbience();
}

}  // namespace game
