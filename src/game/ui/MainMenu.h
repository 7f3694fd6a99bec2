#pragma once
// The title screen ("_Menu"): the credit line in the current language, the version, the option
// buttons (settings and the backup box) and the loading circle that turns until the title's
// buttons appear.
#include <string>
#include <vector>

#include "game/ui/LangText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Canvas;
class CanvasScaler;
class Text;
}  // namespace gp

namespace game {

class MainMenu : public gp::Component, public LanguageListener {
    GP_COMPONENT(MainMenu)
  public:
    static constexpr const char* kCreditTH = "เกมนี้พัฒนาคนเดียว ขอบคุณที่สนับสนุนครับ";
    static constexpr const char* kCreditEN = "Developed by one man. Thank you for supporting.";

    gp::Handle<gp::Canvas> canvas;
    gp::Handle<gp::CanvasScaler> canvasScaler;
    gp::Handle<gp::SceneObject> devText;
    gp::Handle<gp::Text> versionText;
    gp::Handle<gp::SceneObject> logo;
    gp::Handle<gp::SceneObject> startText;
    std::vector<std::string> logoSprites;
    gp::Handle<gp::SceneObject> settingBtn;  // option: the settings panel
    gp::Handle<gp::SceneObject> backupBtn;   // option: the backup load box
    gp::Handle<gp::SceneObject> loading;     // turns until `option` shows
    gp::Handle<gp::SceneObject> option;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnLanguageChanged() override { SetLanguage(); }

    void SetLanguage();
    void SetScale();

  private:
    bool ready_ = false;
};

}  // namespace game
