#pragma once
// The more-games button of the settings panel and the small list panel it opens. Whether the
// button shows at all is asked online: the address is the setting "web.moreGamesUrl" of
// content/settings.json, and only the reply "y" shows it. With no address set no request is
// made and the button stays hidden.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class MoreGames : public gp::Component {
    GP_COMPONENT(MoreGames)
  public:
    static constexpr const char* kAddressSetting = "moreGamesUrl";
    static constexpr float kOpenSeconds = 0.2f;

    gp::Handle<gp::SceneObject> obj;  // the more-games button
    gp::Handle<gp::SceneObject> box;  // the list panel
    bool _toggle = false;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    void Toggle();
    void Hide();
    // Asks the games-list address whether the button should show; false when no request was
    // made (no address set, or it may not be fetched).
    bool checkOnline();
    // The settings panel shows the button outside the title and hides it there; it only ever
    // shows once the online check said so.
    void ShowButton(bool show);
    bool available() const { return available_; }
    // How a reply decides: exactly "y" once surrounding white space is removed.
    static bool ReplySaysShow(const std::string& body);

  private:
    bool available_ = false;
    bool wanted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
