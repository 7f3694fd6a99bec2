/*
 * Shows one message at a time and holds the action that belongs to it. Awake must run first, since
 * it finds the box and connects the buttons; without a child "Box", ShowAlertBox returns and the
 * action is dropped. A new call replaces both the message and the pending action.
 */
#include "game/ui/AlertBox.h"

#include "game/core/SaveManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The first descendant with this name, depth first.
gp::SceneObject* FindDeep(gp::SceneObject* root, const std::string& name) {
    for (const auto& child : root->children()) {
        // A child is compared before its own descendants are searched, and a null result means the
        // name is nowhere below root.
        if (child->name() == name) return child.get();
        if (gp::SceneObject* found = FindDeep(child.get(), name)) return found;
    }
    return nullptr;
}
}  // namespace

void AlertBox::Awake() {
    box = object().FindChild("Box");
    if (!box) return;
    if (gp::SceneObject* label = FindDeep(box, "Msg")) msg = label->GetComponent<gp::Text>();
    if (gp::SceneObject* ok = FindDeep(box, "OK"))
        if (auto* b = ok->GetComponent<gp::Button>()) b->AddListener([this] { OnOK(); });
    if (gp::SceneObject* cancel = FindDeep(box, "Cancel"))
        if (auto* b = cancel->GetComponent<gp::Button>()) b->AddListener([this] { HideAlertBox(); });
    box->SetActive(false);
}

void AlertBox::ShowAlertBox(const std::string& message, std::function<void()> action) {
    if (!box) return;
    if (msg) msg->SetText(message);
    action_ = std::move(action);
    // An opening tween left from an earlier showing would compete with the new one for the same
    // scale.
    world().tweens().Kill(box);
    box->localScale.y = 0.01f;
    box->SetActive(true);
    world().tweens().ScaleY(box, 1.0f, kOpenSeconds).SetEase(gp::Ease::OutBack);
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx("popup", 1.0f);
}

void AlertBox::OnOK() {
    // The action is moved out and the box hidden before it runs. The action may therefore call
    // ShowAlertBox itself: its new message stays open and its new action is not cleared.
    auto run = std::move(action_);
    action_ = nullptr;
    if (box) box->SetActive(false);
    if (run) run();
}

void AlertBox::HideAlertBox() {
    action_ = nullptr;
    if (box) box->SetActive(false);
}

bool AlertBox::IsShown() const {
    return box && box->activeSelf();
}

}  // namespace game
