/*
 * Runs the hand-in of a quest: it shows the reward and the wanted items, takes the payment and
 * grants the reward. ShowQuestBox sets up the state, SendItemQuest moves goods out of the bag and
 * chest and starts their flights, and CheckSendQuestCount opens the complete button once the
 * arrivals match what was sent. SendCompletedQuest then collects the reward and plays its text,
 * after which HideQuestBox goes back to the quest list and the greeting. Between payment and
 * reward, taken_ holds what the player is owed: Refund must run before Forget, which clears that
 * list, and collected_ marks the debt as settled.
 */
#include "game/dialog/QuestBox.h"

#include <algorithm>

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/ItemSlotQuest.h"
#include "game/dialog/QuestList.h"
#include "game/dialog/QuestObject.h"
#include "game/dialog/QuestRewards.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/RecordSlots.h"
#include "game/inventory/StorageManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr float kMainSendStep = 0.2f;  // seconds between the flights of a main quest

// The lookups below give null when a link in the chain is missing, so their callers test the
// result before using it.
GameManager* Gm() {
    return GameManager::Ins;
}
Database* Db() {
    return Gm() ? Gm()->database : nullptr;
}
BagManager* Bag() {
    return Gm() && Gm()->uiManager ? Gm()->uiManager->bag : nullptr;
}
StorageManager* Chest() {
    return Gm() && Gm()->uiManager ? Gm()->uiManager->storage : nullptr;
}
SaveData* Data() {
    return SaveManager::Ins && SaveManager::Ins->data ? &*SaveManager::Ins->data : nullptr;
}
bool IsTh() {
    return LanguageSelector::CurrentLang() == "TH";
}

// Bag and chest together.
int Held(const std::string& name) {
    // A missing bag or chest counts as holding nothing. TakeItems draws on the same two stores, so
    // this sum is what a hand-in can spend.
    int n = 0;
    if (BagManager* b = Bag()) n += b->GetTotalNumItemByName(name);
    if (StorageManager* c = Chest()) n += c->GetTotalNumItemByName(name);
    return n;
}

// The item's icon, or "" for an item the content does not hold (logged once per call).
std::string ItemSprite(const std::string& name) {
    Database* db = Db();
    const ItemData* item = db ? db->FindItem(name) : nullptr;
    if (!item) {
        gp::Log::Error("QuestBox: no item \"" + name + "\" in the content.");
        return "";
    }
    return item->image;
}

std::string ItemNameText(const std::string& name) {
    Database* db = Db();
    const ItemData* item = db ? db->FindItem(name) : nullptr;
    // An item without a content record is shown under its key, so the reward view still has a
    // name.
    if (!item) return name;
    return IsTh() ? item->TH.name : item->EN.name;
}

void SetX(gp::Button* btn, float x) {
    if (!btn) return;
    if (auto* rt = btn->GetComponent<gp::RectTransform>())
        rt->SetAnchoredPosition({x, rt->anchoredPosition.y});
}

void ShowObj(gp::Component* c, bool on) {
    if (c) c->object().SetActive(on);
}

void Sfx(const char* name, float volume) {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}
}  // namespace

void QuestBox::Message::Describe(gp::Fields& f) {
    f("TH", TH);
    f("EN", EN);
}

void QuestBox::Describe(gp::Fields& f) {
    f("itemBox", itemBox);
    f.Asset("itemQuest", itemQuest, gp::AssetKind::Template);
    f("box", box);
    f("okQuestBtn", okQuestBtn);
    f("tradeText", tradeText);
    f("tradeGroup", tradeGroup);
    f("tokenQuestBtn", tokenQuestBtn);
    f("tokenText", tokenText);
    f("tokenGroup", tokenGroup);
    f("noQuestBtn", noQuestBtn);
    f("completeQuestBtn", completeQuestBtn);
    f("completeText", completeText);
    f("rewardImage", rewardImage);
    f("itemName", itemName);
    f("rewardTxt", rewardTxt);
    f("needTxt", needTxt);
    f("numReward", numReward);
    f("rewardBoxImage", rewardBoxImage);
    f.Asset("spNormal", spNormal, gp::AssetKind::Sprite);
    f.Asset("spMain", spMain, gp::AssetKind::Sprite);
    f("slotColumns", slotColumns);
    f("slotSpacing", slotSpacing);
    f("conversations", conversations);
}

// The four buttons call the box; it starts closed.
void QuestBox::Awake() {
    if (okQuestBtn) okQuestBtn->AddListener([this] { SendItemQuest(false); });
    if (tokenQuestBtn) tokenQuestBtn->AddListener([this] { SendItemQuest(true); });
    if (noQuestBtn) noQuestBtn->AddListener([this] { HideQuestBox(); });
    if (completeQuestBtn) completeQuestBtn->AddListener([this] { SendCompletedQuest(); });
    // A separate panel is hidden here, while the component's own object is left as it is when it
    // serves as the panel.
    if (gp::SceneObject* b = BoxObject(); b && b != &object()) b->SetActive(false);
    // A save (the game going to the background, the window closing) may come while a hand-in
    // waits for its reward: the save gets the items back, so that a game that ends then loses
    // nothing. Completing later still works on the live record, where the items are gone.
    if ((fixupOwner_ = SaveManager::Ins))
        saveFixup_ = fixupOwner_->AddSaveFixup([self = HandleAs<QuestBox>()](SaveData& record) {
            // The callback goes through a handle instead of a bare pointer, so a save made after
            // the box is gone skips the give-back.
            if (QuestBox* b = self.get()) b->GiveBackInto(record);
        });
}

void QuestBox::OnDestroy() {
    // The stored owner is compared with the current instance before it is used, so a save manager
    // that has since been replaced is not called.
    if (fixupOwner_ && fixupOwner_ == SaveManager::Ins) fixupOwner_->RemoveSaveFixup(saveFixup_);
    fixupOwner_ = nullptr;
}

// What a hand-in took and has not yet paid for goes back into the record's bag, as far as its
// stacks and free slots hold it, and the rest into the chest.
void QuestBox::GiveBackInto(SaveData& record) const {
    // After the reward is collected the items are paid for; giving them back as well would let the
    // player keep both.
    if (collected_ || taken_.empty()) return;
    Database* db = Db();
    for (const auto& [name, num] : taken_) {
        const ItemData* item = db ? db->FindItem(name) : nullptr;
        // An item without a content record gets its own count as the stack limit, so that the
        // whole amount may share one stack.
        const int limit = item ? item->max : num;
        int left = num;
        for (std::vector<ItemSlotData>* list : {&record.bag, &record.storage})
            left = PutIntoSlots(*list, name, left, limit);
        if (left > 0) {
            // The remainder is still written as an extra bag slot, because dropping it would lose
            // items the player has already handed over.
            gp::Log::Error("QuestBox: no room in the saved bag or chest for " + std::to_string(left) + " " + name +
                           " of the hand-in; they are kept in the bag above its stack limit.");
            record.bag.emplace_back(name, left);
        }
    }
}

// Closing the box by any road (the dialog closing too) forgets the quest and its slots.
void QuestBox::OnDisable() {
    // Refund needs taken_, which Forget empties, so it has to come first. It is skipped when the
    // object is being destroyed.
    if (!object().destroyed()) Refund();
    Forget();
}

gp::SceneObject* QuestBox::BoxObject() const {
    // Without a separate panel the component's own object is the panel, which is why several
    // methods compare the result with object().
    return box ? box.get() : &object();
}

bool QuestBox::IsShowing() const {
    gp::SceneObject* b = BoxObject();
    return b && b->activeInHierarchy() && quest_ != nullptr;
}

const QuestData* QuestBox::quest() const {
    return quest_;
}

std::string QuestBox::MessageFor(const std::string& key) const {
    const bool th = IsTh();
    if (dialog) {
        // The dialog's table wins over this box's own messages, and the database is asked last. An
        // unknown key with no database gives an empty text, which Refuse treats as nothing to
        // show.
        auto it = dialog->conversations.find(key);
        if (it != dialog->conversations.end()) return th ? it->second.TH : it->second.EN;
    }
    auto own = conversations.find(key);
    if (own != conversations.end()) return th ? own->second.TH : own->second.EN;
    if (Database* db = Db()) return db->MessageText(key, th ? "TH" : "EN");
    return "";
}

void QuestBox::ShowQuestBox(QuestObject* entry, PersonSaveData* person, const PersonData* personRecord) {
    if (!entry || !entry->questData) return;
    // This settles the previous quest while taken_ and collected_ still describe it; resetting
    // them first would lose items that were handed in but not yet rewarded.
    Refund();
    ClearSlots();
    questObject = entry;
    // The handle lets CollectReward find out whether the list entry still exists when the reward
    // is finally collected.
    entry_ = entry->HandleAs<QuestObject>();
    quest_ = entry->questData;
    isMain_ = entry->isMain;
    personSaveData = person;
    personData = personRecord;
    collected_ = false;
    taken_.clear();
    numSend = 0;
    cSend = 0;
    // The refusal texts this box carries are the ones the dialog's table shows for its keys.
    if (dialog)
        for (const auto& [key, msg] : conversations)
            dialog->conversations[key] = ConversationScript{msg.TH, msg.EN};
    if (dialog && dialog->questList) dialog->questList->HideQuestList();
    // Shown first, so that the slots made below wake at once.
    if (gp::SceneObject* b = BoxObject()) b->SetActive(true);
    // The panel may be a different object, so the component's own object is switched on as well.
    if (!object().activeSelf()) object().SetActive(true);

    const QuestData& q = *quest_;
    LanguageSelector::Set(rewardTxt.get(), LanguageSelector::Pick("รางวัล", "Reward"));
    LanguageSelector::Set(tradeText.get(), LanguageSelector::Pick("แลก", "Trade"));
    LanguageSelector::Set(tokenText.get(), LanguageSelector::Pick("ใช้โทเค็น", "Use token"));
    LanguageSelector::Set(completeText.get(), LanguageSelector::Pick("เสร็จสิ้น", "Complete"));
    LanguageSelector::Set(needTxt.get(), LanguageSelector::Pick("ของที่ต้องการ", "Wanted"));

    // The reward view.
    std::string picture;
    std::string name;
    bool count = false;
    // Only an item reward has both a name and a count. A decoration shows its picture alone, and
    // the remaining reward types take picture and name from the unlock record.
    if (q.rewardType == NameList::RewardType::Decorate) {
        picture = q.deco.image;
    } else if (q.rewardType == NameList::RewardType::Item) {
        picture = ItemSprite(q.reward_item.item);
        name = ItemNameText(q.reward_item.item);
        count = true;
    } else {
        picture = q.unlock.image;
        name = IsTh() ? q.unlock.TH.name : q.unlock.EN.name;
    }
    if (rewardImage) {
        rewardImage->sprite = picture;
        // An item missing from the content has an empty picture name, and the image is then hidden
        // instead of drawn blank.
        rewardImage->object().SetActive(!picture.empty());
    }
    LanguageSelector::Set(itemName.get(), name);
    if (numReward) {
        LanguageSelector::Set(numReward.get(), "x" + std::to_string(q.reward_item.num));
        numReward->object().SetActive(count);
    }

    bool ready = true;
    if (isMain_) {
        SetX(okQuestBtn.get(), -15.0f);
        ShowObj(tokenQuestBtn.get(), false);
        if (rewardBoxImage) rewardBoxImage->sprite = spMain;
        for (const QuestItem& wanted : q.item) {
            // A main quest wants all of its items, so a single short one keeps the trade button
            // off: holding 3 of 3 and 1 of 2 leaves ready false.
            int held = Held(wanted.item);
            if (ItemSlotQuest* slot = CreateSlot())
                slot->SetItem(true, ItemSprite(wanted.item), held, wanted.num, 0, 0);
            if (held < wanted.num) ready = false;
        }
    } else if (!q.item.empty()) {
        const int n = static_cast<int>(q.item.size());
        // The choice is stored on the list entry, so closing and reopening the box asks for the
        // same item. An index outside the list is drawn anew.
        if (entry->questID < 0 || entry->questID >= n) entry->questID = gp::GameRandom().Range(0, n - 1);
        questID_ = entry->questID;
        const QuestItem& wanted = q.item[static_cast<size_t>(questID_)];
        if (rewardBoxImage) rewardBoxImage->sprite = spNormal;
        int held = Held(wanted.item);
        ItemSlotQuest* slot = CreateSlot();
        // The two payments are judged apart: the token button depends on the tokens held, the
        // trade button on the item alone. With the token button showing, the trade button stands
        // further left, at x -110 instead of -15.
        if (QuestRewards::OffersToken(q, wanted)) {
            SetX(okQuestBtn.get(), -110.0f);
            ShowObj(tokenQuestBtn.get(), true);
            int tokens = Held("token");
            SetButton(tokenQuestBtn.get(), tokenGroup.get(), tokens >= wanted.numToken);
            if (slot)
                slot->SetItem(false, ItemSprite(wanted.item), held, wanted.num, tokens, wanted.numToken);
        } else {
            SetX(okQuestBtn.get(), -15.0f);
            ShowObj(tokenQuestBtn.get(), false);
            // Passing true here hides the token half, just as for a main quest.
            if (slot) slot->SetItem(true, ItemSprite(wanted.item), held, wanted.num, 0, wanted.numToken);
        }
        ready = held >= wanted.num;
    } else {
        ready = false;  // a random quest that asks for nothing is a content error
        gp::Log::Error("QuestBox: random quest \"" + q.name + "\" asks for no item.");
        ShowObj(tokenQuestBtn.get(), false);
    }

    // Positions depend on the total number of slots, so the layout waits until they have all been
    // made.
    LayoutSlots();
    SetButton(okQuestBtn.get(), tradeGroup.get(), ready);
    ShowObj(okQuestBtn.get(), true);
    ShowObj(noQuestBtn.get(), true);
    // SendItemQuest switches this button off during a hand-in, so it must be made usable again for
    // the next quest.
    if (noQuestBtn) noQuestBtn->interactable = true;
    ShowObj(completeQuestBtn.get(), false);
}

void QuestBox::SendItemQuest(bool isToken) {
    // A numSend above zero means goods are already on their way, so a second tap cannot take the
    // payment twice.
    if (!quest_ || numSend > 0 || collected_) return;
    const QuestData& q = *quest_;
    // A main quest has no token payment.
    if (isMain_ && isToken) return;
    // Refusals, by reward type: nothing is taken.
    BagManager* bag = Bag();
    // A full bag matters only when the reward is an item, and the test is made before payment so
    // that the player is not charged for something that cannot be received.
    bool bagFull =
        q.rewardType == NameList::RewardType::Item && bag && bag->IsSlotFullByName(q.reward_item.item);
    std::string refusal = QuestRewards::RefusalKey(q, Data() ? *Data() : SaveData{}, bagFull);
    if (!refusal.empty()) {
        // The dialog's text explains the refusal; a full bag also gets its own icon.
        if (refusal == "bagFull") InventoryLinks::BagFullIcon();
        Refuse(refusal);
        return;
    }
    // The buttons are opened only when enough is held; a stale tap must not take a part.
    if (isMain_) {
        for (const QuestItem& wanted : q.item)
            if (Held(wanted.item) < wanted.num) return;
    } else {
        // The index is checked before it is used, since Forget sets it to -1.
        if (questID_ < 0 || questID_ >= static_cast<int>(q.item.size())) return;
        const QuestItem& wanted = q.item[static_cast<size_t>(questID_)];
        // A token payment needs both an offer and enough tokens, while a trade needs enough of the
        // item. With a price of 5 and 4 tokens held, the tap ends here with nothing taken.
        if (isToken ? (!QuestRewards::OffersToken(q, wanted) || Held("token") < wanted.numToken)
                    : Held(wanted.item) < wanted.num)
            return;
    }

    // The three buttons are locked before the first item leaves the bag, so no other choice can be
    // made during the flights.
    SetButton(okQuestBtn.get(), tradeGroup.get(), false);
    SetButton(tokenQuestBtn.get(), tokenGroup.get(), false);
    if (noQuestBtn) noQuestBtn->interactable = false;
    numSend = 0;
    cSend = 0;
    ProductManager* pm = Gm() ? Gm()->productManager : nullptr;
    Database* db = Db();

    if (!isMain_) {
        const QuestItem& wanted = q.item[static_cast<size_t>(questID_)];
        const std::string name = isToken ? std::string("token") : wanted.item;
        const int count = isToken ? wanted.numToken : wanted.num;
        ItemSlotQuest* slot = itemslots.empty() ? nullptr : itemslots.front();
        if (slot) {
            // The half that fades is the payment that was not chosen.
            if (isToken)
                slot->InactiveNormalText();
            else
                slot->InactiveTokenText();
        }
        TakeItems(name, count);
        // The total must be raised before any arrival is reported, because CheckSendQuestCount
        // ignores calls while numSend is zero.
        numSend += count;
        if (slot) slot->SelectTransfom(isToken);
        const ItemData* item = db ? db->FindItem(name) : nullptr;
        // Without a product manager, an item record or a slot, the count is booked directly;
        // otherwise the complete button would never appear.
        if (pm && item && slot)
            pm->SendItemQuest(name, *item, count, slot, "UI", 1);
        else
            CheckSendQuestCount(count);  // nothing can fly: count it as arrived
        return;
    }

    for (size_t i = 0; i < q.item.size(); ++i) {
        const QuestItem& wanted = q.item[i];
        ItemSlotQuest* slot = i < itemslots.size() ? itemslots[i] : nullptr;
        TakeItems(wanted.item, wanted.num);
        numSend += wanted.num;
        if (slot) slot->SelectTransfom(false);
        const ItemData* item = db ? db->FindItem(wanted.item) : nullptr;
        if (!pm || !item || !slot) {
            CheckSendQuestCount(wanted.num);
            continue;
        }
        std::string name = wanted.item;
        int num = wanted.num;
        // The first item leaves at once and each later one waits its index times 0.2 s, so the
        // third, at index 2, leaves after 0.4 s.
        if (i == 0) {
            pm->SendItemQuest(name, *item, num, slot, "UI", 1);
        } else {
            // The slot may be destroyed during the wait, so it is held by handle, and the product
            // manager is looked up again when the call fires.
            gp::Handle<ItemSlotQuest> target = slot->HandleAs<ItemSlotQuest>();
            world().tweens().DelayedCall(
                kMainSendStep * static_cast<float>(i),
                [target, name, item, num] {
                    ItemSlotQuest* s = target.get();
                    ProductManager* p = GameManager::Ins ? GameManager::Ins->productManager : nullptr;
                    if (s && p) p->SendItemQuest(name, *item, num, s, "UI", 1);
                },
                false, &slot->object());
        }
    }
}

void QuestBox::CheckSendQuestCount(int numItem) {
    // Forget sets numSend to zero, so a flight that lands after the box was closed changes
    // nothing.
    if (numSend <= 0) return;
    cSend += numItem;
    // Arrivals are counted in items, not flights: with 3 and 2 items sent, cSend goes from 3 to 5,
    // and only the match with 5 swaps the buttons.
    if (cSend == numSend) {
        ShowObj(okQuestBtn.get(), false);
        ShowObj(tokenQuestBtn.get(), false);
        ShowObj(noQuestBtn.get(), false);
        ShowObj(completeQuestBtn.get(), true);
    }
}

void QuestBox::SendCompletedQuest() {
    // Only once every item has arrived, and only once per hand-in.
    if (!quest_ || collected_ || numSend <= 0 || cSend < numSend) return;
    CollectReward();
    // CollectReward leaves the flag unset when the bag has filled up or there is no save data. The
    // complete button then stays, so the player can make room and press it again.
    if (!collected_) return;
    const std::string text = IsTh() ? quest_->reward.TH : quest_->reward.EN;
    ShowObj(completeQuestBtn.get(), false);
    if (dialog) {
        dialog->AddText(text);
        // Auto-hide is on, yet the dialog stays open after the reward text: the callback reaches
        // HideQuestBox, which starts the greeting with auto-hide off, and the dialog reads that
        // flag only after the callback returns.
        dialog->ShowDialogStatic([this] { OnEndMessageReward(); }, nullptr, true, true, false);
    } else {
        OnEndMessageReward();
    }
}

void QuestBox::CollectReward() {
    if (!quest_ || collected_) return;
    const QuestData& q = *quest_;
    BagManager* bag = Bag();
    // The bag is checked again because it may have filled since the payment was taken.
    if (q.rewardType == NameList::RewardType::Item && bag && bag->IsSlotFullByName(q.reward_item.item))
        return;
    SaveData* data = Data();
    if (!data) return;
    // Set before anything is granted: from here on neither Refund nor a save's give-back returns
    // the payment.
    collected_ = true;
    if (personSaveData && personData)
        QuestRewards::RecordCompletion(q, isMain_, *data, *personSaveData, *personData);

    GameRewardServices services;
    // The reward starts from its picture, or from the box itself when there is none; the confetti
    // uses the same point.
    gp::Vec2 at = rewardImage ? rewardImage->object().position() : object().position();
    services.itemOrigin = at;
    RewardRules rules;
    // Without a game manager the rules keep their default values.
    if (GameManager* gm = Gm()) {
        rules.test = gm->test;
        rules.maxChicken1 = gm->maxChicken1;
        rules.maxChicken2 = gm->maxChicken2;
        rules.counters = gm;
    }
    if (Database* db = Db()) rules.dayChicken = db->dayChicken;
    QuestRewards::Grant(q, *data, rules, services);

    // The entry may have been destroyed since the box opened, so it is removed only if the handle
    // still finds it.
    if (QuestObject* e = entry_.get()) e->RemoveThisSlot();
    questObject = nullptr;
    entry_.Reset();
    if (dialog) {
        dialog->ShowFriendshipFX("+" + std::to_string(q.reward_friendship));
        dialog->UpdateFriendship();
    }
    InventoryLinks::CreateParticles("confetti", at);
    Sfx("questcomplete", 0.2f);
}

// The player passed the reward text.
void QuestBox::OnEndMessageReward() {
    // The quest is dropped first, so the Refund inside HideQuestBox has nothing left to return.
    Forget();
    HideQuestBox();
}

void QuestBox::HideQuestBox() {
    // Closing before the reward was collected returns the payment, and this must happen before
    // Forget clears the record of it.
    Refund();
    Forget();
    if (gp::SceneObject* b = BoxObject(); b && b != &object()) b->SetActive(false);
    if (dialog) {
        if (dialog->questList) dialog->questList->ShowQuestList();
        // The greeting replaces whatever page was up, and with auto-hide off the dialog stays open
        // beside the quest list.
        dialog->AddText(dialog->lastMessage);
        dialog->ShowDialogStatic(nullptr, nullptr, false, false, false);
    }
    // When the component's own object is the panel it is switched off last, after the dialog is
    // set up. OnDisable then repeats Refund and Forget on state that is already empty.
    if (BoxObject() == &object()) object().SetActive(false);
}

bool QuestBox::Refuse(const std::string& key) {
    std::string text = MessageFor(key);
    // Without a dialog or a text there is nothing to show, and the caller learns this from false.
    if (!dialog || text.empty()) return false;
    dialog->AddText(text);
    dialog->ShowDialogStatic(nullptr, nullptr, false, false, false);
    return true;
}

// Bag first; the chest gives the rest when the bag holds too few.
void QuestBox::TakeItems(const std::string& name, int num) {
    BagManager* bag = Bag();
    StorageManager* chest = Chest();
    int inBag = bag ? bag->GetTotalNumItemByName(name) : 0;
    // With 5 wanted, 2 in the bag and 4 in the chest, rest is 3: the bag gives 2 and the chest 3.
    if (inBag < num) {
        int rest = num - inBag;
        int inChest = chest ? chest->GetTotalNumItemByName(name) : 0;
        // This is checked before either store is touched, so a shortage removes nothing and leaves
        // no entry in taken_.
        if (inChest < rest) return;
        if (inBag > 0) bag->RemoveItemByName(name, inBag);
        chest->RemoveItemByName(name, rest);
    } else {
        bag->RemoveItemByName(name, num);
    }
    // Recorded only after the removal, so a refund never returns more than was really taken.
    taken_.emplace_back(name, num);
}

// A hand-in whose reward was never collected gives its items back: into the bag as far as it
// has room, the rest into the chest.
void QuestBox::Refund() {
    if (collected_ || taken_.empty()) {
        taken_.clear();
        return;
    }
    BagManager* bag = Bag();
    StorageManager* chest = Chest();
    for (const auto& [name, num] : taken_) {
        // With 5 owed and room for 3, the bag gets 3 and the chest the other 2.
        int toBag = bag ? std::min(num, bag->RoomFor(name, num)) : 0;
        if (toBag > 0) bag->AddItem(name, toBag);
        if (num - toBag > 0 && chest) chest->AddItem(name, num - toBag);
    }
    taken_.clear();
}

// Drops taken_ without giving anything back, so a caller that may still owe items runs Refund
// first. The collected_ flag is left alone; ShowQuestBox resets it for the next quest.
void QuestBox::Forget() {
    ClearSlots();
    questObject = nullptr;
    entry_.Reset();
    quest_ = nullptr;
    personSaveData = nullptr;
    personData = nullptr;
    numSend = 0;
    cSend = 0;
    questID_ = -1;
    taken_.clear();
}

void QuestBox::ClearSlots() {
    for (ItemSlotQuest* slot : itemslots)
        if (slot && !slot->destroyed()) {
            // The link is cut before the slot is destroyed, so the slot cannot reach a box that
            // has already let go of it.
            slot->box = nullptr;
            world().Destroy(&slot->object());
        }
    itemslots.clear();
}

ItemSlotQuest* QuestBox::CreateSlot() {
    // Slots go under the box's own object when no item box is authored.
    gp::SceneObject* parent = itemBox ? itemBox.get() : &object();
    gp::SceneObject* obj = world().Instantiate(itemQuest, parent);
    if (!obj) return nullptr;
    ItemSlotQuest* slot = obj->GetComponent<ItemSlotQuest>();
    if (!slot) {
        // An instance without the slot component is removed again, or it would stay in the item
        // box outside itemslots, where ClearSlots could not find it.
        world().Destroy(obj);
        gp::Log::Error("QuestBox: the slot template \"" + itemQuest + "\" has no ItemSlotQuest.");
        return nullptr;
    }
    slot->box = this;
    itemslots.push_back(slot);
    return slot;
}

// The slots stand in rows of `slotColumns`, centred in the item box.
void QuestBox::LayoutSlots() {
    const int n = static_cast<int>(itemslots.size());
    if (n == 0) return;
    // The lower bound of 1 prevents a division by zero when slotColumns is 0, and the upper bound
    // keeps a short list to a single row.
    const int cols = std::max(1, std::min(slotColumns, n));
    // Rounds up: 5 slots in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        auto* rt = itemslots[static_cast<size_t>(i)]->GetComponent<gp::RectTransform>();
        if (!rt) continue;
        const int row = i / cols;
        // A last row that is not full is centred on its own count. In the same example row 1 holds
        // 5 - 3 = 2 slots, which stand at -0.5 and +0.5 times the horizontal spacing.
        const int inRow = std::min(cols, n - row * cols);
        const int col = i % cols;
        float x = (static_cast<float>(col) - (static_cast<float>(inRow) - 1) * 0.5f) * slotSpacing.x;
        // Rows are centred as well: two rows stand at +0.5 and -0.5 times the vertical spacing,
        // with the first row getting the positive factor.
        float y = ((static_cast<float>(rows) - 1) * 0.5f - static_cast<float>(row)) * slotSpacing.y;
        rt->SetAnchoredPosition({x, y});
    }
}

void QuestBox::SetButton(gp::Button* btn, gp::CanvasGroup* group, bool on) {
    // The two settings change together, so a button that cannot be pressed also looks half faded.
    if (btn) btn->interactable = on;
    if (group) group->groupAlpha = on ? 1.0f : 0.5f;
}

}  // namespace game
