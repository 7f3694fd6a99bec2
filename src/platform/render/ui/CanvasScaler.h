#pragma once
// Fits a canvas to the screen. With ScaleWithScreenSize the canvas keeps the reference
// resolution's proportions: the scale blends between fitting the width (match 0) and fitting
// the height (match 1) on a logarithmic scale, as desktop engines do. ConstantPixelSize uses
// `scaleFactor` as given.
#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Math.h"

namespace gp {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<const char*, 2> names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

class CanvasScaler : public Component {
    GP_COMPONENT(CanvasScaler)
  public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;

    void Describe(Fields& f) override;
    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace gp
