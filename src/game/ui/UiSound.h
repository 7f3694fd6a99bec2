#pragma once
// The interface's sound effects: played by name at a volume, only while effects are on.
#include <string>

#include "game/core/SaveManager.h"
#include "platform/audio/AudioManager.h"

namespace game {

inline void PlayUiSfx(const std::string& name, float volume = 1.0f) {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

}  // namespace game
