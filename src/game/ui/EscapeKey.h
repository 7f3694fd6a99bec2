#pragma once
// Esc, the desktop's way back: it closes the topmost panel or dialog (tutorial, rating prompt,
// confirmation, backup box, more-games list, settings, the villager dialog, the hand panels and
// the map), and on the title with nothing open it asks before quitting ("QuitBox").
#include "platform/scene/Component.h"

namespace game {

class EscapeKey : public gp::Component {
    GP_COMPONENT(EscapeKey)
  public:
    void Update(float dt) override;
    // What one press of Esc does; false when there was nothing to close or ask.
    bool Back();
};

}  // namespace game
