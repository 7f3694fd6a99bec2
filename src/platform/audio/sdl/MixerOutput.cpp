/*
 * Opens the sound device through SDL2_mixer and plays PCM chunks on its channels. Opening has two
 * stages: SDL's audio subsystem starts on the calling thread, then OpenDevice loads the mixer
 * functions and opens the device, either directly or in the background. An Opened value carries
 * the result between the stages, and Finish turns it into a usable object or logs the failure and
 * undoes the start. Chunks are known to callers by their index, and effect volumes are remembered
 * so that a new effects level can be applied to sounds already playing.
 */
#include "platform/audio/sdl/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/StereoBuffer.h"
#include "platform/system/Background.h"
#include "platform/system/Log.h"
#include "platform/system/SharedLibrary.h"

namespace gp {
namespace {
// Maps 0..1 to the mixer's integer scale, where 0.5 becomes 64 of 128; values outside the range
// are clamped.
int ToMixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer's functions that are used. On the desktop SDL2_mixer (and the many decoders it
// brings) is opened only when the sound device is, so a start without sound never loads it.
struct MixerApi {
    // decltype takes the signature from SDL_mixer's header without evaluating the name, so these
    // declarations alone do not require linking the library.
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_GroupChannels) GroupChannels = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_GroupOldest) GroupOldest = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    bool ok = false;
    std::string error;
};

// The table is filled on the first call, which may happen on the background thread; C++ makes that
// initialization happen once even with several callers. A failed load is remembered and not tried
// again.
const MixerApi& Mixer() {
    static const MixerApi api = [] {
        MixerApi a;
#ifdef __EMSCRIPTEN__
        a = {&Mix_OpenAudioDevice, &Mix_CloseAudio,  &Mix_AllocateChannels, &Mix_ReserveChannels,
             &Mix_GroupChannels,   &Mix_GroupAvailable, &Mix_GroupOldest,   &Mix_HaltChannel,
             &Mix_FreeChunk,       &Mix_QuickLoad_RAW, &Mix_Volume,         &Mix_PlayChannelTimed,
             &Mix_Pause,           &Mix_Resume,        true,                {}};
#else
        // Static, so the library stays loaded for as long as the function pointers are in use.
        static SharedLibrary lib("libSDL2_mixer-2.0.so.0");
        // Binding stops at the first missing function and leaves later pointers null, so ok has to
        // be checked before any of them is called.
        a.ok = lib.ok() && lib.Bind(a.OpenAudioDevice, "Mix_OpenAudioDevice") &&
               lib.Bind(a.CloseAudio, "Mix_CloseAudio") && lib.Bind(a.AllocateChannels, "Mix_AllocateChannels") &&
               lib.Bind(a.ReserveChannels, "Mix_ReserveChannels") && lib.Bind(a.GroupChannels, "Mix_GroupChannels") &&
               lib.Bind(a.GroupAvailable, "Mix_GroupAvailable") && lib.Bind(a.GroupOldest, "Mix_GroupOldest") &&
               lib.Bind(a.HaltChannel, "Mix_HaltChannel") && lib.Bind(a.FreeChunk, "Mix_FreeChunk") &&
               lib.Bind(a.QuickLoadRaw, "Mix_QuickLoad_RAW") && lib.Bind(a.Volume, "Mix_Volume") &&
               lib.Bind(a.PlayChannelTimed, "Mix_PlayChannelTimed") && lib.Bind(a.Pause, "Mix_Pause") &&
               lib.Bind(a.Resume, "Mix_Resume");
        if (!a.ok) a.error = lib.error();
#endif
        return a;
    }();
    return api;
}
}  // namespace

namespace {
// Starts SDL's audio unless it runs already; false, with the reason in `opened.why`, when it cannot.
bool StartSdlAudio(MixerOutput::Opened& opened) {
    // Leaves startedSdlAudio false, so audio that somebody else started is not shut down here.
    if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        opened.why = std::string("audio: no sound device (") + SDL_GetError() + "), playing silently";
        return false;
    }
    opened.startedSdlAudio = true;
    return true;
}
}  // namespace

// Needs SDL's audio to be running. Failures are only written to opened.why, since this may run on
// the background thread; Finish logs them later.
MixerOutput::Opened MixerOutput::OpenDevice(Opened opened) {
    const MixerApi& mix = Mixer();
    if (!mix.ok) {
        opened.why = "audio: the sound mixer library cannot be loaded (" + mix.error + "), playing silently";
        return opened;
    }
    // No format changes allowed: SDL converts if the hardware differs, so our 44.1 kHz 16-bit
    // stereo chunks always play at the right speed.
    if (mix.OpenAudioDevice(kAudioRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        opened.why = std::string("audio: cannot open the sound device (") + SDL_GetError() + "), playing silently";
        return opened;
    }
    // Makes 19 channels: 0 to 2 are reserved, and 3 to 18 form group 1, the one PlayEffect
    // searches.
    mix.AllocateChannels(kReservedChannels + kSfxChannels);
    mix.ReserveChannels(kReservedChannels);
    mix.GroupChannels(kReservedChannels, kReservedChannels + kSfxChannels - 1, 1);
    // From here on the object's destructor closes the device. The constructor is private, which
    // rules out std::make_unique.
    opened.out.reset(new MixerOutput());
    opened.out->effectVolume_.assign(kSfxChannels, 1.0f);
    opened.out->startedSdlAudio_ = opened.startedSdlAudio;  // it stops SDL's audio when it goes
    opened.startedSdlAudio = false;
    return opened;
}

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    Opened opened;
    if (StartSdlAudio(opened)) opened = OpenDevice(std::move(opened));
    return Finish(std::move(opened));
}

std::future<MixerOutput::Opened> MixerOutput::OpenInBackground() {
    Opened opened;
    if (!StartSdlAudio(opened)) {
        // Returns a future that is already fulfilled, so the caller handles this failure like a
        // later one, through Finish.
        std::promise<Opened> failed;
        failed.set_value(std::move(opened));
        return failed.get_future();
    }
    // Only the flag is captured, because Opened holds a unique_ptr and cannot be copied; the
    // thread builds its own.
    return RunInBackground([started = opened.startedSdlAudio] {
        Opened begun;
        begun.startedSdlAudio = started;
        return OpenDevice(std::move(begun));
    });
}

std::unique_ptr<MixerOutput> MixerOutput::Finish(Opened opened) {
    if (!opened.out) {
        Log::Warn(opened.why);
        if (opened.startedSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The explicit move is needed because a member of a parameter is not moved implicitly on
    // return.
    return std::move(opened.out);
}

// The order matters: stop all channels (-1) so that nothing reads the chunks, free them, close the
// device, and only then stop SDL's audio if this object is responsible for it.
MixerOutput::~MixerOutput() {
    const MixerApi& mix = Mixer();
    mix.HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) mix.FreeChunk(c);
    mix.CloseAudio();
    if (startedSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::AddChunk(const std::vector<int16_t>& pcm) {
    if (pcm.empty()) return -1;
    // The mixer plays straight from the vector's memory and takes the length in bytes: one second
    // of 44.1 kHz stereo is 88200 values, or 176400 bytes. The const_cast merely satisfies the C
    // signature.
    Mix_Chunk* c = Mixer().QuickLoadRaw(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                     Uint32(pcm.size() * sizeof(int16_t)));
    if (!c) {
        Log::Warn(std::string("audio: cannot make a mixer chunk (") + SDL_GetError() + ")");
        return -1;
    }
    chunks_.push_back(c);
    // Chunks are removed only in the destructor, so an index stays valid for the object's whole
    // life.
    return int(chunks_.size()) - 1;
}

void MixerOutput::PlayEffect(int chunk, float volume) {
    // Also absorbs the -1 that AddChunk returns on failure.
    if (chunk < 0 || chunk >= int(chunks_.size())) return;
    const MixerApi& mix = Mixer();
    int channel = mix.GroupAvailable(1);
    if (channel < 0) {
        channel = mix.GroupOldest(1);
        if (channel < 0) return;
        mix.HaltChannel(channel);
    }
    const int slot = channel - kReservedChannels;
    // Stored without the effects level, so SetEffectsLevel can work out the product again without
    // accumulating rounding.
    if (slot >= 0 && slot < int(effectVolume_.size())) effectVolume_[size_t(slot)] = volume;
    // Set before playback starts, or the sound would begin at the volume of the channel's previous
    // effect.
    mix.Volume(channel, ToMixVolume(volume * effectsLevel_));
    // 0 means no extra loops, and -1 sets no time limit.
    mix.PlayChannelTimed(channel, chunks_[size_t(chunk)], 0, -1);
}

void MixerOutput::SetEffectsLevel(float level) {
    effectsLevel_ = std::clamp(level, 0.0f, 1.0f);
    for (size_t i = 0; i < effectVolume_.size(); ++i)
        Mixer().Volume(int(i) + kReservedChannels, ToMixVolume(effectVolume_[i] * effectsLevel_));
}

void MixerOutput::PlayLoop(int channel, int chunk, float volume) {
    // Effect channels are refused, so a loop cannot occupy one of them for good.
    if (chunk < 0 || chunk >= int(chunks_.size()) || channel < 0 || channel >= kReservedChannels) return;
    // The effects level is left out on purpose of this product: reserved channels take their
    // volume directly.
    Mixer().Volume(channel, ToMixVolume(volume));
    Mixer().PlayChannelTimed(channel, chunks_[size_t(chunk)], -1, -1);
}

void MixerOutput::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < kReservedChannels) Mixer().Volume(channel, ToMixVolume(volume));
}

// Pause, Resume and Halt hand the channel on unchanged; to SDL_mixer, -1 means all channels,
// effects included.
void MixerOutput::Pause(int channel) {
    Mixer().Pause(channel);
}
void MixerOutput::Resume(int channel) {
    Mixer().Resume(channel);
}
void MixerOutput::Halt(int channel) {
    Mixer().HaltChannel(channel);
}

}  // namespace gp
