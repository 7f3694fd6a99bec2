#pragma once
// The sound device, through SDL2_mixer: opens the device at the engine's rate, turns rendered PCM
// into mixer chunks and plays them on channels. The audio manager is its only user; nothing here
// exposes an SDL type.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace gp {

class MixerOutput {
  public:
    // Channel layout: two channels for the music cross-fade, one for the ambience, the rest for
    // sound effects.
    static constexpr int kMusicChannelA = 0;
    static constexpr int kMusicChannelB = 1;
    static constexpr int kAmbienceChannel = 2;
    static constexpr int kReservedChannels = 3;
    static constexpr int kSfxChannels = 16;

    // Opens the device (44.1 kHz, 16-bit stereo); nullptr, with a logged reason, when it cannot.
    static std::unique_ptr<MixerOutput> Open();

    // A device opened on another thread, or why not, until Finish takes it.
    struct Opened {
        std::unique_ptr<MixerOutput> out;
        std::string why;
        bool startedSdlAudio = false;  // for nothing, when there is no device
    };
    // Begins opening the device: SDL's audio starts here, on the calling thread (SDL's parts
    // must not be started from two threads at once), and the mixer library and the device, which
    // take a while, open on a thread of their own. Nothing is logged there.
    static std::future<Opened> OpenInBackground();
    // On the thread that uses the device: the device, or nullptr with the reason logged.
    static std::unique_ptr<MixerOutput> Finish(Opened opened);
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // Makes a chunk that plays `pcm` (interleaved stereo); the vector must outlive the chunk and
    // not be resized. Returns a chunk id (>= 0) or -1.
    int AddChunk(const std::vector<int16_t>& pcm);
    // Plays a chunk once on a free effect channel (the oldest is cut when all are busy) at
    // `volume` 0..1 before the effects level.
    void PlayEffect(int chunk, float volume);
    // Sets the level (0..1) applied to every effect channel, already playing ones included.
    void SetEffectsLevel(float level);
    // Starts a chunk looping endlessly on one of the reserved channels.
    void PlayLoop(int channel, int chunk, float volume);
    // Sets a reserved channel's volume (0..1).
    void SetVolume(int channel, float volume);
    void Pause(int channel);
    void Resume(int channel);
    void Halt(int channel);

  private:
    MixerOutput() = default;
    static Opened OpenDevice(Opened opened);
    std::vector<Mix_Chunk*> chunks_;
    std::vector<float> effectVolume_;  // per effect channel, before the effects level
    float effectsLevel_ = 1.0f;
    bool startedSdlAudio_ = false;
};

}  // namespace gp
