#pragma once
// A frame-by-frame sprite animation: OnMovement, called every frame by its owner, shows the next
// sprite of `movement` each time `moveSpeed` seconds have gone by. With `autoPlay` it calls
// itself every frame.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class SpriteRenderer;
}

namespace game {

class ObjectMovement : public gp::Component {
    GP_COMPONENT(ObjectMovement)
  public:
    gp::Handle<gp::SpriteRenderer> sprite;  // none = the renderer on this object
    float moveSpeed = 0.2f;                 // seconds per frame
    std::vector<std::string> movement;      // the frames
    float time = 0;
    int countAnim = 0;
    bool autoPlay = true;

    void Describe(gp::Fields& f) override;
    void Update(float dt) override;
    // Advances by this frame's duration.
    void OnMovement();
    void OnMovement(float dt);
};

}  // namespace game
