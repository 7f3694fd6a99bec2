/*
 * Keeps three toggles acting as one choice of level 1, 2 or 3. A tap reaches Set, which changes
 * the device's level, redraws the toggles and stores the number; ApplyStored reads that number
 * back without needing the panel.
 */
#include "game/ui/QualitySetting.h"

#include <string>

#include "game/core/SaveManager.h"
#include "game/ui/UiSound.h"
#include "platform/render/ui/Toggle.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"

namespace game {

void QualitySetting::Describe(gp::Fields& f) {
    f("high", high);
    f("medium", medium);
    f("low", low);
}

void QualitySetting::Start() {
    save = SaveManager::Ins;
    if (low) low->AddListener([this](bool v) { SetLow(v); });
    if (medium) medium->AddListener([this](bool v) { SetMedium(v); });
    if (high) high->AddListener([this](bool v) { SetHigh(v); });
    const int level = gp::Device::QualityLevel();
    gp::Log::Info("level " + std::to_string(level));
    // The toggles are set to the device's current level, not to the stored preference.
    ShowLevel(level);
}

void QualitySetting::SetLow(bool value) { Set(1, value); }
void QualitySetting::SetMedium(bool value) { Set(2, value); }
void QualitySetting::SetHigh(bool value) { Set(3, value); }

void QualitySetting::Set(int level, bool value) {
    if (!value) {
        // Tapping the level in use turns its toggle off: it shows on again, nothing changes.
        ShowLevel(gp::Device::QualityLevel());
        return;
    }
    gp::Device::SetQualityLevel(level);
    ShowLevel(level);
    // Without a save manager the level still takes effect on the device but is not stored.
    if (save) {
        save->Prefs().SetInt(kKey, level);
        save->Prefs().Save();
    }
    PlayUiSfx("pop");
}

// The toggles are changed without notifying; otherwise switching one here would call back into
// Set, which calls this method again.
void QualitySetting::ShowLevel(int level) {
    if (low) low->SetIsOnWithoutNotify(level == 1);
    if (medium) medium->SetIsOnWithoutNotify(level == 2);
    if (high) high->SetIsOnWithoutNotify(level == 3);
}

void QualitySetting::ApplyStored(SaveManager& save) {
    // The default 0 lies outside 1 to 3, so with nothing stored, or a value out of range, the
    // device keeps its level.
    const int level = save.Prefs().GetInt(kKey, 0);
    if (level >= 1 && level <= 3) gp::Device::SetQualityLevel(level);
}

}  // namespace game
