#pragma once
// The long-lived start-up owner and service locator. It lives on the persistent "GameManager"
// object beside the content database, the character service, the particle service, the item
// delivery service and the clock; the interface root sits on its child "MainCanvas". It starts the
// load of the game state, initialises every panel and manager in a fixed order once the state
// is ready, saves when the app goes to the background, and takes and shares screenshots.
//
// A service whose subsystem is not built into the scene is a null pointer: every caller tests it.
#include <string>

#include "game/core/SaveManager.h"
#include "platform/scene/Component.h"

namespace game {

class AScene;
class CameraSizeScaler;
class CharacterManager;
class Database;
class ParticlesManager;
class ProductManager;
class TimeManager;
class UIManager;

class GameManager : public gp::Component, public AnimalCounters {
    GP_COMPONENT(GameManager)
  public:
    static GameManager* Ins;

    CameraSizeScaler* cameraScaler = nullptr;
    bool autoTool = false;
    // Developer switch: constructions take one day, tool delays are shortened.
    bool test = false;
    // Developer villager appended to people_available at every load when not "".
    std::string testPeople;

    Database* database = nullptr;
    CharacterManager* characterManager = nullptr;
    ParticlesManager* particles = nullptr;
    UIManager* uiManager = nullptr;
    ProductManager* productManager = nullptr;
    TimeManager* time = nullptr;
    AScene* currentScene = nullptr;

    // numChicken, numCow, numGoat come from AnimalCounters.
    int maxChicken1 = 0;
    int maxChicken2 = 0;

    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Runs 0.5 s after the record is ready: counters, capacities, then every init in order.
    void onSaveLoaded();
    void onSaved() {}
    // Shows the keyed message saying why the game could not be saved.
    void onSaveFailed(const std::string& messageKey);
    // Shows the interface root again (the house interior calls it when it starts).
    void StartGame();
    // The app goes to the background (true) or comes back (false).
    void OnApplicationPause(bool paused);
    // Plays "snap" and shares a screenshot of the frame.
    void SnapShot();
    // The file the last screenshot was written to ("" before the first).
    const std::string& lastSharedImage() const { return lastSharedImage_; }

  private:
    void TakeAndShareScreenshot();
    void ShowInterface(bool value);
    std::string lastSharedImage_;
};

}  // namespace game
