#pragma once
// The game clock's view of the day: turns the stored hour into a day phase, and when a place
// starts sets the scene's global light colour, the music track and the nature ambience for it.
// It lives on the persistent "GameManager" object (GameManager::Ins->time). The hour itself is
// SaveData::time.time and moves only when the player travels (AddTime).
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {
class GlobalLight2D;
}

namespace game {

class GameManager;
class SaveManager;

class TimeManager : public gp::Component {
    GP_COMPONENT(TimeManager)
  public:
    // The phases of the day, also the keys of the villagers' greetings.
    using TimeGame = game::TimeGame;

    TimeGame timeGame = TimeGame::Noon;
    // The light being tinted: the current scene's global 2D light, looked up at every CheckTime.
    gp::GlobalLight2D* _light = nullptr;

    int night = 19;
    int evening = 16;
    int noon = 9;
    int morning = 6;

    gp::Color nightColor{0.32f, 0.36f, 0.62f, 1};
    gp::Color eveningColor{1.0f, 0.78f, 0.62f, 1};
    gp::Color noonColor{1, 1, 1, 1};
    gp::Color morningColor{0.96f, 0.93f, 0.84f, 1};

    // Music tracks: [0] morning and noon, [1] evening and night.
    std::vector<std::string> BGM{"day", "night"};
    // The daytime nature ambience.
    std::string daySFX = "nature";
    // Which BGM entry is playing: -1 none yet.
    int indBGM = -1;

    GameManager* gm = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    void Start() override;

    // Adds travel hours to the stored hour; the phase follows at the next CheckTime.
    void AddTime(int time);
    // Recomputes the phase from the hour and applies light, music and ambience for a place.
    void CheckTime(bool isOutdoor);
    // True from the night hour on: outdoor work is refused.
    bool IsDark() const;
    // Starts the daytime ambience in the morning and at noon when it is not already playing.
    void PlayNatureSFX();
    // Pauses the ambience when it is playing (indoor and market places).
    void PauseNatureSFX();
    // The day end while the player sleeps: rolls the record over to the next morning
    // (TimeManagerNextDay.cpp).
    void NextDay();

  private:
    // Takes the two singletons when they are not known yet; false when there is no record.
    bool TakeSingletons();
    // Switches to BGM[index] with the 2 s cross-fade unless it is already the one playing.
    void PlayTrack(int index);
};

}  // namespace game
