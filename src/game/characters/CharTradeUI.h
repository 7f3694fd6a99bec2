#pragma once
// The trade bubble over a villager standing at home: it asks for one of the player's trade goods
// held at least twice (paging through the others), opens a small trade box, and trades 2 of the
// item for a fixed number of tokens. The second trade ends the villager's stay.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Image;
class Text;
}  // namespace gp

namespace game {

class Character;
class ItemSlot;

class CharTradeUI : public gp::Component {
    GP_COMPONENT(CharTradeUI)
  public:
    int rewardToken = 5;  // tokens paid per trade

    // The request bubble: the asked item's picture and its count, with the paging buttons.
    gp::Handle<gp::SceneObject> req;
    gp::Handle<gp::Image> reqItemImage;
    gp::Handle<gp::Text> needText;
    gp::Handle<gp::SceneObject> prevBtn;
    gp::Handle<gp::SceneObject> nextBtn;
    gp::Handle<gp::SceneObject> talkBtn;  // talk instead: closes the bubble and opens the dialog
    // The trade box: the item's picture, the captions and the number of tokens offered.
    gp::Handle<gp::SceneObject> dialog;
    gp::Handle<gp::Image> dialogItemImage;
    gp::Handle<gp::Text> tagText;
    gp::Handle<gp::Text> tradeText;
    gp::Handle<gp::Text> tokenTxt;
    gp::Handle<gp::SceneObject> tradeBtn;  // the trade box's button

    gp::Handle<gp::SceneObject> target;  // where the traded item flies to and the tokens from
    gp::Handle<Character> character;     // the villager
    std::vector<ItemSlot*> items;        // eligible slots: the bag's first, then the chest's
    ItemSlot* item = nullptr;            // the slot shown
    int index = -1;                      // its position in items; -1 before the first request

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // The request bubble or the trade box is shown.
    bool IsShowing() const;
    // Hides both.
    void CloseTrade();
    // Shows the request bubble (items set by the villager tap).
    void ShowRequest();
    // The paging buttons.
    void onPrev();
    void onNext();
    // The tap on the request bubble: opens the trade box.
    void ShowTradeBox();
    // The trade button.
    void Trade();
    // The talk button: the offer is put away and the villager talks (greeting, then quests).
    void Talk();

  private:
    // Shows `items[index]` in the request bubble.
    void ShowItem();
    void Pop(gp::SceneObject* obj);
    void Sfx(const char* name, float volume) const;
};

}  // namespace game
