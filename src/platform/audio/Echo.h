#pragma once
// A soft stereo echo: a delay line with feedback, darkened a little on every repeat, optionally
// bouncing between left and right. Output is wet only.
#include <cstddef>
#include <vector>

namespace gp {

class Echo {
  public:
    // delay in seconds (0.01..2), feedback 0..0.9, damp 0..1 (each repeat duller), pingPong swaps
    // the sides on every repeat.
    Echo(double delay, double feedback, double damp, bool pingPong);
    // Feeds one stereo frame in and gives the echoes heard at that moment.
    void Process(float inL, float inR, float& outL, float& outR);
    // About how long the repeats stay audible (to -60 dB), in seconds.
    double TailSeconds() const { return tail_; }

  private:
    std::vector<float> bufL_, bufR_;
    size_t pos_ = 0;
    float feedback_;
    float dampA_;
    float lpL_ = 0.0f, lpR_ = 0.0f;
    bool pingPong_;
    double tail_;
};

}  // namespace gp
