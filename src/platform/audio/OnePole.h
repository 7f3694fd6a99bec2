#pragma once
// The cheapest smoothing filter: one pole, 6 dB per octave, low-pass or high-pass. Used for gentle
// tone shaping and for damping inside the echo and reverb loops.
namespace gp {

class OnePole {
  public:
    // Sets the corner frequency in Hz (low-pass); the high-pass output is the input minus it.
    void SetCutoff(double freq);
    // Low-pass one sample.
    float LowPass(float x) {
        z_ += a_ * (x - z_);
        return z_;
    }
    // High-pass one sample.
    float HighPass(float x) { return x - LowPass(x); }
    void Reset() { z_ = 0.0f; }

  private:
    float a_ = 1.0f;
    float z_ = 0.0f;
};

}  // namespace gp
