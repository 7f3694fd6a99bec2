#pragma once
// The on-screen menu: the round buttons for the bag, the tools, the avatar, the view mode, the
// map and the decoration group. The bag button is also where every flying item lands and shows
// the selected bag item with its count; the tool, avatar and decoration buttons carry news
// markers. Opening one panel closes the others; decoration mode hides every button but the
// decoration group.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace gp

namespace game {

class SaveManager;
class UIManager;

class MenuController : public gp::Component {
    GP_COMPONENT(MenuController)
  public:
    std::string defaultImage = "ui/icon_bag";  // the bag button's icon with nothing selected
    gp::Handle<gp::CanvasGroup> charCanvas;    // the avatar button's group
    gp::Handle<gp::CanvasGroup> toolCanvas;    // the tool button's group

    UIManager* ui = nullptr;
    SaveManager* save = nullptr;

    // Buttons, found at creation by child name.
    gp::Handle<gp::Button> bag, tool, avatar, view, deco, map;
    gp::Handle<gp::Image> bagIcon;  // "Bag/Current"
    gp::Handle<gp::Text> bagNum;    // "Bag/Num", hidden at creation
    gp::Handle<gp::SceneObject> decoGroup, decoBtn, closeBtn;

    // News markers, one per button.
    gp::Handle<gp::SceneObject> noti_tool, noti_bag, noti_char, noti_deco;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    // World position of the bag button (where flying items land).
    gp::Vec2 BagPosition() const;
    // Whether decoration mode has reduced the interface.
    bool InDecoMode() const { return decoMode_; }

    // --- the buttons' handlers
    void ShowBagToggle();
    void ShowToolToggle();
    void ShowAvatarToggle();
    void ShowDecoToggle();
    // Closes every panel, then opens or closes the bag / the tool panel.
    void ShowBag(bool value);
    void ShowTool(bool value);
    void ShowMap(bool value);
    // Shows or hides the whole menu.
    void ShowMenu(bool value);
    // Closes the open panels; leaves decoration mode when it is on.
    void HideAll();
    // Moves the bag button to an anchored position.
    void SetBagPosition(gp::Vec2 pos);

    // --- for other subsystems
    // The bag button shows the bag's selected item and its count, or the bag picture.
    void SetCurrentBagIcon();
    // The full-bag signal: the bag button pulses and "chest" sounds.
    void BagFullIcon();
    // The bag button bounces when an item lands.
    void BagGetFX();
    void ShowMapIcon(bool value);
    // Opens the tool panel with its repair box (the engineer's repair point).
    void ShowToolRepair();
    // The avatar and tool buttons usable (true) or disabled at half opacity (false).
    void EnableCharAndToolButton(bool val);
    // Shows or hides the bag, tool, avatar and view buttons (decoration mode).
    void EnableAllForDeco(bool val);
    // Shows or hides the decoration group with its deco button (its close button hidden).
    void ShowDecoIcon(bool value);
    // Shows the decoration group with its close button instead of its deco button.
    void ShowDecoCloseIcon();

    // --- news markers
    // A marker on the "tool", "bag", "avatar" or "deco" button, if it has none yet.
    void AddNotification(const std::string& name);
    // The tool button's marker follows whether any tool news are pending.
    void CheckNotificationTool();
    void RemoveNotiAvatar();
    void RemoveNotiDeco();

  private:
    UIManager* Ui();
    void Resolve();
    void RemoveMarker(gp::Handle<gp::SceneObject>& marker);
    bool decoMode_ = false;
};

}  // namespace game
