// The clock's part of the night: the rollover of the record, wired to the services that are
// built into this game, then the morning light and music.
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/places/MapManager.h"
#include "game/time/DayRollover.h"
#include "game/time/EnergyBar.h"
#include "game/time/TimeManager.h"
#include "game/ui/UIManager.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace game {

// Builds a DayRollover for this one night, connects it to the managers that exist, runs it and
// takes back what it changed. The callbacks hold raw manager pointers, which is enough because the
// object is local and ends with this call.
void TimeManager::NextDay() {
    gp::Log::Info("next day");
    if (!TakeSingletons()) return;
    // Stands in for the counters when there is no GameManager. DayRollover keeps a reference to
    // it, so it must be declared before day and outlive it.
    AnimalCounters spare;
    GameManager* owner = gm ? gm : GameManager::Ins;
    DayRollover day(*save->data, owner ? static_cast<AnimalCounters&>(*owner) : spare, gp::GameRandom());
    if (owner) {
        // The capacities are passed by value: they are copied in here and copied back after Run,
        // or a hen area finished tonight would lose its raised capacity.
        day.maxChicken1 = owner->maxChicken1;
        day.maxChicken2 = owner->maxChicken2;
        if (owner->database) {
            day.dayChick = owner->database->dayChick;
            day.dayChicken = owner->database->dayChicken;
            day.dayHerbivore = owner->database->dayHerbivore;
        }
        if (owner->uiManager && owner->uiManager->energy) {
            EnergyBar* bar = owner->uiManager->energy;
            day.addEnergy = [bar](int n) { bar->SetEnergy(n); };
        }
        if (CharacterManager* roster = owner->characterManager) {
            day.unlockPerson = [roster](const std::string& key) { roster->UnlockPerson(key); };
            day.generatePeople = [roster] { roster->GeneratePersonStartDay(); };
        }
        if (owner->uiManager && owner->uiManager->map) {
            MapManager* map = owner->uiManager->map;
            day.checkUnlockedMap = [map] { map->CheckUnlockedMap(); };
            day.checkChicken = [map] { map->CheckChicken(); };
            day.checkFoodtray = [map] { map->CheckFoodtray(); };
            day.checkAnimals = [map] { map->CheckAnimals(); };
        }
    }
    day.Run();
    if (owner) {
        owner->maxChicken1 = day.maxChicken1;
        owner->maxChicken2 = day.maxChicken2;
    }
    // Must follow Run, which changes the hour this reads. False stands for indoors, since the
    // player wakes in the house.
    CheckTime(false);
}

}  // namespace game
