/*
 * Takes a backup from the clipboard to the live record in steps spread over button presses and
 * frames. OnLoad decodes it into result and asks; OnSave tears the live game down and sets
 * importPending_; the next Update moves result into the save manager and writes it; OnRestart then
 * starts the game again. status_ and saveDate hold what the status line says, and ShowStatus
 * rebuilds the line from them, also after a change of language.
 */
#include "game/core/LoadBox.h"

#include "game/core/GameManager.h"
#include "game/core/GameRestart.h"
#include "game/core/SaveManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UiSound.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
std::string Pick(const char* th, const char* en) {
    // Any language other than "TH" gets the English text.
    return LanguageSelector::CurrentLang() == "TH" ? th : en;
}
}  // namespace

std::string LoadBox::TitleText() {
    return Pick("โหลดเซฟจากข้อมูลสำรอง", "Load from backup data.");
}
std::string LoadBox::ErrorText() {
    return Pick("ข้อมูลผิดพลาด", "Incorrect data");
}
std::string LoadBox::SameDateText(const std::string& date) {
    return Pick("ไฟล์เซฟเป็นข้อมูลเดียวกัน\n", "saving file is the same.\n") + date;
}
std::string LoadBox::ConfirmText(const std::string& date) {
    return Pick("ข้อมูลเซฟวันที่\n", "Save data date\n") + date + Pick("\nเซฟทับไฟล์ปัจจุบัน?", "\noverride save file?");
}
std::string LoadBox::RestartText(const std::string& date) {
    return Pick("กรุณาปิดเกมแล้วเปิดใหม่\n", "Need restart game.\n") + date;
}

void LoadBox::Describe(gp::Fields& f) {
    f("text", text);
    f("resultText", resultText);
    f("overrideText", overrideText);
    f("loadBtn", loadBtn);
    f("startBtn", startBtn);
    f("resultTrf", resultTrf);
    f("yesBtn", yesBtn);
    f("noBtn", noBtn);
    f("closeBtn", closeBtn);
    f("restartBtn", restartBtn);
}

void LoadBox::Awake() {
    if (loadBtn) loadBtn->AddListener([this] { OnLoad(); });
    if (yesBtn) yesBtn->AddListener([this] { OnSave(); });
    if (noBtn) noBtn->AddListener([this] { OnHideResult(); });
    if (closeBtn) closeBtn->AddListener([this] { Hide(); });
    if (restartBtn) restartBtn->AddListener([this] { OnRestart(); });
}

void LoadBox::Start() {
    // Shown before its first frame (Show set it up already), the box stays open.
    if (Setup()) object().SetActive(false);
}

bool LoadBox::Setup() {
    // Runs once, from Show or Start, whichever comes first. Only that caller gets true, so Start
    // closes the box just when Show has not opened it yet.
    if (started_) return false;
    started_ = true;
    gm = GameManager::Ins;
    save = SaveManager::Ins;
    saveDate = save && save->data ? save->data->saveDate : "";
    status_ = Status::Date;
    ShowStatus();
    if (resultTrf) resultTrf->SetActive(false);
    if (restartBtn) restartBtn->object().SetActive(false);
    return true;
}

void LoadBox::Show() {
    object().SetActive(true);
    Setup();
    // The record may have been read after the title started.
    if (!imported_ && status_ == Status::Date && save && save->data) saveDate = save->data->saveDate;
    LanguageSelector::Set(text.get(), TitleText());
    ShowStatus();
    PlayUiSfx("popup");
}

void LoadBox::Hide() {
    if (loadBtn && !loadBtn->interactable) return;  // a confirmation is open, or a backup was imported
    object().SetActive(false);
}

bool LoadBox::IsShown() const {
    return object().activeSelf();
}

bool LoadBox::ConfirmationShown() const {
    return resultTrf && resultTrf->activeSelf();
}

void LoadBox::OnLoad() {
    if (!save) return;
    result = save->LoadFromString(gp::Clipboard::Current().GetText());
    // Nothing was decoded, so the load button stays usable and another text can be copied and
    // tried.
    if (!result) {
        status_ = Status::Error;
        ShowStatus();
        return;
    }
    // An equal save date is taken as the same record. result is emptied so that OnSave, which
    // needs it, has nothing to import.
    if (result->saveDate == saveDate) {
        status_ = Status::Same;
        ShowStatus();
        result.reset();
        return;
    }
    // The disabled button also locks the box: Hide does nothing until OnHideResult enables it
    // again.
    if (loadBtn) loadBtn->interactable = false;
    LanguageSelector::Set(overrideText.get(), ConfirmText(result->saveDate));
    if (resultTrf) {
        // A tween left from an earlier opening would go on changing the scale, so it is stopped
        // before the panel is set to 0.01 and grows to 1 in 0.2 s.
        world().tweens().Kill(resultTrf.get());
        resultTrf->localScale = {0.01f, 0.01f};
        resultTrf->SetActive(true);
        world().tweens().Scale(resultTrf.get(), 1.0f, kConfirmSeconds).SetEase(gp::Ease::OutBack);
    }
}

void LoadBox::OnSave() {
    if (!save || !result || importPending_ || imported_) return;
    // Nothing of the live game may see the record replaced under it: it goes first, and the
    // record is replaced in the next frame, once it is gone.
    GameRestart::TearDown(world());
    gm = nullptr;
    // Both flags are set at once: importPending_ makes Update do the import, while imported_
    // already refuses a second yes, a no, and a change of saveDate by Show.
    importPending_ = true;
    imported_ = true;
    if (startBtn) startBtn->SetActive(false);
    if (closeBtn) closeBtn->object().SetActive(false);  // the box stays until the game starts again
    if (resultTrf) resultTrf->SetActive(false);
    if (yesBtn) yesBtn->interactable = false;
}

void LoadBox::Update(float) {
    if (importPending_) FinishImport();
}

void LoadBox::FinishImport() {
    importPending_ = false;
    // Copied first, because the move on the next line leaves the strings of result unspecified.
    const std::string date = result->saveDate;
    save->data = std::move(*result);
    result.reset();
    const bool written = save->Save(false);
    saveDate = date;
    status_ = written ? Status::Imported : Status::WriteFailed;
    if (!written) gp::Log::Error("LoadBox: the backup could not be written to the save file.");
    ShowStatus();
    if (loadBtn) loadBtn->object().SetActive(false);  // stays not interactable; the restart takes its place
    if (restartBtn) restartBtn->object().SetActive(true);
}

void LoadBox::OnHideResult() {
    if (imported_) return;
    result.reset();
    // Must come before Hide, which refuses to close while the button is disabled.
    if (loadBtn) loadBtn->interactable = true;
    if (resultTrf) resultTrf->SetActive(false);
    Hide();
}

void LoadBox::OnRestart() {
    // Waits until FinishImport has replaced the record and tried to write it; a restart before
    // that would read the old file.
    if (!imported_ || importPending_) return;
    PlayUiSfx("pop");
    GameRestart::Restart(world());
}

void LoadBox::OnLanguageChanged() {
    LanguageSelector::Set(text.get(), TitleText());
    ShowStatus();
    // The question matters only while a decoded backup awaits its answer. Its date comes from
    // result, since saveDate still holds the current record's.
    if (result && overrideText) LanguageSelector::Set(overrideText.get(), ConfirmText(result->saveDate));
}

void LoadBox::ShowStatus() {
    std::string line;
    switch (status_) {
        case Status::Date: line = saveDate; break;
        case Status::Error: line = ErrorText(); break;
        case Status::Same: line = SameDateText(saveDate); break;
        case Status::Imported: line = RestartText(saveDate); break;
        case Status::WriteFailed:
            line = Pick("เขียนไฟล์เซฟไม่สำเร็จ\n", "The save file could not be written.\n") + saveDate;
            break;
    }
    LanguageSelector::Set(resultText.get(), line);
}

}  // namespace game
