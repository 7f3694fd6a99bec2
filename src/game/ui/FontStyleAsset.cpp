/*
 * Binds the authored font and size to the style record this asset carries.
 */
#include "game/ui/FontStyleAsset.h"

#include "platform/scene/Fields.h"

namespace game {

void FontStyleAsset::Describe(gp::Fields& f) {
    f.Asset("font", style.font, gp::AssetKind::Font);
    f("size", style.size);
}

}  // namespace game
