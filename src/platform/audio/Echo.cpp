/*
 * Runs two circular buffers, one per side, whose length in frames is the delay. Process reads the
 * oldest frame, then overwrites it with new input plus damped feedback, so output is only ever
 * delayed sound.
 */
#include "platform/audio/Echo.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/StereoBuffer.h"

namespace gp {

Echo::Echo(double delay, double feedback, double damp, bool pingPong) : pingPong_(pingPong) {
    delay = std::clamp(delay, 0.01, 2.0);
    feedback_ = float(std::clamp(feedback, 0.0, 0.9));
    dampA_ = float(1.0 - 0.85 * std::clamp(damp, 0.0, 1.0));
    const size_t len = size_t(delay * kAudioRate);
    bufL_.assign(len, 0.0f);
    bufR_.assign(len, 0.0f);
    // Counts the repeats until feedback falls to 0.001; feedback 0.5 needs about 10, so a 0.5 s
    // delay gives a tail near 5.5 s.
    const double repeats = feedback_ > 0.001f ? std::log(0.001) / std::log(double(feedback_)) : 1.0;
    tail_ = delay * (repeats + 1.0);
}

void Echo::Process(float inL, float inR, float& outL, float& outR) {
    const float dl = bufL_[pos_], dr = bufR_[pos_];
    // Each repeat passes a one-pole low-pass so it is a little darker than the last.
    lpL_ += dampA_ * (dl - lpL_);
    lpR_ += dampA_ * (dr - lpR_);
    if (pingPong_) {
        // Input enters only the left buffer, so echoes alternate left, right, left.
        bufL_[pos_] = (inL + inR) * 0.5f + lpR_ * feedback_;
        bufR_[pos_] = lpL_ * feedback_;
    } else {
        bufL_[pos_] = inL + lpL_ * feedback_;
        bufR_[pos_] = inR + lpR_ * feedback_;
    }
    if (++pos_ == bufL_.size()) pos_ = 0;
    outL = dl;
    outR = dr;
}

}  // namespace gp
