/*
 * Opens a web address when the button on the same object is pressed, or when other code calls
 * Open.
 */
#include "game/ui/OpenURL.h"

#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/WebGet.h"

namespace game {

void OpenURL::Describe(gp::Fields& f) {
    f("url_android", url_android);
    f("setting", setting);
}

void OpenURL::Awake() {
    if (auto* b = GetComponent<gp::Button>()) b->AddListener([this] { Open(); });
}

bool OpenURL::Open() {
    // A non-empty setting wins outright: if its address comes back empty, url_android is not tried
    // and the call fails with a warning.
    const std::string url = !setting.empty() ? gp::WebGet::SettingAddress(setting) : url_android;
    if (url.empty()) {
        gp::Log::Warn("OpenURL: no address set for " + object().Path());
        return false;
    }
    return gp::Device::OpenUrl(url);
}

}  // namespace game
