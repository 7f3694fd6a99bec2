#pragma once
// One tile of the tool panel: a tool's icon, its level text and the broken sign. The tile
// object is named after its tool. The wear and the level live in the game state record
// (SaveData.tool_data); the tile finds its record by name each time, so a record replaced by
// a backup import never leaves the tile pointing at freed memory. A tap puts the tool in hand.
#include <string>

#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Image;
class RectTransform;
class Text;
}  // namespace gp

namespace game {

class SaveManager;
class ToolManager;

class ToolSlot : public gp::Component {
    GP_COMPONENT(ToolSlot)
  public:
    gp::Handle<gp::Image> image;               // the tool's icon
    gp::Handle<gp::SceneObject> fixSign;       // the broken sign, hidden at creation
    gp::Handle<gp::Text> level;                // "LV.2", "LV.MAX"
    gp::Handle<gp::Image> wearBar;             // the wear left, a filled bar under the level
    gp::Color color1{0.35f, 0.55f, 0.25f, 1};  // level 1
    gp::Color color2{0.2f, 0.45f, 0.75f, 1};   // level 2
    gp::Color color3{0.6f, 0.3f, 0.7f, 1};     // levels 3 and 4
    gp::Color color4{0.85f, 0.45f, 0.1f, 1};   // the highest level
    float useRate = 0.08f;                     // wear of one use
    ToolManager* tool = nullptr;               // the owning panel
    int maxLevel = 4;
    SaveManager* save = nullptr;
    gp::RectTransform* rt = nullptr;
    gp::Handle<gp::SceneObject> noti;  // the tile's news marker, or none

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // The tool's name (the tile object's name).
    const std::string& toolName() const;
    // The tool's record in the game state; nullptr when there is no record (yet).
    ToolData* data() const;

    // Binds the tile to its tool's record and shows the icon and the level text.
    void Load(const std::string& sprite);
    // The tap on the tile: the tool goes to the hand; its news, if any, are marked seen.
    void SelectTool();
    // One use: the wear of one use is taken; 0 or less is broken (0).
    void UseTool();
    // One repair: wear restored by 1 (at most 1), broken sign refreshed.
    void RepairTool();
    // Shows the tile for an owned tool (with its broken sign and news marker), hides it else.
    void CheckStatus(bool own);
    // The level text and its colour.
    void SetText();
    // The wear bar: filled to the wear left, green while sound, yellow when worn, red near broken.
    void ShowWear();
    // The selection highlight: squash and spring back, icon wobbling back and forth.
    void ActiveSlot();
    // Stops the highlight and puts the tile and icon back at rest.
    void InactiveSlot();

  private:
    gp::SceneObject* IconObject() const;
};

}  // namespace game
