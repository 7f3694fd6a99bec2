/*
 * Derives the smoothing coefficient from a corner frequency, which is clamped below Nyquist so
 * that a_ stays between 0 and 1.
 */
#include "platform/audio/OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/StereoBuffer.h"

namespace gp {

void OnePole::SetCutoff(double freq) {
    freq = std::clamp(freq, 1.0, 0.49 * kAudioRate);
    a_ = float(1.0 - std::exp(-2.0 * std::numbers::pi * freq / kAudioRate));
}

}  // namespace gp
