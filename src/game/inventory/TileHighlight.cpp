/*
 * Runs the paired tweens of a chosen tile: a half-second spring of its scale, and a rocking of its
 * icon that repeats until Stop.
 */
#include "game/inventory/TileHighlight.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game::TileHighlight {

void Start(gp::SceneObject& tile, gp::SceneObject* icon) {
    auto& tweens = gp::Tweens::Get();
    tile.localScale = {1.2f, 0.7f};
    tweens.Scale(&tile, 1.0f, 0.5f).SetEase(gp::Ease::OutBack);
    if (!icon) return;
    icon->localRotation = 10.0f;
    tweens.Rotate(icon, -10.0f, 0.5f, gp::RotateMode::Full)
        .SetEase(gp::Ease::InOutSine)
        .SetLoops(-1, gp::LoopType::Yoyo);
}

void Stop(gp::SceneObject& tile, gp::SceneObject* icon) {
    auto& tweens = gp::Tweens::Get();
    // The tween is killed first, or it would overwrite the scale reset below.
    tweens.Kill(&tile);
    tile.localScale = {1, 1};
    if (!icon) return;
    tweens.Kill(icon);
    icon->localRotation = 0;
}

}  // namespace game::TileHighlight
