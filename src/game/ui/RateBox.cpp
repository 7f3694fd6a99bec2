/*
 * Runs a prompt with two ways out, both of which play a sound and destroy the prompt's object.
 * Awake finds the label and wires the two buttons by child path, and Start fills in the text. Only
 * Close writes the "rate" preference.
 */
#include "game/ui/RateBox.h"

#include "game/core/SaveManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UiSound.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/WebGet.h"

namespace game {

void RateBox::Describe(gp::Fields& f) {
    f("url_android", url_android);
}

void RateBox::Awake() {
    text = object().Find("Box/Text");
    if (gp::SceneObject* ok = object().Find("Box/OK"))
        if (auto* b = ok->GetComponent<gp::Button>()) b->AddListener([this] { OK(); });
    if (gp::SceneObject* close = object().Find("Box/Close"))
        if (auto* b = close->GetComponent<gp::Button>()) b->AddListener([this] { Close(); });
}

// Also runs on every language change, so anything added here must bear repeating; listeners belong
// in Awake. Languages other than "TH" get the English text.
void RateBox::Start() {
    const bool thai = SaveManager::Ins && SaveManager::Ins->lang == "TH";
    LanguageSelector::Set(text, thai ? kTextTH : kTextEN);
}

void RateBox::OK() {
    const std::string url = url_android.empty() ? gp::WebGet::SettingAddress("store") : url_android;
    // An empty address skips the call to OpenUrl. Either failure is only logged, and the prompt
    // still goes away.
    if (url.empty() || !gp::Device::OpenUrl(url)) gp::Log::Warn("RateBox: the store page could not be opened.");
    PlayUiSfx("pop");
    world().Destroy(&object());  // "rate" stays -1: the prompt never returns
}

void RateBox::Close() {
    if (SaveManager::Ins) {
        SaveManager::Ins->Prefs().SetInt("rate", 0);
        SaveManager::Ins->Prefs().Save();
    }
    PlayUiSfx("pop");
    world().Destroy(&object());
}

}  // namespace game
