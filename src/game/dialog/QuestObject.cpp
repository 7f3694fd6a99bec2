/*
 * Fills one entry of the quest list and passes its taps on. SetData stores the quest and sets the
 * picture, plate and markers from it; opening, cancelling and removal are left to the owning
 * QuestList, so until the list pointer is set those calls do nothing. The quest is held by
 * pointer, not copied, so its record must outlive the entry.
 */
#include "game/dialog/QuestObject.h"

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/dialog/QuestList.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace game {

void QuestObject::Describe(gp::Fields& f) {
    f("image", image);
    f("background", background);
    f("closeBtn", closeBtn);
    f("main", main);
    f("spMain", spMain);
}

void QuestObject::Awake() {
    // A tap on the entry opens it; a tap on its cross cancels it.
    if (auto* b = GetComponent<gp::Button>()) b->AddListener([this] { ChooseQuest(); });
    if (closeBtn)
        if (auto* b = closeBtn->GetComponent<gp::Button>()) b->AddListener([this] { CancelQuest(); });
}

std::string QuestObject::RewardImage(const QuestData& quest) {
    switch (quest.rewardType) {
        case NameList::RewardType::Item: {
            const std::string& item = quest.reward_item.item;
            if (item.empty()) return "";
            const Database* db = GameManager::Ins ? GameManager::Ins->database : nullptr;
            const ItemData* data = db ? db->FindItem(item) : nullptr;
            // The database picture wins. An unknown item, or one without a picture, falls back to
            // a path made from its name: "egg" gives "item/egg".
            if (data && !data->image.empty()) return data->image;
            return "item/" + item;
        }
        case NameList::RewardType::Decorate:
            return quest.deco.image;
        default:
            return quest.unlock.image;
    }
}

void QuestObject::SetData(const QuestData& quest, int id, bool main_) {
    questData = &quest;
    questID = id;
    isMain = main_;
    if (image) {
        image->sprite = RewardImage(quest);
        // No picture: no plain square either.
        image->object().SetActive(!image->sprite.empty());
    }
    // The plate is the entry's own image unless another is authored.
    if (!background)
        if (auto* own = GetComponent<gp::Image>()) background = own->HandleAs<gp::Image>();
    // A random quest leaves the plate's sprite untouched, as does a main quest when no main plate
    // is authored.
    if (isMain && background && !spMain.empty()) background->sprite = spMain;
    if (closeBtn) closeBtn->SetActive(!isMain);
    if (main) main->SetActive(isMain);
}

const std::string& QuestObject::questName() const {
    // The function returns a reference, so the empty name must be a static that outlives the call.
    static const std::string kNone;
    return questData ? questData->name : kNone;
}

void QuestObject::ChooseQuest() {
    if (list) list->ShowQuest(this);
}

void QuestObject::CancelQuest() {
    // Main quests cannot be dropped, even if this is called directly while the cancel control is
    // hidden.
    if (list && !isMain) list->CancelQuest(this);
}

void QuestObject::RemoveThisSlot() {
    if (list) list->RemoveSlot(this);
}

}  // namespace game
