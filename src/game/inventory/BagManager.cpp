/*
 * Turns the slot container into the player's bag, where the selected slot also decides what the
 * player holds. SelectSlot, DeselectSlot and RemoveItem let the base class change curItem first
 * and then bring the bag icon, the held tool and the buttons into line with it. The eat and keep
 * buttons act on curItem: EatItem uses up one piece, and KeepItemToStorage sends as much as the
 * chest can take. While items are flying in, a hook on the save manager writes them into the saved
 * record through LandInto.
 */
#include "game/inventory/BagManager.h"

#include <algorithm>

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/RecordSlots.h"
#include "game/inventory/StorageManager.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void BagManager::Describe(gp::Fields& f) {
    AStorage::Describe(f);
    f("keepStorageBtn", keepStorageBtn);
    f("eatBtn", eatBtn);
}

// Finds the panel, hides the keep and eat buttons and routes their taps here.
void BagManager::Awake() {
    AStorage::Awake();
    if (!wired_) {
        wired_ = true;
        if (keepStorageBtn) keepStorageBtn->AddListener([this] { KeepItemToStorage(); });
        if (eatBtn) eatBtn->AddListener([this] { EatItem(); });
    }
    ShowButton(keepStorageBtn, false);
    ShowButton(eatBtn, false);
    // A save (the game going to the background, the window closing) may come while items fly
    // to the bag: the harvest, a catch, a stack taken from the chest are already gone from
    // where they came from, so the saved bag gets them as if they had landed.
    if (!fixupOwner_ && (fixupOwner_ = SaveManager::Ins))
        saveFixup_ = fixupOwner_->AddSaveFixup([self = HandleAs<BagManager>()](SaveData& record) {
            // The hook holds a handle, not a plain pointer, so a call after the bag is gone finds
            // null and does nothing.
            if (BagManager* b = self.get()) b->LandInto(record);
        });
}

void BagManager::OnDestroy() {
    // The pointers are compared before use because the save manager may already be gone or
    // replaced; only the current one is called.
    if (fixupOwner_ && fixupOwner_ == SaveManager::Ins) fixupOwner_->RemoveSaveFixup(saveFixup_);
    fixupOwner_ = nullptr;
}

void BagManager::LandInto(SaveData& record) {
    // Only the record passed in is changed. incoming_ stays as it is, because the flights go on
    // and still end through Arrived.
    if (incoming_.empty()) return;
    Resolve();
    for (const Incoming& in : incoming_) {
        const ItemData* item = db ? db->FindItem(in.name) : nullptr;
        PutIntoSlots(record.bag, in.name, in.num, item ? item->max : in.num);  // no room: dropped, as on landing
    }
}

void BagManager::InitBag() {
    Resolve();
    // Without loaded save data no tiles are built. The tiles work directly on the bag list inside
    // that data, so this has to run again if the data is replaced.
    if (!save || !save->data) return;
    BuildSlots(save->data->bag);
}

bool BagManager::InHouse() const { return InventoryLinks::CurrentScene(world()) == "InHouse"; }

ItemSlot* BagManager::FirstKeepable() const {
    for (ItemSlot* s : tmpSlot)
        if (!s->IsEmpty() && IsKeepable(s->type)) return s;
    return nullptr;
}

bool BagManager::CanKeepSelection() const {
    // No selection or no chest manager counts as nothing to keep.
    if (!curItem || !gm || !gm->uiManager || !gm->uiManager->storage) return false;
    StorageManager* chest = gm->uiManager->storage;
    return chest->NumFreeSlot() > 0 || !chest->IsSlotFullByName(curItem->itemName);
}

void BagManager::ShowButton(gp::Handle<gp::Button>& b, bool value) {
    if (b) b->object().SetActive(value);
}

void BagManager::SetKeepInteractable(bool value) {
    if (keepStorageBtn) keepStorageBtn->interactable = value;
}

void BagManager::SelectSlot(ItemSlot* slot) {
    // The base class ignores a slot that is already selected, but the steps below still run, so
    // selecting it again puts the item back in the hand.
    AStorage::SelectSlot(slot);
    if (!slot) return;
    if (InventoryLinks::IsActing()) InventoryLinks::StopAction();
    if (IsShown()) ShowButton(eatBtn, slot->Energy() > 0);
    InventoryLinks::SetCurrentBagIcon();
    // A holdable item switches the tool to the hand and is then shown in it. For other items an
    // active hand goes back to being empty, while any other tool stays as it is.
    if (IsHoldable(slot->itemName, slot->type)) {
        InventoryLinks::SelectTool("hand", false);
        InventoryLinks::HoldTool(slot->itemName);
    } else if (InventoryLinks::CurrentToolName() == "hand") {
        InventoryLinks::HoldTool("hand");
    }
    if (IsShown() && InHouse()) SetKeepInteractable(true);
}

void BagManager::DeselectSlot() {
    AStorage::DeselectSlot();
    if (!curItem) InventoryLinks::SetCurrentBagIcon();
}

void BagManager::RemoveItem(ItemSlot* slot, NameList::ItemType itemType) {
    AStorage::RemoveItem(slot, itemType);
    // When the base class found another slot of the same kind, SelectSlot has already updated icon
    // and buttons; only an empty selection is left to handle.
    if (!curItem) {
        InventoryLinks::SetCurrentBagIcon();
        ShowButton(eatBtn, false);
    }
}

void BagManager::RemoveItem(ItemSlot* slot) {
    AStorage::RemoveItem(slot);
    // Unlike the overload with a type, this one selects no other slot in place of the emptied one.
    if (!curItem) {
        InventoryLinks::SetCurrentBagIcon();
        if (InventoryLinks::CurrentToolName() == "hand") InventoryLinks::SelectTool("hand", false);
    }
    ShowButton(eatBtn, false);
}

void BagManager::AddItem(const std::string& itemName, int num) {
    AStorage::AddItem(itemName, num);
    InventoryLinks::SetCurrentBagIcon();
}

void BagManager::Show(bool value) {
    // The base class opens the panel first, because SelectSlot changes the buttons only while
    // IsShown is true.
    AStorage::Show(value);
    Resolve();
    if (value) {
        if (!InHouse()) {
            ShowButton(keepStorageBtn, false);
        } else if (save && save->data &&
                   std::find(save->data->chest.begin(), save->data->chest.end(), "chest") != save->data->chest.end()) {
            ItemSlot* first = FirstKeepable();
            if (first && first != curItem) first->SelectItem();
            ShowButton(keepStorageBtn, true);
            // SelectSlot enables the keep button without asking the chest, so this check has to
            // come after the selection.
            SetKeepInteractable(CanKeepSelection());
        }
        if (curItem) ShowButton(eatBtn, curItem->Energy() > 0);
        PlaySfx("click", 1.5f);
    } else {
        ShowButton(keepStorageBtn, false);
        if (!InHouse()) InventoryLinks::ShowMapIcon(true);
    }
}

void BagManager::KeepItemToStorage() {
    Resolve();
    StorageManager* chest = gm && gm->uiManager ? gm->uiManager->storage : nullptr;
    // Only what the chest can hold leaves the bag (its part-filled stacks of this item, or one
    // free slot); the rest of the stack stays selected in the bag.
    int send = chest && curItem && curItem->itemData() ? chest->RoomFor(curItem->itemName, curItem->data().num) : 0;
    if (send <= 0) {
        PlaySfx("chest", 1.0f);
        return;
    }
    // The slot is remembered because RemoveNum can change curItem. A send above 0 also proves that
    // gm, chest and curItem are set, so they are used below without checks.
    ItemSlot* slot = curItem;
    if (gm->productManager) {
        gm->productManager->KeepProduct(slot->itemName, send, slot->object().position(), "", 0);
    } else {
        // Without the delivery service the stack still reaches the chest, unanimated.
        chest->AddItem(slot->itemName, send);
    }
    // The removal comes after the delivery, which still needs the slot's name. A full send passes
    // -1 to clear the whole stack.
    slot->RemoveNum(send >= slot->data().num ? -1 : send, true);
    if (!curItem)
        if (ItemSlot* first = FirstKeepable()) first->SelectItem();
    // Checked last, since both the smaller stack and a newly selected slot can change the answer.
    SetKeepInteractable(CanKeepSelection());
    if (!curItem && InventoryLinks::CurrentToolName() == "hand") InventoryLinks::HoldTool("hand");
}

void BagManager::EatItem() {
    Resolve();
    // At full energy nothing is eaten, so the item is not wasted.
    if (!curItem || InventoryLinks::EnergyIsMax()) return;
    ItemSlot* slot = curItem;
    if (save && save->data) {
        // These two items also raise numGather, by 7 and 5, on top of their energy.
        if (slot->itemName == "coffeecup") save->data->numGather += 7;
        if (slot->itemName == "chocolatecup") save->data->numGather += 5;
    }
    InventoryLinks::SetEnergy(slot->Energy());
    InventoryLinks::CreateParticles("eat", slot->object().position());
    // Energy and position are read before this line, because removing the last piece empties the
    // slot.
    slot->RemoveNum(1, false);
    InventoryLinks::SetCurrentBagIcon();
    PlaySfx("eat", 0.6f);
}

void BagManager::CarryItem(const std::string& item) {
    // The first matching stack in display order is selected; if there is none, the selection stays
    // as it was.
    for (ItemSlot* s : tmpSlot) {
        if (!item.empty() && s->itemName == item) {
            s->SelectItem();
            return;
        }
    }
}

void BagManager::StorageGetFX() {
    if (!keepStorageBtn) return;
    gp::SceneObject* b = &keepStorageBtn->object();
    auto& tweens = gp::Tweens::Get();
    // A squash already running is left to finish, so several arrivals close together do not keep
    // restarting it.
    if (tweens.IsAnimating(b)) return;
    b->localScale = {1.1f, 0.7f};
    tweens.Scale(b, 1.0f, 0.5f).SetEase(gp::Ease::OutElastic);
}

}  // namespace game
