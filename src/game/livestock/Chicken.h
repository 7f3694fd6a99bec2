#pragma once
// One chicken on screen. It has two looks, exactly one shown: `henObj` (standing, walking) and
// `henEatObj` (pecking), each with its own animator and clip. Art faces right; facing left is
// a negative horizontal scale of the same size.
//
// In a hen yard the bird wanders between the yard's corner markers "LT" and "RB" (children of
// the yard, the bird's parent), pecking while the yard is fed. At the farmhouse it is a still,
// decorative bird (RandomAct). The bird keeps the yard's key and its index in the yard's list,
// never a pointer into the record: a backup import replaces the record.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace gp {
class Animator;
class AnimState;
class SceneObject;
}  // namespace gp

namespace game {

class ChickenArea;
class GameManager;
struct ChickenData;

class Chicken : public gp::Component {
    GP_COMPONENT(Chicken)
  public:
    float speed = 10;  // seconds a walk across the whole area takes
    gp::Handle<gp::SceneObject> henObj;
    gp::Handle<gp::SceneObject> henEatObj;
    gp::Handle<gp::Animator> idleAnim;
    gp::Handle<gp::Animator> eatAnim;
    std::string idleClip;
    std::string eatClip;
    std::string walkClip;  // played on the standing look while walking; the idle clip without one

    gp::Handle<ChickenArea> area;  // the yard it lives in (none for a decorative bird)
    int index = -1;                // its place in the yard's list of chickens
    gp::Handle<gp::SceneObject> LT;
    gp::Handle<gp::SceneObject> RB;
    float maxDist = 0;
    float widthDist = 0;
    float heightDist = 0;
    gp::Tween twMove;  // the current walk or wait

    std::shared_ptr<gp::AnimState> idleState;
    std::shared_ptr<gp::AnimState> eatState;
    GameManager* gm = nullptr;

    void Describe(gp::Fields& f) override;
    // At creation the standing look shows and the pecking look is hidden.
    void Awake() override;
    // Drawn in front of what lies further back while it walks.
    void Update(float dt) override;
    // Its walk or wait goes with it.
    void OnDestroy() override;

    // Takes the corners from the parent, faces a random way and stands at a random spot.
    void SetData(int recordIndex);
    // The bird's record in its yard, or nullptr (a decorative bird, or a record gone).
    ChickenData* data() const;
    // Three chances in five a walk; otherwise it pecks when the yard is fed, and decides again
    // 3 s later.
    void Decision();
    // Walks in a straight line to a random spot inside the corners, then decides again.
    void Move();
    // Pecking: the pecking look shows and plays its clip.
    void Eat();
    // Standing: the standing look shows and plays its clip.
    void Idle();
    // A local position inside the corners.
    gp::Vec2 RandomPosition() const;
    // A still bird for decoration: pecks or stands (even chance), then faces a random way.
    void RandomAct();
    // One more day of growth (no rule calls it: growth is the day's end's).
    void NextDay();
    // A tap on the bird does nothing.
    void Action() {}
    // Turns the bird right (positive horizontal scale) or left (negative).
    void Face(bool right);
    bool facingRight() const;
    // Whether the pecking look is the one shown.
    bool eating() const;
    bool walking() const { return walking_; }

  private:
    // Shows one look and hides the other.
    void ShowLook(bool eatLook);
    void PlayStanding(const std::string& clip);
    bool walking_ = false;
};

}  // namespace game
