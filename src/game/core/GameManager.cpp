#include "game/core/GameManager.h"

#include <algorithm>
#include <filesystem>

#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/customisation/AvatarManager.h"
#include "game/customisation/DecoUIManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/time/EnergyBar.h"
#include "game/time/TimeManager.h"
#include "game/ui/AlertBox.h"
#include "game/ui/CameraSizeScaler.h"
#include "game/ui/MenuController.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/audio/AudioManager.h"
#include "platform/storage/Paths.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/ShareSheet.h"
#include "platform/tween/Tweens.h"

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
    cameraScaler = GetComponent<CameraSizeScaler>();
    if (gp::SceneObject* canvas = object().FindChild("MainCanvas"))
        uiManager = canvas->GetComponent<UIManager>();
}

// The title shows only the title: until the house starts, the interface root is neither drawn
// nor tappable. It stays active meanwhile, so that its panels wake and start as usual before
// the record is announced.
void GameManager::ShowInterface(bool value) {
    if (!uiManager) return;
    auto* group = uiManager->GetComponent<gp::CanvasGroup>();
    if (!group) group = uiManager->object().AddComponent<gp::CanvasGroup>();
    group->groupAlpha = value ? 1.0f : 0.0f;
    group->interactable = value;
    group->blocksRaycasts = value;
}

void GameManager::Start() {
    ShowInterface(false);  // before the first frame is drawn or tapped
    save = SaveManager::Ins;
    if (!save) {
        gp::Log::Error("GameManager: no SaveManager in the world; the game cannot start.");
        return;
    }
    save->SetAnimalCounters(this);
    save->onSaveLoaded = [this] { onSaveLoaded(); };
    save->onSaved = [this] { onSaved(); };
    save->onSaveFailed = [this](const std::string& key) { onSaveFailed(key); };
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
    if (uiManager && uiManager->avatar) uiManager->avatar->InitAvatar();
    if (uiManager && uiManager->deco) uiManager->deco->InitDecoUI();
    if (characterManager) {
        characterManager->SetMainCharacter();
        characterManager->InitPeople();
    }
    if (uiManager && uiManager->energy) uiManager->energy->InitEnergy();
    if (uiManager) uiManager->object().SetActive(false);
}

// A save that failed is told in a box the player must close, in the house and outside alike;
// the record stays in memory and the next save point tries again.
void GameManager::onSaveFailed(const std::string& messageKey) {
    if (!database || !save) return;
    const std::string text = database->MessageText(messageKey, save->lang);
    if (uiManager && uiManager->alert) {
        uiManager->alert->ShowAlertBox(text, nullptr);
    } else if (characterManager) {
        characterManager->ShowMessage(text);
    }
}

void GameManager::StartGame() {
    if (uiManager) uiManager->object().SetActive(true);
    ShowInterface(true);
}

void GameManager::OnApplicationPause(bool paused) {
    gp::Log::Info(std::string("Game pause : ") + (paused ? "True" : "False"));
    if (paused && save && save->data) save->Save(true);
}

void GameManager::SnapShot() {
    if (save && save->IsSFX_ON()) gp::AudioManager::Get().PlaySfx("snap", 1.0f);
    TakeAndShareScreenshot();
}

// Captures the frame once it is fully drawn, as "shared img.png" in the cache folder (replacing
// the last one), and offers it to the share sheet.
void GameManager::TakeAndShareScreenshot() {
    const std::string folder = gp::Paths::CacheDir();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = gp::Paths::Join(folder, "shared img.png");
    // A zero delay runs after this frame's updates; the backend writes the picture of the
    // frame it draws.
    world().tweens().DelayedCall(0.0f, [this, path] {
        if (!gp::Device::CaptureScreen(path)) {
            gp::Log::Warn("The screenshot could not be taken.");
            return;
        }
        // The windowed backend writes the file when the frame is shown: share on the next frame.
        world().tweens().DelayedCall(0.0f, [this, path] {
            if (gp::ShareSheet::ShareImage(path)) lastSharedImage_ = path;
        }, true, this);
    }, true, this);
}

}  // namespace game
