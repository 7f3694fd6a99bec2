#pragma once
// The settings panel: master volume, music and sound switches, the two language buttons (the
// current one disabled), the tutorial, the backup export to the clipboard, easier fishing, full
// screen on the desktop, and the version line. It lives on its own canvas beside the interface
// root, so the title can open it while the root is hidden.
#include <string>

#include "game/ui/LangText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace gp

namespace game {

class GameManager;
class MoreGames;
class SaveManager;

class Setting : public gp::Component, public LanguageListener {
    GP_COMPONENT(Setting)
  public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kDefaultVolume = 0.9f;
    static constexpr const char* kFullScreenKey = "fullScreen";

    gp::Handle<gp::Slider> sliderVolume;
    gp::Handle<gp::Toggle> bgmToggle;
    gp::Handle<gp::Toggle> sfxToggle;
    gp::Handle<gp::Toggle> easyFishingToggle;
    gp::Handle<gp::Toggle> fullScreenToggle;  // hidden where there is no window (headless, browser)
    gp::Handle<gp::SceneObject> copySign;     // "copied" notice of the backup export
    gp::Handle<gp::SceneObject> textSave;     // label of the backup export control
    gp::Handle<gp::SceneObject> saveBtn;      // the backup export control
    gp::Handle<gp::SceneObject> tutBtn;
    gp::Handle<gp::SceneObject> closeBtn;
    gp::Handle<MoreGames> moregames;
    gp::Handle<gp::Text> versionText;
    gp::Handle<gp::Button> THBtn;
    gp::Handle<gp::Button> ENBtn;
    gp::SceneObject* textVolume = nullptr;  // "Box/Volume"
    gp::SceneObject* textLang = nullptr;    // "Box/Language"
    gp::SceneObject* bg = nullptr;          // "Box", the part that scales in
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    gp::Button* curBtn = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnLanguageChanged() override { SetLabels(); }

    void Show();
    void Hide();
    bool IsShown() const;
    // The mixer follows the slider; SaveVolume stores it when the finger lifts.
    void SetVolume();
    void SaveVolume();
    void ShowTutorial();
    void SetBGMToggle(bool value);
    void SetSFXToggle(bool value);
    void SetEasyFishing(bool value);
    void SetFullScreen(bool value);
    void ChooseTH();
    void ChooseEN();
    // Puts the backup text on the clipboard and shows the notice.
    void ExportBackup();

  private:
    void Choose(const std::string& code, gp::Button* button);
    void SetLabels();
    // Steps 1-5 of the first start; true the first time.
    bool Setup();
    // The current language's button is disabled and ringed, the other one usable.
    void MarkCurrent();
    bool started_ = false;
};

}  // namespace game
