#pragma once
// The rules of a villager's day, on the records alone: drawing the next stay from the
// villager's appearance conditions, and deciding at a place entry who is present, who stays
// elsewhere and who must move on. The character service applies them to the actors.
#include <functional>
#include <string>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"

namespace gp {
class Random;
}

namespace game {

// What the draw of a stay needs to know about the game at that moment.
struct StayContext {
    bool evening = false;             // the day phase is Evening: every condition gets +0.3
    bool activitiesUnlocked = false;  // "Activities" conditions count only once it is open
};

// The random numbers a draw uses: a fraction in [0, 1] and a whole number in [lo, hi].
struct StayDice {
    std::function<float()> value;
    std::function<int(int, int)> range;
    static StayDice From(gp::Random& random);
};

// Draws the villager's next stay into `data` (a first stay when `data.place` is empty, else a
// follow-up that starts when the last one ended). Returns false, leaving the record exactly as
// it was, when no condition passed the day's draw.
bool DrawStay(PersonSaveData& data, const PersonData& person, const StayContext& context, const StayDice& dice);

// What a place entry does with one villager of the day's plan.
enum class StayVerdict {
    Present,  // in the entered place and arrived: shown
    Stays,    // keeps its plan entry (waiting, elsewhere, or no stay)
    Leaves,   // out of the plan for the rest of the day
    Moves,    // out of the plan, a follow-up stay is drawn now
};

// Decides one villager at the entry of `sceneName` at hour `now`, night falling at `night`.
StayVerdict JudgeStay(const PersonSaveData& data, const std::string& sceneName, bool unlockedPlace, int now,
                      int night);

}  // namespace game
