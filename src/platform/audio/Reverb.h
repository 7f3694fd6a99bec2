#pragma once
// A small stereo room: parallel damped comb filters into series all-pass filters (the classic
// Schroeder/Moorer layout). Gives sounds and music a soft sense of space. Output is wet only.
#include <array>
#include <cstddef>
#include <vector>

namespace gp {

class Reverb {
  public:
    // size 0..1 (small room .. hall), damp 0..1 (bright .. dull), width 0..1 (mono .. wide),
    // preDelay in seconds before the room answers.
    Reverb(double size, double damp, double width, double preDelay);
    // Feeds one stereo frame in and gives the room's answer for it.
    void Process(float inL, float inR, float& outL, float& outR);
    // About how long the room keeps ringing (to -60 dB), in seconds.
    double TailSeconds() const { return tail_; }

  private:
    static constexpr int kCombs = 6;
    static constexpr int kAllPasses = 3;
    // One delay line; `pos` walks it and wraps.
    struct Line {
        float* buf = nullptr;
        size_t size = 0;
        size_t pos = 0;
        float Read() const { return buf[pos]; }
        void WriteAdvance(float v) {
            buf[pos] = v;
            if (++pos == size) pos = 0;
        }
    };

    std::vector<float> memory_;  // every delay line lives in this one block
    std::array<Line, kCombs> combL_, combR_;
    std::array<float, kCombs> storeL_{}, storeR_{};
    std::array<Line, kAllPasses> apL_, apR_;
    Line pre_;
    float feedback_, damp_, wet1_, wet2_;
    double tail_;
};

}  // namespace gp
