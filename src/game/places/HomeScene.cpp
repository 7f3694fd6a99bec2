/*
 * Sets the player at the house front and plays the door sound when the last place was the house
 * interior.
 */
#include "game/places/HomeScene.h"

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"

namespace game {

void HomeScene::Awake() {
    AScene::Awake();
}

void HomeScene::Start() {
    AScene::Start();
    ResetStand();
    if (outdoor) PlayNature();
    // Uses gm, so it has to come after the base Start.
    MapManager* map = gm && gm->uiManager ? gm->uiManager->map : nullptr;
    if (map && map->LastScene() == "InHouse" && save && save->IsSFX_ON())
        gp::AudioManager::Get().PlaySfx("door", 0.9f, 1.0f);
}

}  // namespace game
