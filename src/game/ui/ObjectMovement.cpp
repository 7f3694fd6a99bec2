/*
 * Steps through a list of sprites on a timer: Update drives it when autoPlay is on, otherwise an
 * owner calls OnMovement.
 */
#include "game/ui/ObjectMovement.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

void ObjectMovement::Describe(gp::Fields& f) {
    f("sprite", sprite);
    f("moveSpeed", moveSpeed);
    f.Asset("movement", movement, gp::AssetKind::Sprite);
    f("autoPlay", autoPlay);
}

void ObjectMovement::Update(float dt) {
    if (autoPlay) OnMovement(dt);
}

void ObjectMovement::OnMovement() {
    OnMovement(world().clock().deltaTime);
}

// The timer restarts at 0 and drops the excess: with moveSpeed 0.2 and frames of 0.15 s, the sum
// 0.30 triggers a step and 0.10 is lost. countAnim rises before it is used, so the first step
// shows index 1, and the modulo wraps the index to the list.
void ObjectMovement::OnMovement(float dt) {
    if (movement.empty()) return;
    time += dt;
    if (time <= moveSpeed) return;
    time = 0;
    ++countAnim;
    gp::SpriteRenderer* r = sprite ? sprite.get() : GetComponent<gp::SpriteRenderer>();
    if (r) r->sprite = movement[countAnim % movement.size()];
}

}  // namespace game
