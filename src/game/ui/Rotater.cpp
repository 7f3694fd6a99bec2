/*
 * Adds a fixed angle each frame, so the turning rate follows the frame rate.
 */
#include "game/ui/Rotater.h"

#include <cmath>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace game {

void Rotater::Describe(gp::Fields& f) {
    f("speed", speed);
}

void Rotater::Update(float) {
    // Wraps the angle so it cannot grow without end: 359.5 + 1 becomes 0.5.
    object().localRotation = std::fmod(object().localRotation + speed, 360.0f);
}

}  // namespace game
