#pragma once
// One cow or goat on screen (a goat is this component under a goat template whose `product`
// is "milk_goat"). Three looks, exactly one shown: standing, grazing and lying asleep, each
// with its own animator; while asleep a trail of "z" rises from `sleepPoint`. Art faces right;
// facing left is a negative horizontal scale of the same size.
//
// In the grazing yard the animal wanders between the yard's corners "LT" and "RB", goes to a
// free eat point once a day while the yard's tray holds food, sleeps a few steps after the
// meal, and is milked once a day with an "empty_bottle". At the farmhouse it is a still,
// decorative animal (RandomAct). It keeps its index in the yard's list, never a pointer into
// the record.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/input/Tappable.h"
#include "platform/tween/Tween.h"

namespace gp {
class Animator;
class AnimState;
class BoxCollider2D;
class SceneObject;
}  // namespace gp

namespace game {

class BagManager;
class GameManager;
class LivestockArea;
class SaveManager;
struct HerbivoreData;

class Cow : public gp::Component, public gp::Tappable {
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

    gp::Handle<LivestockArea> area;  // the yard it lives in (none for a decorative animal)
    int index = -1;                  // its place in the yard's list of animals
    gp::Handle<gp::SceneObject> LT;
    gp::Handle<gp::SceneObject> RB;
    float maxDist = 0;
    float widthDist = 0;
    float heightDist = 0;
    gp::Tween twMove;                      // the current walk or timer
    gp::Handle<gp::SceneObject> eatPoint;  // the eat point taken, or none
    int animState = kNone;
    std::shared_ptr<gp::AnimState> idleState;
    std::shared_ptr<gp::AnimState> eatState;
    std::shared_ptr<gp::AnimState> sleepState;
    gp::Handle<gp::SceneObject> sleepParticle;
    gp::Handle<gp::BoxCollider2D> col;  // the animal's tap area
    GameManager* gm = nullptr;
    BagManager* bag = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    // At creation the standing look shows and the other two are hidden.
    void Awake() override;
    // The sleep trail goes with the animal.
    void OnDestroy() override;

    void Update(float dt) override;
    void OnTap(const gp::PointerEvent& e) override { Action(); }

    // Takes the corners from the parent, faces a random way and stands at a random spot; a
    // milked animal cannot be tapped.
    void SetData(int recordIndex);
    // The animal's record in its yard, or nullptr.
    HerbivoreData* data() const;
    // Sleeps off its sleep steps, goes to eat, grazes, walks or stands.
    void Decision();
    // Walks to the eat point taken (toEat) or to a random spot.
    void Move(bool toEat);
    // At the eat point: eats for 5 s, then EatFinish.
    void GoEat();
    // Gives the eat point back and walks off; the sleep steps follow.
    void EatFinish();
    // A local position inside the corners.
    gp::Vec2 RandomPosition() const;
    // The tap: milks the animal when it can, or says why not.
    void Action();
    // The end of the milking action.
    void Gather();
    // The milking action was stopped.
    void cancelGather();
    // One more day of growth (no rule calls it).
    void NextDay();
    bool isGoat() const { return product == "milk_goat"; }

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
    // Decides again after some seconds of real time.
    void DecideIn(float seconds);
    // Gives the eat point taken back to the yard.
    void ReleaseEatPoint();
};

}  // namespace game
