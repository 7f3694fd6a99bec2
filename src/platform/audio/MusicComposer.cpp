/*
 * Turns a JSON recipe into one stereo loop in two stages. The constructor reduces the recipe to
 * part events in beats, bed voices, scattered hits in seconds and effect settings. Render mixes
 * those sounds circularly into a dry buffer and two send buffers, then applies echo, reverb,
 * filters, gain, normalising and soft clipping in that order. Echo has to run before reverb
 * because its output also feeds the reverb send. Stateful effects go through ProcessLooped so that
 * their memory at the first frame matches the end of the loop.
 */
#include "platform/audio/MusicComposer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "platform/audio/Biquad.h"
#include "platform/audio/MasterFilters.h"
#include "platform/audio/Echo.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/RecipeReader.h"
#include "platform/audio/Reverb.h"

namespace gp {
namespace {
// The stretch over which a continuous bed's end is cross-faded into its start.
constexpr double kBedFoldSeconds = 1.0;
// The longest single note an instrument may ring for inside a track.
constexpr double kMaxNoteSeconds = 30.0;

// Frequency ratio of an interval in semitones: 12 gives 2, -12 gives 0.5 and 7 gives about 1.498.
double Semis(double s) {
    return std::exp2(s / 12.0);
}

// Reads an optional [lo, hi] pair of numbers.
void ReadRange(const RecipeReader& r, const char* key, float& lo, float& hi, double min, double max) {
    // An absent key leaves lo and hi untouched, so the caller's initial values act as the
    // defaults.
    if (!r.Has(key)) return;
    const auto& a = r.Array(key);
    if (a.size() != 2 || !a[0].is_number() || !a[1].is_number())
        r.Fail(std::string("'") + key + "' must be [lo, hi]");
    // Values outside the limits are clamped, not rejected: a gain of [-1, 9] with limits 0 and 4
    // becomes [0, 4].
    lo = float(std::clamp(a[0].get<double>(), min, max));
    hi = float(std::clamp(a[1].get<double>(), min, max));
}

// Runs a stateful stereo effect over a loop, in place, as if the loop had already been playing:
// the last `preroll` frames are fed first to fill the effect's memory (their output is dropped),
// then the whole loop is processed.
template <typename Fn>
void ProcessLooped(StereoBuffer& buf, size_t preroll, Fn&& frame) {
    const size_t n = buf.Frames();
    // Without this limit n - preroll would wrap around as an unsigned value. A tail longer than
    // the loop is therefore warmed up with one full pass.
    preroll = std::min(preroll, n);
    float l, r;
    // The warm-up has to finish before the second loop starts writing, because it reads the
    // unprocessed end of the same buffer.
    for (size_t i = n - preroll; i < n; ++i) frame(buf.left[i], buf.right[i], l, r);
    for (size_t i = 0; i < n; ++i) {
        frame(buf.left[i], buf.right[i], l, r);
        buf.left[i] = l;
        buf.right[i] = r;
    }
}
}  // namespace

// Works through the MIDI note number, where A4 is 69. Bb3 starts at B = 11, drops to 10 for the
// flat, and gives (3 + 1) * 12 + 10 = 58, which is about 233.08 Hz.
double MusicComposer::NoteFrequency(const std::string& name) {
    // Semitones above C, because octave numbers change at C: A4 and B4 lie above C4.
    static const int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) throw std::invalid_argument("bad note '" + name + "'");
    const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note '" + name + "'");
    int pc = kPitchClass[letter - 'A'];
    size_t i = 1;
    // The flat sign must be a lower-case b, while the letter may have either case. The class may
    // leave 0..11 here: Cb4 becomes -1 and ends up as MIDI 59, the same as B3.
    if (name[i] == '#')
        ++pc, ++i;
    else if (name[i] == 'b')
        --pc, ++i;
    if (i >= name.size()) throw std::invalid_argument("bad note '" + name + "' (octave missing)");
    int sign = 1;
    if (name[i] == '-') sign = -1, ++i;
    // The octave is exactly one digit, so "C-1" is accepted (MIDI 0) but "C10" is not. The length
    // test comes first so that name[i] is not read past the end.
    if (i >= name.size() || i + 1 < name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
        throw std::invalid_argument("bad note '" + name + "'");
    const int octave = sign * (name[i] - '0');
    const int midi = (octave + 1) * 12 + pc;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Keeps a running beat position over the whitespace-separated tokens. With startBeat 4, "C5/1 r/1
// E5/0.5" yields events at beats 4 and 6 and a length of 2.5.
std::vector<MusicComposer::Event> MusicComposer::ParsePattern(const std::string& text, double startBeat,
                                                              double& lengthBeats) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string token;
    double beat = startBeat;
    while (in >> token) {
        if (token == "|") continue;  // bar lines are only for the reader
        Event e;
        e.beat = beat;
        std::string notes = token, beats, vel;
        // The velocity is cut off before the length, so the order in a token is fixed.
        // "G5+B5/2*0.8" splits into 0.8, then 2, then "G5+B5"; "C4*0.8/2" would leave "0.8/2" as
        // the velocity and be rejected.
        if (auto star = notes.find('*'); star != std::string::npos) {
            vel = notes.substr(star + 1);
            notes.resize(star);
        }
        if (auto slash = notes.find('/'); slash != std::string::npos) {
            beats = notes.substr(slash + 1);
            notes.resize(slash);
        }
        try {
            // Without a length or velocity the defaults in Event stay in force: one beat at
            // velocity 1.
            if (!beats.empty()) {
                size_t used = 0;
                e.beats = std::stod(beats, &used);
                // Comparing used with the size rejects trailing text such as "2x", which stod
                // alone would accept. Writing !(beats > 0) also catches NaN. The empty message is
                // replaced by the handler below, which names the token.
                if (used != beats.size() || !(e.beats > 0) || e.beats > 64) throw std::invalid_argument("");
            }
            if (!vel.empty()) {
                size_t used = 0;
                e.velocity = float(std::stod(vel, &used));
                if (used != vel.size() || e.velocity < 0 || e.velocity > 4) throw std::invalid_argument("");
            }
        } catch (const std::exception&) {
            throw std::invalid_argument("bad pattern token '" + token + "'");
        }
        // The position moves on before the rest test, so a rest takes up its time without creating
        // an event.
        beat += e.beats;
        if (notes == "r" || notes == "-") continue;
        // "x" leaves freqs empty, which Render passes on as frequency 0. A bad note name throws
        // outside the try above, so its own message reaches the caller.
        if (notes != "x") {
            std::string one;
            std::istringstream parts(notes);
            while (std::getline(parts, one, '+')) e.freqs.push_back(NoteFrequency(one));
        }
        events.push_back(std::move(e));
    }
    lengthBeats = beat - startBeat;
    return events;
}

// The reading order matters: the tempo is needed for the loop length and for an echo time given in
// beats, and instruments and patterns must be loaded before the parts and scatter entries that
// look them up.
MusicComposer::MusicComposer(const nlohmann::json& recipe, const std::string& where) {
    RecipeReader r(recipe, where);
    r.OnlyKnown({"title", "tempo", "beatsPerBar", "bars", "seconds", "instruments", "patterns", "parts",
                 "beds", "scatter", "reverb", "echo", "filters", "gain", "normalize", "seed"});
    const double tempo = r.Num("tempo", 120, 20, 300);
    secondsPerBeat_ = 60.0 / tempo;
    double loopSeconds = 0;
    // "seconds" wins over "bars" and "beatsPerBar" when both are given. Otherwise tempo 96 with 16
    // bars of 4 beats gives 64 beats of 0.625 s, a loop of 40 s.
    if (r.Has("seconds")) {
        loopSeconds = r.Num("seconds", 30, 1, kMaxLoopSeconds);
    } else {
        const int beatsPerBar = r.Int("beatsPerBar", 4, 1, 16);
        const int bars = r.Int("bars", 8, 1, 512);
        // A longer track is shortened to the limit: 512 bars of 4 beats at tempo 120 would last
        // 1024 s and are cut to 240 s.
        loopSeconds = std::min(kMaxLoopSeconds, bars * beatsPerBar * secondsPerBeat_);
    }
    loopFrames_ = size_t(std::llround(loopSeconds * kAudioRate));
    // Derived from the final length, after the limit, so that events beyond a shortened loop are
    // dropped below.
    const double loopBeats = loopSeconds / secondsPerBeat_;
    const uint32_t seed = uint32_t(r.Int("seed", 1, 0, 1 << 30));

    if (const auto& inst = r.Object("instruments"); !inst.is_null()) {
        for (auto it = inst.begin(); it != inst.end(); ++it)
            instruments_.emplace(it.key(), Synth(it.value(), where + ".instruments." + it.key()));
    }
    std::map<std::string, std::string> patterns;
    if (const auto& pats = r.Object("patterns"); !pats.is_null()) {
        for (auto it = pats.begin(); it != pats.end(); ++it) {
            if (!it->is_string()) r.Fail("pattern '" + it.key() + "' must be a string");
            patterns[it.key()] = it->get<std::string>();
        }
    }
    // Render fetches instruments with at(), which throws on a missing key, so names are checked
    // here where the error can still give the recipe path.
    auto needInstrument = [&](const RecipeReader& pr) {
        const std::string name = pr.Str("instrument", "");
        if (!instruments_.count(name)) pr.Fail("unknown instrument '" + name + "'");
        return name;
    };

    const auto& parts = r.Array("parts");
    for (size_t p = 0; !parts.is_null() && p < parts.size(); ++p) {
        RecipeReader pr(parts[p], where + ".parts[" + std::to_string(p) + "]");
        pr.OnlyKnown({"instrument", "sequence", "pattern", "gain", "pan", "transpose", "legato", "humanize",
                      "reverb", "echo"});
        Part part;
        part.instrument = needInstrument(pr);
        part.gain = float(pr.Num("gain", 1, 0, 4));
        part.pan = float(pr.Num("pan", 0, -1, 1));
        part.reverb = float(pr.Num("reverb", 0, 0, 2));
        part.echo = float(pr.Num("echo", 0, 0, 2));
        part.legato = pr.Num("legato", 0.9, 0.05, 4);
        part.humanize = pr.Num("humanize", 0, 0, 0.5);
        // The part index is mixed in so that parts do not share their humanize draws. Reordering
        // parts therefore changes their velocities when humanize is in use.
        part.seed = NoiseSource::Hash(seed, uint32_t(p), 0xA11);
        const double transpose = pr.Num("transpose", 0, -48, 48);

        std::vector<std::string> texts;
        // If both keys are present, the inline pattern plays first and the sequence follows it
        // within the same cycle.
        if (pr.Has("pattern")) texts.push_back(pr.Str("pattern", ""));
        if (const auto& seq = pr.Array("sequence"); !seq.is_null()) {
            for (const auto& name : seq) {
                if (!name.is_string() || !patterns.count(name.get<std::string>()))
                    pr.Fail("sequence names an unknown pattern " + name.dump());
                texts.push_back(patterns[name.get<std::string>()]);
            }
        }
        if (texts.empty()) pr.Fail("needs a 'pattern' or a 'sequence'");
        // Parse once to learn the sequence's length, then repeat it until the loop is full.
        double cycle = 0;
        for (const std::string& t : texts) {
            double len = 0;
            // ParsePattern knows only the token, so its error is reported again through pr to add
            // the part's path. The second parse below needs no handler, since the same texts have
            // already passed.
            try {
                ParsePattern(t, 0, len);
            } catch (const std::invalid_argument& e) {
                pr.Fail(e.what());
            }
            cycle += len;
        }
        // Text made only of bar lines has no length, and a cycle of zero would keep the loop below
        // from advancing.
        if (!(cycle > 0)) pr.Fail("its patterns have no length");
        // The tolerance absorbs rounding in summed beat lengths. Without it, a cycle meant to
        // begin exactly at the loop's end could count as inside and add a stray note there.
        for (double at = 0; at < loopBeats - 1e-9; at += cycle) {
            double cursor = at;
            for (const std::string& t : texts) {
                double len = 0;
                // Parsing again with the cursor as start gives positions counted from the loop
                // start.
                for (Event& e : ParsePattern(t, cursor, len)) {
                    // The last cycle may be cut short. A note that starts inside the loop keeps
                    // its full length, and its remainder wraps to the beginning.
                    if (e.beat >= loopBeats - 1e-9) continue;
                    for (double& f : e.freqs) f *= Semis(transpose);
                    part.events.push_back(std::move(e));
                }
                cursor += len;
            }
        }
        parts_.push_back(std::move(part));
    }

    const auto& beds = r.Array("beds");
    for (size_t b = 0; !beds.is_null() && b < beds.size(); ++b) {
        const std::string bw = where + ".beds[" + std::to_string(b) + "]";
        RecipeReader br(beds[b], bw);
        br.OnlyKnown({"voice", "gain", "reverb", "echo"});
        const auto& voice = br.Object("voice");
        if (voice.is_null()) br.Fail("needs a 'voice'");
        Bed bed;
        bed.voice = std::make_unique<SynthVoice>(voice, bw + ".voice");
        bed.gain = float(br.Num("gain", 1, 0, 4));
        bed.reverb = float(br.Num("reverb", 0, 0, 2));
        bed.echo = float(br.Num("echo", 0, 0, 2));
        beds_.push_back(std::move(bed));
    }

    const auto& scatter = r.Array("scatter");
    for (size_t s = 0; !scatter.is_null() && s < scatter.size(); ++s) {
        RecipeReader sr(scatter[s], where + ".scatter[" + std::to_string(s) + "]");
        sr.OnlyKnown({"instrument", "count", "notes", "gain", "pan", "minGap", "seed", "reverb", "echo"});
        const std::string inst = needInstrument(sr);
        const int count = sr.Int("count", 4, 0, 200);
        std::vector<double> freqs;
        if (const auto& notes = sr.Array("notes"); !notes.is_null()) {
            for (const auto& n : notes) {
                if (!n.is_string()) sr.Fail("notes must be note names");
                try {
                    freqs.push_back(NoteFrequency(n.get<std::string>()));
                } catch (const std::invalid_argument& e) {
                    sr.Fail(e.what());
                }
            }
        }
        float gLo = 1, gHi = 1, pLo = 0, pHi = 0;
        ReadRange(sr, "gain", gLo, gHi, 0, 4);
        ReadRange(sr, "pan", pLo, pHi, -1, 1);
        const double minGap = sr.Num("minGap", 0.5, 0, 60);
        const float rev = float(sr.Num("reverb", 0, 0, 2)), ech = float(sr.Num("echo", 0, 0, 2));
        // The entry's index is the default seed, so two otherwise equal entries get different
        // times. An explicit seed keeps an entry's draws the same when the list is reordered.
        NoiseSource rng(NoiseSource::Hash(seed, uint32_t(sr.Int("seed", int(s), 0, 1 << 30)), 0xB1D));
        std::vector<double> times;
        for (int k = 0; k < count; ++k) {
            // A few tries to keep calls apart; a crowded loop simply gets fewer calls.
            for (int attempt = 0; attempt < 64; ++attempt) {
                const double t = rng.Uniform() * loopSeconds;
                // Distance is measured around the loop: in a 30 s loop, 29.8 and 0.1 are 0.3 s
                // apart, not 29.7, so a minGap of 0.5 rejects the pair.
                const bool clear = std::none_of(times.begin(), times.end(), [&](double o) {
                    const double d = std::fabs(o - t);
                    return std::min(d, loopSeconds - d) < minGap;
                });
                if (clear) {
                    times.push_back(t);
                    break;
                }
            }
        }
        // Sorting comes before the draws below, so pitch, gain and pan are drawn in time order.
        // Adding, removing or reordering draws changes how existing recipes sound.
        std::sort(times.begin(), times.end());
        for (size_t k = 0; k < times.size(); ++k) {
            Hit h;
            h.instrument = inst;
            h.seconds = times[k];
            // With no notes listed the frequency is 0, as for an "x" token, and no random number
            // is used up. The modulo keeps the index in range even if the product rounds up to the
            // size.
            h.freq = freqs.empty() ? 0.0 : freqs[size_t(rng.Uniform() * freqs.size()) % freqs.size()];
            h.gain = float(rng.Range(gLo, gHi));
            h.pan = float(rng.Range(pLo, pHi));
            h.reverb = rev;
            h.echo = ech;
            h.seed = NoiseSource::Hash(seed, uint32_t(s), uint32_t(k));
            hits_.push_back(h);
        }
    }

    filters_ = ReadMasterFilters(r, where);
    if (const auto& v = r.Object("reverb"); !v.is_null()) {
        RecipeReader vr(v, where + ".reverb");
        vr.OnlyKnown({"size", "damp", "width", "preDelay", "return"});
        reverb_ = true;
        // The member's current value is passed as the default, so the initialisers in the header
        // decide what an omitted field means.
        revSize_ = vr.Num("size", revSize_, 0, 1);
        revDamp_ = vr.Num("damp", revDamp_, 0, 1);
        revWidth_ = vr.Num("width", revWidth_, 0, 1);
        revPreDelay_ = vr.Num("preDelay", revPreDelay_, 0, 0.5);
        revReturn_ = vr.Num("return", revReturn_, 0, 4);
    }
    if (const auto& e = r.Object("echo"); !e.is_null()) {
        RecipeReader er(e, where + ".echo");
        er.OnlyKnown({"time", "beats", "feedback", "damp", "pingPong", "return"});
        echo_ = true;
        // "beats" takes precedence over "time" and follows the tempo: 0.75 beats at tempo 120 is
        // 0.375 s.
        echoTime_ = er.Has("beats") ? er.Num("beats", 0.75, 0.01, 8) * secondsPerBeat_
                                    : er.Num("time", echoTime_, 0.01, 2);
        echoFeedback_ = er.Num("feedback", echoFeedback_, 0, 0.9);
        echoDamp_ = er.Num("damp", echoDamp_, 0, 1);
        echoPingPong_ = er.Bool("pingPong", false);
        echoReturn_ = er.Num("return", echoReturn_, 0, 4);
    }
    gain_ = r.Num("gain", 1, 0, 16);
    normalize_ = r.Num("normalize", 0, 0, 1);
}

StereoBuffer MusicComposer::Render() const {
    const size_t n = loopFrames_;
    StereoBuffer dry, revSend, echoSend;
    dry.Resize(n);
    revSend.Resize(n);
    echoSend.Resize(n);

    // Sends are scaled by the sound's gain as well, so turning a part down lowers its reverb and
    // echo by the same proportion.
    auto place = [&](const StereoBuffer& sound, size_t at, float gain, float rev, float ech) {
        dry.MixInCircular(sound, at, gain);
        if (rev > 0) revSend.MixInCircular(sound, at, gain * rev);
        if (ech > 0) echoSend.MixInCircular(sound, at, gain * ech);
    };
    auto frameOf = [](double seconds) { return size_t(std::llround(seconds * kAudioRate)); };

    // Tunes repeat a lot: each distinct note (instrument, pitch, length, side) is rendered once at
    // full gain and reused, scaled by its velocity. Instruments with noise keep a few variants so
    // repeated hits do not sound copied.
    constexpr uint32_t kNoiseVariants = 3;
    // noteSound returns references into this map. That works because std::map does not move its
    // elements when others are inserted; a container that relocates them would leave the
    // references dangling.
    std::map<std::tuple<std::string, double, double, float, uint32_t>, StereoBuffer> rendered;
    auto noteSound = [&](const std::string& instrument, const Synth& inst, SynthNote note,
                         uint32_t variantSeed) -> const StereoBuffer& {
        // Callers pass the event index, so events 0, 1, 2, 3 use variants 0, 1, 2, 0. Instruments
        // that ignore the seed share variant 0.
        const uint32_t variant = inst.UsesSeed() ? variantSeed % kNoiseVariants : 0;
        // The key must hold whatever changes the rendered sound. Gain is left out because it is
        // applied when mixing; a new per-note setting has to be added here or notes would reuse
        // the wrong sound.
        auto key = std::make_tuple(instrument, note.freq, note.gate, note.pan, variant);
        auto it = rendered.find(key);
        if (it != rendered.end()) return it->second;
        note.gain = 1.0f;
        // Built from just the name and the variant, both part of the key. A seed taken from the
        // event would make the stored sound depend on which event asked first.
        note.seed = NoiseSource::Hash(uint32_t(std::hash<std::string>{}(instrument)&0xFFFFFFu), variant);
        note.maxSeconds = kMaxNoteSeconds;
        return rendered.emplace(key, inst.Render(note)).first->second;
    };

    for (const Part& part : parts_) {
        const Synth& inst = instruments_.at(part.instrument);
        NoiseSource rng(part.seed);
        for (size_t k = 0; k < part.events.size(); ++k) {
            const Event& e = part.events[k];
            // Humanize only lowers the velocity: at 0.5, a velocity of 1 lands between 0.5 and 1.
            // It is drawn once per event, so the notes of a chord stay balanced.
            const float vel = e.velocity * float(1.0 - part.humanize * rng.Uniform());
            SynthNote note;
            // Two beats at tempo 120 with legato 0.9 give a gate of 0.9 s. A legato above 1 holds
            // the note into the next one.
            note.gate = e.beats * secondsPerBeat_ * part.legato;
            note.pan = part.pan;
            const size_t at = frameOf(e.beat * secondsPerBeat_);
            // An event without frequencies still sounds once, at frequency 0.
            const size_t voices = std::max<size_t>(1, e.freqs.size());
            for (size_t v = 0; v < voices; ++v) {
                note.freq = e.freqs.empty() ? 0.0 : e.freqs[v];
                place(noteSound(part.instrument, inst, note, uint32_t(k)), at, part.gain * vel, part.reverb,
                      part.echo);
            }
        }
    }

    // At most a quarter of the loop is faded, so a 2 s loop uses 0.5 s instead of the full second.
    const size_t fold = std::min(frameOf(kBedFoldSeconds), n / 4);
    for (const Bed& bed : beds_) {
        // Render a little more than a loop, then cross-fade that overhang into the start.
        VoiceNote vn;
        // The gate and the frame limit include the overhang, because the cross-fade reads frames n
        // to n + fold - 1.
        vn.gate = double(n + fold) / kAudioRate;
        vn.gain = bed.gain;
        vn.maxFrames = n + fold;
        StereoBuffer b;
        b.Resize(n + fold);
        bed.voice->RenderInto(b, 0.0, vn);
        StereoBuffer loop;
        loop.Resize(n);
        for (size_t i = 0; i < n; ++i) {
            float l = b.left[i], r = b.right[i];
            // At i = 0 the start has weight 0 and the overhang weight 1, so the loop opens with
            // frame n, the natural successor of its last frame n - 1.
            if (i < fold) {
                const double u = double(i) / double(fold);
                // The squares of the sine and cosine weights add up to 1 (both are about 0.707
                // halfway), which keeps the loudness of noise-like beds steady. Linear weights
                // would dip in the middle.
                const float in = float(std::sin(u * std::numbers::pi / 2)),
                            out = float(std::cos(u * std::numbers::pi / 2));
                l = l * in + b.left[n + i] * out;
                r = r * in + b.right[n + i] * out;
            }
            loop.left[i] = l;
            loop.right[i] = r;
        }
        // The gain is 1 because bed.gain already went into the voice through vn.gain.
        place(loop, 0, 1.0f, bed.reverb, bed.echo);
    }

    for (const Hit& h : hits_) {
        // Scattered calls are few and each one differs (its own seed and place), so no reuse.
        SynthNote note;
        note.freq = h.freq;
        note.pan = h.pan;
        note.seed = h.seed;
        note.maxSeconds = kMaxNoteSeconds;
        place(instruments_.at(h.instrument).Render(note), frameOf(h.seconds), h.gain, h.reverb, h.echo);
    }

    if (echo_) {
        Echo echo(echoTime_, echoFeedback_, echoDamp_, echoPingPong_);
        // The preroll covers the echo's tail plus 0.1 s, so repeats from the end of the loop are
        // already sounding at its start. The output replaces the send in place.
        ProcessLooped(echoSend, frameOf(echo.TailSeconds() + 0.1),
                      [&](float l, float r, float& ol, float& orr) { echo.Process(l, r, ol, orr); });
        dry.MixIn(echoSend, 0, float(echoReturn_));
        // The echoes sit in the same room as everything else.
        if (reverb_) revSend.MixIn(echoSend, 0, 0.5f);
    }
    if (reverb_) {
        Reverb reverb(revSize_, revDamp_, revWidth_, revPreDelay_);
        // By now revSend holds the sounds' own sends and, if echo is on, half of the echo output;
        // anything added later would miss the room.
        ProcessLooped(revSend, frameOf(reverb.TailSeconds() + 0.1),
                      [&](float l, float r, float& ol, float& orr) { reverb.Process(l, r, ol, orr); });
        dry.MixIn(revSend, 0, float(revReturn_));
    }
    for (const Filter& f : filters_) {
        // Left and right need their own Biquad because each carries state from sample to sample.
        // Filters run in series, each one over the previous one's result, with half a second of
        // warm-up.
        Biquad bl, br;
        bl.Set(Biquad::Type(f.type), f.freq, f.q, f.gainDb);
        br.Set(Biquad::Type(f.type), f.freq, f.q, f.gainDb);
        ProcessLooped(dry, frameOf(0.5), [&](float l, float r, float& ol, float& orr) {
            ol = bl.Process(l);
            orr = br.Process(r);
        });
    }
    // When normalising is on, it cancels this gain, since the peak is measured afterwards; the
    // gain then matters only for a mix too quiet to be normalised.
    dry.Scale(float(gain_));
    if (normalize_ > 0) {
        const float peak = dry.Peak();
        // The threshold avoids dividing by zero or hugely amplifying a silent mix, such as one
        // with gain 0.
        if (peak > 1e-6f) dry.Scale(float(normalize_) / peak);
    }
    // Limiting comes after both level changes, since either of them can raise the peaks.
    dry.SoftClip();
    return dry;
}

// The default path applies here, so errors from this route begin with "track".
std::vector<int16_t> MusicComposer::RenderPcm(const nlohmann::json& recipe) {
    return MusicComposer(recipe).Render().ToPcm16();
}

}  // namespace gp
