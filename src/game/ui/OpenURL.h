#pragma once
// Opens an address in the system's browser when its control is used (a button beside it). The
// address is `url_android`, or the address of the setting `setting` of settings.json's "web"
// section when that is given.
#include <string>

#include "platform/scene/Component.h"

namespace game {

class OpenURL : public gp::Component {
    GP_COMPONENT(OpenURL)
  public:
    std::string url_android;
    std::string setting;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    // False when there is no address or it could not be opened.
    bool Open();
};

}  // namespace game
