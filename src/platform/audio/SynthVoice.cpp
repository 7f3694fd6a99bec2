/*
 * Turns one layer of a JSON sound recipe into samples added to a stereo buffer. The constructor
 * checks and stores the settings once; after that the object is only read, since every rendering
 * method is const and keeps its oscillator, noise and filter state in locals. RenderInto expands a
 * note into repeats and unison copies, and RenderOne synthesizes each copy: source, formants,
 * filter chain, drive, then envelope, gain and pan. EndSeconds and UsesSeed answer questions about
 * the result without rendering, so they must follow the same timing and jitter rules as
 * RenderInto.
 */
#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Envelope.h"
#include "platform/audio/FastSine.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/RecipeReader.h"

namespace gp {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Filters that move are re-tuned every this many samples (cheap, and still smooth to the ear).
constexpr size_t kRetuneEvery = 32;
// Pitch and level are evaluated every this many samples and interpolated in between.
constexpr size_t kControlBlock = 16;

// Band-limited step correction (polyBLEP) so square and saw waves do not alias harshly.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction runs from -1 at t = 0 up to 0 at t = dt. Together with
    // the branch below it brings both sides of a saw's wrap to 0: 1 - 1 just before it, -1 + 1
    // just after. The two ranges cannot overlap, because pitchAt keeps dt at or below 0.45.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Frac(double x) {
    return FastSine::Wrap(x);
}

// Converts an interval to a frequency ratio: 12 gives 2, -12 gives 0.5, 0 gives 1.
double Semis(double semitones) {
    return std::exp2(semitones / 12.0);
}
}  // namespace

// A nested object that is absent leaves its members at the header's defaults, which switch the
// feature off. One that is present but empty takes the defaults written here instead, so an empty
// vibrato object still means 5 Hz and 20 cents.
SynthVoice::SynthVoice(const nlohmann::json& layer, const std::string& where) {
    RecipeReader r(layer, where);
    r.OnlyKnown({"wave", "freq",    "duty",  "detune",  "gain",   "pan",     "delay",    "length",
                 "env",  "glide",   "drop",  "vibrato", "fm",     "tremolo", "formants", "formantTime",
                 "dry",  "filters", "drive", "repeat",  "unison", "seed"});
    const std::string wave = r.Str("wave", "sine");
    static const struct {
        const char* name;
        Wave wave;
    } kWaves[] = {{"sine", Wave::Sine},  {"triangle", Wave::Triangle}, {"square", Wave::Square},
                  {"saw", Wave::Saw},    {"noise", Wave::White},       {"pink", Wave::Pink},
                  {"brown", Wave::Brown}};
    bool found = false;
    for (const auto& w : kWaves) {
        if (wave == w.name) wave_ = w.wave, found = true;
    }
    if (!found) r.Fail("unknown wave '" + wave + "'");

    freq_ = r.Num("freq", 440, 1, 20000);
    duty_ = r.Num("duty", 0.5, 0.05, 0.95);
    detune_ = r.Num("detune", 0, -2400, 2400);
    gain_ = r.Num("gain", 1, 0, 4);
    pan_ = r.Num("pan", 0, -1, 1);
    delay_ = r.Num("delay", 0, 0, kMaxSeconds);
    length_ = r.Num("length", 0.1, 0, kMaxSeconds);
    seed_ = uint32_t(r.Int("seed", 1, 0, 1 << 30));
    drive_ = r.Num("drive", 0, 0, 10);

    if (const auto& env = r.Object("env"); !env.is_null()) {
        RecipeReader e(env, where + ".env");
        e.OnlyKnown({"attack", "hold", "decay", "sustain", "release", "curve"});
        // The envelope fields pass their members as defaults, so a recipe may override just some
        // of them.
        attack_ = e.Num("attack", attack_, 0, 30);
        hold_ = e.Num("hold", hold_, 0, 30);
        decay_ = e.Num("decay", decay_, 0, 30);
        sustain_ = e.Num("sustain", sustain_, 0, 1);
        release_ = e.Num("release", release_, 0, 30);
        curve_ = e.Num("curve", curve_, 1, 8);
    }
    if (const auto& g = r.Object("glide"); !g.is_null()) {
        RecipeReader e(g, where + ".glide");
        e.OnlyKnown({"to", "semitones", "time", "delay"});
        hasGlide_ = true;
        // "to" wins when both fields are given. Keeping a ratio rather than a target in Hz (440 to
        // 880 is 2) lets a note's freqScale transpose both ends of the glide. freq_ is at least 1,
        // so the division is defined.
        if (e.Has("to")) {
            glideRatio_ = e.Num("to", freq_, 1, 20000) / freq_;
        } else {
            glideRatio_ = Semis(e.Num("semitones", 0, -96, 96));
        }
        glideTime_ = e.Num("time", 0.1, 0, kMaxSeconds);
        glideDelay_ = e.Num("delay", 0, 0, kMaxSeconds);
    }
    if (const auto& d = r.Object("drop"); !d.is_null()) {
        RecipeReader e(d, where + ".drop");
        e.OnlyKnown({"semitones", "time"});
        dropSemis_ = e.Num("semitones", 12, -96, 96);
        // The lower bound stays above zero because pitchAt divides by this time.
        dropTime_ = e.Num("time", 0.05, 0.0005, 10);
    }
    if (const auto& v = r.Object("vibrato"); !v.is_null()) {
        RecipeReader e(v, where + ".vibrato");
        e.OnlyKnown({"rate", "cents", "delay", "rise"});
        vibRate_ = e.Num("rate", 5, 0, 100);
        vibCents_ = e.Num("cents", 20, 0, 1200);
        vibDelay_ = e.Num("delay", 0, 0, kMaxSeconds);
        vibRise_ = e.Num("rise", 0, 0, kMaxSeconds);
    }
    if (const auto& f = r.Object("fm"); !f.is_null()) {
        RecipeReader e(f, where + ".fm");
        e.OnlyKnown({"ratio", "index", "decay"});
        fmRatio_ = e.Num("ratio", 1, 0.01, 32);
        fmIndex_ = e.Num("index", 1, 0, 50);
        fmDecay_ = e.Num("decay", 0, 0, kMaxSeconds);
    }
    if (const auto& t = r.Object("tremolo"); !t.is_null()) {
        RecipeReader e(t, where + ".tremolo");
        e.OnlyKnown({"rate", "depth"});
        tremRate_ = e.Num("rate", 5, 0, 200);
        tremDepth_ = e.Num("depth", 0.5, 0, 1);
    }
    if (const auto& list = r.Array("formants"); !list.is_null()) {
        if (list.size() > 8) r.Fail("at most 8 formants");
        for (size_t i = 0; i < list.size(); ++i) {
            RecipeReader e(list[i], where + ".formants[" + std::to_string(i) + "]");
            e.OnlyKnown({"freq", "to", "q", "gain"});
            Formant f;
            f.freq = e.Num("freq", 500, 20, 18000);
            // 0 means the formant stays where it is; retune tests for it before using the ratio to
            // / freq.
            f.to = e.Num("to", 0, 0, 18000);
            f.q = e.Num("q", 5, 0.1, 60);
            f.gain = e.Num("gain", 1, 0, 8);
            formants_.push_back(f);
        }
    }
    formantTime_ = r.Num("formantTime", 0.2, 0, kMaxSeconds);
    formantDry_ = r.Num("dry", 0, 0, 2);
    if (const auto& list = r.Array("filters"); !list.is_null()) {
        if (list.size() > 8) r.Fail("at most 8 filters");
        for (size_t i = 0; i < list.size(); ++i) {
            RecipeReader e(list[i], where + ".filters[" + std::to_string(i) + "]");
            e.OnlyKnown(
                {"type", "freq", "to", "time", "delay", "q", "gain", "keytrack", "lfoRate", "lfoOctaves"});
            Filter f;
            const std::string type = e.Str("type", "lowpass");
            if (!Biquad::ParseType(type, f.type)) e.Fail("unknown filter type '" + type + "'");
            f.freq = e.Num("freq", 1000, 10, 20000);
            f.to = e.Num("to", 0, 0, 20000);
            f.time = e.Num("time", 0.1, 0, kMaxSeconds);
            f.delay = e.Num("delay", 0, 0, kMaxSeconds);
            f.q = e.Num("q", 0.707, 0.05, 60);
            f.gainDb = e.Num("gain", 0, -48, 48);
            f.keytrack = e.Num("keytrack", 0, 0, 1);
            f.lfoRate = e.Num("lfoRate", 0, 0, 50);
            f.lfoOctaves = e.Num("lfoOctaves", 0, 0, 6);
            filters_.push_back(f);
        }
    }
    if (const auto& rep = r.Object("repeat"); !rep.is_null()) {
        RecipeReader e(rep, where + ".repeat");
        e.OnlyKnown({"count", "interval", "jitter", "pitchStep", "pitchJitter", "gainStep", "gainJitter",
                     "panJitter"});
        // With at most 64 repeats of at most 7 unison voices, one RenderInto call makes no more
        // than 448 copies.
        repeatCount_ = e.Int("count", 1, 1, 64);
        repInterval_ = e.Num("interval", 0.1, 0, 10);
        repJitter_ = e.Num("jitter", 0, 0, 10);
        repPitchStep_ = e.Num("pitchStep", 0, -48, 48);
        repPitchJitter_ = e.Num("pitchJitter", 0, 0, 48);
        repGainStep_ = e.Num("gainStep", 1, 0, 2);
        repGainJitter_ = e.Num("gainJitter", 0, 0, 1);
        repPanJitter_ = e.Num("panJitter", 0, 0, 2);
    }
    if (const auto& u = r.Object("unison"); !u.is_null()) {
        RecipeReader e(u, where + ".unison");
        e.OnlyKnown({"voices", "cents", "width"});
        // The limit must stay at 16 or below, since RenderInto numbers its copies as rep * 16 + u.
        unisonVoices_ = e.Int("voices", 1, 1, 7);
        unisonCents_ = e.Num("cents", 10, 0, 100);
        unisonWidth_ = e.Num("width", 0.5, 0, 1);
    }
}

// Gives an upper bound, as the full jitter is added to the last repeat: 3 repeats at 0.1 s with
// 0.02 s of jitter put it at 0.22 s. The gate must be derived exactly as in RenderInto, and
// note.maxFrames is not taken into account.
double SynthVoice::EndSeconds(const VoiceNote& note) const {
    const double gate = std::min(note.gate >= 0 ? note.gate : length_, kMaxSeconds);
    const double lastRepeat = (repeatCount_ - 1) * repInterval_ + repJitter_;
    const Envelope env(attack_, hold_, decay_, sustain_, release_, gate, curve_);
    return delay_ + lastRepeat + env.End();
}

bool SynthVoice::UsesSeed() const {
    const bool noise = wave_ == Wave::White || wave_ == Wave::Pink || wave_ == Wave::Brown;
    // RenderInto draws jitter only when there is more than one repeat, so a single one ignores
    // these amounts.
    const bool jitter = repeatCount_ > 1 &&
                        (repJitter_ > 0 || repPitchJitter_ > 0 || repGainJitter_ > 0 || repPanJitter_ > 0);
    return noise || jitter;
}

void SynthVoice::RenderInto(StereoBuffer& out, double startSeconds, const VoiceNote& note) const {
    const double gate = std::min(note.gate >= 0 ? note.gate : length_, kMaxSeconds);
    // Timing, pitch, gain and pan jitter all come from this one sequence, seeded by layer and
    // note. Reordering the draws below would hand each amount a different random number and change
    // the sound for a given seed.
    NoiseSource rng(NoiseSource::Hash(seed_, note.seed, 0x5eed));
    for (int rep = 0; rep < repeatCount_; ++rep) {
        double at = delay_ + rep * repInterval_;
        double semis = repPitchStep_ * rep;
        // The step compounds: 0.5 gives 1, 0.5, 0.25. A step of 0 still plays the first repeat, as
        // pow(0, 0) is 1, and RenderOne skips the silent rest.
        double gain = gain_ * note.gain * std::pow(repGainStep_, rep);
        double pan = pan_ + note.pan;
        if (repeatCount_ > 1) {
            // Negative jitter may pull a repeat earlier, but not before the start of the sound.
            at = std::max(0.0, at + rng.Range(-repJitter_, repJitter_));
            semis += rng.Range(-repPitchJitter_, repPitchJitter_);
            gain *= 1.0 - repGainJitter_ * rng.Uniform();
            pan += rng.Range(-repPanJitter_, repPanJitter_);
        }
        for (int u = 0; u < unisonVoices_; ++u) {
            // Spreads the copies evenly over -1..1, so three voices get -1, 0 and 1. The same
            // number sets both detuning and pan, which puts the lowest copy furthest left. A lone
            // voice gets 0, avoiding a division by zero.
            double spread = unisonVoices_ > 1 ? (2.0 * u / (unisonVoices_ - 1) - 1.0) : 0.0;
            const double cents = detune_ + semis * 100.0 + unisonCents_ * spread;
            // Detuned copies add up roughly in power rather than amplitude, so dividing by the
            // square root keeps the loudness about level: four voices play at half gain each.
            const float g = float(gain / std::sqrt(double(unisonVoices_)));
            // The clamp keeps the pan angle in RenderOne between 0 and a quarter turn, where
            // neither side's gain turns negative.
            const float p = float(std::clamp(pan + unisonWidth_ * spread, -1.0, 1.0));
            RenderOne(out, startSeconds + at, note.freqScale, cents, gate, g, p,
                      NoiseSource::Hash(seed_, note.seed, uint32_t(rep * 16 + u)), note.maxFrames);
        }
    }
}

// Synthesizes one copy and adds it to what the buffer already holds. Phases, filter memory and
// noise state start afresh on each call, so copies do not influence one another.
void SynthVoice::RenderOne(StereoBuffer& out, double startSeconds, double freqScale, double cents,
                           double gate, float gain, float pan, uint32_t seed, size_t maxFrames) const {
    if (gain <= 0.0f) return;
    const Envelope env(attack_, hold_, decay_, sustain_, release_, gate, curve_);
    size_t frames = size_t(std::ceil(env.End() * kAudioRate)) + 1;
    const size_t start = size_t(std::llround(std::max(0.0, startSeconds) * kAudioRate));
    // maxFrames is counted from the start of the output, not of this copy. The early return also
    // keeps the unsigned subtraction from wrapping around.
    if (maxFrames > 0) {
        if (start >= maxFrames) return;
        frames = std::min(frames, maxFrames - start);
    }
    if (out.Frames() < start + frames) out.Resize(start + frames);

    NoiseSource noise(seed);
    const double base = freq_ * freqScale * std::exp2(cents / 1200.0);
    const double nyquistGuard = 0.45 * kAudioRate;

    std::vector<Biquad> formantBank(formants_.size());
    std::vector<Biquad> chain(filters_.size());
    // Sets all filter frequencies for time t. Sweeps are geometric, so 500 to 2000 Hz passes 1000
    // Hz at the halfway point. Formants ignore the note's pitch, which keeps a vowel's colour the
    // same across notes.
    auto retune = [&](double t) {
        for (size_t k = 0; k < formants_.size(); ++k) {
            const Formant& f = formants_[k];
            double fr = f.freq;
            if (f.to > 0 && formantTime_ > 0) fr *= std::pow(f.to / f.freq, std::min(1.0, t / formantTime_));
            formantBank[k].Set(Biquad::Type::BandPass, fr, f.q);
        }
        for (size_t k = 0; k < filters_.size(); ++k) {
            const Filter& f = filters_[k];
            // keytrack 1 follows the note fully and 0 not at all; at 0.5, a note an octave up
            // moves the filter by half an octave. The factor scales the sweep's target too.
            double fr = f.freq * std::pow(freqScale, f.keytrack);
            if (f.to > 0) {
                const double u =
                    f.time > 0 ? std::clamp((t - f.delay) / f.time, 0.0, 1.0) : (t >= f.delay ? 1 : 0);
                fr *= std::pow(f.to / f.freq, u);
            }
            if (f.lfoRate > 0 && f.lfoOctaves > 0)
                fr *= std::exp2(f.lfoOctaves * FastSine::OfCycles(f.lfoRate * t));
            chain[k].Set(f.type, fr, f.q, f.gainDb);
        }
    };
    // Voices whose filters stand still skip the repeated tuning and need only the retune(0.0)
    // below, which must come before the first sample.
    bool moving =
        formantTime_ > 0 && std::any_of(formants_.begin(), formants_.end(), [](auto& f) { return f.to > 0; });
    for (const Filter& f : filters_) moving = moving || f.to > 0 || (f.lfoRate > 0 && f.lfoOctaves > 0);
    retune(0.0);

    // Scales the curve so that an input of 1 still gives 1. With drive 2, an input of 0.5 becomes
    // about 0.79: quiet parts rise while peaks stay put.
    const double driveNorm = drive_ > 0 ? 1.0 / std::tanh(drive_) : 1.0;
    // Equal-power panning: the squares of the two gains add up to 1. The centre gives about 0.707
    // on each side, and -1 gives 1 and 0.
    const float panL = float(std::cos((pan + 1.0) * std::numbers::pi / 4.0));
    const float panR = float(std::sin((pan + 1.0) * std::numbers::pi / 4.0));
    double phase = 0.0, modPhase = 0.0;
    // The FM index falls exponentially; one multiply per sample instead of std::exp.
    double fmIndex = fmIndex_;
    // After fmDecay_ seconds the index has fallen to about 37 percent; a decay of 0 holds it
    // steady.
    const double fmFall = fmDecay_ > 0 ? std::exp(-1.0 / (fmDecay_ * kAudioRate)) : 1.0;
    const bool pitched = wave_ != Wave::White && wave_ != Wave::Pink && wave_ != Wave::Brown;

    // Pitch and level move slowly compared with the waveform, so they are computed at a control
    // rate (every kControlBlock samples) and interpolated in between: much cheaper, same sound.
    auto pitchAt = [&](double t) {
        double f = base;
        if (hasGlide_) {
            const double u = glideTime_ > 0 ? std::clamp((t - glideDelay_) / glideTime_, 0.0, 1.0)
                                            : (t >= glideDelay_ ? 1.0 : 0.0);
            // Smoothstep in log-frequency: the pitch leaves and arrives gently.
            f *= std::pow(glideRatio_, u * u * (3.0 - 2.0 * u));
        }
        // Starts the full interval away and closes in: a drop of 12 begins an octave high and is
        // about 4.4 semitones high after dropTime_.
        if (dropSemis_ != 0.0) f *= Semis(dropSemis_ * std::exp(-t / dropTime_));
        if (vibRate_ > 0 && vibCents_ > 0 && t > vibDelay_) {
            const double fade = vibRise_ > 0 ? std::min(1.0, (t - vibDelay_) / vibRise_) : 1.0;
            // The oscillation is timed from the end of the delay, so it begins at zero deviation
            // and the pitch does not jump.
            f *= std::exp2(vibCents_ * fade * FastSine::OfCycles(vibRate_ * (t - vibDelay_)) / 1200.0);
        }
        // Caps the pitch below half the sample rate. Interpolating between two capped values stays
        // under the cap, so the phase step never exceeds 0.45 cycles.
        return std::min(f, nyquistGuard);
    };
    auto levelAt = [&](double t) {
        double level = env.At(t);
        if (tremDepth_ > 0)
            level *= 1.0 - tremDepth_ * (0.5 - 0.5 * FastSine::OfCycles(tremRate_ * t + 0.25));
        return level;
    };

    double f0 = pitched ? pitchAt(0.0) : 0.0;
    double l0 = levelAt(0.0);
    for (size_t blockStart = 0; blockStart < frames; blockStart += kControlBlock) {
        const size_t blockEnd = std::min(frames, blockStart + kControlBlock);
        // Uses the end of a full block even when the last one is cut short, because the slopes
        // below are divided by kControlBlock.
        const double t1 = double(blockStart + kControlBlock) / kAudioRate;
        // Tested only at block starts, so kRetuneEvery has to remain a multiple of kControlBlock
        // to be honoured: 40 with blocks of 16 would retune only every 80 samples.
        if (moving && blockStart > 0 && blockStart % kRetuneEvery == 0)
            retune(double(blockStart) / kAudioRate);
        const double f1 = pitched ? pitchAt(t1) : 0.0;
        const double l1 = levelAt(t1);
        const double df = (f1 - f0) / kControlBlock, dl = (l1 - l0) / kControlBlock;
        double f = f0, level = l0;

        for (size_t i = blockStart; i < blockEnd; ++i, f += df, level += dl) {
            double x = 0.0;
            if (pitched) {
                const double dt = f / kAudioRate;
                double ph = phase;
                if (fmIndex_ > 0) {
                    // The index is in radians and the phase in cycles, hence the division: an
                    // index of 1 shifts the phase by up to 0.16 cycles. The shifted value is
                    // wrapped because the waveforms below expect 0..1, while phase itself stays
                    // unmodulated.
                    ph = Frac(ph + fmIndex * FastSine::OfCycles(modPhase) / kTwoPi);
                    modPhase += dt * fmRatio_;
                    // At a high ratio one step may span several cycles (0.45 * 32 is 14.4), so
                    // subtracting 1 would not be enough.
                    if (modPhase >= 1.0) modPhase = Frac(modPhase);
                    fmIndex *= fmFall;
                }
                switch (wave_) {
                    case Wave::Sine:
                        x = FastSine::OfCycles(ph);
                        break;
                    case Wave::Triangle:
                        // Runs from -1 at phase 0 to 1 at 0.5 and back. It has no jump, so it
                        // takes no step correction.
                        x = 1.0 - 4.0 * std::fabs(ph - 0.5);
                        break;
                    case Wave::Saw:
                        x = 2.0 * ph - 1.0 - PolyBlep(ph, dt);
                        break;
                    case Wave::Square:
                        // One correction for the rise at phase 0 and one for the fall at duty_,
                        // where the shifted phase wraps to 0.
                        x = (ph < duty_ ? 1.0 : -1.0) + PolyBlep(ph, dt) -
                            PolyBlep(Frac(ph + 1.0 - duty_), dt);
                        // The uncorrected wave averages 2 * duty_ - 1; at a duty of 0.25 the
                        // levels become 1.5 and -0.5, which average to 0.
                        x -= 2.0 * duty_ - 1.0;  // keep it centred whatever the pulse width
                        break;
                    default:
                        break;
                }
                // Adding up steps, instead of multiplying frequency by time, keeps the wave
                // continuous while the pitch moves.
                phase += dt;
                if (phase >= 1.0) phase = Frac(phase);
            } else if (wave_ == Wave::White) {
                x = noise.White();
            } else if (wave_ == Wave::Pink) {
                x = noise.Pink();
            } else {
                x = noise.Brown();
            }

            // Each formant hears the same source and the results are summed; the filter chain
            // after it runs in series. With dry at 0 only the band-passed sound remains.
            if (!formants_.empty()) {
                double sum = x * formantDry_;
                for (size_t k = 0; k < formants_.size(); ++k)
                    sum += formants_[k].gain * formantBank[k].Process(float(x));
                x = sum;
            }
            for (Biquad& b : chain) x = b.Process(float(x));
            if (drive_ > 0) x = std::tanh(drive_ * x) * driveNorm;

            // The envelope comes after the saturation, so the amount of distortion does not fade
            // along with the note.
            const float s = float(x * level) * gain;
            out.left[start + i] += s * panL;
            out.right[start + i] += s * panR;
        }
        // The next block starts from this block's end values, so pitch and level have no steps
        // between blocks.
        f0 = f1;
        l0 = l1;
    }
}

}  // namespace gp
