#pragma once
// One piece of junk on the ground: cleared by a tap with the tool it names (axe, sickle,
// hammer) at a high enough level, or by hand. A tool costs energy, wear and a gathering action
// through the player's timed action; a hand piece goes at once. Either way it gives its item.
// A cover piece belongs to a UsefulArea (saved in SaveData::junk), a regrowing piece to a
// JunkArea (saved in SaveData::junk_random).
#include <string>

#include "game/core/SaveData.h"
#include "platform/input/Tappable.h"
#include "platform/scene/Component.h"

namespace game {

class UsefulArea;

class Junk : public gp::Component, public gp::Tappable {
    GP_COMPONENT(Junk)
  public:
    std::string returnItem;    // the item given when cleared
    std::string requiredTool;  // "axe", "sickle", "hammer", or "" for the hand
    int needToolLevel = 1;     // overwritten with the area's level for cover pieces

    // The record behind the piece: coverData for a cover piece, regrowData for a regrowing one.
    bool isCover = false;
    JunkData coverData;
    BloomObjectData regrowData;
    UsefulArea* area = nullptr;

    // How far from the piece the player stands to look at it, to work with a tool, by hand.
    static constexpr float kFaceDistance = 1.2f;
    static constexpr float kToolDistance = 1.8f;
    static constexpr float kHandDistance = 0.8f;

    void Describe(gp::Fields& f) override;
    void OnTap(const gp::PointerEvent& e) override;

    // The tap: checks in order, then starts the tool's action or clears a hand piece at once.
    void Action();
    // The completion: the record loses the piece, its item flies to the bag, the piece goes.
    void RemoveJunk();
    bool NeedsTool() const { return !requiredTool.empty(); }

  private:
    // Starts the timed action of the needed tool.
    void StartToolAction(int dir);
    bool removed_ = false;
};

}  // namespace game
