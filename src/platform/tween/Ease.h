#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress with f(0) = 0 and f(1) = 1
// (back and elastic overshoot in between). The names are the ones content files use
// ("easeX": "OutBack").
//
// The flash family is our own curve: a quick rise that overshoots the target and then decays
// back onto it, as a flash of light flares and settles:
//     OutFlash(t)   = 1 + (1 - t)^2 * (3t - 1)       (starts at speed 5, peaks ~1.13 near t = 0.55)
//     InFlash(t)    = 1 - OutFlash(1 - t)            (a dip below 0, then a fast arrival)
//     InOutFlash(t) = InFlash on the first half, OutFlash on the second, each squeezed in half.
#include <array>

#include "platform/scene/Fields.h"

namespace gp {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InExpo,
    OutExpo,
    InOutExpo,
    InFlash,
    OutFlash,
    InOutFlash,
};

template <>
struct EnumNames<Ease> {
    static constexpr std::array<const char*, 25> names{
        "Linear",     "InSine",       "OutSine",    "InOutSine", "InQuad",      "OutQuad",   "InOutQuad",
        "InCubic",    "OutCubic",     "InOutCubic", "InBack",    "OutBack",     "InOutBack", "InElastic",
        "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce", "InExpo",    "OutExpo",
        "InOutExpo",  "InFlash",      "OutFlash",   "InOutFlash"};
};

// The eased progress for t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

}  // namespace gp
