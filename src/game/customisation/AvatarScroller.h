#pragma once
// One category of the wardrobe (hair, face, hat, glasses, outfit): the paged grid of the pieces
// owned, 4 x 4 a page, the worn one marked. Hats and glasses can be taken off by choosing the
// worn one again.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class RectTransform;
}

namespace game {

class AvatarManager;
class DressSlot;
class GameManager;
class SaveManager;

class AvatarScroller : public gp::Component {
    GP_COMPONENT(AvatarScroller)
  public:
    static constexpr int kPerPage = 16, kColumns = 4;
    static constexpr float kPageWidth = 860, kFirstX = 95, kColumnStep = 215, kRowStep = 195, kFirstY = -85;

    std::string category;
    bool toggleable = false;
    std::string slotTemplate = "ui/DressSlot";
    gp::Handle<gp::RectTransform> content;
    gp::Handle<AvatarManager> manager;
    std::vector<gp::Handle<DressSlot>> slots;
    gp::Handle<DressSlot> curSlot;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;

    // Adds the slots of pieces obtained since the last build.
    void SetUpList();
    void Show();
    void Hide();
    void SelectSlot(DressSlot* slot);
    void ClearSlots();
    // Where slot i stands, and how wide the content is for n pieces.
    static float SlotX(int i);
    static float SlotY(int i);
    static float ContentWidth(int n);

  private:
    void Resolve();
};

}  // namespace game
