/*
 * Works out how many screen pixels one canvas unit takes, falling back to 1 when the inputs cannot
 * give a usable scale.
 */
#include "platform/render/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace gp {

void CanvasScaler::Describe(Fields& f) {
    f("uiScaleMode", uiScaleMode);
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("scaleFactor", scaleFactor);
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    // Blending exponents treats doubling and halving alike: 3840x1080 against 1920x1080 gives logs
    // 1 and 0, so match 0.5 yields about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * match);
}

}  // namespace gp
