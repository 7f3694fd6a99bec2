#pragma once
// The player's progress bar and speech bubble, a small world-space canvas that rides above the
// player's head. The bar fills over a timed action's seconds; the bubble pops up with a keyed
// message and shrinks away after three seconds.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace gp {
class Image;
}

namespace game {

class CharDialog;

class CharUI : public gp::Component {
    GP_COMPONENT(CharUI)
  public:
    gp::Handle<CharDialog> dialog;
    // The fill of the bar (fill amount 0..1).
    gp::Handle<gp::Image> progress;
    // The object shown while the bar fills (the frame with the fill inside); default: the fill's.
    gp::Handle<gp::SceneObject> bar;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Hides the bubble and fills the bar from 0 to 1 over `time` seconds, then hides it.
    void ActionProgress(float time);
    // Stops the fill, hides the bar and the bubble.
    void StopAction();
    void ShowMessage(const std::string& msg);
    bool IsBarShown() const;

  private:
    gp::SceneObject* BarObject() const;
    void EndFill();
    gp::Tween fill_;
};

}  // namespace game
