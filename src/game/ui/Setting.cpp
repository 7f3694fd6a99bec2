/*
 * Links the settings controls to the save record, the preferences, the audio mixer and the window.
 * Awake finds the labels and attaches the click and slider listeners. Setup, run once by whichever
 * of Show and Start comes first, loads the stored values into the controls and only then attaches
 * the toggle and language listeners. From then on a change goes from its handler both to what it
 * controls and to storage, except the volume, which is stored on release.
 */
#include "game/ui/Setting.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fishing/FishingSpot.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MoreGames.h"
#include "game/ui/QualitySetting.h"
#include "game/ui/UiSound.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Slider.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/Toggle.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/SystemInfo.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr const char* kVolumeTH = "ปรับระดับเสียง";
constexpr const char* kVolumeEN = "Volume adjustment";
constexpr const char* kLangTH = "ภาษา";
constexpr const char* kLangEN = "Language";

// Adds fn to the listeners of the object's button; an empty handle or an object without a Button
// is skipped, so a scene may leave controls out.
void OnClick(const gp::Handle<gp::SceneObject>& obj, std::function<void()> fn) {
    if (obj)
        if (auto* b = obj->GetComponent<gp::Button>()) b->AddListener(std::move(fn));
}
}  // namespace

void Setting::Describe(gp::Fields& f) {
    f("sliderVolume", sliderVolume);
    f("bgmToggle", bgmToggle);
    f("sfxToggle", sfxToggle);
    f("easyFishingToggle", easyFishingToggle);
    f("fullScreenToggle", fullScreenToggle);
    f("copySign", copySign);
    f("textSave", textSave);
    f("saveBtn", saveBtn);
    f("tutBtn", tutBtn);
    f("closeBtn", closeBtn);
    f("moregames", moregames);
    f("versionText", versionText);
    f("THBtn", THBtn);
    f("ENBtn", ENBtn);
}

void Setting::Awake() {
    bg = object().FindChild("Box");
    if (bg) {
        textVolume = bg->Find("Volume");
        textLang = bg->Find("Language");
    }
    if (copySign) copySign->SetActive(false);
    OnClick(closeBtn, [this] { Hide(); });
    OnClick(tutBtn, [this] { ShowTutorial(); });
    OnClick(saveBtn, [this] { ExportBackup(); });
    if (sliderVolume) {
        // Dragging changes only the mixer; storage is written on release, not at every step of the
        // drag.
        sliderVolume->AddListener([this](float) { SetVolume(); });
        sliderVolume->AddReleaseListener([this](float) { SaveVolume(); });
    }
}

void Setting::Start() {
    // Shown before its first frame (Show set it up already), the panel stays open.
    if (Setup()) object().SetActive(false);
}

// The flag is raised before anything else, so a second call cannot attach the listeners twice.
// Start hides the panel on true; false tells it that Show has already set the panel up.
bool Setting::Setup() {
    if (started_) return false;
    started_ = true;
    gm = GameManager::Ins;
    save = SaveManager::Ins;
    if (!save) {
        gp::Log::Error("Setting: no SaveManager; the settings panel stays closed.");
        return true;
    }
    QualitySetting::ApplyStored(*save);
    curBtn = save->lang == "TH" ? THBtn.get() : ENBtn.get();
    SetLabels();
    MarkCurrent();
    if (sliderVolume) {
        const float stored = save->MasterVolume();
        // A stored 0 counts as no stored level and gives 0.9; a stored 0.4 stays 0.4. Setting the
        // slider this way does not call its listener, hence the direct call to SetVolume.
        sliderVolume->SetValueWithoutNotify(stored == 0.0f ? kDefaultVolume : stored);
        SetVolume();  // what is heard follows the stored slider from the start
    }
    if (versionText) versionText->SetText("version " + gp::SystemInfo::AppVersion());
    if (bgmToggle) {
        // The switch takes its stored state without notifying and before its listener is attached,
        // so loading neither saves again nor plays the pop sound. The switches below do the same.
        bgmToggle->SetIsOnWithoutNotify(save->IsBGM_ON());
        bgmToggle->AddListener([this](bool v) { SetBGMToggle(v); });
    }
    if (sfxToggle) {
        sfxToggle->SetIsOnWithoutNotify(save->IsSFX_ON());
        sfxToggle->AddListener([this](bool v) { SetSFXToggle(v); });
    }
    if (easyFishingToggle) {
        // A missing key reads as 0, so easier fishing starts switched off.
        easyFishingToggle->SetIsOnWithoutNotify(save->Prefs().GetInt(FishingSpot::kEasyFishingKey, 0) == 1);
        easyFishingToggle->AddListener([this](bool v) { SetEasyFishing(v); });
    }
    if (fullScreenToggle) {
        if (!gp::Device::CanFullScreen()) {
            // The row (label and switch) goes where there is no window to make full screen.
            gp::SceneObject* row = fullScreenToggle->object().parent();
            (row && row != bg ? row : &fullScreenToggle->object())->SetActive(false);
        } else {
            fullScreenToggle->SetIsOnWithoutNotify(gp::Device::IsFullScreen());
            fullScreenToggle->AddListener([this](bool v) { SetFullScreen(v); });
        }
    }
    if (THBtn) THBtn->AddListener([this] { ChooseTH(); });
    if (ENBtn) ENBtn->AddListener([this] { ChooseEN(); });
    return true;
}

void Setting::Show() {
    const bool onTitle = world().sceneName() == "_Menu";
    if (tutBtn) tutBtn->SetActive(!onTitle);
    if (moregames) moregames->ShowButton(!onTitle);
    if (fullScreenToggle && gp::Device::CanFullScreen())
        fullScreenToggle->SetIsOnWithoutNotify(gp::Device::IsFullScreen());  // F11 may have changed it
    object().SetActive(true);
    Setup();  // a panel shown before its first frame is set up first
    if (bg) {
        // A quick reopening could find the previous tween still running on the same scale, so it
        // is killed first. The box then grows from 1% of its height, slightly past full size, and
        // settles at 1.
        world().tweens().Kill(bg);
        bg->localScale.y = 0.01f;
        world().tweens().ScaleY(bg, 1.0f, kOpenSeconds).SetEase(gp::Ease::OutBack);
    }
    PlayUiSfx("popup");
}

void Setting::Hide() {
    if (copySign) copySign->SetActive(false);
    object().SetActive(false);
}

bool Setting::IsShown() const {
    return object().activeSelf();
}

// Turns the level into decibels and back into a linear gain: 0.5 becomes about -6 dB and returns
// as 0.5. The floor of 0.0001, which is -80 dB, keeps the logarithm finite for a slider at 0.
void Setting::SetVolume() {
    if (!sliderVolume) return;
    // The mixer's level is in decibels; the slider's range stays above 0.
    const float value = std::max(sliderVolume->value, 0.0001f);
    const float decibels = 20.0f * std::log10(value);
    gp::AudioManager::Get().SetMasterVolume(std::pow(10.0f, decibels / 20.0f));
}

void Setting::SaveVolume() {
    if (!sliderVolume || !save) return;
    gp::Log::Info("Save Volume : " + std::to_string(sliderVolume->value));
    save->SaveMasterVolume(sliderVolume->value);
}

void Setting::ShowTutorial() {
    gp::SceneObject* canvas = world().Find("/Manager/Canvas2");
    // Checked before Hide, so where there is no canvas the panel stays open.
    if (!canvas) {
        gp::Log::Warn("Setting: this scene has no Manager/Canvas2 for the tutorial.");
        return;
    }
    Hide();  // the pages take the screen
    world().Instantiate("Tut", canvas);
}

void Setting::SetBGMToggle(bool value) {
    if (!save) return;
    save->SetIsBGM_ON(value);
    save->SaveBGM();
    gp::AudioManager::Get().SetMusicVolume(value ? 1.0f : 0.0f);
    PlayUiSfx("pop");
}

void Setting::SetSFXToggle(bool value) {
    if (!save) return;
    save->SetIsSFX_ON(value);
    PlayUiSfx("pop");  // heard only when the effects were just switched on
    save->SaveSFX();
}

void Setting::SetEasyFishing(bool value) {
    if (!save) return;
    save->Prefs().SetInt(FishingSpot::kEasyFishingKey, value ? 1 : 0);
    save->Prefs().Save();
    PlayUiSfx("pop");
}

void Setting::SetFullScreen(bool value) {
    gp::Device::SetFullScreen(value);
    if (save) {
        save->Prefs().SetInt(kFullScreenKey, value ? 1 : 0);
        save->Prefs().Save();
    }
    PlayUiSfx("pop");
}

void Setting::ChooseTH() {
    Choose("TH", THBtn.get());
}

void Setting::ChooseEN() {
    Choose("EN", ENBtn.get());
}

// The new code is put in save->lang before the labels, the title and the other texts refresh, and
// it is written to the preferences before the broadcast.
void Setting::Choose(const std::string& code, gp::Button* button) {
    if (!save) return;
    curBtn = button;
    MarkCurrent();
    save->lang = code;
    SetLabels();
    if (world().sceneName() == "_Menu")
        if (gp::SceneObject* title = world().Find("/MainMenu"))
            if (auto* menu = title->GetComponent<MainMenu>()) menu->SetLanguage();
    save->Prefs().SetString("Lang", code);
    save->Prefs().Save();
    // Every text on screen follows at once: fonts, sizes and the labels of the panels.
    LangText::BroadcastLanguage(world());
    PlayUiSfx("pop");
}

void Setting::MarkCurrent() {
    // Both buttons are rewritten each time, so the ring also leaves the old choice; curBtn must be
    // set before the call.
    for (gp::Button* b : {THBtn.get(), ENBtn.get()}) {
        if (!b) continue;
        b->interactable = b != curBtn;
        if (gp::SceneObject* ring = b->object().FindChild("Selected")) ring->SetActive(b == curBtn);
    }
}

void Setting::SetLabels() {
    LanguageSelector::Set(textVolume, LanguageSelector::Pick(kVolumeTH, kVolumeEN));
    LanguageSelector::Set(textLang, LanguageSelector::Pick(kLangTH, kLangEN));
}

void Setting::ExportBackup() {
    // Without loaded data there is nothing to export, and the notice is not shown.
    if (!save || !save->data) return;
    save->SaveToString();
    if (copySign) copySign->SetActive(true);
    PlayUiSfx("pop");
}

}  // namespace game
