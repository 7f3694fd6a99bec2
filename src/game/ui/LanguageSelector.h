#pragma once
// Sits beside a text element and is the one way game code sets that element's text. It keeps a
// font and a size per language code ("TH", "EN") and gives the element the pair of the current
// language (SaveManager::lang) whenever the element becomes active under a language it has not
// styled for yet. Styles come from the content ("lang_style") or from the font-style assets
// content/resources/FontStyle/CODE.json (FontStyleAsset) through ApplyFontStyle.
#include <map>
#include <string>

#include "game/ui/TextStyle.h"
#include "platform/scene/Component.h"

namespace gp {
class SceneObject;
class Text;
}  // namespace gp

namespace game {

class LanguageSelector : public gp::Component {
    GP_COMPONENT(LanguageSelector)
  public:
    std::map<std::string, TextStyle> lang_style;
    TextStyle currentStyle;
    gp::Text* _text = nullptr;
    std::string lang;
    std::string _str;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

    // The text set last.
    const std::string& text() const { return _str; }
    // Shows a text in the element, styling it for the current language first if it never was.
    void SetText(const std::string& value);
    // Applies the current language's style unless it was applied already (the enable step).
    void ApplyLanguage();
    // Adds the styles of the font-style assets for every code the content did not set.
    void ApplyFontStyle();
    // Styles applied so far (each language change seen at enable time counts once).
    int stylesApplied() const { return stylesApplied_; }

    // --- helpers for every text the player sees
    // Sets the text of the element on `obj` through its selector. An element without one gets
    // a selector whose styles take each language's font from the font-style assets and keep the
    // element's authored size. Does nothing without an object or a text element.
    static void Set(gp::SceneObject* obj, const std::string& text);
    // The same for a text element held directly.
    static void Set(gp::Text* element, const std::string& text);
    // The literal of the current language: th when the language is "TH", else en.
    static const std::string& Pick(const std::string& th, const std::string& en);
    // The current language code ("TH" before the save manager exists).
    static std::string CurrentLang();

    // The font-style assets under FontStyle/ in a content folder, by file name (cached).
    static const std::map<std::string, TextStyle>& FontStyleAssets(const std::string& contentDir);

  private:
    int stylesApplied_ = 0;
};

}  // namespace game
