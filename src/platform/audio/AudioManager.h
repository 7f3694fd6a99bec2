#pragma once
// The game's one audio manager, reached as gp::AudioManager::Get(). At start-up it reads and checks
// every sound recipe found under CONTENT/audio (sfx/NAME.json, music/NAME.json,
// ambience/NAME.json) and hands them to a render queue (SoundRenderQueue): effects first, then
// music, rendered away from the first frame (a worker thread; one a frame on the web) and, with a
// cache folder, kept on disk for the next start. A sound asked for before its turn is rendered at
// once (an effect is never missing when first played); music asked for early starts as soon as
// its track is ready. Afterwards:
//   - PlaySfx plays a named effect at a volume (1 = as authored; up to 1.5 is clean headroom,
//     louder requests are boosted and soft-limited) and a pitch;
//   - PlayMusic switches the looping music track with a real cross-fade between two channels;
//   - PlayAmbience / PauseAmbience / StopAmbience drive one looping ambience (e.g. "nature"),
//     which fades in and out briefly so it never clicks;
//   - SetMusicVolume (the music switch sets 0 or 1) and SetMasterVolume scale what is heard.
// Fades advance only in Update(realDt), called once a frame with real (unscaled) time.
// Without a device (explicit, or when none can be opened) nothing is heard, but everything else
// behaves the same. Every request is kept in a short history that tests read and clear.
// A missing sound is logged once and otherwise ignored; no call here throws.
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundRenderQueue.h"
#include "platform/audio/sdl/MixerOutput.h"

namespace gp {


// The three kinds of rendered sound.
enum class SoundSet { Sfx, Music, Ambience };

// One request made to the audio manager, as kept in its history.
struct AudioRequest {
    enum class Kind { Sfx, Music, StopMusic, Ambience, PauseAmbience, StopAmbience };
    Kind kind = Kind::Sfx;
    std::string name;      // effect, track or ambience name ("" for the stops)
    float volume = 1.0f;   // PlaySfx volume as asked
    float pitch = 1.0f;    // PlaySfx pitch as asked
    float seconds = 0.0f;  // fade time of PlayMusic / StopMusic
};

class AudioManager {
  public:
    // The game's instance. (Tests may also make their own instances.)
    static AudioManager& Get();

    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Reads every recipe under contentDir/audio, queues them for rendering and, when withDevice
    // is true, opens the sound device (SDL2_mixer), or takes the one OpenDeviceEarly is opening.
    // Returns whether a device is in use, or is being opened (HasDevice tells once it is).
    // Calling it again starts afresh.
    bool Init(bool withDevice, const std::string& contentDir);
    // Begins opening the sound device for the next Init with a device, the slow part on another
    // thread (called early in the start, so the device opens while the window does). The first
    // sound that must play waits for it; until then nothing can be playing, so the levels and
    // stops that come before change nothing, and the sounds rendered by then get the device's
    // chunks when it arrives.
    static void OpenDeviceEarly();
    // Starts reading and checking the recipes under contentDir/audio on another thread, for
    // the next Init of the same folder (called early in the start; nothing while one is
    // under way).
    static void PreloadRecipes(const std::string& contentDir);
    // Where rendered sounds are kept between starts ("" keeps nothing on disk, the default).
    // Takes effect at the next Init.
    void SetCacheDir(const std::string& folder) { cacheDir_ = folder; }
    // Whether a worker thread renders the queue (the default where threads exist); without one,
    // Update renders one sound a frame. Takes effect at the next Init.
    void SetBackgroundRendering(bool threaded) { threaded_ = threaded; }
    // Whether the device plays the loop of this music track now (false while it still renders).
    bool IsMusicLooping(const std::string& track) const;
    // Renders whatever is still queued, here and now (tests and benchmarks).
    void FinishRendering();
    // Whether every queued sound has been rendered and handed to the device.
    bool RenderingDone() const;
    // Without a device the sounds are still read and checked, but rendering them can be skipped
    // (the headless game and its scripts never hear them and start much faster). On by default.
    void SetRenderWithoutDevice(bool render) { renderWithoutDevice_ = render; }
    // Stops everything, closes the device and forgets the sounds and the history.
    void Shutdown();
    // Advances fades by real seconds; call once a frame.
    void Update(float realDt);

    // Plays a sound effect once.
    void PlaySfx(const std::string& name, float volume, float pitch = 1.0f);

    // Switches to a music track, cross-fading from the current one over the given seconds
    // (0 switches at once). Asking for the track already playing changes nothing.
    void PlayMusic(const std::string& track, float crossFadeSeconds);
    // Fades the music out and stops it.
    void StopMusic(float fadeSeconds = 0.5f);
    // Music level 0..1 (the music switch uses 0 and 1); the track keeps running at 0.
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    // The track being faded in or playing ("" when none).
    std::string CurrentMusic() const;
    // The cross-fade level (0..1) of a track right now, before music and master volume; 0 when it
    // is not playing. Moves over the cross-fade time, equal-power shaped.
    float MusicLevel(const std::string& track) const;

    // Starts (or resumes) a looping ambience; another one playing is replaced.
    void PlayAmbience(const std::string& name);
    // Fades the ambience out and pauses it where it is; PlayAmbience of the same name resumes it.
    void PauseAmbience();
    // Fades the ambience out and stops it.
    void StopAmbience();
    // Whether an ambience is playing (not paused, pausing or stopped).
    bool IsAmbiencePlaying() const;
    // The ambience's current fade level (0..1).
    float AmbienceLevel() const;
    // Name of the ambience playing or paused ("" when none).
    const std::string& CurrentAmbience() const { return ambience_.name; }

    // Overall level 0..1 for everything.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // Whether a sound device is in use.
    bool HasDevice() { return Out() != nullptr; }
    // Whether a sound of that name was rendered.
    bool Has(SoundSet set, const std::string& name) const;
    // Whether the device holds that rendered sound, ready to play it.
    bool OnDevice(SoundSet set, const std::string& name) const;
    // Names of every rendered sound of a kind, sorted.
    std::vector<std::string> Names(SoundSet set) const;
    // The rendered sound (interleaved 16-bit stereo at 44.1 kHz), rendered now if it was still
    // queued; nullptr for an unknown name.
    const std::vector<int16_t>* Pcm(SoundSet set, const std::string& name);
    // How long the last Init took (reading and checking the recipes), in milliseconds.
    double RenderMilliseconds() const { return renderMs_; }

    // The recent requests, oldest first (at most kHistoryLimit).
    const std::vector<AudioRequest>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    static constexpr size_t kHistoryLimit = 256;

    // A PlaySfx volume at or below this plays the chunk as rendered, scaled; above it, a boosted
    // and soft-limited copy is used.
    static constexpr float kSfxHeadroom = 1.5f;
    // The ambience fades in and out over this many seconds.
    static constexpr float kAmbienceFade = 0.6f;

  private:
    // The device, waiting for it if it is still being opened: for what starts a sound. What only
    // changes or stops sounds playing reads out_, which is empty until then.
    MixerOutput* Out();

    struct Sound {
        std::vector<int16_t> pcm;
        int chunk = -1;
        bool queued = false;  // waiting in the render queue
    };
    struct MusicSlot {
        std::string track;
        float level = 0.0f;   // linear fade position
        float target = 0.0f;  // 0 or 1
        float rate = 0.0f;    // level change per second
        bool active = false;
        bool looping = false;  // the device plays the loop (false while its track renders)
    };
    struct AmbienceState {
        std::string name;
        float level = 0.0f;
        float target = 0.0f;
        enum class After { Nothing, Pause, Stop } after = After::Nothing;
        bool paused = false;   // the device channel is paused
        bool running = false;  // the channel holds the loop (playing or paused)
        bool looping = false;  // the device plays the loop (false while it renders)
    };

    void Record(AudioRequest request);
    std::map<std::string, Sound>& SetOf(SoundSet set);
    const std::map<std::string, Sound>& SetOf(SoundSet set) const;
    // Takes every recipe under `root` (read ahead, or read now), noting each sound and, when
    // `render`, the job that renders it.
    void LoadFolders(const std::string& root, bool render, std::vector<SoundRenderQueue::Job>& jobs);
    // The sound, rendered now if it was still queued; nullptr when unknown or failed.
    Sound* Ready(SoundSet set, const std::string& name);
    // Takes a finished rendering: stores it, makes its chunk, starts loops that waited for it.
    void Accept(SoundRenderQueue::Result result);
    void CollectFinished();
    int VariantChunk(const std::string& name, const Sound& base, float pitch, float boost);
    void ApplyMusicVolumes();
    void ApplyAmbienceVolume();
    void StartAmbienceLoop();

    std::map<std::string, Sound> sfx_, music_, ambiences_;
    std::map<std::string, Sound> variants_;
    MusicSlot slots_[2];
    int current_ = -1;  // slot of the current track, -1 when none
    AmbienceState ambience_;
    float musicVolume_ = 1.0f;
    float masterVolume_ = 1.0f;
    std::vector<AudioRequest> history_;
    std::unique_ptr<MixerOutput> out_;
    std::future<MixerOutput::Opened> opening_;  // the device opened early, until Out takes it
    std::unique_ptr<SoundRenderQueue> queue_;
    std::string cacheDir_;
#ifdef __EMSCRIPTEN__
    bool updatedOnce_ = false;  // the first frame renders no sound
    bool threaded_ = false;  // no threads in the page
#else
    bool threaded_ = true;
#endif
    bool renderWithoutDevice_ = true;
    double renderMs_ = 0.0;
};

}  // namespace gp
