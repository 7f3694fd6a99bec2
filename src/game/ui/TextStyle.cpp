/*
 * Exposes a text style's font, as a font asset, and size.
 */
#include "game/ui/TextStyle.h"

#include "platform/scene/Fields.h"

namespace game {

void TextStyle::Describe(gp::Fields& f) {
    f.Asset("font", font, gp::AssetKind::Font);
    f("size", size);
}

}  // namespace game
