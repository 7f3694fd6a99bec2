/*
 * Keeps a set of slot tiles in step with a list of saved item entries. BuildSlots makes the tiles;
 * from then on tmpSlot holds them in display order, freeSlot queues the empty ones and curItem
 * points at the selected one. AddItem fills started stacks and then takes a tile from the queue,
 * and RemoveItem puts an emptied tile back. Deliveries still in flight are held in incoming_
 * between ExpectIncoming and Arrived, and RoomFor counts them as if they had landed. Several
 * changes are virtual, so calls made here can run a subclass's version.
 */
#include "game/inventory/AStorage.h"

#include <algorithm>

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/ui/LanguageSelector.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

using ItemType = NameList::ItemType;

void AStorage::Describe(gp::Fields& f) {
    f("headTxt", headTxt);
    f("descTxt", descTxt);
    f.Asset("slotTemplate", slotTemplate, gp::AssetKind::Template);
    f("slots", slots);
    f("bg", bg);
    f("closeBtn", closeBtn);
    f("columns", columns);
    f("cellSpacing", cellSpacing);
    f("firstCell", firstCell);
}

// Finds the part of the panel that pops open; the close button and a tap on the backdrop
// close the panel.
void AStorage::Awake() {
    if (!panel)
        if (gp::SceneObject* p = object().FindChild("Panel")) panel = p->handle();
    // A second Awake must not add the listeners again, or one tap would call Show twice.
    if (closeListenersAdded_) return;
    closeListenersAdded_ = true;
    if (closeBtn) closeBtn->AddListener([this] { Show(false); });
    if (bg)
        if (auto* b = bg->GetComponent<gp::Button>()) b->AddListener([this] { Show(false); });
}

void AStorage::Start() { Resolve(); }

// Fills in only the pointers that are still null, so it can be called before any work that needs
// them. The database comes from the game manager, which is why gm is looked up first; if it does
// not exist yet, a later call tries again.
void AStorage::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!db && gm) db = gm->database;
    if (!save) save = SaveManager::Ins;
}

// --- queries

bool AStorage::AnySeedBag() const {
    return FirstSlotWhere([](const ItemSlot& s) { return s.type == ItemType::_2Seed; }) != nullptr;
}
bool AStorage::AnyTrash() const {
    return FirstSlotWhere([](const ItemSlot& s) { return s.type == ItemType::_13Trash; }) != nullptr;
}
bool AStorage::AnyFishlure() const {
    return FirstSlotWhere([](const ItemSlot& s) { return s.itemName == "fish_lure"; }) != nullptr;
}
bool AStorage::AnyChickenFood() const {
    return FirstSlotWhere([](const ItemSlot& s) { return s.itemName == "chicken_food"; }) != nullptr;
}
bool AStorage::AnyAnimalFood() const {
    return FirstSlotWhere([](const ItemSlot& s) { return s.itemName == "animal_food"; }) != nullptr;
}

// Takes a plain function pointer, so the tests passed in cannot capture anything. The search
// follows display order, so sorting can change which slot is found.
ItemSlot* AStorage::FirstSlotWhere(bool (*pred)(const ItemSlot&)) const {
    for (ItemSlot* s : tmpSlot)
        if (pred(*s)) return s;
    return nullptr;
}

int AStorage::GetNumItemByName(const std::string& itemName) const {
    int n = 0;
    // An empty name counts as nothing held; otherwise it would match the free slots.
    for (ItemSlot* s : tmpSlot)
        if (!itemName.empty() && s->itemName == itemName) ++n;
    return n;
}

int AStorage::GetTotalNumItemByName(const std::string& itemName) const {
    int n = 0;
    for (ItemSlot* s : tmpSlot)
        if (!itemName.empty() && s->itemName == itemName) n += s->data().num;
    return n;
}

std::vector<ItemSlot*> AStorage::GetItemListByType(ItemType type) const {
    std::vector<ItemSlot*> out;
    for (ItemSlot* s : tmpSlot)
        if (s->type == type) out.push_back(s);
    return out;
}

std::vector<ItemSlot*> AStorage::GetItemListForCharTrade(int num) const {
    std::vector<ItemSlot*> out;
    for (ItemSlot* s : tmpSlot)
        if (!s->IsEmpty() && IsTradeGood(s->type) && s->data().num >= num) out.push_back(s);
    return out;
}

bool AStorage::IsSlotFullByName(const std::string& itemName) { return RoomFor(itemName, 1) == 0; }

// Plays the pending deliveries through on a copy of the slots, then measures what is left. With a
// limit of 10, one stack of 7, one free slot and 5 of the same item in flight, the stack takes 3
// and the other 2 use up the free slot. The stacks are then 10 and 2, so the room is 0 + 8 = 8,
// and a want of 12 gives 8.
int AStorage::RoomFor(const std::string& itemName, int want) {
    Resolve();
    auto limitOf = [this](const std::string& name) {
        // An item without data has limit 0, so no started stack offers room for it.
        const ItemData* item = db ? db->FindItem(name) : nullptr;
        return item ? item->max : 0;
    };
    // The slots as they will be once every delivery on its way has been added by AddItem's rule.
    std::vector<ItemSlotData> sim;
    sim.reserve(tmpSlot.size());
    for (ItemSlot* s : tmpSlot) sim.emplace_back(s->itemName, s->IsEmpty() ? 0 : s->data().num);
    size_t freeLeft = freeSlot.size();
    for (const Incoming& in : incoming_) {
        int left = in.num, limit = limitOf(in.name);
        for (ItemSlotData& s : sim) {
            if (left <= 0) break;
            if (s.name != in.name || s.num >= limit) continue;
            int take = std::min(left, limit - s.num);
            s.num += take;
            left -= take;
        }
        // With no free slot left the remainder is lost in the simulation too, just as AddItem
        // drops it.
        if (left <= 0 || freeLeft == 0) continue;
        --freeLeft;  // the rest takes one free slot, whole
        for (ItemSlotData& s : sim)
            if (s.name.empty()) {
                s = ItemSlotData(in.name, left);
                break;
            }
    }
    if (freeLeft > 0) return want;  // one free slot takes any stack
    int room = 0, limit = limitOf(itemName);
    for (const ItemSlotData& s : sim)
        if (s.name == itemName && s.num < limit) room += limit - s.num;
    return std::min(want, room);
}

// Tickets count up from 1 and are not reused, so two deliveries of the same item stay apart. Every
// ticket must be given back through Arrived, or its items go on taking up room in RoomFor.
int AStorage::ExpectIncoming(const std::string& itemName, int num) {
    incoming_.push_back({nextTicket_, itemName, num});
    return nextTicket_++;
}

void AStorage::Arrived(int ticket) {
    incoming_.erase(std::remove_if(incoming_.begin(), incoming_.end(),
                                   [ticket](const Incoming& in) { return in.ticket == ticket; }),
                    incoming_.end());
}

bool AStorage::IsShown() const { return object().activeSelf(); }

bool AStorage::InFreeSlots(const ItemSlot* slot) const {
    return std::find(freeSlot.begin(), freeSlot.end(), slot) != freeSlot.end();
}

bool AStorage::IsHoldable(const std::string& name, ItemType type) {
    return type == ItemType::_2Seed || type == ItemType::_3AnimalFood || type == ItemType::_11Fertilizer ||
           name == "empty_bottle";
}
bool AStorage::IsKeepable(ItemType type) {
    return type == ItemType::_4Veg || type == ItemType::_5Product || type == ItemType::_6Fish ||
           type == ItemType::_12Misc;
}
bool AStorage::IsTradeGood(ItemType type) {
    return type == ItemType::_4Veg || type == ItemType::_5Product || type == ItemType::_6Fish;
}

// --- changes

void AStorage::AddItem(const std::string& itemName, int num) {
    Resolve();
    const ItemData* item = db ? db->FindItem(itemName) : nullptr;
    // Unknown items and counts below 1 change nothing.
    if (!item || num < 1) return;
    // Started stacks are topped up in display order. With a limit of 10 and stacks of 7 and 9,
    // adding 6 puts 3 in the first and 1 in the second, and the last 2 go to a free slot.
    for (ItemSlot* s : tmpSlot) {
        if (s->itemName != itemName || s->data().num >= item->max) continue;
        int room = item->max - s->data().num;
        if (num <= room) {
            s->data().num += num;
            s->RefreshNum();
            return;
        }
        s->data().num = item->max;
        s->RefreshNum();
        num -= room;
    }
    if (freeSlot.empty()) return;  // no room: the rest is dropped
    // The slot that has been free longest is used first.
    ItemSlot* slot = freeSlot.front();
    freeSlot.erase(freeSlot.begin());
    // The whole remainder goes into the one slot, even above the stack limit.
    slot->AddData(itemName, *item, num);
}

void AStorage::RemoveItemByName(const std::string& itemName, int num) {
    // The tiles are gathered first because emptying one can lead to RemoveItem, whose sort
    // reorders tmpSlot while a loop over it would still be running.
    std::vector<ItemSlot*> holding;
    for (ItemSlot* s : tmpSlot)
        if (!itemName.empty() && s->itemName == itemName) holding.push_back(s);
    for (ItemSlot* s : holding) {
        if (num <= 0) break;
        // Removing 5 from stacks of 3 and 4 clears the first with -1, which stands for the whole
        // stack, and takes 2 from the second. If less is held than asked for, the loop just runs
        // out of tiles.
        if (s->data().num < num) {
            num -= s->data().num;
            s->RemoveNum(-1, false);
        } else {
            s->RemoveNum(num, false);
            num = 0;
        }
    }
}

// Only the tile pointers change places. Each tile stays bound to its own entry, so the order of
// the saved list is not touched.
void AStorage::SortItems() {
    std::stable_sort(tmpSlot.begin(), tmpSlot.end(), [](const ItemSlot* a, const ItemSlot* b) {
        if (a->type != b->type) return static_cast<int>(a->type) < static_cast<int>(b->type);
        return a->itemName < b->itemName;
    });
    for (size_t i = 0; i < tmpSlot.size(); ++i) PlaceTile(tmpSlot[i], i);
}

void AStorage::PlaceTile(ItemSlot* slot, size_t displayIndex) {
    slot->object().SetSiblingIndex(static_cast<int>(displayIndex));
    // A column count of 0 or less becomes 1, which avoids a division by zero. With the default
    // grid, index 7 falls in column 2 of row 1: x = -280 + 2 * 140 = 0 and y = 210 - 140 = 70.
    int cols = columns > 0 ? columns : 1;
    gp::Vec2 at{firstCell.x + cellSpacing.x * static_cast<float>(displayIndex % cols),
                firstCell.y - cellSpacing.y * static_cast<float>(displayIndex / cols)};
    if (auto* r = slot->object().GetComponent<gp::RectTransform>())
        r->SetAnchoredPosition(at);
    else
        slot->object().localPosition = at;
}

void AStorage::RemoveItem(ItemSlot* slot, ItemType itemType) {
    SortItems();
    // A tile must be in the queue only once; queued twice, it would be counted as two free slots
    // and handed out twice by AddItem.
    if (InFreeSlots(slot)) return;
    freeSlot.push_back(slot);
    // The selection moves to the first filled slot of the same kind. If there is none, curItem is
    // still the emptied slot and the check below clears it.
    for (ItemSlot* s : tmpSlot) {
        if (s->type == itemType && !s->IsEmpty()) {
            SelectSlot(s);
            break;
        }
    }
    if (curItem == slot) DeselectSlot();
}

void AStorage::RemoveItem(ItemSlot* slot) {
    if (InFreeSlots(slot)) return;
    freeSlot.push_back(slot);
    if (curItem == slot)
        DeselectSlot();
    else
        slot->InactiveSlot();
}

void AStorage::SelectSlot(ItemSlot* slot) {
    // Selecting the current slot again does nothing and plays no sound.
    if (!slot || slot == curItem) return;
    Resolve();
    if (curItem) curItem->InactiveSlot();
    curItem = slot;
    slot->ActiveSlot();
    if (headTxt) {
        const ItemData* item = slot->itemData();
        if (item) {
            // Any language other than EN, or no save manager at all, gives the TH text.
            const DescriptionData& d = (save && save->lang == "EN") ? item->EN : item->TH;
            SetTexts(d.name, d.desc);
        }
    }
    PlaySfx("choose", 0.4f);
}

void AStorage::DeselectSlot() {
    if (!curItem) return;
    curItem->InactiveSlot();
    // The texts are cleared only when something was selected; with no selection the method has
    // already returned.
    SetTexts("", "");
    curItem = nullptr;
}

void AStorage::SetTexts(const std::string& head, const std::string& desc) {
    if (headTxt) LanguageSelector::Set(&headTxt->object(), head);
    if (descTxt) LanguageSelector::Set(&descTxt->object(), desc);
}

void AStorage::Show(bool value) {
    object().SetActive(value);
    if (bg) bg->SetActive(value);
    if (value) {
        if (panel) {
            panel->localScale = {1.0f, 0.001f};
            gp::Tweens::Get().ScaleY(panel.get(), 1.0f, 0.3f).SetEase(gp::Ease::OutBack);
        }
        SortItems();
        // Switching the highlight off and on again redraws it for the selection kept from the last
        // time the panel was open.
        if (curItem) {
            curItem->InactiveSlot();
            curItem->ActiveSlot();
        }
    } else if (curItem) {
        // Closing removes only the highlight. curItem stays set, so the selected item can still be
        // used while the panel is hidden.
        curItem->InactiveSlot();
    }
}

void AStorage::ShowToggle() { Show(!IsShown()); }

// The list is used by address and not copied, so it must outlive the tiles and keep its entries at
// the same indexes. Deliveries in incoming_ survive a rebuild and keep their tickets.
void AStorage::BuildSlots(std::vector<ItemSlotData>& list) {
    Resolve();
    // Built again (a second start-up pass, an imported backup): the old tiles go first, so no
    // two tiles ever write into the same record entry.
    if (!tmpSlot.empty()) {
        // Deselecting calls into the selected tile, so it has to happen before the tiles are
        // destroyed.
        if (curItem) DeselectSlot();
        for (ItemSlot* s : tmpSlot) world().Destroy(&s->object());
        tmpSlot.clear();
        freeSlot.clear();
    }
    list_ = &list;
    for (size_t i = 0; i < list.size(); ++i) {
        ItemSlot* slot = CreateSlot(list, i);
        // An entry whose tile could not be created stays in the record but is left out of every
        // count and search here.
        if (!slot) continue;
        if (list[i].name.empty()) freeSlot.push_back(slot);
        tmpSlot.push_back(slot);
    }
    for (size_t i = 0; i < tmpSlot.size(); ++i) PlaceTile(tmpSlot[i], i);
}

ItemSlot* AStorage::CreateSlot(std::vector<ItemSlotData>& list, size_t index) {
    gp::SceneObject* parent = slots ? slots.get() : &object();
    gp::SceneObject* tile = world().Instantiate(slotTemplate, parent);
    if (!tile) return nullptr;
    // Named after its entry in the record (sorting moves tiles, never renames them), so scripts
    // and tests can tap the tile of a known entry.
    tile->SetName("Slot" + std::to_string(index));
    ItemSlot* slot = tile->GetComponent<ItemSlot>();
    if (!slot) slot = tile->AddComponent<ItemSlot>();
    // The tile gets its storage and database before Load binds it to the entry.
    slot->storage = this;
    slot->db = db;
    slot->Load(&list, index);
    return slot;
}

void AStorage::PlaySfx(const char* name, float volume) const {
    // Without a save manager the sound setting cannot be read, so nothing is played.
    if (save && save->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

}  // namespace game
