#pragma once
// One voice (a "layer") of a sound recipe: an oscillator or noise source with its pitch
// movement (glide, drop, vibrato, FM), an optional formant bank and filter chain, saturation, an
// ADSR envelope with tremolo, a place in the stereo field, and optional repeats and unison copies.
//
// Recipe fields (all optional):
//   wave      "sine" | "triangle" | "square" | "saw" | "noise" | "pink" | "brown"
//   freq      Hz (440)           duty      square pulse width 0.05..0.95 (0.5)
//   detune    cents              gain      0..4 (1)            pan    -1..1 (0)
//   delay     seconds from the start of the sound            length seconds until release (0.1)
//   env       {attack, hold, decay, sustain, release, curve}
//   glide     {to (Hz) | semitones, time, delay}       pitch moves smoothly, in log-frequency
//   drop      {semitones, time}     starts off-pitch and settles exponentially (drum-like)
//   vibrato   {rate, cents, delay, rise}
//   fm        {ratio, index, decay}  phase modulation by a sine at freq x ratio
//   tremolo   {rate, depth}
//   formants  [{freq, to, q, gain}], formantTime, dry   parallel band-passes (vowel-like colour)
//   filters   [{type, freq, to, time, delay, q, gain, keytrack, lfoRate, lfoOctaves}]
//   drive     0..10 soft saturation
//   repeat    {count, interval, jitter, pitchStep, pitchJitter, gainStep, gainJitter, panJitter}
//   unison    {voices, cents, width}
//   seed      noise and jitter seed for this layer
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/Biquad.h"
#include "platform/audio/StereoBuffer.h"

namespace gp {

// How one rendering of a voice differs from its recipe (used by instruments playing notes).
struct VoiceNote {
    double freqScale = 1.0;  // multiplies every pitch of the voice
    double gate = -1.0;      // seconds until release; < 0 keeps the recipe's length
    float gain = 1.0f;
    float pan = 0.0f;      // added to the recipe's pan
    uint32_t seed = 0;     // mixed into the recipe's seed
    size_t maxFrames = 0;  // nothing is rendered past this frame of the output (0: no limit)
};

class SynthVoice {
  public:
    // Longest time any single voice may last (a guard against runaway recipes).
    static constexpr double kMaxSeconds = 120.0;

    // Reads a layer; throws std::invalid_argument naming `where` on a bad field.
    SynthVoice(const nlohmann::json& layer, const std::string& where);
    // Adds the voice into `out`, `startSeconds` after the buffer's start (the buffer grows).
    void RenderInto(StereoBuffer& out, double startSeconds, const VoiceNote& note) const;
    // When the voice (with its repeats) has fully died away, from the start of the sound.
    double EndSeconds(const VoiceNote& note) const;
    // Whether the seed changes the sound (noise, or jittered repeats).
    bool UsesSeed() const;

  private:
    enum class Wave { Sine, Triangle, Square, Saw, White, Pink, Brown };
    struct Filter {
        Biquad::Type type = Biquad::Type::LowPass;
        double freq = 1000, to = 0, time = 0, delay = 0, q = 0.707, gainDb = 0, keytrack = 0;
        double lfoRate = 0, lfoOctaves = 0;
    };
    struct Formant {
        double freq = 500, to = 0, q = 5, gain = 1;
    };
    // One copy of the voice, as a mono signal, with the given pitch/gain/pan changes.
    void RenderOne(StereoBuffer& out, double startSeconds, double freqScale, double cents, double gate,
                   float gain, float pan, uint32_t seed, size_t maxFrames) const;

    Wave wave_ = Wave::Sine;
    double freq_ = 440, duty_ = 0.5, detune_ = 0, gain_ = 1, pan_ = 0, delay_ = 0, length_ = 0.1;
    double attack_ = 0.005, hold_ = 0, decay_ = 0, sustain_ = 1, release_ = 0.05, curve_ = 3;
    bool hasGlide_ = false;
    double glideRatio_ = 1, glideTime_ = 0, glideDelay_ = 0;
    double dropSemis_ = 0, dropTime_ = 0.05;
    double vibRate_ = 0, vibCents_ = 0, vibDelay_ = 0, vibRise_ = 0;
    double fmRatio_ = 1, fmIndex_ = 0, fmDecay_ = 0;
    double tremRate_ = 0, tremDepth_ = 0;
    std::vector<Formant> formants_;
    double formantTime_ = 0, formantDry_ = 0;
    std::vector<Filter> filters_;
    double drive_ = 0;
    int repeatCount_ = 1;
    double repInterval_ = 0.1, repJitter_ = 0, repPitchStep_ = 0, repPitchJitter_ = 0, repGainStep_ = 1,
           repGainJitter_ = 0, repPanJitter_ = 0;
    int unisonVoices_ = 1;
    double unisonCents_ = 0, unisonWidth_ = 0;
    uint32_t seed_ = 1;
};

}  // namespace gp
