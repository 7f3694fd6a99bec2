#pragma once
// The quest hand-in box, shown inside the dialog box when the player picks a quest from a
// villager's list. It shows the reward, one slot per requested item (held count out of the count
// needed, and for most random quests a token price), the buttons to hand the items over or pay
// with tokens, to go back and, once every flight has landed, to complete the quest. Completing
// records the quest as done, raises friendship, grants the reward (QuestRewards) and returns to
// the villager's greeting.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace gp

namespace game {

class DialogManager;
class ItemSlotQuest;
class QuestObject;
class SaveManager;
struct PersonData;
struct SaveData;
struct PersonSaveData;
struct QuestData;

class QuestBox : public gp::Component {
    GP_COMPONENT(QuestBox)
  public:
    // --- authored
    gp::Handle<gp::SceneObject> itemBox;         // parent of the requested-item slots
    std::string itemQuest = "ui/ItemSlotQuest";  // template of one slot (an ItemSlotQuest)
    int slotColumns = 2;                         // slots per row in the item box
    gp::Vec2 slotSpacing{300, 170};              // distance between slot centres
    gp::Handle<gp::SceneObject> box;             // the part shown and hidden (default: own object)

    gp::Handle<gp::Button> okQuestBtn;        // hand the items over
    gp::Handle<gp::Text> tradeText;           // its label
    gp::Handle<gp::CanvasGroup> tradeGroup;   // its dimming group
    gp::Handle<gp::Button> tokenQuestBtn;     // pay with tokens
    gp::Handle<gp::Text> tokenText;           // its label
    gp::Handle<gp::CanvasGroup> tokenGroup;   // its dimming group
    gp::Handle<gp::Button> noQuestBtn;        // back to the list
    gp::Handle<gp::Button> completeQuestBtn;  // complete the quest
    gp::Handle<gp::Text> completeText;        // its label

    gp::Handle<gp::Image> rewardImage;            // the reward's picture
    gp::Handle<gp::Text> itemName;                // the reward's name
    gp::Handle<gp::Text> rewardTxt;               // the caption over the reward
    gp::Handle<gp::Text> needTxt;                 // the caption over the requested items (optional)
    gp::Handle<gp::Text> numReward;               // "x3" for an item reward
    gp::Handle<gp::Image> rewardBoxImage;         // the reward frame
    std::string spNormal = "ui/reward_frame";     // frame of a random quest
    std::string spMain = "ui/reward_frame_main";  // frame of a main quest
    // The refusal messages, handed to the dialog's message table where it lacks a key.
    struct Message {
        std::string TH;
        std::string EN;
        void Describe(gp::Fields& f);
    };
    std::map<std::string, Message> conversations;

    // --- found or set by the caller
    DialogManager* dialog = nullptr;

    // --- the quest being handed in
    std::vector<ItemSlotQuest*> itemslots;  // the slots shown, in request order
    QuestObject* questObject = nullptr;
    PersonSaveData* personSaveData = nullptr;
    const PersonData* personData = nullptr;
    int numSend = 0;  // items sent in this hand-in
    int cSend = 0;    // items that have landed

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Opens the box for an entry of the villager's quest list.
    void ShowQuestBox(QuestObject* questObject, PersonSaveData* personSaveData, const PersonData* personData);
    // The hand-over button (false) and the pay-with-tokens button (true).
    void SendItemQuest(bool isToken);
    // A flight has landed on a slot carrying `numItem` items.
    void CheckSendQuestCount(int numItem);
    // The complete button: grants the reward and says the reward text.
    void SendCompletedQuest();
    // Grants the chosen quest's reward and records it as done.
    void CollectReward();
    // The back button (and the end of the reward text): back to the greeting and the list.
    void HideQuestBox();

    // --- queries (for the dialog and tests)
    bool IsShowing() const;
    const QuestData* quest() const;

    // The message of a refusal key in the current language ("" when no table has it).
    std::string MessageFor(const std::string& key) const;

  private:
    // The reward text was passed: forget the quest, go back to the list.
    void OnEndMessageReward();
    // Shows a refusal message of the dialog's table; true when one was shown.
    bool Refuse(const std::string& key);
    // Takes `num` of an item: bag first, the chest for the rest.
    void TakeItems(const std::string& name, int num);
    // Puts back what a hand-in took when the box closes before the reward was collected.
    void Refund();
    // The same, into a copy of the record that is about to be saved.
    void GiveBackInto(SaveData& record) const;
    void ClearSlots();
    void LayoutSlots();
    void Forget();
    ItemSlotQuest* CreateSlot();
    void SetButton(gp::Button* btn, gp::CanvasGroup* group, bool on);
    gp::SceneObject* BoxObject() const;

    gp::Handle<QuestObject> entry_;     // the chosen entry while it exists
    const QuestData* quest_ = nullptr;  // its quest (content, outlives the entry)
    bool isMain_ = false;
    int questID_ = -1;
    bool collected_ = false;                          // the reward was granted
    std::vector<std::pair<std::string, int>> taken_;  // taken from the containers by this hand-in
    SaveManager* fixupOwner_ = nullptr;               // where the save fix-up is registered
    int saveFixup_ = 0;
};

}  // namespace game
