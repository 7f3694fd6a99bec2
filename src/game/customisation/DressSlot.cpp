/*
 * Shows one wardrobe piece and passes a click on it to the scroller. The worn mark has no flag of
 * its own: it is the active state of the selected object, which IsMarked reads back.
 */
#include "game/customisation/DressSlot.h"

#include "game/customisation/AvatarScroller.h"
#include "game/customisation/PanelTabs.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

namespace {
const gp::Vec2 kMarkerAt{75, 70};
}

void DressSlot::Describe(gp::Fields& f) {
    f("image", image);
    f("selected", selected);
}

void DressSlot::Awake() {
    if (auto* b = object().GetComponent<gp::Button>()) b->AddListener([this] { Select(true); });
}

// A click comes in with true and also informs the scroller; false only shows the mark. Other slots
// are not unmarked here.
void DressSlot::Select(bool active) {
    if (selected) selected->SetActive(true);
    if (active)
        if (AvatarScroller* s = scroller.get()) s->SelectSlot(this);
}

void DressSlot::Deselect() {
    if (selected) selected->SetActive(false);
}

bool DressSlot::IsMarked() const {
    return selected && selected->activeSelf();
}

void DressSlot::LoadSprite(const std::string& pathCate) {
    if (image) image->sprite = pathCate + "/" + std::to_string(data.index);
}

void DressSlot::LoadFace(const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void DressSlot::SetPosition(gp::Vec2 pos) {
    panel_tabs::SetAnchored(&object(), pos);
}

void DressSlot::AddNotification() {
    // A held marker is kept, so repeated calls do not stack markers.
    if (!noti) noti = panel_tabs::Marker(&object(), kMarkerAt, kMarkerScale);
}

void DressSlot::RemoveNotification() {
    if (noti) world().Destroy(noti.get());
    // The emptied handle lets AddNotification create a new marker straight away.
    noti.Reset();
}

}  // namespace game
