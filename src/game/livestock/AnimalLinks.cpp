// The animals' calls into other subsystems: the particle service for the sleep trail. Each
// tests that the other side is there first.
#include "game/livestock/Cow.h"
#include "game/core/GameManager.h"
#include "game/ui/ParticlesManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

// The "sleep" effect at the sleep point (or the animal itself without one).
void Cow::StartSleepParticles() {
    StopSleepParticles();
    ParticlesManager* particles = GameManager::Ins ? GameManager::Ins->particles : nullptr;
    if (!particles) return;
    const gp::Vec2 at = sleepPoint ? sleepPoint->position() : object().position();
    if (gp::SceneObject* fx = particles->CreateParticles("sleep", at)) sleepParticle = fx->handle();
}

// Destroys the sleep effect made by StartSleepParticles, if it still exists.
void Cow::StopSleepParticles() {
    if (gp::SceneObject* fx = sleepParticle.get()) {
        if (!fx->destroyed()) world().Destroy(fx);
    }
    sleepParticle = {};
}

}  // namespace game
