/*
 * Sets up a place when it is shown: the light for the hour, the menu icons, the nature sound and
 * the people standing in it. Awake gathers the scene's lights and person points, and Start then
 * reads the clock and the save and hands the people to PlacePeople, which uses up the points one
 * by one. The lot helpers show a neighbouring place as open, covered in junk or under
 * construction, and rely on the save pointer that Start fills.
 */
#include "game/places/AScene.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/PersonPoint.h"
#include "game/time/TimeManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"

namespace game {

void AScene::Describe(gp::Fields& f) {
    f("outdoor", outdoor);
}

void AScene::Awake() {
    lights = object().FindChild("Lights");
    // Both lights start hidden, so Start only has to turn on the one that fits the hour.
    if (lights) lights->SetActive(false);
    lightDay = object().FindChild("LightDay");
    if (lightDay) lightDay->SetActive(false);
    if (gp::SceneObject* people = object().FindChild("People")) {
        personPoints.clear();
        for (PersonPoint* p : people->GetComponentsInChildren<PersonPoint>(false))
            if (p->enabled()) personPoints.push_back(p);
    }
}

void AScene::Start() {
    save = SaveManager::Ins;
    gm = GameManager::Ins;
    if (gm) gm->currentScene = this;
    UIManager* ui = gm ? gm->uiManager : nullptr;
    if (ui) {
        ui->HideAll();
        if (ui->menu) {
            ui->menu->ShowMapIcon(outdoor);
            ui->menu->ShowDecoIcon(false);
        }
    }
    TimeManager* time = gm ? gm->time : nullptr;
    // Comes before timeGame is read for the lights below.
    if (time) time->CheckTime(outdoor);
    sceneName = world().sceneName();
    // Needs the scene name from the line above, and PeopleHere later passes both on.
    unlocked = IsUnlocked(sceneName);
    if (outdoor) {
        const bool haveClock = time && save && save->data;
        if (lightDay && haveClock && time->timeGame == TimeGame::Morning) lightDay->SetActive(true);
        if (unlocked && lights && haveClock && time->timeGame == TimeGame::Night)
            lights->SetActive(save->data->time.time < 22);
    } else {
        PauseNature();
    }
    shopPeople.clear();
    PlacePeople(PeopleHere());
}

std::vector<Character*> AScene::PeopleHere() {
    if (!gm || !gm->characterManager) return {};
    return gm->characterManager->CalculatePeople(sceneName, unlocked);
}

void AScene::PlacePeople(const std::vector<Character*>& people) {
    if (personPoints.empty() || people.empty()) return;
    for (Character* person : people) {
        if (!person || !person->available) continue;
        // People with a shop activity are collected for the shop and take no point here.
        if (person->personData && person->personData->activityShop) {
            shopPeople.push_back(person);
            continue;
        }
        // A point named after the person's career is preferred; without one, a random point among
        // those left is used.
        auto named = std::find_if(personPoints.begin(), personPoints.end(),
                                  [&](PersonPoint* p) { return p->object().name() == person->career; });
        size_t index =
            named != personPoints.end()
                ? static_cast<size_t>(named - personPoints.begin())
                : static_cast<size_t>(gp::GameRandom().Range(0, static_cast<int>(personPoints.size()) - 1));
        PersonPoint* point = personPoints[index];
        // Removing the point keeps two people from standing on it. The pointer is taken first
        // because the index means another point after the erase.
        personPoints.erase(personPoints.begin() + static_cast<long>(index));
        point->SetUpPerson(person);
        // Once the points run out, the rest of the list isn't placed.
        if (personPoints.empty()) return;
    }
}

bool AScene::IsUnlocked(const std::string& key) const {
    // save is filled in Start, so a call made earlier falls back on the manager itself.
    SaveManager* s = save ? save : SaveManager::Ins;
    if (!s || !s->data) return false;
    const auto& list = s->data->unlocked_places;
    return std::find(list.begin(), list.end(), key) != list.end();
}

gp::SceneObject* AScene::ConstructionObject(const std::string& key) {
    if (!save || !save->data) return nullptr;
    auto it = save->data->construction.find(key);
    // No entry, or a count below 1, means there is no building site to show.
    if (it == save->data->construction.end() || it->second < 1) return nullptr;
    return world().Instantiate("construction/construction_" + key, nullptr);
}

void AScene::NeighbourLot(const std::string& key, gp::SceneObject* lot) {
    const bool open = IsUnlocked(key);
    if (lot) lot->SetActive(open);
    if (!save || !save->data) return;
    SaveData& data = *save->data;
    if (!open) {
        auto junk = data.junk.find(key);
        // A missing junk list means nothing has been cleared yet, so the junk is shown. An empty
        // list means it is all gone, and the lot stays bare while still locked.
        if (junk == data.junk.end() || !junk->second.empty())
            world().Instantiate("junk/" + key + "Junk", nullptr);
    }
    // Checked whether the lot is open or not, so a site can appear in both cases.
    if (gp::SceneObject* site = ConstructionObject(key)) {
        if (gp::SceneObject* spot = object().world().Find("/" + key)) {
            site->SetPosition(spot->position());
            // The site is created without a parent, so the spot's full scale in the world becomes
            // its local scale. Without a spot, the site keeps the template's own place and size.
            site->localScale = spot->lossyScale();
        }
    }
}

void AScene::ResetStand() {
    if (gm && gm->characterManager) gm->characterManager->ResetStandPosition();
}

void AScene::EmptyHand() {
    UIManager* ui = gm ? gm->uiManager : nullptr;
    if (!ui) return;
    if (ui->bag) ui->bag->DeselectSlot();
    if (ui->tool) ui->tool->SelectTool("hand", false);
}

void AScene::PlayNature() {
    if (gm && gm->time) gm->time->PlayNatureSFX();
}

void AScene::PauseNature() {
    if (gm && gm->time) gm->time->PauseNatureSFX();
}

}  // namespace game
