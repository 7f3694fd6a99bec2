#pragma once
// The one random source of the game; seedable so that a script with a seed replays exactly.
// Ranges include both ends, as the game's rules state them.
#include <cstdint>
#include <random>

namespace gp {

class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // A whole number from lo to hi, both included.
    int Range(int lo, int hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    // A fraction from lo to hi, both included.
    float Range(float lo, float hi) {
        if (hi <= lo) return lo;
        double u = static_cast<double>(engine_()) / static_cast<double>(std::mt19937_64::max());
        return static_cast<float>(lo + (hi - lo) * u);
    }
    // 0..1 inclusive.
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

// The random source of the running game (owned by the world; tests may replace it).
Random& GameRandom();

}  // namespace gp
