#pragma once
// The confirmation box: a message with OK and Cancel. OK runs the action it was shown with
// (going to bed, removing a quest) and closes; Cancel only closes.
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace gp {
class Text;
}

namespace game {

class AlertBox : public gp::Component {
    GP_COMPONENT(AlertBox)
  public:
    static constexpr float kOpenSeconds = 0.3f;

    gp::SceneObject* box = nullptr;  // the child "Box", hidden until shown
    gp::Text* msg = nullptr;         // its label "Msg"

    // Finds the box, its label and its two buttons, and hides the box.
    void Awake() override;

    // Shows the message; `action` runs if the player confirms.
    void ShowAlertBox(const std::string& message, std::function<void()> action);
    // Confirms: runs the action once, forgets it, closes.
    void OnOK();
    // Closes without running the action.
    void HideAlertBox();
    bool IsShown() const;

  private:
    std::function<void()> action_;
};

}  // namespace game
