/*
 * Turns a response type, frequency, Q and gain into the five normalised coefficients that Process
 * in the header applies to each sample. Set must run before filtering, since the default
 * coefficients pass the input through unchanged. It leaves the two delay values alone, so a sweep
 * can call it between samples without restarting the filter.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/StereoBuffer.h"

namespace gp {

// Matches the whole name, case included; for an unknown name out keeps the value the caller gave
// it.
bool Biquad::ParseType(const std::string& name, Type& out) {
    static const struct {
        const char* name;
        Type type;
    } kNames[] = {{"lowpass", Type::LowPass},    {"highpass", Type::HighPass}, {"bandpass", Type::BandPass},
                  {"notch", Type::Notch},        {"peak", Type::Peak},         {"lowshelf", Type::LowShelf},
                  {"highshelf", Type::HighShelf}};
    for (const auto& n : kNames) {
        if (name == n.name) {
            out = n.type;
            return true;
        }
    }
    return false;
}

void Biquad::Set(Type type, double freq, double q, double gainDb) {
    // Staying above zero and below half the sample rate keeps sw, and so alpha, positive; with
    // alpha at zero the poles would sit on the unit circle and ring without decaying.
    freq = std::clamp(freq, 10.0, 0.45 * kAudioRate);
    q = std::clamp(q, 0.05, 60.0);
    const double w0 = 2.0 * std::numbers::pi * freq / kAudioRate;
    const double cw = std::cos(w0), sw = std::sin(w0);
    const double alpha = sw / (2.0 * q);
    // Dividing by 40, not 20, makes A the square root of the linear gain, as boost and cut each
    // use it once: a 12 dB peak has A near 2 and a centre gain of A * A, near 4.
    const double A = std::pow(10.0, gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::HighPass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::BandPass:  // constant 0 dB peak gain
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::Notch:
            b0 = 1, b1 = -2 * cw, b2 = 1;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Type::Peak:
            b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
            a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
            break;
        case Type::LowShelf: {
            const double sq = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) - (A - 1) * cw + sq), b1 = 2 * A * ((A - 1) - (A + 1) * cw),
            b2 = A * ((A + 1) - (A - 1) * cw - sq);
            a0 = (A + 1) + (A - 1) * cw + sq, a1 = -2 * ((A - 1) + (A + 1) * cw),
            a2 = (A + 1) + (A - 1) * cw - sq;
            break;
        }
        case Type::HighShelf: {
            const double sq = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) + (A - 1) * cw + sq), b1 = -2 * A * ((A - 1) + (A + 1) * cw),
            b2 = A * ((A + 1) + (A - 1) * cw - sq);
            a0 = (A + 1) - (A - 1) * cw + sq, a1 = 2 * ((A - 1) - (A + 1) * cw),
            a2 = (A + 1) - (A - 1) * cw - sq;
            break;
        }
    }
    // Scaling by a0 here spares Process a division per sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

}  // namespace gp
