#include "game/inventory/ItemSlot.h"

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/inventory/AStorage.h"
#include "game/inventory/TileHighlight.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game {

// The icon and count elements are authored on the tile template.
void ItemSlot::Describe(gp::Fields& f) {
    f("image", image);
    f("numTxt", numTxt);
}

// Finds the tile's rectangle and routes its button's taps to SelectItem.
void ItemSlot::Awake() {
    rt = GetComponent<gp::RectTransform>();
    if (auto* button = GetComponent<gp::Button>()) button->AddListener([this] { SelectItem(); });
}

void ItemSlot::Bind(std::vector<ItemSlotData>* list, size_t index) {
    list_ = list;
    index_ = index;
}

// The content record of the held item, looked up once per item.
const ItemData* ItemSlot::itemData() {
    if (itemName.empty()) return nullptr;
    if (!itemData_) {
        if (!db && GameManager::Ins) db = GameManager::Ins->database;
        if (db) itemData_ = db->FindItem(itemName);
    }
    return itemData_;
}

int ItemSlot::Energy() {
    const ItemData* item = itemData();
    return item ? item->energy : 0;
}

// Shows an entry as loaded from the record.
void ItemSlot::Load(std::vector<ItemSlotData>* list, size_t index) {
    Bind(list, index);
    const ItemSlotData& entry = data();
    itemData_ = nullptr;
    if (entry.name.empty()) {
        Clear();
        return;
    }
    itemName = entry.name;
    const ItemData* item = itemData();
    if (!item) {
        // An entry naming an item the content does not hold: the record keeps it untouched and
        // the tile shows its count without a picture, sorted with the empty slots.
        type = NameList::ItemType::_14None;
        max = 99;
    } else {
        type = item->type;
        max = item->max;
    }
    if (image) {
        if (item) image->sprite = item->image;
        image->object().SetActive(true);
    }
    RefreshNum();
    if (numTxt) numTxt->object().SetActive(true);
}

// Fills an empty slot with an item.
void ItemSlot::AddData(const std::string& name, const ItemData& item, int num) {
    itemData_ = &item;
    if (image) {
        image->sprite = item.image;
        image->object().SetActive(true);
    }
    itemName = name;
    data().name = name;
    type = item.type;
    max = item.max;
    data().num = num == -1 ? max : num;
    RefreshNum();
    if (numTxt) numTxt->object().SetActive(true);
}

// Takes some of the stack; an emptied slot is handed back to its container.
void ItemSlot::RemoveNum(int num, bool autoSelectType) {
    if (num == -1) num = data().num;
    data().num -= num;
    RefreshNum();
    if (data().num > 0) return;
    NameList::ItemType oldType = type;
    data().name = "";
    Clear();
    if (!storage) return;
    if (autoSelectType)
        storage->RemoveItem(this, oldType);
    else
        storage->RemoveItem(this);
}

void ItemSlot::SelectItem() {
    if (IsEmpty() || !storage) return;
    storage->SelectSlot(this);
}

void ItemSlot::RefreshNum() {
    if (numTxt && IsBound()) numTxt->SetText(std::to_string(data().num));
}

// An empty tile: no name, no picture, no count.
void ItemSlot::Clear() {
    itemName.clear();
    itemData_ = nullptr;
    type = NameList::ItemType::_14None;
    if (image) {
        image->sprite.clear();
        image->object().SetActive(false);
    }
    if (numTxt) numTxt->object().SetActive(false);
}

// The highlight plays only on a laid-out tile of a container that is open.
bool ItemSlot::CanAnimate() const {
    if (!rt || !storage) return false;
    if (!storage->object().activeInHierarchy()) return false;
    return !gp::Tweens::Get().IsAnimating(&object());
}

gp::SceneObject* ItemSlot::IconObject() const { return image ? &image->object() : nullptr; }

void ItemSlot::ActiveSlot(std::function<void()> completion) {
    auto& tweens = gp::Tweens::Get();
    if (CanAnimate()) TileHighlight::Start(object(), IconObject());
    // Keyed to the container, so stopping the tile's highlight never drops the completion.
    if (completion && storage) tweens.DelayedCall(0.08f, std::move(completion), true, storage);
}

void ItemSlot::InactiveSlot() {
    TileHighlight::Stop(object(), IconObject());
}

void ItemSlot::ActiveOnly() {
    if (!CanAnimate()) return;
    object().localScale = {1.2f, 0.7f};
    gp::Tweens::Get().Scale(&object(), 1.0f, 0.5f).SetEase(gp::Ease::OutBack);
}

}  // namespace game
