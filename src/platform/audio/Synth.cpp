/*
 * Checks and stores a recipe once, then renders it as often as needed. Render mixes the layers
 * into one buffer and applies the filters, echo, reverb, gain and normalising in that order. It
 * builds its filter and effect state afresh on each call, so no ringing carries over from one note
 * to the next. Its result may exceed full scale; RenderEffect adds the length cut, tail trim and
 * soft limiting that a finished effect needs.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Biquad.h"
#include "platform/audio/MasterFilters.h"
#include "platform/audio/Echo.h"
#include "platform/audio/RecipeReader.h"
#include "platform/audio/Reverb.h"

namespace gp {
namespace {
// Below this a trailing sample counts as silence (about -74 dB).
constexpr float kSilence = 2e-4f;
constexpr double kEndFade = 0.004;
}  // namespace

Synth::Synth(const nlohmann::json& recipe, const std::string& where) {
    RecipeReader r(recipe, where);
    // Checked before anything is read, so a misspelt field is reported instead of quietly leaving
    // a default in place.
    r.OnlyKnown({"layers", "filters", "echo", "reverb", "gain", "normalize", "seed", "ref", "title"});
    const auto& layers = r.Array("layers");
    if (layers.is_null() || layers.empty()) r.Fail("needs at least one entry in 'layers'");
    if (layers.size() > 32) r.Fail("at most 32 layers");
    for (size_t i = 0; i < layers.size(); ++i)
        layers_.emplace_back(layers[i], where + ".layers[" + std::to_string(i) + "]");

    filters_ = ReadMasterFilters(r, where);
    if (const auto& e = r.Object("echo"); !e.is_null()) {
        RecipeReader er(e, where + ".echo");
        er.OnlyKnown({"time", "feedback", "damp", "pingPong", "mix"});
        // The presence of the object switches the echo on, even when it is empty; fields left out
        // keep the defaults set in the class. The reverb below works the same way.
        echo_ = true;
        echoTime_ = er.Num("time", echoTime_, 0.01, 2);
        echoFeedback_ = er.Num("feedback", echoFeedback_, 0, 0.9);
        echoDamp_ = er.Num("damp", echoDamp_, 0, 1);
        echoPingPong_ = er.Bool("pingPong", false);
        echoMix_ = er.Num("mix", echoMix_, 0, 2);
    }
    if (const auto& v = r.Object("reverb"); !v.is_null()) {
        RecipeReader vr(v, where + ".reverb");
        vr.OnlyKnown({"size", "damp", "width", "preDelay", "mix"});
        reverb_ = true;
        revSize_ = vr.Num("size", revSize_, 0, 1);
        revDamp_ = vr.Num("damp", revDamp_, 0, 1);
        revWidth_ = vr.Num("width", revWidth_, 0, 1);
        revPreDelay_ = vr.Num("preDelay", revPreDelay_, 0, 0.5);
        revMix_ = vr.Num("mix", revMix_, 0, 2);
    }
    gain_ = r.Num("gain", 1, 0, 16);
    normalize_ = r.Num("normalize", 0, 0, 1);
    ref_ = r.Num("ref", 440, 1, 20000);
    seed_ = uint32_t(r.Int("seed", 0, 0, 1 << 30));
}

StereoBuffer Synth::Render(const SynthNote& note) const {
    VoiceNote vn;
    // A ratio to the reference pitch: a note at 880 Hz with ref 440 gives 2. The lower limit of 1
    // on ref_ rules out division by zero.
    vn.freqScale = note.freq > 0 ? note.freq / ref_ : 1.0;
    vn.gate = note.gate;
    vn.gain = note.gain;
    vn.pan = note.pan;
    // Combines both seeds, so seed 2 and note seed 5 give 15843. The arithmetic is unsigned, so a
    // large seed wraps in a defined way and the result stays repeatable.
    vn.seed = seed_ * 7919u + note.seed;
    const double limit = std::clamp(note.maxSeconds, 0.01, SynthVoice::kMaxSeconds);
    vn.maxFrames = size_t(limit * kAudioRate);

    double end = 0.0;
    for (const SynthVoice& v : layers_) end = std::max(end, v.EndSeconds(vn));
    StereoBuffer out;
    // Long enough for the layer that ends last, but never beyond the note's limit. An end at 0.5 s
    // gives 22051 frames.
    out.Resize(std::min(vn.maxFrames, size_t(std::ceil(end * kAudioRate)) + 1));
    for (const SynthVoice& v : layers_) v.RenderInto(out, 0.0, vn);

    if (!filters_.empty()) {
        for (const MasterFilter& f : filters_) {
            // A separate filter per channel, since each remembers earlier samples and sharing one
            // would mix left into right.
            Biquad l, r;
            l.Set(Biquad::Type(f.type), f.freq, f.q, f.gainDb);
            r.Set(Biquad::Type(f.type), f.freq, f.q, f.gainDb);
            for (size_t i = 0; i < out.Frames(); ++i) {
                out.left[i] = l.Process(out.left[i]);
                out.right[i] = r.Process(out.right[i]);
            }
        }
    }
    if (echo_ || reverb_) {
        // Room for the effects to ring out after the dry sound ends.
        double tail = 0.0;
        Echo echo(echoTime_, echoFeedback_, echoDamp_, echoPingPong_);
        Reverb reverb(revSize_, revDamp_, revWidth_, revPreDelay_);
        if (echo_) tail = std::max(tail, echo.TailSeconds());
        // The reverb also hears the echoes, so its tail is lengthened by half of theirs. An echo
        // tail of 2 s and a reverb tail of 1 s give max(2, 1 + 1) = 2 s.
        if (reverb_) tail = std::max(tail, reverb.TailSeconds() + (echo_ ? echo.TailSeconds() * 0.5 : 0.0));
        const size_t dryFrames = out.Frames();
        // The added frames are silent and keep the effects fed while they ring out. This comes
        // after the note's limit was applied, so the result can be up to 6 s longer than
        // maxSeconds.
        out.Resize(dryFrames + size_t(std::min(tail, 6.0) * kAudioRate));
        for (size_t i = 0; i < out.Frames(); ++i) {
            float l = out.left[i], r = out.right[i];
            if (echo_) {
                float el, er;
                echo.Process(out.left[i], out.right[i], el, er);
                l += el * float(echoMix_);
                r += er * float(echoMix_);
            }
            if (reverb_) {
                float rl, rr;
                // Takes the dry sound with the echoes already added, so the echoes are placed in
                // the room too.
                reverb.Process(l, r, rl, rr);
                l += rl * float(revMix_);
                r += rr * float(revMix_);
            }
            out.left[i] = l;
            out.right[i] = r;
        }
    }
    out.Scale(float(gain_));
    if (normalize_ > 0) {
        const float peak = out.Peak();
        // The guard avoids dividing by the peak of a silent buffer. A peak of 0.5 with normalize
        // 0.9 is scaled by 1.8, which cancels whatever gain_ did to the level.
        if (peak > 1e-6f) out.Scale(float(normalize_) / peak);
    }
    return out;
}

bool Synth::UsesSeed() const {
    return std::any_of(layers_.begin(), layers_.end(), [](const SynthVoice& v) { return v.UsesSeed(); });
}

StereoBuffer Synth::RenderEffect() const {
    SynthNote note;
    note.maxSeconds = kMaxEffectSeconds;
    StereoBuffer out = Render(note);
    const size_t maxFrames = size_t(kMaxEffectSeconds * kAudioRate);
    // The effect tail can push the sound past the limit again, so it is cut here. This must come
    // before TrimTail, whose fade then keeps the cut from clicking.
    if (out.Frames() > maxFrames) out.Resize(maxFrames);
    out.TrimTail(kSilence, kEndFade);
    // Limiting last does not disturb the ending, because samples below the knee, including the
    // final zero, pass unchanged.
    out.SoftClip();
    return out;
}

std::vector<int16_t> Synth::RenderPcm(const nlohmann::json& recipe) {
    return Synth(recipe).RenderEffect().ToPcm16();
}

}  // namespace gp
