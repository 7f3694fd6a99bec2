/*
 * Gives the yards short calls into the player, bag, map and save, testing the managers on the way
 * so that a call made before they exist does nothing or returns an empty value. Most hold no
 * state; OpenLivestockIfCleared is the one that changes the save.
 */
#include "game/livestock/LivestockLinks.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/places/AScene.h"
#include "game/places/FieldLinks.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"

namespace game {

void LivestockLinks::ResetStandPosition() {
    if (GameManager::Ins && GameManager::Ins->characterManager)
        GameManager::Ins->characterManager->ResetStandPosition();
}

void LivestockLinks::HoldTool(const std::string& name) {
    if (Character* player = FieldLinks::Player()) player->HoldTool(name);
}

void LivestockLinks::HoldSelectedOrHand() {
    BagManager* bag = FieldLinks::Bag();
    // A slot can be selected and yet empty, so both are tested. With an item still in it, the hand
    // is left as it is.
    if (!bag || !bag->curItem || bag->curItem->IsEmpty()) HoldTool("hand");
}

std::string LivestockLinks::SelectedItem() {
    BagManager* bag = FieldLinks::Bag();
    return bag && bag->curItem ? bag->curItem->itemName : std::string();
}

int LivestockLinks::Capacity(const std::string& area) {
    const GameManager* gm = GameManager::Ins;
    if (!gm) return 0;
    if (area == "hen_area1") return gm->maxChicken1;
    if (area == "hen_area2") return gm->maxChicken2;
    return 0;
}

std::string LivestockLinks::CurrentScene() {
    const GameManager* gm = GameManager::Ins;
    return gm && gm->currentScene ? gm->currentScene->sceneName : std::string();
}

void LivestockLinks::CheckFoodtray() {
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    if (ui && ui->map) ui->map->CheckFoodtray();
}

bool LivestockLinks::JunkCleared(const SaveData& data, const std::string& area) {
    auto it = data.junk.find(area);
    // A missing list counts as not cleared; only a list that exists and has been emptied does.
    return it != data.junk.end() && it->second.empty();
}

bool LivestockLinks::OpenLivestockIfCleared(SaveData& data) {
    if (CurrentScene() != "Livestock") return false;
    if (!JunkCleared(data, "hen_area2") || !JunkCleared(data, "livestock_area1")) return false;
    auto& open = data.unlocked_places;
    // The place is added once: a later call finds it in the list and returns false.
    if (std::find(open.begin(), open.end(), "Livestock") != open.end()) return false;
    open.push_back("Livestock");
    // The map is told after the name is in the list, so its check can find the new place.
    FieldLinks::CheckUnlockedMap();
    return true;
}

}  // namespace game
