#pragma once
// One requested item in the quest hand-in box: the item's picture with the held count out of the
// count needed (orange while too few are held), and for a random quest the token price line
// beside it. When a flight lands on the slot, the chosen picture (item or token) squashes and
// springs back.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace gp

namespace game {

class QuestBox;

class ItemSlotQuest : public gp::Component {
    GP_COMPONENT(ItemSlotQuest)
  public:
    // The count text of an item held in too small a number.
    static constexpr gp::Color kShortColor{1.0f, 0.427f, 0.164f, 1.0f};

    gp::Handle<gp::Image> image;              // the item
    gp::Handle<gp::Text> text;                // "held/needed"
    gp::Handle<gp::Image> imageToken;         // the token coin
    gp::Handle<gp::Text> textToken;           // "held/price"
    gp::Handle<gp::RectTransform> itemRect;   // the item half
    gp::Handle<gp::RectTransform> tokenRect;  // the token half
    gp::Handle<gp::CanvasGroup> itemGroup;
    gp::Handle<gp::CanvasGroup> tokenGroup;

    QuestBox* box = nullptr;  // the box the slot belongs to (set when created)

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Shows the item, its held and needed counts and (not for a main quest) the token line.
    void SetItem(bool isMain, const std::string& sp, int num, int max, int numToken, int maxToken);
    // The item half fades (tokens were chosen).
    void InactiveNormalText();
    // The token half fades (the items were chosen).
    void InactiveTokenText();
    // The picture that bounces when a flight lands: the token coin or the item.
    void SelectTransfom(bool isToken);
    // A flight has landed on the slot.
    void Add();

    gp::SceneObject* selected() const { return selected_.get(); }

  private:
    gp::Handle<gp::SceneObject> selected_;
    gp::Color textColor_{};
    bool colorKnown_ = false;
};

}  // namespace game
