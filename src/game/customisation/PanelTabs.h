#pragma once
// What the wardrobe and the decoration catalogue share: a panel that pops open, tab buttons
// named after their categories with one scrolled grid each, news markers on the tabs, and the
// small sounds of choosing.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/scene/SceneObject.h"

namespace gp {
class Button;
class SceneObject;
}  // namespace gp

namespace game::panel_tabs {

// Plays a sound effect when effects are on.
void Sfx(const char* name, float volume);
// Places an interface element at an anchored position (its local position without a rectangle).
void SetAnchored(gp::SceneObject* obj, gp::Vec2 pos);
// Nearly flat, then its height springs open in 0.3 s.
void PopOpen(gp::SceneObject* panel);
// Index of the tab button on `clicked` among `buttons`, or -1.
int TabIndex(const std::vector<gp::Handle<gp::Button>>& buttons, gp::SceneObject* clicked);
// Binds every tab to `onChoose` with its own object.
void BindTabs(const std::vector<gp::Handle<gp::Button>>& buttons, const std::function<void(gp::SceneObject*)>& onChoose);
// Gives each tab a marker while `hasNews(category)` holds and takes it off otherwise; true
// when some tab has news.
bool MarkTabs(const std::vector<gp::Handle<gp::Button>>& buttons, const std::function<bool(const std::string&)>& hasNews);
// The current tab is drawn as chosen, the others plain.
void HighlightTab(const std::vector<gp::Handle<gp::Button>>& buttons, const std::string& current);
// The tab on `clicked` becomes current: the old grid hides, the tab's grid shows, "popup"
// sounds. Choosing the current tab, or an object that is no tab, does nothing.
template <class Scroller>
void ChooseTab(const std::vector<gp::Handle<gp::Button>>& buttons, const std::vector<gp::Handle<Scroller>>& scrollers,
               gp::SceneObject* clicked, std::string& curCate, gp::Handle<Scroller>& curScroller) {
    if (!clicked || clicked->name() == curCate) return;
    const int i = TabIndex(buttons, clicked);
    if (i < 0 || static_cast<size_t>(i) >= scrollers.size()) return;
    curCate = clicked->name();
    HighlightTab(buttons, curCate);
    if (Scroller* s = curScroller.get()) s->Hide();
    curScroller = scrollers[static_cast<size_t>(i)];
    if (Scroller* s = curScroller.get()) s->Show();
    Sfx("popup", 1.0f);
}
// A news marker under `parent`, or none without the particle service.
gp::Handle<gp::SceneObject> Marker(gp::SceneObject* parent, gp::Vec2 at, float scale);

}  // namespace game::panel_tabs
