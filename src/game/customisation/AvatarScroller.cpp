/*
 * Keeps one category's grid in step with the save record and carries out the choice of a piece.
 * Showing the tab first appends slots for the record entries not built yet, then activates the
 * object. Choosing hands the piece to the manager, which dresses the character, and then strikes
 * it from the record's list of new pieces. curSlot mirrors the worn piece: it is set while slots
 * are built and moved or emptied by each accepted choice.
 */
#include "game/customisation/AvatarScroller.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/customisation/AvatarManager.h"
#include "game/customisation/DressSlot.h"
#include "game/customisation/PanelTabs.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void AvatarScroller::Describe(gp::Fields& f) {
    f("category", category);
    f("toggleable", toggleable);
    f.Asset("slotTemplate", slotTemplate, gp::AssetKind::Template);
    f("content", content);
}

void AvatarScroller::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
}

// Pages lie side by side, so each full page shifts x by kPageWidth and the remainder picks the
// column. Slot 21 is page 1, place 5, column 1: 860 + 95 + 215 = 1170.
float AvatarScroller::SlotX(int i) {
    const int p = i / kPerPage, d = i - kPerPage * p;
    return static_cast<float>(p) * kPageWidth + kFirstX + static_cast<float>(d % kColumns) * kColumnStep;
}

float AvatarScroller::SlotY(int i) {
    const int d = i % kPerPage;
    // Rows start again on each page and go down as y falls. Slot 21 is place 5, row 1: -195 - 85 =
    // -280.
    return static_cast<float>(d / kColumns) * -kRowStep + kFirstY;
}

// A partly filled last page counts only the columns it uses: 18 pieces give 2 * 215 + 860 = 1290,
// while 6 pieces already reach all four columns and give 860.
float AvatarScroller::ContentWidth(int n) {
    return static_cast<float>(std::min(n % kPerPage, kColumns)) * kColumnStep +
           static_cast<float>(n / kPerPage) * kPageWidth;
}

void AvatarScroller::SetUpList() {
    Resolve();
    AvatarManager* m = manager.get();
    if (!save || !save->data || !m) return;
    SaveData& data = *save->data;
    static const std::vector<DressData> kNone;
    const auto found = data.dress.find(category);
    if (found == data.dress.end())
        gp::Log::WarnOnce("dress-category:" + category,
                          "AvatarScroller: the record lists no \"" + category + "\" pieces; the tab is empty.");
    const std::vector<DressData>& list = found != data.dress.end() ? found->second : kNone;
    const int n = static_cast<int>(list.size());
    const int k = static_cast<int>(slots.size());
    // Only the counts are compared, so a record swapped for one with equally many pieces shows up
    // only after ClearSlots.
    if (n == k) return;
    const auto news = data.noti_dress.find(category);
    const int worn = m->WornIndex(category);
    gp::SceneObject* parent = content ? &content->object() : &object();
    for (int i = k > n ? 0 : k; i < n; ++i) {
        gp::SceneObject* o = world().Instantiate(slotTemplate, parent);
        DressSlot* slot = o ? o->GetComponent<DressSlot>() : nullptr;
        if (!slot) {
            gp::Log::Error("AvatarScroller: the slot template \"" + slotTemplate + "\" has no DressSlot.");
            if (o) world().Destroy(o);
            return;
        }
        slot->data = list[static_cast<size_t>(i)];
        slot->scroller = HandleAs<AvatarScroller>();
        o->SetName(category + std::to_string(slot->data.index));
        if (category == "face") {
            // Pieces count from 1 and the face sets from 0: piece 1 shows faces[0], and piece 0
            // gives -1 and ends in the warning.
            const int f = slot->data.index - 1;
            if (f >= 0 && static_cast<size_t>(f) < m->faces.size())
                slot->LoadFace(m->faces[static_cast<size_t>(f)].sprite);
            else
                gp::Log::WarnOnce("dress-piece:face" + std::to_string(slot->data.index),
                                  "AvatarScroller: no face set " + std::to_string(slot->data.index) + ".");
        } else {
            slot->LoadSprite(category + "/sprites");
            const std::string sprite = category + "/sprites/" + std::to_string(slot->data.index);
            if (!world().AssetExists(gp::AssetKind::Sprite, sprite))
                gp::Log::WarnOnce("dress-piece:" + sprite, "AvatarScroller: no picture \"" + sprite + "\".");
        }
        slot->SetPosition({SlotX(i), SlotY(i)});
        if (news != data.noti_dress.end() &&
            std::find(news->second.begin(), news->second.end(), slot->data.index) != news->second.end())
            slot->AddNotification();
        slots.push_back(slot->HandleAs<DressSlot>());
        if (worn == slot->data.index)
            curSlot = slot->HandleAs<DressSlot>();
        else
            slot->Deselect();
    }
    // The mark waits until the loop is done because the current slot may come from this build or
    // an earlier one.
    if (DressSlot* cur = curSlot.get()) cur->Select(false);
    if (content) content->SetSizeDelta({ContentWidth(n), content->sizeDelta.y});
}

void AvatarScroller::Show() {
    SetUpList();
    object().SetActive(true);
}

void AvatarScroller::Hide() {
    object().SetActive(false);
}

void AvatarScroller::SelectSlot(DressSlot* slot) {
    Resolve();
    AvatarManager* m = manager.get();
    if (!slot || !m) return;
    const bool wasCurrent = curSlot.get() == slot;
    // Choosing the worn hair, face or outfit again stops here, before any sound or change to the
    // record.
    if (!toggleable && wasCurrent) return;
    if (DressSlot* cur = curSlot.get()) cur->Deselect();
    // A worn hat or glasses is sent with its own index again, which the manager takes as the wish
    // to take it off.
    m->SetCharacter(category, slot->data.index);
    if (save && save->data) {
        auto news = save->data->noti_dress.find(category);
        if (news != save->data->noti_dress.end() && !news->second.empty()) {
            auto& list = news->second;
            list.erase(std::remove(list.begin(), list.end(), slot->data.index), list.end());
            slot->RemoveNotification();
            // Comes after the erase because the tab and menu markers are worked out from this same
            // list.
            m->CheckNotification();
        }
    }
    if (toggleable && wasCurrent)
        curSlot.Reset();
    else
        curSlot = slot->HandleAs<DressSlot>();
    // Taking a piece off leaves no slot marked.
    if (!curSlot) slot->Deselect();
    panel_tabs::Sfx("bubble", 1.0f);
}

void AvatarScroller::ClearSlots() {
    for (auto& s : slots)
        if (s) world().Destroy(&s->object());
    // With no slots counted, the next SetUpList starts at piece 0 and builds the whole grid.
    slots.clear();
    curSlot.Reset();
}

}  // namespace game
