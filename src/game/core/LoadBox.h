#pragma once
// The title's backup load box: reads a backup text from the clipboard, refuses what is not a
// backup ("Incorrect data") and a backup of the same save date, and otherwise asks before it
// replaces the game. Confirming writes the backup to the save file; the game then has to start
// again: the start button goes, "Need restart game." shows with the backup's date, and the
// restart button starts the game again from the file inside the running program.
//
// The live game (villagers, panels, services) points into the record it was built from, so it
// is torn down in the frame of the confirmation, and the record is replaced only in the next
// frame, once nothing of the old game is left.
#include <optional>
#include <string>

#include "game/core/SaveData.h"
#include "game/ui/LangText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Button;
}

namespace game {

class GameManager;
class SaveManager;

class LoadBox : public gp::Component, public LanguageListener {
    GP_COMPONENT(LoadBox)
  public:
    static constexpr float kConfirmSeconds = 0.2f;

    gp::Handle<gp::SceneObject> text;          // the title
    gp::Handle<gp::SceneObject> resultText;    // the status line
    gp::Handle<gp::SceneObject> overrideText;  // the confirmation's question
    gp::Handle<gp::Button> loadBtn;
    gp::Handle<gp::SceneObject> startBtn;  // the title's start button
    gp::Handle<gp::SceneObject> resultTrf;  // the confirmation panel
    gp::Handle<gp::Button> yesBtn;          // confirms the override
    gp::Handle<gp::Button> noBtn;           // declines it
    gp::Handle<gp::Button> closeBtn;
    gp::Handle<gp::Button> restartBtn;  // shown once a backup was imported
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    std::optional<SaveData> result;
    std::string saveDate;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnLanguageChanged() override;

    void Show();
    void Hide();
    bool IsShown() const;
    bool ConfirmationShown() const;
    void OnLoad();
    void OnSave();
    void OnHideResult();
    void OnRestart();
    // After a confirmed import (the box is locked until the game starts again).
    bool imported() const { return imported_; }

    // The box's texts in the current language.
    static std::string TitleText();
    static std::string ErrorText();
    static std::string SameDateText(const std::string& date);
    static std::string ConfirmText(const std::string& date);
    static std::string RestartText(const std::string& date);

  private:
    enum class Status { Date, Error, Same, Imported, WriteFailed };
    bool Setup();
    void ShowStatus();
    void FinishImport();
    Status status_ = Status::Date;
    bool imported_ = false;
    bool importPending_ = false;
    bool started_ = false;
};

}  // namespace game
