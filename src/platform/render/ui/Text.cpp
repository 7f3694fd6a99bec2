/*
 * Describes a text's own fields after the colour and tap flag it shares with images.
 */
#include "platform/render/ui/Text.h"

namespace gp {

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", text);
    f.Asset("font", font, AssetKind::Font);
    f("fontSize", fontSize);
    f("bold", bold);
    f("alignment", alignment);
    f("wrap", wrap);
    f("lineSpacing", lineSpacing);
}

}  // namespace gp
