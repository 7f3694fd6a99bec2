#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AudioTestUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/system/Log.h"

// Not a check: writes every shipped sound as a WAV into $GP_AUDIO_OUT for listening and for
// measuring with sox. Run with --gtest_also_run_disabled_tests --gtest_filter=*RenderAll*.
TEST(AudioRender, DISABLED_RenderAll) {
    const char* outDir = std::getenv("GP_AUDIO_OUT");
    if (!outDir) GTEST_SKIP() << "set GP_AUDIO_OUT to a folder";
    std::filesystem::create_directories(outDir);
    gp::AudioManager audio;
    audio.Init(false, audiotest::ContentDir());
    std::printf("rendered in %.1f ms\n", audio.RenderMilliseconds());
    for (auto set : {gp::SoundSet::Sfx, gp::SoundSet::Music, gp::SoundSet::Ambience}) {
        const char* prefix = set == gp::SoundSet::Sfx     ? "sfx_"
                             : set == gp::SoundSet::Music ? "music_"
                                                          : "amb_";
        for (const std::string& name : audio.Names(set)) {
            const auto* pcm = audio.Pcm(set, name);
            audiotest::WriteWav(std::filesystem::path(outDir) / (prefix + name + ".wav"), *pcm);
        }
    }
}
