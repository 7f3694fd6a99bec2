#pragma once
// One cow or goat on screen (a goat is this component under a goat template whose `product`
// is "milk_goat"). Three looks, exactly one shown: standing, grazing and lying asleep, each
// with its own animator; while asleep a trail of "z" rises from `sleepPoint`. Art faces right;
// facing left is a negative horizontal scale of the same size.
//
// For now the animal is the still, decorative one of the farmhouse meadow (RandomAct). The
// livestock area rules - wandering, eat points and food trays, sleeping after meals and
// milking - join this class together with the livestock area.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Animator;
class AnimState;
class BoxCollider2D;
class SceneObject;
}  // namespace gp

namespace game {

class GameManager;

class Cow : public gp::Component {
    GP_COMPONENT(Cow)
  public:
    // What animState holds.
    enum { kNone = -1, kStanding = 0, kEating = 1, kWalking = 2, kSleeping = 3 };

    float speed = 20;     // seconds a walk across the whole area takes
    std::string product;  // "milk_cow" or "milk_goat"
    gp::Handle<gp::SceneObject> sleepPoint;
    gp::Handle<gp::SceneObject> standObj;
    gp::Handle<gp::SceneObject> eatObj;
    gp::Handle<gp::SceneObject> sleepObj;
    gp::Handle<gp::Animator> idleAnim;
    gp::Handle<gp::Animator> eatAnim;
    gp::Handle<gp::Animator> sleepAnim;
    std::string idleClip;
    std::string walkClip;
    std::string eatClip;
    std::string sleepClip;

    int animState = kNone;
    std::shared_ptr<gp::AnimState> idleState;
    std::shared_ptr<gp::AnimState> eatState;
    std::shared_ptr<gp::AnimState> sleepState;
    gp::Handle<gp::SceneObject> sleepParticle;
    gp::Handle<gp::BoxCollider2D> col;  // the animal's tap area
    GameManager* gm = nullptr;

    void Describe(gp::Fields& f) override;
    // At creation the standing look shows and the other two are hidden.
    void Awake() override;
    // The sleep trail goes with the animal.
    void OnDestroy() override;

    // Standing (does nothing when already standing).
    void Idle();
    // Grazing, head down (does nothing when already grazing).
    void Eat();
    // Lying asleep with the sleep trail (does nothing when already asleep).
    void Sleep();
    // A still animal for decoration: faces a random way, then stands, grazes or sleeps (one
    // chance in three each); it cannot be tapped.
    void RandomAct();
    // Turns the animal right (positive horizontal scale) or left (negative).
    void Face(bool right);
    bool facingRight() const;

  private:
    // Shows the look of `state` and hides the other two.
    void ShowLook(int state);
    // Starts the "sleep" effect at sleepPoint through the particle service (AnimalLinks.cpp).
    void StartSleepParticles();
    // Removes the sleep effect if there is one.
    void StopSleepParticles();
};

}  // namespace game
