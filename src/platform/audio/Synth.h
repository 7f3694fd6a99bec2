#pragma once
// The synthesiser: turns a sound recipe (JSON) into stereo sound at 44.1 kHz. Pure C++, no device.
// The same recipe always renders to the same bytes (all noise is seeded).
//
// A recipe:
//   {
//     "layers":  [ voice, ... ]           see SynthVoice.h for a voice's fields
//     "filters": [ {type, freq, q, gain} ] stereo filters over the whole mix
//     "echo":    {time, feedback, damp, pingPong, mix}
//     "reverb":  {size, damp, width, preDelay, mix}
//     "gain":    master gain (1)           "normalize": peak to scale the result to (optional)
//     "seed":    mixed into every layer's seed
//     "ref":     for instruments: the pitch (Hz) at which the layers sound as written (440)
//   }
// The result is soft-limited (nothing beyond kSoftLimitCeiling) and, for effects, trimmed of its
// silent tail and faded to an exact zero at the end.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/MasterFilters.h"

#include "platform/audio/StereoBuffer.h"
#include "platform/audio/SynthVoice.h"

namespace gp {

// One note played on a recipe used as an instrument.
struct SynthNote {
    double freq = 0.0;   // Hz; 0 plays the recipe at its written pitch
    double gate = -1.0;  // seconds held before release; < 0 keeps each layer's length
    float gain = 1.0f;
    float pan = 0.0f;
    uint32_t seed = 0;         // varies the noise between notes
    double maxSeconds = 30.0;  // the rendering is cut here (a guard against runaway recipes)
};

class Synth {
  public:
    // The longest effect a recipe may describe; longer ones are cut (with a fade).
    static constexpr double kMaxEffectSeconds = 8.0;

    // Reads a recipe; throws std::invalid_argument (with the field's path) when it is malformed.
    explicit Synth(const nlohmann::json& recipe, const std::string& where = "recipe");
    // Renders the recipe (or one note of it) with its own effects and gain, not yet limited.
    StereoBuffer Render(const SynthNote& note = {}) const;
    // Renders a sound effect completely: render, trim the tail, soft-limit.
    StereoBuffer RenderEffect() const;
    // Convenience: a recipe straight to interleaved 16-bit stereo PCM (as RenderEffect).
    static std::vector<int16_t> RenderPcm(const nlohmann::json& recipe);
    // The pitch at which the layers sound as written.
    double Ref() const { return ref_; }
    // Whether notes with different seeds sound different (noise or jitter in some layer).
    bool UsesSeed() const;

  private:
    using MasterFilter = FilterSpec;
    std::vector<SynthVoice> layers_;
    std::vector<MasterFilter> filters_;
    bool echo_ = false, echoPingPong_ = false;
    double echoTime_ = 0.2, echoFeedback_ = 0.3, echoDamp_ = 0.3, echoMix_ = 0.2;
    bool reverb_ = false;
    double revSize_ = 0.5, revDamp_ = 0.5, revWidth_ = 1.0, revPreDelay_ = 0.01, revMix_ = 0.2;
    double gain_ = 1.0, normalize_ = 0.0, ref_ = 440.0;
    uint32_t seed_ = 0;
};

}  // namespace gp
