#pragma once
// The player's speech bubble: it grows in with a message, stays three seconds and shrinks away.
// A new message or Hide interrupts it at any point.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace game {

class LanguageSelector;

class CharDialog : public gp::Component {
    GP_COMPONENT(CharDialog)
  public:
    // The bubble's language-aware text.
    gp::Handle<LanguageSelector> text;
    // Seconds the message stays at full size.
    float showSeconds = 3.0f;

    void Describe(gp::Fields& f) override;

    // Pops the bubble up with `msg`, then lets it shrink away after a while.
    void ShowMessage(const std::string& msg);
    // Hides the bubble at once.
    void Hide();
    bool IsShown() const;
    const std::string& message() const;

  private:
    void KillAnimation();
    gp::Tween anim_;
};

}  // namespace game
