/*
 * Puts a villager on an authored spot: SetUpPerson places, turns and activates them before making
 * them idle and tappable. A null person leaves the spot untouched.
 */
#include "game/places/PersonPoint.h"

#include "game/characters/Character.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Random.h"

namespace game {

void PersonPoint::Describe(gp::Fields& f) {
    f("direction", direction);
}

void PersonPoint::SetUpPerson(Character* person) {
    if (!person) return;
    gp::SceneObject& actor = person->object();
    actor.SetPosition(object().position());
    // A drawn 0 keeps the facing the villager already had.
    const int facing = direction != 0 ? direction : gp::GameRandom().Range(0, 1);
    // A direction of 1 or -1 arrives here as it stands, without a random draw.
    if (facing != 0) person->SetDirection(facing);
    actor.SetActive(true);
    person->Stand();
    person->AddInteract();
}

}  // namespace game
