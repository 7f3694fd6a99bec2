/*
 * Builds a room from delay lines carved out of one block, then runs it a sample at a time. Both
 * inputs are summed to mono, delayed, and fed to every comb; the comb outputs are added up per
 * channel and pass through the all-pass lines in turn. The channels differ only because the
 * right-hand lines are slightly longer, and the width setting decides how much of that difference
 * is kept.
 */
#include "platform/audio/Reverb.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/StereoBuffer.h"

namespace gp {
namespace {
// Mutually prime delay lengths (in samples at 44.1 kHz) keep the echoes from lining up.
constexpr size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1491, 1617};
constexpr size_t kAllPassLengths[] = {556, 441, 341};
// Extra samples on each right-channel line; without them both channels would be identical, as they
// share one mono input.
constexpr size_t kStereoSpread = 23;
constexpr float kInputGain = 0.03f;
}  // namespace

Reverb::Reverb(double size, double damp, double width, double preDelay) {
    size = std::clamp(size, 0.0, 1.0);
    damp = std::clamp(damp, 0.0, 1.0);
    width = std::clamp(width, 0.0, 1.0);
    preDelay = std::clamp(preDelay, 0.0, 0.5);
    // Gives 0.70 to 0.97; it must stay below 1 or the comb loops would never die away.
    feedback_ = float(0.70 + 0.27 * size);
    damp_ = float(damp * 0.6);
    wet1_ = float(0.5 * (1.0 + width));
    wet2_ = float(0.5 * (1.0 - width));

    // The extra sample keeps the line from having size 0, which Read and the wrap in WriteAdvance
    // could not handle.
    const size_t preSize = size_t(preDelay * kAudioRate) + 1;
    size_t total = preSize;
    for (size_t len : kCombLengths) total += 2 * len + kStereoSpread;
    for (size_t len : kAllPassLengths) total += 2 * len + kStereoSpread;
    // Sized once, before any pointer is taken: resizing it later would leave every Line pointing
    // at freed memory. The total must match the carve calls below.
    memory_.assign(total, 0.0f);
    float* next = memory_.data();
    auto carve = [&](Line& line, size_t len) {
        line.buf = next;
        line.size = len;
        next += len;
    };
    for (int i = 0; i < kCombs; ++i) {
        carve(combL_[size_t(i)], kCombLengths[i]);
        carve(combR_[size_t(i)], kCombLengths[i] + kStereoSpread);
    }
    for (int i = 0; i < kAllPasses; ++i) {
        carve(apL_[size_t(i)], kAllPassLengths[i]);
        carve(apR_[size_t(i)], kAllPassLengths[i] + kStereoSpread);
    }
    carve(pre_, preSize);
    // Loops of the average comb needed for the feedback to fall by 60 dB.
    const double loops = std::log(0.001) / std::log(double(feedback_));
    // The 1300 stands for a typical comb length. With size 0 the feedback is 0.70, so about 19.4
    // loops of 1300 samples give roughly 0.57 s plus the pre-delay.
    tail_ = loops * 1300.0 / kAudioRate + preDelay;
}

void Reverb::Process(float inL, float inR, float& outL, float& outR) {
    // Pre-delay line on the mono input.
    const float input = pre_.Read();
    pre_.WriteAdvance((inL + inR) * kInputGain);

    const float fb = feedback_, damp = damp_, keep = 1.0f - damp_;
    float l = 0.0f, r = 0.0f;
    for (int i = 0; i < kCombs; ++i) {
        Line& cl = combL_[size_t(i)];
        Line& cr = combR_[size_t(i)];
        const float ol = cl.Read(), orr = cr.Read();
        // A one-pole low-pass inside the loop: each pass loses more treble, so a higher damp makes
        // the tail duller as it fades.
        storeL_[size_t(i)] = ol * keep + storeL_[size_t(i)] * damp;
        storeR_[size_t(i)] = orr * keep + storeR_[size_t(i)] * damp;
        cl.WriteAdvance(input + storeL_[size_t(i)] * fb);
        cr.WriteAdvance(input + storeR_[size_t(i)] * fb);
        l += ol;
        r += orr;
    }
    for (int i = 0; i < kAllPasses; ++i) {
        Line& al = apL_[size_t(i)];
        Line& ar = apR_[size_t(i)];
        const float dl = al.Read(), dr = ar.Read();
        // The line must be written before l and r are replaced below, since it stores this stage's
        // input; the new values then feed the next stage.
        al.WriteAdvance(l + dl * 0.5f);
        ar.WriteAdvance(r + dr * 0.5f);
        l = dl - l;
        r = dr - r;
    }
    // Width 1 gives weights 1 and 0, keeping the channels apart; width 0 gives 0.5 and 0.5, so
    // both outputs are equal.
    outL = l * wet1_ + r * wet2_;
    outR = r * wet1_ + l * wet2_;
}

}  // namespace gp
