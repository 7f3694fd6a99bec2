#pragma once
// Renders a looping music track or ambience from a note-sequence recipe. The result is exactly
// one loop long and its end joins its start without a jump: notes and echoes that ring past the
// end wrap around to the beginning, and the room effects are run as if the loop had already played.
//
// A recipe:
//   {
//     "tempo": 96, "beatsPerBar": 4, "bars": 16      loop length in bars ...
//     "seconds": 32                                   ... or in seconds (ambiences)
//     "instruments": { "NAME": synth recipe (see Synth.h; "ref" is the pitch it is written at) }
//     "patterns": { "NAME": "C5/1 E5/0.5 G5+B5/2*0.8 r/1 x/0.5" }
//         token = note(s)/beats[*velocity]; notes like C4, F#5, Bb3 joined by '+', "r" a rest,
//         "x" the instrument at its written pitch (drums)
//     "parts": [ {instrument, sequence: [pattern names] | pattern: "inline", gain, pan,
//                 transpose (semitones), legato (gate as a fraction of the note), humanize,
//                 reverb (send), echo (send)} ]       a sequence repeats until the loop is full
//     "beds":  [ {voice: voice recipe, gain, reverb, echo} ]   continuous layers (wind, drones)
//     "scatter": [ {instrument, count, notes, gain: [lo, hi], pan: [lo, hi], minGap, seed,
//                   reverb, echo} ]                  events at seeded random times (birds)
//     "reverb": {size, damp, width, preDelay, return}, "echo": {time | beats, feedback, damp,
//     pingPong, return}, "filters": [...], "gain", "normalize", "seed"
//   }
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/MasterFilters.h"

#include "platform/audio/StereoBuffer.h"
#include "platform/audio/Synth.h"

namespace gp {

class MusicComposer {
  public:
    static constexpr double kMaxLoopSeconds = 240.0;

    // Reads a recipe; throws std::invalid_argument (with the field's path) when it is malformed.
    explicit MusicComposer(const nlohmann::json& recipe, const std::string& where = "track");
    // Renders exactly one loop, soft-limited.
    StereoBuffer Render() const;
    // Loop length in frames.
    size_t LoopFrames() const { return loopFrames_; }
    // Convenience: a recipe straight to interleaved 16-bit stereo PCM.
    static std::vector<int16_t> RenderPcm(const nlohmann::json& recipe);
    // The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb2"; throws on a bad name.
    static double NoteFrequency(const std::string& name);

    // One note event of a part, as parsed (exposed for tests of the pattern notation).
    struct Event {
        double beat = 0;            // start, in beats from the loop start
        double beats = 1;           // length in beats
        std::vector<double> freqs;  // empty: the instrument's written pitch
        float velocity = 1.0f;
    };
    // Parses the pattern notation; the events start at `startBeat`. Returns the pattern's length
    // in beats through `lengthBeats`.
    static std::vector<Event> ParsePattern(const std::string& text, double startBeat, double& lengthBeats);

  private:
    struct Part {
        std::string instrument;
        std::vector<Event> events;
        float gain = 1, pan = 0, reverb = 0, echo = 0;
        double legato = 0.9, humanize = 0;
        uint32_t seed = 0;
    };
    struct Bed {
        std::unique_ptr<SynthVoice> voice;
        float gain = 1, reverb = 0, echo = 0;
    };
    struct Hit {
        std::string instrument;
        double seconds;
        double freq;
        float gain, pan, reverb, echo;
        uint32_t seed;
    };
    using Filter = FilterSpec;

    double secondsPerBeat_ = 0.5;
    size_t loopFrames_ = 0;
    std::map<std::string, Synth> instruments_;
    std::vector<Part> parts_;
    std::vector<Bed> beds_;
    std::vector<Hit> hits_;
    std::vector<Filter> filters_;
    bool reverb_ = false, echo_ = false, echoPingPong_ = false;
    double revSize_ = 0.6, revDamp_ = 0.5, revWidth_ = 1, revPreDelay_ = 0.02, revReturn_ = 1;
    double echoTime_ = 0.3, echoFeedback_ = 0.3, echoDamp_ = 0.4, echoReturn_ = 1;
    double gain_ = 1, normalize_ = 0;
};

}  // namespace gp
