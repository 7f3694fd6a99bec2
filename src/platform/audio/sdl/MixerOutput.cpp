#include "platform/audio/sdl/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/StereoBuffer.h"
#include "platform/system/Log.h"

namespace gp {
namespace {
int ToMixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warn(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
            return nullptr;
        }
        out->startedSdlAudio_ = true;
    }
    // No format changes allowed: SDL converts if the hardware differs, so our 44.1 kHz 16-bit
    // stereo chunks always play at the right speed.
    if (Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warn(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                  "), playing silently");
        if (out->startedSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        out->startedSdlAudio_ = false;
        return nullptr;
    }
    Mix_AllocateChannels(kReservedChannels + kSfxChannels);
    Mix_ReserveChannels(kReservedChannels);
    Mix_GroupChannels(kReservedChannels, kReservedChannels + kSfxChannels - 1, 1);
    out->effectVolume_.assign(kSfxChannels, 1.0f);
    return out;
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    if (startedSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::AddChunk(const std::vector<int16_t>& pcm) {
    if (pcm.empty()) return -1;
    Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                     Uint32(pcm.size() * sizeof(int16_t)));
    if (!c) {
        Log::Warn(std::string("audio: cannot make a mixer chunk (") + Mix_GetError() + ")");
        return -1;
    }
    chunks_.push_back(c);
    return int(chunks_.size()) - 1;
}

void MixerOutput::PlayEffect(int chunk, float volume) {
    if (chunk < 0 || chunk >= int(chunks_.size())) return;
    int channel = Mix_GroupAvailable(1);
    if (channel < 0) {
        channel = Mix_GroupOldest(1);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    const int slot = channel - kReservedChannels;
    if (slot >= 0 && slot < int(effectVolume_.size())) effectVolume_[size_t(slot)] = volume;
    Mix_Volume(channel, ToMixVolume(volume * effectsLevel_));
    Mix_PlayChannel(channel, chunks_[size_t(chunk)], 0);
}

void MixerOutput::SetEffectsLevel(float level) {
    effectsLevel_ = std::clamp(level, 0.0f, 1.0f);
    for (size_t i = 0; i < effectVolume_.size(); ++i)
        Mix_Volume(int(i) + kReservedChannels, ToMixVolume(effectVolume_[i] * effectsLevel_));
}

void MixerOutput::PlayLoop(int channel, int chunk, float volume) {
    if (chunk < 0 || chunk >= int(chunks_.size()) || channel < 0 || channel >= kReservedChannels) return;
    Mix_Volume(channel, ToMixVolume(volume));
    Mix_PlayChannel(channel, chunks_[size_t(chunk)], -1);
}

void MixerOutput::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < kReservedChannels) Mix_Volume(channel, ToMixVolume(volume));
}

void MixerOutput::Pause(int channel) {
    Mix_Pause(channel);
}
void MixerOutput::Resume(int channel) {
    Mix_Resume(channel);
}
void MixerOutput::Halt(int channel) {
    Mix_HaltChannel(channel);
}

}  // namespace gp
