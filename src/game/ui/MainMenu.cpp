/*
 * Runs the title screen. Awake binds the option buttons, Start copies the interface scale and
 * fills in the version and credit, and Update waits to put the loading circle away. A language
 * switch comes in through OnLanguageChanged and sets the credit line again. The handles are
 * checked before use, so a title laid out without one of these elements still runs.
 */
#include "game/ui/MainMenu.h"

#include "game/core/GameManager.h"
#include "game/core/LoadBox.h"
#include "game/core/SaveManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/Setting.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/SystemInfo.h"

namespace game {

void MainMenu::Describe(gp::Fields& f) {
    f("canvas", canvas);
    f("canvasScaler", canvasScaler);
    f("devText", devText);
    f("versionText", versionText);
    f("logo", logo);
    f("startText", startText);
    f("logoSprites", logoSprites);
    f("settingBtn", settingBtn);
    f("backupBtn", backupBtn);
    f("loading", loading);
    f("option", option);
}

void MainMenu::Awake() {
    if (settingBtn)
        if (auto* b = settingBtn->GetComponent<gp::Button>())
            b->AddListener([] {
                // The settings panel is looked up at press time, so the title does not depend on
                // it existing when Awake runs.
                if (GameManager::Ins && GameManager::Ins->uiManager && GameManager::Ins->uiManager->setting)
                    GameManager::Ins->uiManager->setting->Show();
            });
    if (backupBtn)
        if (auto* b = backupBtn->GetComponent<gp::Button>())
            b->AddListener([this] {
                // The search includes inactive objects, since the box may be hidden until it is
                // asked for.
                if (auto* box = world().sceneRoot()->GetComponentInChildren<LoadBox>(true)) box->Show();
            });
}

void MainMenu::Start() {
    SetScale();
    if (versionText) versionText->SetText("version " + gp::SystemInfo::AppVersion());
    SetLanguage();
}

void MainMenu::Update(float) {
    // The circle turns until the title's buttons first show (a start button hidden later, after
    // a backup was imported, brings it no more).
    if (loading && option && !ready_ && option->activeSelf()) {
        ready_ = true;
        loading->SetActive(false);
    }
}

void MainMenu::SetLanguage() {
    LanguageSelector::Set(devText.get(), LanguageSelector::Pick(kCreditTH, kCreditEN));
}

void MainMenu::SetScale() {
    // The title is laid out like the game's interface root.
    GameManager* gm = GameManager::Ins;
    if (!gm || !gm->uiManager || !canvasScaler) return;
    if (auto* scaler = gm->uiManager->GetComponent<gp::CanvasScaler>()) {
        // The values are copied, so a later change of the interface's scaler reaches the title
        // only through another SetScale call.
        canvasScaler->referenceResolution = scaler->referenceResolution;
        canvasScaler->matchWidthOrHeight = scaler->matchWidthOrHeight;
    }
}

}  // namespace game
