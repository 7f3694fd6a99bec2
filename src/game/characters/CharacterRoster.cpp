// The villager side of the character service: one actor per villager, the day's plan of stays,
// and the choice of who stands in the place the player enters.
#include <algorithm>

#include "game/characters/CharTradeUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/VillagerSchedule.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialog/VillagerTap.h"
#include "game/time/TimeManager.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace game {

namespace {

// Null until the save service holds a state. The pointer leads into that state itself, so changes
// made through it are changes to the save.
SaveData* Record() {
    SaveManager* save = SaveManager::Ins;
    return save && save->data ? &*save->data : nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// The villagers' parent: the child "People", made when the content has none.
gp::SceneObject* CharacterManager::PeopleParent() {
    if (peopleParent_) return peopleParent_.get();
    gp::SceneObject* parent = object().FindChild("People");
    if (!parent) {
        parent = world().CreateObject("People", &object());
    }
    peopleParent_ = parent->handle();
    return parent;
}

// The actors must exist before the plan is made, because GeneratePersonStartDay skips each key
// that GetPerson cannot find.
void CharacterManager::InitPeople() {
    SaveData* data = Record();
    if (!data) return;
    for (const std::string& key : data->people_available) CreatePerson(key);
    GeneratePersonStartDay();
}

// A key that already has an actor is left alone, and a failed build adds no entry, so GetPerson
// then returns nullptr for it.
void CharacterManager::CreatePerson(const std::string& _person) {
    if (people.count(_person)) return;
    gp::SceneObject* actor = world().Instantiate(charTemplate, PeopleParent());
    Character* person = actor ? actor->GetComponent<Character>() : nullptr;
    if (!person) {
        gp::Log::Error("CharacterManager: the actor template \"" + charTemplate + "\" has no Character.");
        if (actor) world().Destroy(actor);
        return;
    }
    actor->SetName(_person);
    person->SetCharacter(_person, nullptr);
    person->onTapped = [](Character& villager) { TapVillager(villager); };
    // New actors start hidden. The planning code here sets only `available` and leaves showing the
    // actor to its caller.
    actor->SetActive(false);
    people[_person] = person;
}

Character* CharacterManager::GetPerson(const std::string& _person) const {
    auto it = people.find(_person);
    return it == people.end() ? nullptr : it->second;
}

void CharacterManager::UnlockPerson(const std::string& _person) {
    SaveData* data = Record();
    if (!data || Contains(data->people_available, _person)) return;
    data->people_available.push_back(_person);
    CreatePerson(_person);
    Character* person = GetPerson(_person);
    if (!person) return;
    person->RandomPlaceToStay();
    // Joins today's plan only with a place to be, and only once, since a second entry would have
    // the villager judged twice.
    if (person->data && !person->data->place.empty() &&
        std::find(peopleList.begin(), peopleList.end(), person) == peopleList.end())
        peopleList.push_back(person);
}

// A place already in a record is kept and only an empty one is drawn, so a plan rebuilt after
// loading follows the saved stays.
void CharacterManager::GeneratePersonStartDay() {
    for (Character* person : peopleList) person->object().SetActive(false);
    peopleList.clear();
    SaveData* data = Record();
    if (!data) return;
    // Visit the villagers in a random order so no one is always first to a spot.
    std::vector<std::string> keys = data->people_available;
    gp::Random& random = gp::GameRandom();
    while (!keys.empty()) {
        const int at = random.Range(0, static_cast<int>(keys.size()) - 1);
        // Copied, not referenced, because the erase below shifts the list. Each pass removes one
        // key even when its villager is skipped, so the loop ends.
        const std::string key = keys[static_cast<size_t>(at)];
        keys.erase(keys.begin() + at);
        Character* person = GetPerson(key);
        if (!person || !person->data) continue;
        if (person->data->place.empty()) person->RandomPlaceToStay();
        if (!person->data->place.empty()) peopleList.push_back(person);
    }
}

const std::vector<Character*>& CharacterManager::CalculatePeople(const std::string& sceneName, bool unlockedPlace) {
    SaveData* data = Record();
    GameManager* gm = GameManager::Ins;
    // Without a save the hour counts as 0, and without a time service night falls back to 19.
    const int now = data ? data->time.time : 0;
    const int night = gm && gm->time ? gm->time->night : 19;

    std::vector<Character*> toMove;
    // The index advances only past entries that are kept. Erasing entry 1 of three moves the third
    // into slot 1, which the next pass then reads.
    for (size_t i = 0; i < peopleList.size();) {
        Character* person = peopleList[i];
        person->object().SetActive(false);
        person->available = false;
        if (!person->data) {
            ++i;
            continue;
        }
        switch (JudgeStay(*person->data, sceneName, unlockedPlace, now, night)) {
            case StayVerdict::Present:
                person->available = true;
                ++i;
                break;
            case StayVerdict::Stays:
                ++i;
                break;
            case StayVerdict::Moves:
                // Set aside until the loop is over: appended at once, the villager would be
                // reached and judged again in the same pass.
                toMove.push_back(person);
                peopleList.erase(peopleList.begin() + static_cast<long>(i));
                break;
            case StayVerdict::Leaves:
                // Out of the plan but still in `people`, so the hidden actor can be planned again
                // by GeneratePersonStartDay.
                peopleList.erase(peopleList.begin() + static_cast<long>(i));
                break;
        }
    }
    for (Character* person : toMove) {
        person->RandomPlaceToStay();
        const PersonSaveData& stay = *person->data;
        if (stay.place.empty()) continue;
        // Redrawn stays skip JudgeStay, so presence is decided here. With a start of 14, a
        // villager is absent at 13 and available from 14 on; either way it goes back in the plan,
        // at the end.
        person->available = stay.place == sceneName && unlockedPlace && now >= stay.startTime;
        peopleList.push_back(person);
    }
    // This is the member list itself, so the next planning call changes what the caller holds.
    return peopleList;
}

CharTradeUI* CharacterManager::CreateCharTrade(gp::SceneObject* parent) {
    gp::SceneObject* bubble = world().Instantiate(charTradeTemplate, parent);
    CharTradeUI* trade = bubble ? bubble->GetComponent<CharTradeUI>() : nullptr;
    if (!trade) {
        gp::Log::Error("CharacterManager: the trade template \"" + charTradeTemplate + "\" has no CharTradeUI.");
        if (bubble) world().Destroy(bubble);
    }
    return trade;
}

// The draw writes straight into the saved record. Without a time service it counts as not evening,
// and without a record, content or save nothing is drawn.
void Character::RandomPlaceToStay() {
    SaveData* save = Record();
    if (!data || !personData || !save) return;
    GameManager* gm = GameManager::Ins;
    StayContext context;
    context.evening = gm && gm->time && gm->time->timeGame == TimeGame::Evening;
    context.activitiesUnlocked = Contains(save->unlocked_places, "Activities");
    DrawStay(*data, *personData, context, StayDice::From(gp::GameRandom()));
}

}  // namespace game
