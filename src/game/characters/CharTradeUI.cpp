#include "game/characters/CharTradeUI.h"

#include "game/characters/Character.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialog/VillagerTap.h"
#include "game/inventory/AStorage.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ProductManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr int kTradeCount = 2;  // items handed over per trade

BagManager* Bag() {
    GameManager* gm = GameManager::Ins;
    return gm && gm->uiManager ? gm->uiManager->bag : nullptr;
}

// The picture of a slot's item: its content record's icon, else what the tile shows.
std::string SlotSprite(ItemSlot* slot) {
    if (!slot) return "";
    if (const ItemData* d = slot->itemData()) return d->image;
    return slot->image ? slot->image->sprite : std::string();
}

// Wires a tap on `obj` (its Button) to `fn`.
void OnClick(gp::SceneObject* obj, std::function<void()> fn) {
    if (!obj) return;
    if (auto* b = obj->GetComponent<gp::Button>()) b->AddListener(std::move(fn));
}
}  // namespace

void CharTradeUI::Describe(gp::Fields& f) {
    f("rewardToken", rewardToken);
    f("req", req);
    f("reqItemImage", reqItemImage);
    f("needText", needText);
    f("prevBtn", prevBtn);
    f("nextBtn", nextBtn);
    f("talkBtn", talkBtn);
    f("dialog", dialog);
    f("dialogItemImage", dialogItemImage);
    f("tagText", tagText);
    f("tradeText", tradeText);
    f("tokenTxt", tokenTxt);
    f("tradeBtn", tradeBtn);
    f("target", target);
}

// Both parts start hidden; the token count is the one this bubble pays. The request bubble's
// tap opens the trade box; the arrows page; the trade box's button trades.
void CharTradeUI::Awake() {
    if (!target && object().parent()) target = object().parent()->handle();
    OnClick(req.get(), [this] { ShowTradeBox(); });
    OnClick(prevBtn.get(), [this] { onPrev(); });
    OnClick(nextBtn.get(), [this] { onNext(); });
    OnClick(tradeBtn.get(), [this] { Trade(); });
    OnClick(talkBtn.get(), [this] { Talk(); });
    if (req) req->SetActive(false);
    if (dialog) dialog->SetActive(false);
    if (tokenTxt) LanguageSelector::Set(tokenTxt.get(), std::to_string(rewardToken));
}

// The rocking picture and the pop-ups stop with the bubble; nothing it pointed at is kept.
void CharTradeUI::OnDestroy() {
    auto& tweens = world().tweens();
    if (req) tweens.Kill(req.get());
    if (reqItemImage) tweens.Kill(&reqItemImage->object());
    if (dialog) tweens.Kill(dialog.get());
    reqItemImage.Reset();
    dialogItemImage.Reset();
    character.Reset();
    item = nullptr;
    items.clear();
}

bool CharTradeUI::IsShowing() const {
    return (req && req->activeSelf()) || (dialog && dialog->activeSelf());
}

void CharTradeUI::CloseTrade() {
    if (req) req->SetActive(false);
    if (dialog) dialog->SetActive(false);
}

void CharTradeUI::ShowRequest() {
    if (IsShowing() || items.empty()) return;
    if (index < 0 || index >= static_cast<int>(items.size()))
        index = gp::GameRandom().Range(0, static_cast<int>(items.size()) - 1);
    bool paging = items.size() > 1;
    if (prevBtn) prevBtn->SetActive(paging);
    if (nextBtn) nextBtn->SetActive(paging);
    ShowItem();
    if (reqItemImage) {
        gp::SceneObject* pic = &reqItemImage->object();
        world().tweens().Kill(pic);
        pic->localRotation = 8.0f;
        world()
            .tweens()
            .Rotate(pic, -8.0f, 0.7f)
            .SetEase(gp::Ease::InOutSine)
            .SetLoops(-1, gp::LoopType::Yoyo);
    }
    Pop(req.get());
    Sfx("click", 1.5f);
}

void CharTradeUI::onPrev() {
    if (items.empty()) return;
    int n = static_cast<int>(items.size());
    index = ((index - 1) % n + n) % n;
    ShowItem();
    Sfx("text", 0.8f);
}

void CharTradeUI::onNext() {
    if (items.empty()) return;
    int n = static_cast<int>(items.size());
    index = ((index + 1) % n + n) % n;
    ShowItem();
    Sfx("text", 0.8f);
}

void CharTradeUI::ShowTradeBox() {
    if (!item) return;
    if (tagText) LanguageSelector::Set(tagText.get(), LanguageSelector::Pick("โทเค็น", "Tokens"));
    if (tradeText) LanguageSelector::Set(tradeText.get(), LanguageSelector::Pick("แลก", "Trade"));
    if (tokenTxt) LanguageSelector::Set(tokenTxt.get(), std::to_string(rewardToken));
    if (dialogItemImage) dialogItemImage->sprite = SlotSprite(item);
    if (req) req->SetActive(false);
    Pop(dialog.get());
    Sfx("click", 1.5f);
}

void CharTradeUI::Trade() {
    if (!item) return;
    BagManager* bag = Bag();
    // No room for the tokens: the trade is refused before anything changes.
    if (!bag || bag->IsSlotFullByName("token")) {
        InventoryLinks::BagFullIcon();
        InventoryLinks::StopAction();
        InventoryLinks::ShowMessageByDB("bagFull");
        return;
    }
    // The slot may have changed since the bubble was filled (the bag was sorted, the stack used).
    std::string itemName = item->itemName;
    AStorage* owner = item->storage;
    if (itemName.empty() || !owner || owner->GetTotalNumItemByName(itemName) < kTradeCount) {
        CloseTrade();
        return;
    }
    Character* villager = character.get();
    if (villager && villager->data) {
        villager->data->tradeNum += 1;
        // The second trade ends the stay: the next selection elsewhere moves the villager on.
        if (villager->data->tradeNum > 1 && SaveManager::Ins && SaveManager::Ins->data)
            villager->data->endTime = SaveManager::Ins->data->time.time - 1;
    }
    gp::SceneObject* to = target ? target.get() : &object();
    GameManager* gm = GameManager::Ins;
    if (gm && gm->productManager) {
        gm->productManager->SendItemCharTrade(itemName, SlotSprite(item), to);
        gm->productManager->CreateProduct("token", rewardToken, to->position(), "", 0);
    }
    owner->RemoveItemByName(itemName, kTradeCount);
    item = nullptr;
    Sfx("questcomplete", 0.2f);
    CloseTrade();
}

void CharTradeUI::Talk() {
    CloseTrade();
    Sfx("click", 1.5f);
    // The offer stays: the next tap on the villager asks for the same item again.
    if (Character* villager = character.get()) TalkToVillager(*villager);
}

// The request shows items[index]: its picture and its count out of the two asked.
void CharTradeUI::ShowItem() {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    item = items[index];
    int held = 0;
    if (item) held = item->IsBound() ? item->data().num : 0;
    if (needText)
        LanguageSelector::Set(needText.get(), std::to_string(held) + "/" + std::to_string(kTradeCount));
    if (reqItemImage) reqItemImage->sprite = SlotSprite(item);
}

// Grows a part from nothing with a little overshoot.
void CharTradeUI::Pop(gp::SceneObject* obj) {
    if (!obj) return;
    auto& tweens = world().tweens();
    tweens.Kill(obj);
    obj->localScale = {0.0f, 0.0f};
    obj->SetActive(true);
    tweens.Scale(obj, 1.0f, 0.2f).SetEase(gp::Ease::OutBack);
}

void CharTradeUI::Sfx(const char* name, float volume) const {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

}  // namespace game
