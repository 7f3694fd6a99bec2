#pragma once
// A fixed two-language label of the interface ("Volume adjustment" / "ปรับระดับเสียง"): it
// shows the text of the current language when it becomes active and again whenever the player
// switches the language. Components that show their own two-language texts implement
// LanguageListener to hear the switch.
#include <string>

#include "platform/scene/Component.h"

namespace gp {
class World;
}

namespace game {

class LanguageListener {
  public:
    virtual ~LanguageListener() = default;
    // SaveManager::lang has just changed.
    virtual void OnLanguageChanged() = 0;
};

class LangText : public gp::Component, public LanguageListener {
    GP_COMPONENT(LangText)
  public:
    std::string TH;
    std::string EN;

    void Describe(gp::Fields& f) override;
    void OnEnable() override;
    void OnLanguageChanged() override { Refresh(); }
    // Shows the text of the current language.
    void Refresh();

    // After a language switch: every language-aware element takes the new language's font and
    // size, and every label and listener shows its texts in it, visible or not.
    static void BroadcastLanguage(gp::World& world);
};

}  // namespace game
