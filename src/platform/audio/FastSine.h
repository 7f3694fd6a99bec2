#pragma once
// A table sine for the oscillators: the synthesiser needs a sine once or twice per sample of
// every voice, and a table with linear interpolation is several times faster than std::sin while
// its error (about 1e-6) is far below anything audible.
#include <array>
#include <cstddef>

namespace gp {
namespace fastsine_detail {
inline constexpr int kSize = 2048;

// sin(2 pi i / kSize) by its Taylor series, evaluated by the compiler, so the table is ready
// before any code runs (no start-up order to worry about).
constexpr std::array<float, kSize + 1> MakeTable() {
    std::array<float, kSize + 1> t{};
    constexpr double kPi = 3.14159265358979323846;
    for (int i = 0; i <= kSize; ++i) {
        double x = 2.0 * kPi * i / kSize;
        if (x > kPi) x -= 2.0 * kPi;  // into [-pi, pi], where the series converges fast
        double term = x, sum = x;
        for (int n = 1; n < 30; ++n) {
            term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
            sum += term;
        }
        t[size_t(i)] = float(sum);
    }
    return t;
}
inline constexpr std::array<float, kSize + 1> kTable = MakeTable();
}  // namespace fastsine_detail

class FastSine {
  public:
    // sin(2 pi x) for a phase x in cycles (any real number).
    static float OfCycles(double x) {
        constexpr int n = fastsine_detail::kSize;
        const double pos = Wrap(x) * n;
        int i = int(pos);
        if (i >= n) i = n - 1;  // guards the rounding of x just below a whole cycle
        const float f = float(pos - i);
        const float a = fastsine_detail::kTable[size_t(i)];
        return a + (fastsine_detail::kTable[size_t(i) + 1] - a) * f;
    }

    // x minus its floor, in [0, 1). (A plain cast: std::floor is a library call on baseline x86-64.)
    static double Wrap(double x) {
        double whole = double(static_cast<long long>(x));
        if (whole > x) whole -= 1.0;
        return x - whole;
    }
};

}  // namespace gp
