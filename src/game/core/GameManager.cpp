#include "game/core/GameManager.h"

#include <algorithm>

#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/time/EnergyBar.h"
#include "game/time/TimeManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

GameManager* GameManager::Ins = nullptr;

void GameManager::Describe(gp::Fields& f) {
    f("test", test);
    f("testPeople", testPeople);
}

void GameManager::Awake() {
    world().clock().targetFrameRate = 60;
    Ins = this;
    if (object().parent() != world().persistentRoot()) world().DontDestroyOnLoad(&object());
    database = GetComponent<Database>();
    characterManager = GetComponent<CharacterManager>();
    time = GetComponent<TimeManager>();
    particles = GetComponent<ParticlesManager>();
    productManager = GetComponent<ProductManager>();
    if (gp::SceneObject* canvas = object().FindChild("MainCanvas"))
        uiManager = canvas->GetComponent<UIManager>();
}

void GameManager::Start() {
    save = SaveManager::Ins;
    if (!save) {
        gp::Log::Error("GameManager: no SaveManager in the world; the game cannot start.");
        return;
    }
    save->SetAnimalCounters(this);
    save->onSaveLoaded = [this] { onSaveLoaded(); };
    save->onSaved = [this] { onSaved(); };
    save->Load();
    autoTool = save->AutoTool();
}

void GameManager::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void GameManager::onSaveLoaded() {
    gp::Log::Info("on save data Loaded.");
    SaveData& data = *save->data;
    if (!testPeople.empty()) data.people_available.push_back(testPeople);
    save->GetNumChickens();
    save->GetNumHerbivores();
    auto unlocked = [&](const char* key) {
        return std::find(data.unlocked_places.begin(), data.unlocked_places.end(), key) !=
               data.unlocked_places.end();
    };
    if (unlocked("hen_area1")) maxChicken1 = 6;
    if (unlocked("hen_area2")) maxChicken2 = 10;
    // The panels and managers, in the order they depend on each other.
    if (uiManager && uiManager->menu) uiManager->menu->CheckNotificationTool();
    if (uiManager && uiManager->map) uiManager->map->InitMap();
    if (uiManager && uiManager->bag) uiManager->bag->InitBag();
    if (uiManager && uiManager->storage) uiManager->storage->InitStorage();
    if (uiManager && uiManager->tool) uiManager->tool->InitTool();
    if (characterManager) {
        characterManager->SetMainCharacter();
        characterManager->InitPeople();
    }
    if (uiManager && uiManager->energy) uiManager->energy->InitEnergy();
    if (uiManager) uiManager->object().SetActive(false);
}

void GameManager::StartGame() {
    if (uiManager) uiManager->object().SetActive(true);
}

void GameManager::OnApplicationPause(bool paused) {
    gp::Log::Info(std::string("Game pause : ") + (paused ? "True" : "False"));
    if (paused && save && save->data) save->Save(true);
}

void GameManager::SnapShot() {
    // The screenshot and the share sheet come with the platform's capture service.
    TakeAndShareScreenshot();
}

void GameManager::TakeAndShareScreenshot() {}

}  // namespace game
