/*
 * Plays effects, two cross-fading music slots and one ambience loop, with sounds rendered from
 * JSON recipes. Init reads the recipes, or takes those PreloadRecipes has begun, then obtains the
 * mixer device and gives the render jobs to a queue. Finished sounds return through Accept, called
 * from Update or, when a sound is needed at once, from Ready. Music and ambience requests set
 * targets that Update moves towards frame by frame, so it must be called regularly for fades,
 * delayed pauses and stops to happen. Their state is kept even without a device, so queries still
 * answer.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>
#include <system_error>

#include "platform/audio/MusicComposer.h"
#include "platform/audio/StereoBuffer.h"
#include "platform/audio/Synth.h"
#include "platform/audio/sdl/MixerOutput.h"
#include "platform/system/Background.h"
#include "platform/system/Log.h"

namespace gp {
namespace fs = std::filesystem;
namespace {
// Upper limit for loudness added to the samples themselves, once the mixer level is already at
// full.
constexpr float kMaxBoost = 3.0f;
// A fade this close to its end is finished (frame times do not add up exactly).
constexpr float kFadeSnap = 1e-4f;

// Equal-power shape of a linear fade position: two tracks crossing keep a steady loudness.
float Shaped(float level) {
    // A position of 0.5 gives about 0.707 rather than 0.5. At mirrored positions the two tracks
    // are sine and cosine, whose squares add up to 1.
    return float(std::sin(std::clamp(level, 0.0f, 1.0f) * std::numbers::pi / 2.0));
}

float Sanitized(float v, float lo, float hi, float fallback) {
    // Must come before the clamp, which would let NaN through. Infinity also gives the fallback,
    // not the upper limit.
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, lo, hi);
}

// These names are both the content subfolders and the prefixes of render keys. Accept turns the
// prefix back into a set, and PlayMusic and StartAmbienceLoop spell it out, so they must change
// together.
const char* SetFolder(SoundSet set) {
    switch (set) {
        case SoundSet::Music:
            return "music";
        case SoundSet::Ambience:
            return "ambience";
        default:
            return "sfx";
    }
}
}  // namespace

AudioManager& AudioManager::Get() {
    static AudioManager instance;
    return instance;
}

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() {
    Shutdown();
}

// Anything other than music or ambience is treated as an effect, here and in SetFolder.
std::map<std::string, AudioManager::Sound>& AudioManager::SetOf(SoundSet set) {
    return set == SoundSet::Music ? music_ : set == SoundSet::Ambience ? ambiences_ : sfx_;
}
const std::map<std::string, AudioManager::Sound>& AudioManager::SetOf(SoundSet set) const {
    return set == SoundSet::Music ? music_ : set == SoundSet::Ambience ? ambiences_ : sfx_;
}

namespace {
// One recipe file, read and checked (on any thread).
struct RecipeRead {
    // Carries one file from the reader threads to LoadFolders, which moves the recipe into a
    // render job.
    SoundSet set = SoundSet::Sfx;
    fs::path file;
    nlohmann::json recipe;
    std::string error;  // empty when the recipe is good
};

// How many threads read the recipes (this one included).
constexpr int kRecipeReaders = 4;

// Every recipe under `root` (sfx, music, ambience, each folder in name order), read and checked.
std::vector<RecipeRead> ReadRecipes(const std::string& root) {
    std::vector<RecipeRead> reads;
    for (SoundSet set : {SoundSet::Sfx, SoundSet::Music, SoundSet::Ambience}) {
        const fs::path folder = fs::path(root) / SetFolder(set);
        // The error_code overloads make a missing or unreadable folder count as empty instead of
        // throwing.
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting gives the same job order on each run.
        std::sort(files.begin(), files.end());
        for (fs::path& f : files) reads.push_back({set, std::move(f), {}, {}});
    }
    // The recipes are read and checked by a few threads at once, each taking the next one not
    // yet taken (a start waits for all of them; one music track costs as much as ten effects).
    std::atomic<size_t> next{0};
    // The list is complete before the threads start and does not grow while they run, so
    // references into it stay valid. The atomic counter gives each index to one thread only, so
    // the entries need no lock.
    auto work = [&reads, &next] {
        for (size_t i = next++; i < reads.size(); i = next++) {
            RecipeRead& r = reads[i];
            // Caught per recipe, so a bad file becomes an error text and the thread goes on to the
            // next one.
            try {
                std::ifstream in(r.file);
                if (!in) throw std::runtime_error("cannot be read");
                r.recipe = nlohmann::json::parse(in);
                // Reading the recipe is what checks it; the rendering waits for its turn.
                if (r.set == SoundSet::Sfx)
                    Synth check(r.recipe, r.file.stem().string());
                else
                    MusicComposer check(r.recipe, r.file.stem().string());
            } catch (const std::exception& e) {
                r.error = e.what();
            }
        }
    };
    std::vector<std::future<void>> helpers;
    for (int i = 1; i < kRecipeReaders; ++i) helpers.push_back(RunInBackground(work));
    // This thread reads too: with four readers, three helpers are started.
    work();
    // The helpers use locals of this function by reference, so they have to finish before it
    // returns.
    for (auto& h : helpers) h.get();
    return reads;
}

// The lock covers both the folder name and the pending result, which belong together: the result
// is used only when its root matches the one asked for.
struct RecipePreload {
    std::mutex lock;
    std::string root;
    std::future<std::vector<RecipeRead>> reads;
};
RecipePreload& Preloaded() {
    static RecipePreload p;
    return p;
}

// Holds a device that is being opened before Init. It lives outside the manager, and Init takes it
// over or closes it.
std::future<MixerOutput::Opened>& EarlyDevice() {
    static std::future<MixerOutput::Opened> device;
    return device;
}
}  // namespace

void AudioManager::OpenDeviceEarly() {
    std::future<MixerOutput::Opened>& early = EarlyDevice();
    // A second call while one is pending does nothing.
    if (!early.valid()) early = MixerOutput::OpenInBackground();
}

// Waits for a device that is still opening. Taking the result invalidates the future, so this
// block runs once per opening. Code that tests out_ directly does not wait and simply sees no
// device yet.
MixerOutput* AudioManager::Out() {
    if (opening_.valid()) {
        out_ = MixerOutput::Finish(opening_.get());
        if (out_) {
            // The master volume may have been set before there was a device to receive it.
            out_->SetEffectsLevel(masterVolume_);
            // What rendered while the device opened gets its chunk now.
            for (auto* set : {&sfx_, &music_, &ambiences_})
                for (auto& [name, sound] : *set)
                    if (sound.chunk < 0 && !sound.queued && !sound.pcm.empty()) sound.chunk = out_->AddChunk(sound.pcm);
        }
    }
    return out_.get();
}

void AudioManager::PreloadRecipes(const std::string& contentDir) {
#ifndef __EMSCRIPTEN__  // no threads in the page
    const std::string root = (fs::path(contentDir) / "audio").string();
    RecipePreload& p = Preloaded();
    std::lock_guard<std::mutex> hold(p.lock);
    // Asking again for the same folder keeps the read already in progress; another folder replaces
    // it.
    if (p.reads.valid() && p.root == root) return;  // already under way
    // With no thread to spare, Init reads the recipes.
    p.reads = RunInBackground([root] { return ReadRecipes(root); });
    p.root = root;
#endif
}

void AudioManager::LoadFolders(const std::string& root, bool render, std::vector<SoundRenderQueue::Job>& jobs) {
    std::vector<RecipeRead> reads;
    {
        RecipePreload& p = Preloaded();
        std::lock_guard<std::mutex> hold(p.lock);
        // Waits for the preload if it is still running, and uses it up: a later Init reads the
        // files again.
        if (p.reads.valid() && p.root == root) reads = p.reads.get();
        else reads = ReadRecipes(root);
    }
    for (RecipeRead& r : reads) {
        if (!r.error.empty()) {
            // A broken recipe costs only that one sound; the game goes on.
            Log::Error("audio: recipe " + r.file.string() + " skipped: " + r.error);
            continue;
        }
        const std::string name = r.file.stem().string();
        Sound s;
        // Without rendering, the sound is known by name but keeps empty PCM and is not marked as
        // waiting.
        s.queued = render;
        SetOf(r.set)[name] = std::move(s);
        if (render)
            jobs.push_back({std::string(SetFolder(r.set)) + "/" + name, std::move(r.recipe), r.set != SoundSet::Sfx});
    }
}

// Can be called again, since it begins by dropping the previous device, sounds and queue. Returns
// true when a device is open or still opening, so true does not yet mean that the opening
// succeeds.
bool AudioManager::Init(bool withDevice, const std::string& contentDir) {
    Shutdown();
    const auto start = std::chrono::steady_clock::now();
    const std::string root = (fs::path(contentDir) / "audio").string();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) Log::Warn("audio: no sound recipes under " + root);
    std::vector<SoundRenderQueue::Job> jobs;
    // Rendering is pointless with nothing to play on, unless renderWithoutDevice_ asks for it.
    LoadFolders(root, withDevice || renderWithoutDevice_, jobs);
    // Covers the reading and checking of recipes only; the rendering happens later in the queue.
    renderMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("audio: read " + std::to_string(sfx_.size()) + " effects, " + std::to_string(music_.size()) +
              " music tracks and " + std::to_string(ambiences_.size()) + " ambiences in " +
              std::to_string(int(std::lround(renderMs_))) + " ms; " + std::to_string(jobs.size()) +
              " to render" + (cacheDir_.empty() ? "" : " (cache " + cacheDir_ + ")"));

    std::future<MixerOutput::Opened>& early = EarlyDevice();
    if (withDevice && early.valid()) {
        // The opening is not waited for here; the first call to Out completes it.
        opening_ = std::move(early);
    } else {
        if (early.valid()) MixerOutput::Finish(early.get());  // opened for nothing: closed
        if (withDevice) out_ = MixerOutput::Open();
        if (out_) out_->SetEffectsLevel(masterVolume_);
    }
    if (!jobs.empty()) queue_ = std::make_unique<SoundRenderQueue>(std::move(jobs), cacheDir_, threaded_);
    return out_ || opening_.valid();
}

// Stores one finished render and starts a loop that was waiting for it. The key is split at the
// slash: "music/theme" means the sound "theme" in the music set.
void AudioManager::Accept(SoundRenderQueue::Result result) {
    const size_t slash = result.key.find('/');
    const std::string folder = result.key.substr(0, slash), name = result.key.substr(slash + 1);
    const SoundSet set = folder == "music" ? SoundSet::Music : folder == "ambience" ? SoundSet::Ambience : SoundSet::Sfx;
    auto& sounds = SetOf(set);
    auto it = sounds.find(name);
    if (it == sounds.end()) return;
    if (!result.error.empty()) {
        Log::Error("audio: recipe " + result.key + " skipped: " + result.error);
        // A failed sound is removed altogether, so Has and Names stop listing it. Callers must
        // look it up again after Accept.
        sounds.erase(it);
        return;
    }
    Sound& s = it->second;
    s.pcm = std::move(result.pcm);
    s.queued = false;
    // Without a device yet the chunk stays unset, and Out adds it once the opening completes.
    if (out_) s.chunk = out_->AddChunk(s.pcm);
    // A loop that was asked for while its sound rendered starts now, at its fade's level.
    if (!out_) return;
    const int channels[2] = {MixerOutput::kMusicChannelA, MixerOutput::kMusicChannelB};
    if (set == SoundSet::Music) {
        for (int i = 0; i < 2; ++i) {
            MusicSlot& slot = slots_[i];
            // Active but not looping marks a slot whose track was requested before it was
            // rendered. Its fade has moved on meanwhile: half a second into a 2-second fade the
            // level is 0.25, so the loop starts at a shaped 0.38.
            if (slot.active && !slot.looping && slot.track == name) {
                slot.looping = true;
                out_->PlayLoop(channels[i], s.chunk, Shaped(slot.level) * musicVolume_ * masterVolume_);
            }
        }
    } else if (set == SoundSet::Ambience && ambience_.running && !ambience_.looping && ambience_.name == name) {
        ambience_.looping = true;
        out_->PlayLoop(MixerOutput::kAmbienceChannel, s.chunk, ambience_.level * masterVolume_);
        // The ambience may have been paused while it rendered, so the channel is started and then
        // held, ready for Resume.
        if (ambience_.paused) out_->Pause(MixerOutput::kAmbienceChannel);
    }
}

void AudioManager::CollectFinished() {
    if (!queue_) return;
    for (auto& r : queue_->TakeFinished()) Accept(std::move(r));
}

// Finds a sound and makes sure it is rendered, if need be by rendering it on the spot, which can
// hold up the caller. Returns nullptr when the name is unknown or its recipe fails.
AudioManager::Sound* AudioManager::Ready(SoundSet set, const std::string& name) {
    auto& sounds = SetOf(set);
    auto it = sounds.find(name);
    if (it == sounds.end()) return nullptr;
    if (it->second.queued && queue_) {
        CollectFinished();  // it may have just finished
        // Accept may have erased this entry, or another one, so the old iterator cannot be used.
        it = sounds.find(name);
        if (it == sounds.end()) return nullptr;
        if (it->second.queued) Accept(queue_->RenderNow(std::string(SetFolder(set)) + "/" + name));
        it = sounds.find(name);
        if (it == sounds.end()) return nullptr;
    }
    return &it->second;
}

// Names returns a copy, which matters because Ready can erase failed sounds from the set during
// the loop.
void AudioManager::FinishRendering() {
    for (SoundSet set : {SoundSet::Sfx, SoundSet::Music, SoundSet::Ambience})
        for (const std::string& name : Names(set)) Ready(set, name);
}

// A failed recipe does not hold this up, since its entry is gone.
bool AudioManager::RenderingDone() const {
    for (const auto* set : {&sfx_, &music_, &ambiences_})
        for (const auto& [name, sound] : *set)
            if (sound.queued) return false;
    return true;
}

// The music and master volumes are not reset, so they carry over to the next Init.
void AudioManager::Shutdown() {
    queue_.reset();  // stops the worker before anything it renders for goes
    if (opening_.valid()) MixerOutput::Finish(opening_.get());  // one still opening is closed
    out_.reset();  // halts every channel and frees the chunks before their PCM goes
    sfx_.clear();
    music_.clear();
    ambiences_.clear();
    variants_.clear();
    // The loops ended with the device, so the slots are cleared to match it.
    for (MusicSlot& s : slots_) s = MusicSlot{};
    current_ = -1;
    ambience_ = AmbienceState{};
    history_.clear();
}

// Keeps a bounded history, dropping the oldest entry first. The play methods record before they
// check the name, so requests for unknown sounds appear as well.
void AudioManager::Record(AudioRequest request) {
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
    history_.push_back(std::move(request));
}

bool AudioManager::Has(SoundSet set, const std::string& name) const {
    return SetOf(set).count(name) > 0;
}

// Reads out_ as it stands, so it reports false while the device is still opening.
bool AudioManager::OnDevice(SoundSet set, const std::string& name) const {
    const auto& sounds = SetOf(set);
    const auto it = sounds.find(name);
    return out_ && it != sounds.end() && it->second.chunk >= 0;
}

std::vector<std::string> AudioManager::Names(SoundSet set) const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : SetOf(set)) names.push_back(name);
    return names;
}

// Renders a waiting sound first. The pointer leads into the stored sound and is no longer valid
// once that is erased or Shutdown runs.
const std::vector<int16_t>* AudioManager::Pcm(SoundSet set, const std::string& name) {
    Sound* s = Ready(set, name);
    return s ? &s->pcm : nullptr;
}

// ---- sound effects ----

int AudioManager::VariantChunk(const std::string& name, const Sound& base, float pitch, float boost) {
    // Pitch is rounded to steps of 0.01 and boost to steps of 0.05, so close requests share one
    // variant. Pitch 1.234 with boost 1.52 gives keys 123 and 30.
    const int pitchKey = int(std::lround(pitch * 100.0f));
    const int boostKey = int(std::lround(boost * 20.0f));
    const std::string key = name + "|" + std::to_string(pitchKey) + "|" + std::to_string(boostKey);
    auto it = variants_.find(key);
    if (it != variants_.end()) return it->second.chunk;

    // Resample (linear interpolation) for the pitch, then boost and soft-limit for the volume.
    const size_t frames = base.pcm.size() / 2;
    // Computed from the rounded key, not the raw pitch, so the stored sound does not depend on
    // which request came first.
    const double step = pitchKey / 100.0;
    // A higher pitch reads the source faster and so gets shorter: 1000 frames at 1.25 become 800,
    // and at 0.5 they become 2000.
    const size_t outFrames = std::max<size_t>(1, size_t(double(frames) / step));
    StereoBuffer buf;
    buf.Resize(outFrames);
    // Scales 16-bit samples to about -1 to 1 and applies the boost in the same factor.
    const float g = boostKey / 20.0f / 32767.0f;
    for (size_t i = 0; i < outFrames; ++i) {
        const double pos = i * step;
        const size_t a = std::min(frames - 1, size_t(pos));
        // At the end the last frame is repeated instead of reading past the buffer.
        const size_t b = std::min(frames - 1, a + 1);
        const float f = float(pos - double(a));
        buf.left[i] = (base.pcm[2 * a] * (1 - f) + base.pcm[2 * b] * f) * g;
        buf.right[i] = (base.pcm[2 * a + 1] * (1 - f) + base.pcm[2 * b + 1] * f) * g;
    }
    buf.SoftClip();
    Sound v;
    v.pcm = buf.ToPcm16();
    // Stored before the chunk is made, so the chunk is built from PCM that stays in place: adding
    // more variants does not move map elements.
    Sound& stored = variants_[key] = std::move(v);
    stored.chunk = out_ ? out_->AddChunk(stored.pcm) : -1;
    return stored.chunk;
}

void AudioManager::PlaySfx(const std::string& name, float volume, float pitch) {
    Record({AudioRequest::Kind::Sfx, name, volume, pitch, 0.0f});
    if (!sfx_.count(name)) {
        Log::WarnOnce("audio:sfx:" + name, "audio: no sound effect '" + name + "'");
        return;
    }
    // Calls Out rather than testing out_, so an effect played early waits for the device instead
    // of being lost.
    if (!std::isfinite(volume) || volume <= 0.0f || !Out()) return;
    Sound* sound = Ready(SoundSet::Sfx, name);  // an effect not rendered yet is rendered now
    if (!sound) return;
    pitch = Sanitized(pitch, 0.25f, 4.0f, 1.0f);
    // Converts the volume to a mixer level, which stops at 1. What lies above is put into the
    // samples: a level of 1.8 plays at 1 with boost 1.8, and a level of 5 is held to boost 3.
    float level = volume / kSfxHeadroom;
    float boost = 1.0f;
    if (level > 1.0f) {
        boost = std::min(level, kMaxBoost);
        level = 1.0f;
    }
    int chunk = sound->chunk;
    // A pitch within half a rounding step of 1 uses the original sound, which saves a needless
    // variant.
    if (boost > 1.0f || std::fabs(pitch - 1.0f) > 0.005f) chunk = VariantChunk(name, *sound, pitch, boost);
    out_->PlayEffect(chunk, level);
}

// ---- music ----

std::string AudioManager::CurrentMusic() const {
    // A track that is fading out is no longer current, though it can still be heard.
    return current_ >= 0 ? slots_[current_].track : std::string();
}

// True for a track that is fading out as well, and false while a requested track waits to be
// rendered.
bool AudioManager::IsMusicLooping(const std::string& track) const {
    for (const MusicSlot& s : slots_)
        if (s.active && s.looping && s.track == track) return true;
    return false;
}

// The level of the fade alone, without the music and master volumes.
float AudioManager::MusicLevel(const std::string& track) const {
    for (const MusicSlot& s : slots_)
        if (s.active && s.track == track) return Shaped(s.level);
    return 0.0f;
}

// A channel's volume is the shaped fade times the music and master volumes, so it has to be set
// again whenever one of the three changes.
void AudioManager::ApplyMusicVolumes() {
    if (!out_) return;
    const int channels[2] = {MixerOutput::kMusicChannelA, MixerOutput::kMusicChannelB};
    for (int i = 0; i < 2; ++i)
        if (slots_[i].active)
            out_->SetVolume(channels[i], Shaped(slots_[i].level) * musicVolume_ * masterVolume_);
}

void AudioManager::PlayMusic(const std::string& track, float crossFadeSeconds) {
    const float fade = Sanitized(crossFadeSeconds, 0.0f, 60.0f, 0.0f);
    Record({AudioRequest::Kind::Music, track, 1.0f, 1.0f, fade});
    auto it = music_.find(track);
    // An unknown track leaves the present music playing.
    if (it == music_.end()) {
        Log::WarnOnce("audio:music:" + track, "audio: no music track '" + track + "'");
        return;
    }
    if (current_ >= 0 && slots_[current_].track == track) return;
    // Rate is level change per second: a 2-second fade gives 0.5. Zero stands for an immediate
    // cut.
    const float rate = fade > 0.0f ? 1.0f / fade : 0.0f;
    const int channels[2] = {MixerOutput::kMusicChannelA, MixerOutput::kMusicChannelB};

    // The track that was playing fades out from wherever it is.
    if (current_ >= 0) {
        MusicSlot& old = slots_[current_];
        old.target = 0.0f;
        old.rate = rate;
        // A rate of zero would never move the level, so the slot is emptied here instead of in
        // Update.
        if (rate == 0.0f) {
            old = MusicSlot{};
            if (out_) out_->Halt(channels[current_]);
        }
    }
    // Coming back to a track that is still fading out: turn it around instead of restarting it.
    for (int i = 0; i < 2; ++i) {
        // The outgoing track is skipped because its fade-out has just been set up above.
        if (i != current_ && slots_[i].active && slots_[i].track == track) {
            slots_[i].target = 1.0f;
            slots_[i].rate = rate;
            if (rate == 0.0f) slots_[i].level = 1.0f;
            current_ = i;
            ApplyMusicVolumes();
            return;
        }
    }
    // Takes the slot that the outgoing track does not use. If an even older track is still fading
    // there it is cut off, as there are only two channels.
    const int slot = current_ == 0 ? 1 : 0;
    if (slots_[slot].active && out_) out_->Halt(channels[slot]);
    slots_[slot] = MusicSlot{track, rate == 0.0f ? 1.0f : 0.0f, 1.0f, rate, true};
    current_ = slot;
    // The slot is already filled in, so without a device its fade and CurrentMusic still work.
    if (!Out()) return;
    if (it->second.queued) {
        // Still rendering: its fade runs on, and the loop starts as soon as the track is ready.
        if (queue_) queue_->Prioritise("music/" + track);
        return;
    }
    slots_[slot].looping = true;
    out_->PlayLoop(channels[slot], it->second.chunk, Shaped(slots_[slot].level) * musicVolume_ * masterVolume_);
}

void AudioManager::StopMusic(float fadeSeconds) {
    const float fade = Sanitized(fadeSeconds, 0.0f, 60.0f, 0.0f);
    Record({AudioRequest::Kind::StopMusic, "", 1.0f, 1.0f, fade});
    const int channels[2] = {MixerOutput::kMusicChannelA, MixerOutput::kMusicChannelB};
    // Both slots are covered, since an earlier cross-fade may still be running.
    for (int i = 0; i < 2; ++i) {
        if (!slots_[i].active) continue;
        slots_[i].target = 0.0f;
        if (fade <= 0.0f) {
            slots_[i] = MusicSlot{};
            if (out_) out_->Halt(channels[i]);
        } else {
            // A slot already fading keeps the faster of the two fades.
            slots_[i].rate = std::max(slots_[i].rate, 1.0f / fade);
        }
    }
    // Cleared at once, even though the fade is still audible. Asking for the same track again then
    // finds its slot and turns the fade around.
    current_ = -1;
}

void AudioManager::SetMusicVolume(float volume) {
    // A value that is not finite leaves the present volume as it was.
    musicVolume_ = Sanitized(volume, 0.0f, 1.0f, musicVolume_);
    ApplyMusicVolumes();
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume_ = Sanitized(volume, 0.0f, 1.0f, masterVolume_);
    // Effects are scaled through the mixer's own level, while the music and ambience channels get
    // the master volume multiplied in.
    if (out_) out_->SetEffectsLevel(masterVolume_);
    ApplyMusicVolumes();
    ApplyAmbienceVolume();
}

// ---- ambience ----

void AudioManager::ApplyAmbienceVolume() {
    if (out_ && ambience_.running)
        out_->SetVolume(MixerOutput::kAmbienceChannel, ambience_.level * masterVolume_);
}

void AudioManager::StartAmbienceLoop() {
    // Marked as running before device and sound are ready, so the fade proceeds and Accept can
    // recognise the waiting loop.
    ambience_.running = true;
    ambience_.paused = false;
    if (!Out()) return;
    // at() throws for an unknown name, so callers must have checked it, as PlayAmbience does.
    const Sound& sound = ambiences_.at(ambience_.name);
    if (sound.queued) {
        if (queue_) queue_->Prioritise("ambience/" + ambience_.name);
        return;  // starts when rendered
    }
    ambience_.looping = true;
    // Starts silent; PlayAmbience sets the real volume right after, and Update raises it.
    out_->PlayLoop(MixerOutput::kAmbienceChannel, sound.chunk, 0.0f);
}

void AudioManager::PlayAmbience(const std::string& name) {
    Record({AudioRequest::Kind::Ambience, name, 1.0f, 1.0f, 0.0f});
    if (!ambiences_.count(name)) {
        Log::WarnOnce("audio:ambience:" + name, "audio: no ambience '" + name + "'");
        return;
    }
    // A different or stopped ambience starts afresh and a paused one resumes. One that is merely
    // fading out needs neither: the new target below turns it around.
    if (ambience_.name != name || !ambience_.running) {
        // There is a single ambience channel, so changing the sound cuts the old one instead of
        // cross-fading.
        if (ambience_.running && out_) out_->Halt(MixerOutput::kAmbienceChannel);
        ambience_ = AmbienceState{};
        ambience_.name = name;
        StartAmbienceLoop();
    } else if (ambience_.paused) {
        ambience_.paused = false;
        if (out_) out_->Resume(MixerOutput::kAmbienceChannel);
    }
    ambience_.target = 1.0f;
    // Cancels a pause or stop that was waiting for the fade to end.
    ambience_.after = AmbienceState::After::Nothing;
    ApplyAmbienceVolume();
}

void AudioManager::PauseAmbience() {
    Record({AudioRequest::Kind::PauseAmbience, "", 1.0f, 1.0f, kAmbienceFade});
    if (!ambience_.running || ambience_.paused) return;
    // Only the target is set; Update pauses the channel when the level reaches zero. The latest of
    // a pause and a stop request decides what happens then.
    ambience_.target = 0.0f;
    ambience_.after = AmbienceState::After::Pause;
}

void AudioManager::StopAmbience() {
    Record({AudioRequest::Kind::StopAmbience, "", 1.0f, 1.0f, kAmbienceFade});
    if (!ambience_.running) return;
    if (ambience_.paused) {
        // Already silent: stop at once.
        if (out_) out_->Halt(MixerOutput::kAmbienceChannel);
        ambience_ = AmbienceState{};
        return;
    }
    ambience_.target = 0.0f;
    ambience_.after = AmbienceState::After::Stop;
}

bool AudioManager::IsAmbiencePlaying() const {
    // Turns false as soon as a pause or stop is requested, before the sound has faded away.
    return ambience_.running && !ambience_.paused && ambience_.target > 0.0f;
}

float AudioManager::AmbienceLevel() const {
    return ambience_.running ? ambience_.level : 0.0f;
}

// ---- per frame ----

void AudioManager::Update(float realDt) {
#ifdef __EMSCRIPTEN__
    // The page's first frame draws before any sound is rendered: the browser keeps the audio
    // silent until the first tap anyway, and an effect asked for early still renders at once.
    const bool firstFrame = !updatedOnce_;
    updatedOnce_ = true;
#else
    const bool firstFrame = false;
#endif
    if (queue_ && !firstFrame) {
        queue_->Step();  // without a worker thread, one sound a frame
        CollectFinished();
        // Nothing is left to render, so the queue is released; Ready then skips its rendering
        // step.
        if (queue_->Idle() && RenderingDone()) queue_.reset();
    }
    // Comes after the queue work, so rendering goes on even in frames where no time passes.
    if (!std::isfinite(realDt) || realDt <= 0.0f) return;
    realDt = std::min(realDt, 1.0f);  // a long stall should not skip a whole fade at once

    const int channels[2] = {MixerOutput::kMusicChannelA, MixerOutput::kMusicChannelB};
    for (int i = 0; i < 2; ++i) {
        MusicSlot& s = slots_[i];
        if (!s.active) continue;
        if (s.level < s.target)
            s.level = std::min(s.target, s.level + s.rate * realDt);
        else if (s.level > s.target)
            s.level = std::max(s.target, s.level - s.rate * realDt);
        if (std::fabs(s.level - s.target) < kFadeSnap) s.level = s.target;  // rounding must not leave a tail
        // The snap above matters here: only a fade that truly arrives at zero frees its channel
        // and slot.
        if (s.target == 0.0f && s.level <= 0.0f) {
            if (out_) out_->Halt(channels[i]);
            s = MusicSlot{};
            if (current_ == i) current_ = -1;
        }
    }
    ApplyMusicVolumes();

    AmbienceState& a = ambience_;
    // A paused ambience keeps its level at zero until PlayAmbience resumes it.
    if (a.running && !a.paused) {
        // A full swing from 0 to 1 takes kAmbienceFade seconds, and a fade begun at 0.5 takes half
        // as long.
        const float step = realDt / kAmbienceFade;
        if (a.level < a.target)
            a.level = std::min(a.target, a.level + step);
        else if (a.level > a.target)
            a.level = std::max(a.target, a.level - step);
        if (std::fabs(a.level - a.target) < kFadeSnap) a.level = a.target;
        ApplyAmbienceVolume();
        if (a.target == 0.0f && a.level <= 0.0f) {
            // Pausing keeps the name and the channel for a later resume, while stopping clears the
            // state so that the next request starts afresh.
            if (a.after == AmbienceState::After::Pause) {
                a.paused = true;
                if (out_) out_->Pause(MixerOutput::kAmbienceChannel);
            } else if (a.after == AmbienceState::After::Stop) {
                if (out_) out_->Halt(MixerOutput::kAmbienceChannel);
                a = AmbienceState{};
            }
        }
    }
}

}  // namespace gp
