#include "platform/audio/NoiseSource.h"

#include <initializer_list>

namespace gp {

NoiseSource::NoiseSource(uint32_t seed) {
    Reseed(seed);
}

void NoiseSource::Reseed(uint32_t seed) {
    state_ = 0x9E3779B97F4A7C15ull ^ (uint64_t(seed) * 0xD1B54A32D192ED03ull);
    for (float& p : pink_) p = 0.0f;
    brown_ = 0.0f;
}

// splitmix64: small, fast and the same on every platform.
uint32_t NoiseSource::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

double NoiseSource::Uniform() {
    return double(NextBits()) / 4294967296.0;
}

float NoiseSource::White() {
    return float(Uniform() * 2.0 - 1.0);
}

float NoiseSource::Pink() {
    // A sum of leaky integrators at spread rates approximates a -3 dB/octave slope.
    const float w = White();
    pink_[0] = 0.99886f * pink_[0] + w * 0.0555179f;
    pink_[1] = 0.99332f * pink_[1] + w * 0.0750759f;
    pink_[2] = 0.96900f * pink_[2] + w * 0.1538520f;
    pink_[3] = 0.86650f * pink_[3] + w * 0.3104856f;
    pink_[4] = 0.55000f * pink_[4] + w * 0.5329522f;
    pink_[5] = -0.7616f * pink_[5] - w * 0.0168980f;
    const float out =
        pink_[0] + pink_[1] + pink_[2] + pink_[3] + pink_[4] + pink_[5] + pink_[6] + w * 0.5362f;
    pink_[6] = w * 0.115926f;
    return out * 0.2f;
}

float NoiseSource::Brown() {
    // Leaky integration keeps the walk centred instead of drifting away.
    brown_ = 0.985f * brown_ + White() * 0.09f;
    return brown_ * 1.6f;
}

uint32_t NoiseSource::Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (uint32_t v : {a, b, c}) {
        h ^= v;
        h *= 0x100000001B3ull;
        h ^= h >> 29;
    }
    return uint32_t(h ^ (h >> 32));
}

}  // namespace gp
