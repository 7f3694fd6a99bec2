#pragma once
// A picture filling its rectangle. With type Filled only part of it shows: fillAmount (0..1)
// of it from the fill origin, horizontally, vertically or as a pie slice (Radial360) - the
// game's progress bars and gauges. preserveAspect keeps the sprite's proportions inside the
// rectangle. Sliced keeps the sprite's corners at their own size (sliceBorder sprite pixels on
// every side, times pixelsPerUnitMultiplier canvas units per pixel) and stretches the edges and
// the middle: panels of any size from one picture. An image without a sprite is a plain
// coloured rectangle.
#include <array>
#include <string>

#include "platform/render/ui/Graphic.h"
#include "platform/scene/Fields.h"

namespace gp {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<ImageType> {
    static constexpr std::array<const char*, 3> names{"Simple", "Filled", "Sliced"};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<const char*, 3> names{"Horizontal", "Vertical", "Radial360"};
};

class Image : public Graphic {
    GP_COMPONENT(Image)
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left (where the slice starts).
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float sliceBorder = 0;  // sprite pixels kept unstretched on each side (Sliced)
    float pixelsPerUnitMultiplier = 1;

    void Describe(Fields& f) override;
    // Sets the rectangle to the sprite's own size (one canvas unit per sprite pixel).
    void SetNativeSize();
    // The part of the rectangle the picture is drawn in (preserveAspect applied), local units.
    Rect DrawRect() const;
};

}  // namespace gp
