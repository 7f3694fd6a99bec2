/*
 * Shows a button only when two independent conditions hold: available_, set by the online reply,
 * and wanted_, set by ShowButton. Each side stores its own flag and then applies both, so the
 * reply and the ShowButton call may come in either order. The button's listener runs Toggle, which
 * opens the list panel with a scale tween or closes it through Hide.
 */
#include "game/ui/MoreGames.h"

#include "game/ui/UiSound.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/WebGet.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

void MoreGames::Describe(gp::Fields& f) {
    f("obj", obj);
    f("box", box);
}

void MoreGames::Awake() {
    if (box) {
        world().tweens().Kill(box.get());
        box->SetActive(false);
    }
    if (obj) {
        obj->SetActive(false);
        if (auto* b = obj->GetComponent<gp::Button>()) b->AddListener([this] { Toggle(); });
    }
}

void MoreGames::Start() {
    checkOnline();
}

void MoreGames::Toggle() {
    _toggle = !_toggle;
    if (!_toggle) {
        Hide();
        return;
    }
    if (!box) return;
    // A tween still running from an earlier opening would fight over the scale, so it goes first.
    // The panel then grows from 0.01 to 1 in 0.2 s, and OutBack overshoots 1 slightly before
    // settling.
    world().tweens().Kill(box.get());
    box->localScale = {0.01f, 0.01f};
    world().tweens().Scale(box.get(), 1.0f, kOpenSeconds).SetEase(gp::Ease::OutBack);
    box->SetActive(true);
    PlayUiSfx("popup");
}

void MoreGames::Hide() {
    _toggle = false;
    if (box) {
        world().tweens().Kill(box.get());
        box->SetActive(false);
    }
}

// For " y\n" first and last are both 1, so the one character "y" is compared and matches; "yes"
// and "Y" do not. A blank body has no first character and returns false before the substring is
// taken.
bool MoreGames::ReplySaysShow(const std::string& body) {
    const auto first = body.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return false;
    const auto last = body.find_last_not_of(" \t\r\n\f\v");
    return body.substr(first, last - first + 1) == "y";
}

bool MoreGames::checkOnline() {
    // The reply may arrive after this component is gone. alive_ dies with it, so the weak copy is
    // tested before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    return gp::WebGet::StartFromSetting(kAddressSetting, [this, alive](const gp::WebResponse& reply) {
        if (alive.expired() || !reply.ok) return;  // a failed request changes nothing
        available_ = ReplySaysShow(reply.body);
        if (obj) obj->SetActive(available_ && wanted_);
    });
}

void MoreGames::ShowButton(bool show) {
    wanted_ = show;
    if (!show) Hide();
    if (obj) obj->SetActive(show && available_);
}

}  // namespace game
