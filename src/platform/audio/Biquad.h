#pragma once
// A second-order (biquad) filter after the well-known audio-EQ cookbook formulas: low-pass,
// high-pass, band-pass, notch, peak and shelves. One instance filters one channel.
#include <string>

namespace gp {

class Biquad {
  public:
    enum class Type { LowPass, HighPass, BandPass, Notch, Peak, LowShelf, HighShelf };

    // Reads a type name as written in recipes ("lowpass", "highpass", "bandpass", "notch", "peak",
    // "lowshelf", "highshelf"); false when the name is unknown.
    static bool ParseType(const std::string& name, Type& out);

    // Sets the response. freq in Hz (kept inside 10 Hz .. 0.45 x sample rate), q > 0, gainDb for
    // peak and shelves. Keeps the filter's memory, so it can be swept while running.
    void Set(Type type, double freq, double q, double gainDb = 0.0);
    // Filters one sample.
    float Process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return float(y);
    }
    // Forgets the filter's memory.
    void Reset() { z1_ = z2_ = 0.0; }

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace gp
