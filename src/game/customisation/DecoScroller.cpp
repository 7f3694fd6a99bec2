/*
 * Shows one category's unlocked designs and moves copies between the store and the room. Two parts
 * of the record must stay in balance: deco_num holds the copies in store and deco_objects the
 * placed ones. A slot's buttons lead to AddObject and RemoveObject, which change the store count,
 * update the slot's text and then have the loaded room follow. Without a room they edit
 * deco_objects themselves, so the record stays complete either way.
 */
#include "game/customisation/DecoScroller.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/customisation/DecoSlot.h"
#include "game/customisation/DecoUIManager.h"
#include "game/customisation/DecorationManager.h"
#include "game/customisation/PanelTabs.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

namespace {
// Where a newly placed object appears, before the player moves it.
const gp::Vec2 kNewWallObject{0, 3};
const gp::Vec2 kNewFloorObject{0, -3};
}  // namespace

void DecoScroller::Describe(gp::Fields& f) {
    f("category", category);
    f.Asset("slotTemplate", slotTemplate, gp::AssetKind::Template);
    f("content", content);
}

void DecoScroller::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
}

// The category's name alone decides the rules: these four swap one design for another, while every
// other category counts copies in and out.
bool DecoScroller::SingleChoice() const {
    return category == "wall" || category == "floor" || category == "bed" || category == "door";
}

// Six designs fill three rows, 3 * 235 = 705. The rest is rounded up to whole rows, so 7 designs
// need 705 + 235 = 940, the same as 8.
float DecoScroller::ContentHeight(int n) {
    return static_cast<float>(n / 6) * 705.0f + std::ceil(static_cast<float>(n % 6) / 2.0f) * kRowStep;
}

void DecoScroller::SetUpList() {
    Resolve();
    if (!save || !save->data) return;
    SaveData& data = *save->data;
    const auto found = data.unlocked_deco.find(category);
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& list = found != data.unlocked_deco.end() ? found->second : kNone;
    if (found == data.unlocked_deco.end())
        gp::Log::WarnOnce("deco-category:" + category,
                          "DecoScroller: the record lists no \"" + category + "\" designs; the tab is empty.");
    const int n = static_cast<int>(list.size());
    const int k = static_cast<int>(slots.size());
    // Equal counts mean nothing was unlocked since the last build. Counts and marks of slots
    // already built are not refreshed here; AddObject and RemoveObject keep them current.
    if (n == k) return;
    const auto news = data.noti_deco.find(category);
    gp::SceneObject* parent = content ? &content->object() : &object();
    for (int i = k > n ? 0 : k; i < n; ++i) {
        gp::SceneObject* o = world().Instantiate(slotTemplate, parent);
        DecoSlot* slot = o ? o->GetComponent<DecoSlot>() : nullptr;
        if (!slot) {
            gp::Log::Error("DecoScroller: the slot template \"" + slotTemplate + "\" has no DecoSlot.");
            if (o) world().Destroy(o);
            return;
        }
        slot->DecoName = list[static_cast<size_t>(i)];
        slot->scroller = HandleAs<DecoScroller>();
        o->SetName(slot->DecoName);
        // The owned total is not stored but summed from placed and stored copies: two in the room
        // and one in store show as "1/3".
        int placed = 0;
        for (const DecoData& d : data.deco_objects)
            if (d.name == slot->DecoName) ++placed;
        // Looked up with find because operator[] would add a zero entry to the record just by
        // showing the catalogue.
        const auto count = data.deco_num.find(slot->DecoName);
        int left = count != data.deco_num.end() ? count->second : 0;
        if (left < 0) {
            gp::Log::WarnOnce("deco-count:" + slot->DecoName, "DecoScroller: \"" + slot->DecoName + "\" has " +
                                                                 std::to_string(left) +
                                                                 " copies in store; shown as none.");
            // Only the displayed number is corrected; the record keeps its value.
            left = 0;
        }
        // The lock stays on the slot, so later calls of SetNumText keep the remove button off as
        // well.
        if (SingleChoice()) slot->LockRemove();
        slot->SetNumText(left, placed + left);
        slot->LoadSprite("decoration/sprites");
        if (!world().AssetExists(gp::AssetKind::Sprite, "decoration/sprites/" + slot->DecoName))
            gp::Log::WarnOnce("deco-sprite:" + slot->DecoName,
                              "DecoScroller: no catalogue picture for \"" + slot->DecoName + "\".");
        // Even places go left and odd ones right. Design 3 is column 1, row 1: x = 270 + 120 =
        // 390, y = -235 - 105 = -340.
        slot->SetPosition({static_cast<float>(i % 2) * kColumnStep + kFirstX,
                           static_cast<float>(i / 2) * -kRowStep + kFirstY});
        if (news != data.noti_deco.end() &&
            std::find(news->second.begin(), news->second.end(), slot->DecoName) != news->second.end())
            slot->AddNotification();
        slots.push_back(slot->HandleAs<DecoSlot>());
        // With a single copy of each such design, none in store means that this is the one in the
        // room.
        if (SingleChoice() && left == 0) curSlot = slot->HandleAs<DecoSlot>();
    }
    if (content) content->SetSizeDelta({content->sizeDelta.x, ContentHeight(n)});
}

void DecoScroller::Show() {
    SetUpList();
    object().SetActive(true);
}

void DecoScroller::Hide() {
    object().SetActive(false);
}

void DecoScroller::ClearSlots() {
    for (auto& s : slots)
        if (s) world().Destroy(&s->object());
    slots.clear();
    curSlot.Reset();
}

void DecoScroller::AddObject(DecoSlot* slot) {
    Resolve();
    if (!slot || !save || !save->data) return;
    SaveData& data = *save->data;
    DecorationManager* room = manager ? manager->decManager : nullptr;
    if (SingleChoice()) {
        if (DecoSlot* cur = curSlot.get()) {
            // Leaves before any count changes, so choosing the current design again costs nothing
            // and makes no sound.
            if (cur == slot) return;
            // The old design's copy returns to store before the new one is taken out, so a swap
            // from A to B turns A from 0/1 to 1/1 and B from 1/1 to 0/1.
            data.deco_num[cur->DecoName] += 1;
            cur->SetNumText(1, 1);
        }
        curSlot = slot->HandleAs<DecoSlot>();
        data.deco_num[slot->DecoName] -= 1;
        slot->SetNumText(0, 1);
        if (room) {
            if (category == "bed")
                room->LoadBed(slot->DecoName);
            else if (category == "wall")
                room->LoadWall(slot->DecoName);
            else if (category == "floor")
                room->LoadFloor(slot->DecoName);
            else
                room->LoadDoor(slot->DecoName);
        } else {
            // No room loaded: the record still follows the choice.
            DecType kind;
            // kind is set only when the category's name is known, so it may be read only behind
            // this test. The placed entry keeps its position and just takes the new name.
            if (DecTypeFromName(category, kind))
                for (DecoData& d : data.deco_objects)
                    if (d.type == kind) d.name = slot->DecoName;
        }
    } else {
        // The slot's own number guards the store: at zero nothing is placed, and the record's
        // count is not pushed below zero.
        if (slot->num <= 0) return;
        data.deco_num[slot->DecoName] -= 1;
        slot->RemoveOne();
        const bool onWall = category == "wallobj";
        DecoData rec(slot->DecoName, onWall ? DecType::wallobj : DecType::floorobj);
        rec.position = onWall ? kNewWallObject : kNewFloorObject;
        // The record entry must exist first, because the room is told to load it by its index, the
        // last one in the list.
        data.deco_objects.push_back(rec);
        if (room) room->LoadDecoObject(static_cast<int>(data.deco_objects.size()) - 1);
    }
    panel_tabs::Sfx("bubble", 1.0f);
    SeenNews(slot);
}

// Expects save data to be present, which AddObject has checked. The name is struck from the list
// before the manager recounts, so the tab's marker can go out with the last new design.
void DecoScroller::SeenNews(DecoSlot* slot) {
    SaveData& data = *save->data;
    auto news = data.noti_deco.find(category);
    if (news == data.noti_deco.end() || news->second.empty()) return;
    auto& list = news->second;
    list.erase(std::remove(list.begin(), list.end(), slot->DecoName), list.end());
    slot->RemoveNotification();
    if (DecoUIManager* m = manager.get()) m->CheckNotification();
}

void DecoScroller::RemoveObject(DecoSlot* slot) {
    Resolve();
    if (!slot || !save || !save->data || SingleChoice()) return;
    SaveData& data = *save->data;
    int placed = 0;
    for (const DecoData& d : data.deco_objects)
        if (d.name == slot->DecoName) ++placed;
    // Placed copies are counted in the record itself; with none there, raising the store count
    // would create a copy out of nothing.
    if (placed == 0) return;
    data.deco_num[slot->DecoName] += 1;
    slot->AddOne();
    DecorationManager* room = manager ? manager->decManager : nullptr;
    if (room) {
        room->RemoveDecoObject(slot->DecoName);
    } else {
        auto& list = data.deco_objects;
        // Copies share one name, so the first match is taken and exactly one entry goes, matching
        // the single copy added to the store.
        auto it = std::find_if(list.begin(), list.end(), [&](const DecoData& d) { return d.name == slot->DecoName; });
        if (it != list.end()) list.erase(it);
    }
    panel_tabs::Sfx("popup", 1.0f);
}

}  // namespace game
