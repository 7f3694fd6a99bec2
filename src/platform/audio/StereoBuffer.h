#pragma once
// A block of stereo sound as floats (-1..1 nominal) at the engine's one sample rate, and the last
// steps every rendered sound goes through: soft limiting and conversion to 16-bit PCM.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gp {

// Every sound the game makes is rendered and played at this rate.
inline constexpr int kAudioRate = 44100;
// No rendered sample goes beyond this fraction of full scale (the soft limiter's ceiling).
inline constexpr float kSoftLimitCeiling = 0.98f;

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    // Number of sample frames (one left and one right sample each).
    size_t Frames() const { return left.size(); }
    // Length in seconds at kAudioRate.
    double Seconds() const { return double(left.size()) / kAudioRate; }
    // Grows or shrinks both channels; new frames are silent.
    void Resize(size_t frames);
    // Adds another buffer into this one, starting at frame `offset` and growing this one as needed.
    void MixIn(const StereoBuffer& other, size_t offset, float gain = 1.0f);
    // Adds another buffer into this one as if this buffer were a loop: frames past the end wrap
    // around to the start.
    void MixInCircular(const StereoBuffer& other, size_t offset, float gain = 1.0f);
    // Multiplies every sample.
    void Scale(float gain);
    // Largest absolute sample of either channel.
    float Peak() const;
    // Root mean square over both channels.
    double Rms() const;
    // Drops trailing frames quieter than `threshold` and fades the last `fadeSeconds` to silence,
    // so the sound ends exactly at zero.
    void TrimTail(float threshold, double fadeSeconds);
    // Gentle limiter: untouched below `knee`, then bent smoothly so nothing passes `ceiling`.
    void SoftClip(float knee = 0.7f, float ceiling = kSoftLimitCeiling);
    // Interleaved 16-bit stereo (L, R, L, R, ...), after a hard guard at the soft-limit ceiling.
    std::vector<int16_t> ToPcm16() const;
};

// The soft limiter's curve for one sample (see StereoBuffer::SoftClip).
float SoftClipSample(float x, float knee = 0.7f, float ceiling = kSoftLimitCeiling);

}  // namespace gp
