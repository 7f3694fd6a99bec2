#include "platform/audio/Envelope.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/FastSine.h"

namespace gp {
namespace {
// (1 - u) ^ curve; whole-number curves (the usual case) avoid std::pow, which is slow per sample.
double Fall(double u, double curve) {
    const double v = 1.0 - u;
    const int whole = int(curve);
    if (double(whole) != curve) return std::pow(v, curve);
    double r = v;
    for (int i = 1; i < whole; ++i) r *= v;
    return r;
}
}  // namespace

Envelope::Envelope(double attack, double hold, double decay, double sustain, double release, double gate,
                   double curve)
    : attack_(std::max(kMinAttack, attack)),
      hold_(std::max(0.0, hold)),
      decay_(std::max(kMinRelease, decay)),  // a short ramp at least: a jump would click
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(kMinRelease, release)),
      gate_(std::max(0.0, gate)),
      curve_(std::max(1.0, curve)) {}

double Envelope::Held(double t) const {
    if (t <= 0.0) return 0.0;
    if (t < attack_) {
        // A sine-shaped rise: starts gently so very short attacks still do not tick.
        const double u = t / attack_;
        return 0.5 - 0.5 * FastSine::OfCycles(0.5 * u + 0.25);
    }
    t -= attack_;
    if (t < hold_) return 1.0;
    t -= hold_;
    if (decay_ <= 0.0 || t >= decay_) return sustain_;
    const double u = t / decay_;
    return sustain_ + (1.0 - sustain_) * Fall(u, curve_);
}

double Envelope::At(double t) const {
    if (t <= 0.0 || t >= End()) return 0.0;
    if (t < gate_) return Held(t);
    const double level = Held(gate_);
    const double u = (t - gate_) / release_;
    return level * Fall(u, curve_);
}

}  // namespace gp
