#pragma once
// A font-style asset: the font family and size one language uses by default. The assets are
// the templates content/resources/FontStyle/CODE.json, one per language code, each an object
// carrying this component; LanguageSelector::ApplyFontStyle reads them.
#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"

namespace game {

class FontStyleAsset : public gp::Component {
    GP_COMPONENT(FontStyleAsset)
  public:
    FontStyleDatabase style;

    // Authored as {"type": "FontStyleAsset", "font": "Loma", "size": 34}.
    void Describe(gp::Fields& f) override;
};

}  // namespace game
