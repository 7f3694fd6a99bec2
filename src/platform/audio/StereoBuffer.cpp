/*
 * Holds the sample arithmetic shared by the rendering code: mixing, level measurement, tail
 * trimming, limiting and PCM conversion. The two channels are separate vectors that must have
 * equal lengths, because the frame count is read from the left one alone. Resize changes both
 * together, and the other operations rely on that.
 */
#include "platform/audio/StereoBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gp {

void StereoBuffer::Resize(size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
}

void StereoBuffer::MixIn(const StereoBuffer& other, size_t offset, float gain) {
    if (other.Frames() == 0) return;
    // Grows but never shrinks: 100 frames mixed at offset 50 into an empty buffer give 150 frames,
    // the first 50 silent.
    if (offset + other.Frames() > Frames()) Resize(offset + other.Frames());
    for (size_t i = 0; i < other.Frames(); ++i) {
        left[offset + i] += other.left[i] * gain;
        right[offset + i] += other.right[i] * gain;
    }
}

void StereoBuffer::MixInCircular(const StereoBuffer& other, size_t offset, float gain) {
    const size_t n = Frames();
    if (n == 0) return;
    // In straight runs up to the loop's end, then again from its start.
    size_t pos = offset % n;
    size_t i = 0;
    const size_t total = other.Frames();
    while (i < total) {
        // Each run stops at whichever end comes first. With a loop of 100 frames, offset 250
        // starts at 50, and 120 frames are added as runs of 50 and 70. A source longer than the
        // loop wraps several times.
        const size_t run = std::min(total - i, n - pos);
        float* l = left.data() + pos;
        float* r = right.data() + pos;
        const float* ol = other.left.data() + i;
        const float* orr = other.right.data() + i;
        for (size_t k = 0; k < run; ++k) {
            l[k] += ol[k] * gain;
            r[k] += orr[k] * gain;
        }
        i += run;
        pos = 0;
    }
}

void StereoBuffer::Scale(float gain) {
    for (float& s : left) s *= gain;
    for (float& s : right) s *= gain;
}

float StereoBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : left) peak = std::max(peak, std::fabs(s));
    for (float s : right) peak = std::max(peak, std::fabs(s));
    return peak;
}

double StereoBuffer::Rms() const {
    if (Frames() == 0) return 0.0;
    double sum = 0.0;
    for (float s : left) sum += double(s) * s;
    for (float s : right) sum += double(s) * s;
    // Each frame holds two samples, hence the factor 2 in the mean.
    return std::sqrt(sum / (2.0 * Frames()));
}

void StereoBuffer::TrimTail(float threshold, double fadeSeconds) {
    size_t end = Frames();
    while (end > 0 && std::fabs(left[end - 1]) < threshold && std::fabs(right[end - 1]) < threshold) --end;
    Resize(end);
    // The fade is laid over the last kept frames, not added after them, and is shortened when the
    // sound itself is shorter. At 0.004 s it covers 176 frames.
    const size_t fade = std::min(end, size_t(std::max(0.0, fadeSeconds) * kAudioRate));
    for (size_t i = 0; i < fade; ++i) {
        // Raised-cosine fade: reaches exactly 0 on the last frame.
        const double u = double(i + 1) / double(fade);
        const float g = float(0.5 + 0.5 * std::cos(u * std::numbers::pi));
        left[end - fade + i] *= g;
        right[end - fade + i] *= g;
    }
}

float SoftClipSample(float x, float knee, float ceiling) {
    const float a = std::fabs(x);
    // The negated test also catches NaN, for which every comparison is false, and turns it into
    // silence.
    if (!(a > knee)) return std::isnan(x) ? 0.0f : x;
    const float room = ceiling - knee;
    // tanh has slope 1 at zero, so the curve leaves the knee without a corner. With the defaults
    // an input of 0.98 gives 0.7 + 0.28 * tanh(1), about 0.913.
    const float bent = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -bent : bent;
}

void StereoBuffer::SoftClip(float knee, float ceiling) {
    for (float& s : left) s = SoftClipSample(s, knee, ceiling);
    for (float& s : right) s = SoftClipSample(s, knee, ceiling);
}

std::vector<int16_t> StereoBuffer::ToPcm16() const {
    std::vector<int16_t> pcm(Frames() * 2);
    auto convert = [](float s) {
        if (std::isnan(s)) s = 0.0f;
        // Keeps the rounded value well inside the int16_t range even for a buffer that was never
        // soft-clipped: 0.98 becomes 32112. NaN is replaced first because clamp would let it
        // through.
        s = std::clamp(s, -kSoftLimitCeiling, kSoftLimitCeiling);
        return int16_t(std::lround(s * 32767.0f));
    };
    for (size_t i = 0; i < Frames(); ++i) {
        pcm[2 * i] = convert(left[i]);
        pcm[2 * i + 1] = convert(right[i]);
    }
    return pcm;
}

}  // namespace gp
