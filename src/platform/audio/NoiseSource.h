#pragma once
// Seeded noise for the synthesiser: the same seed always gives the same samples, so a recipe
// renders to the same bytes on every machine.
#include <cstdint>

namespace gp {

class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed = 1);
    // Restarts the sequence from a seed.
    void Reseed(uint32_t seed);
    // Uniform white noise in [-1, 1).
    float White();
    // Pink noise (-3 dB per octave), roughly within [-1, 1].
    float Pink();
    // Brown (red) noise (-6 dB per octave), roughly within [-1, 1].
    float Brown();
    // Uniform draw in [0, 1).
    double Uniform();
    // Uniform draw in [lo, hi].
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Mixes several numbers into one well-spread seed (for per-layer and per-note seeds).
    static uint32_t Hash(uint32_t a, uint32_t b, uint32_t c = 0);

  private:
    uint32_t NextBits();
    uint64_t state_ = 0;
    float pink_[7] = {};
    float brown_ = 0.0f;
};

}  // namespace gp
