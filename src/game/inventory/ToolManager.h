#pragma once
// The tool panel and the tool in hand. Each of the six tools has a tile (ToolSlot) showing its
// icon, level and broken sign; owned tools are listed in SaveData.unlocked_tool, their wear and
// level in SaveData.tool_data. Actions ask which tool is in hand (CurrentToolName) and whether
// a tool is owned. Upgrades shorten some delays of the character service's action table; the
// repair box (opened at the engineer's) mends the broken tool in hand with one repair part.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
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

class BagManager;
class GameManager;
class SaveManager;
class ToolSlot;

// A tool's title as authored: {"TH": "...", "EN": "..."}.
struct TitleNameField : TitleNameData {
    void Describe(gp::Fields& f);
};

class ToolManager : public gp::Component {
    GP_COMPONENT(ToolManager)
  public:
    gp::Handle<gp::Image> toolIcon;                   // the menu's tool button picture: the tool in hand
    gp::Handle<gp::Text> headTxt;                     // the chosen tool's title
    gp::Handle<gp::Text> repairTxt;                   // the repair button's caption
    std::string slotTemplate;                         // template of one tile
    gp::Handle<gp::SceneObject> slots;                // parent of the tiles
    std::string hand = "ui/tools/hand";               // the bare hand's icon
    std::vector<std::string> alltool;                 // the tools in panel order
    std::vector<std::string> toolSprite;              // their icons, by the same index
    std::map<std::string, TitleNameField> toolNames;  // each tool's title in TH and EN
    ToolSlot* currentTool = nullptr;                  // the tool in hand; none is the hand

    gp::Handle<gp::SceneObject> bg;              // backdrop shown with the panel
    gp::Handle<gp::SceneObject> repairBox;       // the repair box
    gp::Handle<gp::Text> numRepair;              // the number of repair parts
    gp::Handle<gp::CanvasGroup> repairBtnGroup;  // opacity 1 enabled, 0.5 disabled
    // Grid of the shown tiles under `slots`: columns, distance between centres, first centre.
    int columns = 4;
    gp::Vec2 cellSpacing{190, 200};
    gp::Vec2 firstCell{-285, 100};

    std::vector<ToolSlot*> toolSlots;           // panel order
    std::map<std::string, ToolSlot*> toollist;  // by tool name
    GameManager* gm = nullptr;
    BagManager* bag = nullptr;
    gp::Handle<gp::SceneObject> panel;  // the child "Panel" that pops open
    SaveManager* save = nullptr;
    int numRepairParts = 0;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // --- queries
    std::string CurrentToolName() const;
    bool HasFishingRod() const { return Owns("fishingrod"); }
    bool HasHoe() const { return Owns("hoe"); }
    bool HasWateringCan() const { return Owns("wateringcan"); }
    // 0 without a fishing rod, else the rod's level.
    int FishingRodUpgradedLevel() const;
    // Some tile (owned or not) is worn down to 0.
    bool HasBrokenTool() const;
    bool Owns(const std::string& toolName) const;
    bool IsShown() const;
    bool IsRepairBoxShown() const;
    ToolSlot* Slot(const std::string& toolName) const;

    // --- changes
    // Builds the tiles once the save is loaded (after the bag and the storage).
    void InitTool();
    // Puts a tool (or "hand") in the player's hand.
    void SelectTool(const std::string& toolName, bool playSound);
    // Gives the player a tool; true when it was not owned before.
    bool UnlockTool(const std::string& toolName);
    // Sets a tool's level (a quest reward).
    void UpgradeTool(const std::string& toolName, int level);
    // Opens or closes the panel.
    void Show(bool value);
    virtual void ShowToggle();
    // Opens the repair box (the caller then opens the panel).
    void ShowRepairBox();
    // The repair button: mends the broken tool in hand with one repair part.
    void RepairTool();
    // One use of wear on the tool in hand, if any (completed actions, the end of fishing).
    void UseCurrentTool();

    // The highest level of a tool; 0 for a name that is not one of the six.
    static int MaxLevelOf(const std::string& toolName);

  private:
    void Resolve();
    // Applies a tool's speed-up to the action table, at most once per tool in a run (the table
    // is not saved, so a second load must not shorten the delays again).
    void SetValueUpgrade(const std::string& toolName);
    // Puts back the delays the speed-ups of this run changed (before a record is loaded anew).
    void UndoUpgrades();
    struct Speedup {
        float* delay = nullptr;
        float factor = 1.0f;
    };
    // The delay a tool's upgrade shortens, and by what factor; none for the others.
    static Speedup SpeedupOf(const std::string& toolName);
    // Enables the repair button when there are parts and the tool in hand is broken.
    void UpdateRepairButton();
    void ClearTiles();
    // Places the shown tiles in the grid, in panel order, without gaps for tools not owned.
    void LayoutTiles();
    // Tools whose speed-up is applied this run, with the delay as it was before.
    std::map<std::string, float> upgraded_;
};

}  // namespace game
