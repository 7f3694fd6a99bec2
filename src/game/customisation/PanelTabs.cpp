/*
 * Gives panels with tabs their shared behaviour: opening, finding and highlighting tabs, news
 * markers and sounds. The functions keep no state between calls. A tab is known by the name of its
 * scene object, which is compared with the current category and handed to the news test.
 */
#include "game/customisation/PanelTabs.h"

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/ParticlesManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game::panel_tabs {

namespace {
constexpr float kOpenSeconds = 0.3f;
const gp::Vec2 kTabMarkerAt{60, 40};
constexpr float kTabMarkerScale = 0.8f;
}  // namespace

void Sfx(const char* name, float volume) {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

void SetAnchored(gp::SceneObject* obj, gp::Vec2 pos) {
    if (!obj) return;
    if (auto* r = obj->GetComponent<gp::RectTransform>())
        r->SetAnchoredPosition(pos);
    else
        obj->localPosition = pos;
}

// Starts almost flat and grows to full height, with OutBack overshooting a little before it
// settles.
void PopOpen(gp::SceneObject* panel) {
    if (!panel) return;
    panel->localScale = {1.0f, 0.001f};
    panel->world().tweens().ScaleY(panel, 1.0f, kOpenSeconds).SetEase(gp::Ease::OutBack);
}

int TabIndex(const std::vector<gp::Handle<gp::Button>>& buttons, gp::SceneObject* clicked) {
    if (!clicked) return -1;
    gp::Button* b = clicked->GetComponent<gp::Button>();
    if (!b) return -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].get() == b) return static_cast<int>(i);
    return -1;
}

void BindTabs(const std::vector<gp::Handle<gp::Button>>& buttons, const std::function<void(gp::SceneObject*)>& onChoose) {
    // Each listener has its own copy of onChoose and a handle to its tab, so neither the caller's
    // function nor a raw pointer has to stay alive.
    for (const auto& b : buttons)
        if (b) b->AddListener([onChoose, obj = b->object().handle()] { onChoose(obj.get()); });
}

// The loop does not stop at the first tab with news, because the remaining tabs still need their
// markers added or removed.
bool MarkTabs(const std::vector<gp::Handle<gp::Button>>& buttons, const std::function<bool(const std::string&)>& hasNews) {
    bool any = false;
    for (const auto& h : buttons) {
        gp::Button* b = h.get();
        if (!b) continue;
        gp::SceneObject& tab = b->object();
        // The marker is the tab's only child that is not part of the tab's own look.
        gp::SceneObject* marker = tab.FindChild("Notification");
        if (hasNews(tab.name())) {
            any = true;
            if (!marker) {
                gp::Handle<gp::SceneObject> m = Marker(&tab, kTabMarkerAt, kTabMarkerScale);
                // The name is how the next call finds this marker; without it, another one would
                // be added each time.
                if (m) m->SetName("Notification");
            }
        } else if (marker) {
            tab.world().Destroy(marker);
            marker->SetName("");  // gone at the end of the frame; not found again before then
        }
    }
    return any;
}

void HighlightTab(const std::vector<gp::Handle<gp::Button>>& buttons, const std::string& current) {
    for (const auto& b : buttons)
        if (b)
            if (auto* img = b->GetComponent<gp::Image>())
                img->sprite = b->object().name() == current ? "ui/tile_selected" : "ui/tile";
}

// Gives an empty handle while the game manager or its particles are not there, so callers test the
// result before using it.
gp::Handle<gp::SceneObject> Marker(gp::SceneObject* parent, gp::Vec2 at, float scale) {
    ParticlesManager* p = GameManager::Ins ? GameManager::Ins->particles : nullptr;
    gp::SceneObject* m = p ? p->CreateNotification(parent, at, scale) : nullptr;
    return m ? m->handle() : gp::Handle<gp::SceneObject>();
}

}  // namespace game::panel_tabs
