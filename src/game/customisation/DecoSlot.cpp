/*
 * Shows one catalogue design and passes its button presses on. A press goes to the scroller, which
 * checks the rules, changes the record and calls back into SetNumText, AddOne or RemoveOne. num
 * and total are therefore only a display copy of the record, and changing them here alone moves
 * nothing in the room.
 */
#include "game/customisation/DecoSlot.h"

#include "game/customisation/DecoScroller.h"
#include "game/customisation/PanelTabs.h"
#include "game/ui/LanguageSelector.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

namespace {
const gp::Vec2 kMarkerAt{100, 90};

// A usable button at full opacity, an unusable one faded.
void Enable(gp::Button* b, bool on) {
    if (!b) return;
    b->interactable = on;
    // The fade is optional: a button without a CanvasGroup still stops reacting, it just looks the
    // same.
    if (auto* g = b->GetComponent<gp::CanvasGroup>()) g->groupAlpha = on ? 1.0f : 0.4f;
}
}  // namespace

void DecoSlot::Describe(gp::Fields& f) {
    f("image", image);
    f("numText", numText);
    f("removeBtn", removeBtn);
    f("addBtn", addBtn);
}

void DecoSlot::Awake() {
    if (addBtn) addBtn->AddListener([this] { AddObject(); });
    if (removeBtn) removeBtn->AddListener([this] { RemoveObject(); });
}

void DecoSlot::AddObject() {
    if (DecoScroller* s = scroller.get()) s->AddObject(this);
}

void DecoSlot::RemoveObject() {
    if (DecoScroller* s = scroller.get()) s->RemoveObject(this);
}

// Removing needs a copy in the room and adding needs one in store: 3/3 allows only adding, 1/3
// both and 0/3 only removing. A locked slot never offers removal.
void DecoSlot::SetNumText(int left, int max) {
    num = left;
    total = max;
    if (left != 0) {
        Enable(removeBtn.get(), left != max && !lockRemove);
        Enable(addBtn.get(), true);
    } else {
        Enable(removeBtn.get(), !lockRemove);
        Enable(addBtn.get(), false);
    }
    // A store count below zero (a damaged record) offers nothing to put in.
    if (left < 0) Enable(addBtn.get(), false);
    LanguageSelector::Set(numText.get(), std::to_string(left) + "/" + std::to_string(max));
}

void DecoSlot::LoadSprite(const std::string& pathCate) {
    if (image) image->sprite = pathCate + "/" + DecoName;
}

void DecoSlot::SetPosition(gp::Vec2 pos) {
    panel_tabs::SetAnchored(&object(), pos);
}

void DecoSlot::AddNotification() {
    // A marker already there is kept, so repeated calls do not stack a second one on top.
    if (!noti) noti = panel_tabs::Marker(&object(), kMarkerAt, kMarkerScale);
}

void DecoSlot::RemoveNotification() {
    if (noti) world().Destroy(noti.get());
    noti.Reset();
}

void DecoSlot::LockRemove() {
    lockRemove = true;
    Enable(removeBtn.get(), false);
}

void DecoSlot::AddOne() {
    // The total stays the same because a copy only changes places between room and store: 1/3
    // becomes 2/3.
    SetNumText(num + 1, total);
}

void DecoSlot::RemoveOne() {
    SetNumText(num - 1, total);
}

}  // namespace game
