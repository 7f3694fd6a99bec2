#include "game/characters/VillagerSchedule.h"

#include <vector>

#include "platform/system/Random.h"

namespace game {

namespace {

constexpr float kEveningRaise = 0.3f;
// A follow-up stay tries this many picks in all to go somewhere new.
constexpr int kMaxPicks = 7;

}  // namespace

StayDice StayDice::From(gp::Random& random) {
    return {[&random] { return random.Value(); }, [&random](int lo, int hi) { return random.Range(lo, hi); }};
}

bool DrawStay(PersonSaveData& data, const PersonData& person, const StayContext& context, const StayDice& dice) {
    // One number decides every condition, so a rarer place is always a subset of a likelier one.
    const float r = dice.value();
    std::vector<const AppearCondition*> candidates;
    for (const AppearCondition& condition : person.appear) {
        float chance = condition.chance;
        if (condition.place == NameList::Place::Activities) {
            if (!context.activitiesUnlocked) continue;
        }
        if (context.evening) chance += kEveningRaise;
        if (r < chance) candidates.push_back(&condition);
    }
    if (candidates.empty()) return false;

    auto pick = [&] { return candidates[dice.range(0, static_cast<int>(candidates.size()) - 1)]; };
    const AppearCondition* picked = pick();
    if (data.place.empty()) {
        data.startTime = dice.range(picked->randomTime.first, picked->randomTime.second);
    } else {
        for (int picks = 1; picks < kMaxPicks && NameList::Name(picked->place) == data.place; ++picks)
            picked = pick();
        data.startTime = data.endTime;
    }
    data.place = NameList::Name(picked->place);
    data.endTime = data.startTime + dice.range(picked->randomStayTime.first, picked->randomStayTime.second);
    if (data.place != "Home") data.tradeNum = 0;
    return true;
}

StayVerdict JudgeStay(const PersonSaveData& data, const std::string& sceneName, bool unlockedPlace, int now,
                      int night) {
    // Already in the entered place: present once arrived, whatever the departure hour.
    if (data.place == sceneName && unlockedPlace && now >= data.startTime) return StayVerdict::Present;
    if (data.place.empty()) return StayVerdict::Stays;
    // A stay elsewhere goes on until it is over; nightfall ends every stay but the evening
    // activities, which close at 20.
    if (now <= 20 && data.endTime >= now && (data.place == "Activities" || now < night)) return StayVerdict::Stays;
    return now < night ? StayVerdict::Moves : StayVerdict::Leaves;
}

}  // namespace game
