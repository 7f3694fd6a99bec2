#pragma once
// One category of the decoration catalogue: the grid of its unlocked designs (two columns,
// scrolled up and down) and the rules of putting a copy into the room and taking one back.
// Wallpaper, floor, bed and door are single choice: exactly one design is in the room.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class RectTransform;
}

namespace game {

class DecoSlot;
class DecoUIManager;
class GameManager;
class SaveManager;

class DecoScroller : public gp::Component {
    GP_COMPONENT(DecoScroller)
  public:
    // The grid, in the content's own units.
    static constexpr float kColumnStep = 270, kFirstX = 120, kRowStep = 235, kFirstY = -105;

    std::string category;
    std::string slotTemplate = "ui/DecoSlot";
    gp::Handle<gp::RectTransform> content;
    gp::Handle<DecoUIManager> manager;
    std::vector<gp::Handle<DecoSlot>> slots;
    gp::Handle<DecoSlot> curSlot;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;

    // Adds the slots of designs unlocked since the last build.
    void SetUpList();
    void Show();
    void Hide();
    // Destroys every slot (the next showing builds them from the record).
    void ClearSlots();
    // A slot's add and remove buttons.
    void AddObject(DecoSlot* slot);
    void RemoveObject(DecoSlot* slot);
    // Wallpaper, floor, bed and door.
    bool SingleChoice() const;
    // The height of the grid for n designs.
    static float ContentHeight(int n);

  private:
    void Resolve();
    void SeenNews(DecoSlot* slot);
};

}  // namespace game
