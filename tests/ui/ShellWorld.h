#pragma once
// A small world for the clock, energy, text and effect tests: the real content folder (or a
// fixture folder), every component type registered, a save manager holding a new game, and
// the audio manager rendered once without a device from short fixture loops.
#include <gtest/gtest.h>

#include "support/RegisterAll.h"

#include <memory>
#include <string>

#include "game/GameComponents.h"
#include "game/core/SaveManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace shelltest {

// Registers the component types once per test program.
using gptest::RegisterAll;

// Renders the game's sounds once (no device), so music and ambience requests take effect.
inline void InitAudioOnce() {
    auto& audio = gp::AudioManager::Get();
    if (audio.Has(gp::SoundSet::Music, "day") && audio.Has(gp::SoundSet::Ambience, "nature")) return;
    // Short fixture loops named like the game's tracks keep the start-up render small.
    audio.Init(false, std::string(GP_TEST_DIR) + "/time/fixtures/content");
}

class ShellWorld : public ::testing::Test {
  protected:
    explicit ShellWorld(std::string contentDir = GP_SOURCE_CONTENT_DIR)
        : contentDir_(std::move(contentDir)) {}

    void SetUp() override {
        gp::Log::SetQuiet(true);
        RegisterAll();
        game::SaveManager::Services s;
        s.prefs = &prefs;
        s.clipboard = &clipboard;
        s.systemLanguage = "th";
        s.scheduleRealTime = [](float, std::function<void()>) {};
        save = std::make_unique<game::SaveManager>(std::move(s));
        save->data = game::SaveManager::NewGameData();
        world = std::make_unique<gp::World>(contentDir_);
        world->tweens().MakeCurrent();
    }

    void TearDown() override {
        world.reset();
        save.reset();
        gp::Log::SetQuiet(false);
    }

    // Runs frames of `seconds` in steps of 1/60 s.
    void Run(float seconds) {
        const float step = 1.0f / 60.0f;
        for (float t = 0; t < seconds - 1e-4f; t += step) world->Tick(step);
    }

    game::SaveData& data() { return *save->data; }

    std::string contentDir_;
    gp::Preferences prefs;
    gp::MemoryClipboard clipboard;
    std::unique_ptr<game::SaveManager> save;
    std::unique_ptr<gp::World> world;
};

}  // namespace shelltest
