#pragma once
// The decoration catalogue: one tab per category with its grid of designs, the counts in store,
// the put-in and take-back buttons, news markers on designs, tabs and the menu, and the button
// that switches the room into moving mode. Opened from the menu's decoration button, which only
// the house interior shows; opening it reduces the interface to the decoration group.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Button;
}

namespace game {

class DecorationManager;
class DecoScroller;
class GameManager;
class SaveManager;

class DecoUIManager : public gp::Component {
    GP_COMPONENT(DecoUIManager)
  public:
    gp::Handle<gp::SceneObject> panel;  // the child "Panel" that pops open
    gp::Handle<gp::SceneObject> bg;
    std::vector<gp::Handle<gp::Button>> buttons;
    std::vector<gp::Handle<DecoScroller>> scrollers;  // same order as buttons
    gp::Handle<gp::Button> moveBtn;                   // switches the room into moving mode
    gp::Handle<gp::SceneObject> title;                // the ribbon's text
    DecorationManager* decManager = nullptr;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    std::string curCate;
    gp::Handle<DecoScroller> curScroller;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Once the game state is loaded.
    void InitDecoUI();
    void Show(bool value);
    void ShowToggle();
    bool IsShown() const;
    // A tab button was clicked.
    void onChooseCate(gp::SceneObject* clicked);
    // The news markers of the tabs and of the menu follow noti_deco.
    void CheckNotification();
    // The move button: the room's objects can be dragged, the catalogue closes.
    void MoveDecoObject();

  private:
    void Resolve();
};

}  // namespace game
