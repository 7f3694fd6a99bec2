#pragma once
// One hen on screen. It has two looks, exactly one shown: `henObj` (standing, walking) and
// `henEatObj` (pecking), each with its own animator and clip. Art faces right; facing left is
// a negative horizontal scale of the same size.
//
// For now the bird is the still, decorative hen of the farmhouse meadow (RandomAct). The hen
// area rules - wandering inside the area, feeding, growth and eggs - join this class together
// with the hen areas.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Animator;
class AnimState;
class SceneObject;
}  // namespace gp

namespace game {

class GameManager;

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

    std::shared_ptr<gp::AnimState> idleState;
    std::shared_ptr<gp::AnimState> eatState;
    GameManager* gm = nullptr;

    void Describe(gp::Fields& f) override;
    // At creation the standing look shows and the pecking look is hidden.
    void Awake() override;

    // Pecking: the pecking look shows and plays its clip.
    void Eat();
    // Standing: the standing look shows and plays its clip.
    void Idle();
    // A still bird for decoration: pecks or stands (even chance), then faces a random way.
    void RandomAct();
    // Turns the bird right (positive horizontal scale) or left (negative).
    void Face(bool right);
    bool facingRight() const;
    // Whether the pecking look is the one shown.
    bool eating() const;

  private:
    // Shows one look and hides the other.
    void ShowLook(bool eatLook);
};

}  // namespace game
