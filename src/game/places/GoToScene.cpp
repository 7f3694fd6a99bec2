/*
 * Turns a press on a button or a tap receiver into a trip through the map manager. Both inputs
 * lead to GoTo, which can also be called directly.
 */
#include "game/places/GoToScene.h"

#include "game/core/GameManager.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"
#include "platform/input/TapReceiver.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace game {

void GoToScene::Describe(gp::Fields& f) {
    f.Asset("sceneName", sceneName, gp::AssetKind::Scene);
    f("addTime", addTime);
}

void GoToScene::Awake() {
    if (auto* button = GetComponent<gp::Button>()) button->AddListener([this] { GoTo(); });
    if (auto* tap = GetComponent<gp::TapReceiver>())
        tap->AddListener([this](const gp::PointerEvent&) { GoTo(); });
}

void GoToScene::GoTo() {
    GameManager* gm = GameManager::Ins;
    MapManager* map = gm && gm->uiManager ? gm->uiManager->map : nullptr;
    if (!map) return;
    // The flag picks between two map calls: GoToDestination for a trip that costs hours, GoToScene
    // for one that does not.
    if (addTime)
        map->GoToDestination(sceneName);
    else
        map->GoToScene(sceneName);
}

}  // namespace game
