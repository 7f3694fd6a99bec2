/*
 * Ends the live game and starts it again: the owner objects under the persistent root are
 * destroyed, the title is loaded, and a scene-loaded hook creates a new owner from its template.
 */
#include "game/core/GameRestart.h"

#include <memory>

#include "game/core/SaveManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

namespace {
constexpr const char* kOwner = "GameManager";  // the template and the object's name
constexpr const char* kTitle = "_Menu";
}  // namespace

bool GameRestart::GameIsLive(gp::World& world) {
    // An owner marked for destruction can stay among the children until the frame ends, so it does
    // not count as live.
    for (const auto& child : world.persistentRoot()->children())
        if (child->name() == kOwner && !child->destroyed()) return true;
    return false;
}

void GameRestart::TearDown(gp::World& world) {
    if (SaveManager* save = SaveManager::Ins) {
        save->onSaveLoaded = nullptr;
        save->onSaved = nullptr;
    }
    for (const auto& child : world.persistentRoot()->children())
        if (child->name() == kOwner && !child->destroyed()) world.Destroy(child.get());
}

void GameRestart::Restart(gp::World& world) {
    gp::Log::Info("Restarting the game from the save file.");
    TearDown(world);
    // Shared with the hook and cleared at the first title load, so that a later one creates no
    // second owner.
    auto pending = std::make_shared<bool>(true);
    gp::World* w = &world;
    world.AddSceneLoadedHook([pending, w](const std::string& scene) {
        if (!*pending || scene != kTitle) return;
        *pending = false;
        w->Instantiate(kOwner, w->persistentRoot());
    });
    world.LoadScene(kTitle);
}

}  // namespace game
