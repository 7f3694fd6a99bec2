/*
 * Drives the row of menu buttons: it finds them by child name, binds their handlers and keeps the
 * bag icon, the decoration buttons and the news markers up to date. A button's handler closes the
 * rival panels and then toggles its own, reaching the inventory panels through the interface
 * manager and the avatar, decoration and map through MenuLinks. HideAll is the common way back,
 * also out of decoration mode, which it recognises by a flag that EnableAllForDeco keeps. Awake
 * must run first, as the other methods rely on the handles it fills.
 */
#include "game/ui/MenuController.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MenuLinks.h"
#include "game/ui/ParticlesManager.h"
#include "game/places/MapManager.h"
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
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// Gives an empty handle when the child or its component is absent, so a layout may leave a button
// out; users of the handle test it first.
template <class T>
gp::Handle<T> FindOn(gp::SceneObject& root, const char* path) {
    gp::SceneObject* o = root.Find(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    return c ? c->template HandleAs<T>() : gp::Handle<T>();
}
gp::Handle<gp::SceneObject> FindObject(gp::SceneObject& root, const char* path) {
    gp::SceneObject* o = root.Find(path);
    return o ? o->handle() : gp::Handle<gp::SceneObject>();
}
void Listen(const gp::Handle<gp::Button>& b, std::function<void()> fn) {
    if (b) b->AddListener(std::move(fn));
}
void SetShown(const gp::Handle<gp::Button>& b, bool value) {
    if (b) b->object().SetActive(value);
}
void PlaySfx(const char* name, float volume) {
    // Stays silent when there is no save manager to tell whether sound effects are on.
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}
// The news names that light the tool button's marker; CheckNotificationTool looks for any of them.
const char* const kToolNews[] = {"axe", "hammer", "hoe", "sickle", "wateringcan", "fishingrod"};
}  // namespace

void MenuController::Describe(gp::Fields& f) {
    f.Asset("defaultImage", defaultImage, gp::AssetKind::Sprite);
    f("charCanvas", charCanvas);
    f("toolCanvas", toolCanvas);
}

// Finds the buttons by child name, hides what starts hidden and binds each button to its handler.
void MenuController::Awake() {
    gp::SceneObject& root = object();
    bag = FindOn<gp::Button>(root, "Bag");
    tool = FindOn<gp::Button>(root, "Tool");
    avatar = FindOn<gp::Button>(root, "Avatar");
    view = FindOn<gp::Button>(root, "View");
    deco = FindOn<gp::Button>(root, "DecoGroup/Deco");
    map = FindOn<gp::Button>(root, "Map");
    bagIcon = FindOn<gp::Image>(root, "Bag/Current");
    bagNum = FindOn<gp::Text>(root, "Bag/Num");
    decoGroup = FindObject(root, "DecoGroup");
    decoBtn = FindObject(root, "DecoGroup/Deco");
    closeBtn = FindObject(root, "DecoGroup/Close");
    if (bagNum) bagNum->object().SetActive(false);
    if (decoGroup) decoGroup->SetActive(false);
    if (closeBtn) closeBtn->SetActive(false);

    Listen(bag, [this] { ShowBagToggle(); });
    Listen(tool, [this] { ShowToolToggle(); });
    Listen(avatar, [this] { ShowAvatarToggle(); });
    Listen(view, [this] {
        if (UIManager* u = Ui()) u->ShowView(true);
    });
    Listen(deco, [this] { ShowDecoToggle(); });
    // The map button closes an open map, as the other panel buttons close their panels; opening
    // it again would replay the opening and its celebration.
    Listen(map, [this] {
        UIManager* u = Ui();
        bool open = u && u->map && u->map->object().activeSelf();
        ShowMap(!open);
    });
    if (closeBtn)
        if (gp::Button* b = closeBtn->GetComponent<gp::Button>()) b->AddListener([this] { HideAll(); });
}

void MenuController::Start() {
    Resolve();
}

void MenuController::Resolve() {
    // Fills only what is still empty, so it can be called again when a manager was not there at
    // Start.
    if (!ui) ui = Ui();
    if (!save) save = SaveManager::Ins;
}

UIManager* MenuController::Ui() {
    // Tries the cached manager, then the game manager's, then the nearest parent carrying one. The
    // result is not stored here; Resolve does that.
    if (ui) return ui;
    if (GameManager::Ins && GameManager::Ins->uiManager) return GameManager::Ins->uiManager;
    for (gp::SceneObject* o = object().parent(); o; o = o->parent())
        if (UIManager* u = o->GetComponent<UIManager>()) return u;
    return nullptr;
}

gp::Vec2 MenuController::BagPosition() const {
    return bag ? bag->object().position() : object().position();
}

// --- the buttons' handlers

void MenuController::ShowBagToggle() {
    // The rivals are closed first and only if open. The bag itself is left alone until the toggle:
    // closing it beforehand would make the toggle open it again.
    UIManager* u = Ui();
    if (!u) return;
    if (u->tool && u->tool->IsShown()) u->tool->Show(false);
    if (u->storage && u->storage->IsShown()) u->storage->Show(false);
    if (MenuLinks::IsAvatarOpen()) MenuLinks::ShowAvatar(false);
    if (MenuLinks::IsDecoOpen()) MenuLinks::ShowDeco(false);
    if (u->bag) u->bag->ShowToggle();
}

// Unlike the other toggles, this one leaves an open storage panel as it is.
void MenuController::ShowToolToggle() {
    UIManager* u = Ui();
    if (!u) return;
    if (u->bag && u->bag->IsShown()) u->bag->Show(false);
    if (MenuLinks::IsAvatarOpen()) MenuLinks::ShowAvatar(false);
    if (MenuLinks::IsDecoOpen()) MenuLinks::ShowDeco(false);
    if (u->tool) u->tool->ShowToggle();
}

void MenuController::ShowAvatarToggle() {
    UIManager* u = Ui();
    if (!u) return;
    if (u->bag && u->bag->IsShown()) u->bag->Show(false);
    if (u->tool && u->tool->IsShown()) u->tool->Show(false);
    if (u->storage && u->storage->IsShown()) u->storage->Show(false);
    if (MenuLinks::IsDecoOpen()) MenuLinks::ShowDeco(false);
    // Set before the toggle so that the avatar panel opens with this career already chosen; it is
    // set on a closing press too.
    MenuLinks::SetAvatarCareer("main");
    MenuLinks::ToggleAvatar();
}

void MenuController::ShowDecoToggle() {
    UIManager* u = Ui();
    if (!u) return;
    if (u->bag && u->bag->IsShown()) u->bag->Show(false);
    if (u->tool && u->tool->IsShown()) u->tool->Show(false);
    if (u->storage && u->storage->IsShown()) u->storage->Show(false);
    if (MenuLinks::IsAvatarOpen()) MenuLinks::ShowAvatar(false);
    MenuLinks::ToggleDeco();
}

void MenuController::ShowBag(bool value) {
    UIManager* u = Ui();
    if (!u) return;
    // Everything is hidden whichever value is passed, so ShowBag(false) closes the other panels as
    // well.
    u->HideAll();
    if (u->bag) u->bag->Show(value);
}

void MenuController::ShowTool(bool value) {
    UIManager* u = Ui();
    if (!u) return;
    u->HideAll();
    if (u->tool) u->tool->Show(value);
}

void MenuController::ShowMap(bool value) {
    MenuLinks::ShowMap(value);
}

void MenuController::ShowMenu(bool value) {
    object().SetActive(value);
}

void MenuController::HideAll() {
    UIManager* u = Ui();
    if (u) {
        if (u->bag && u->bag->IsShown()) u->bag->Show(false);
        if (u->tool && u->tool->IsShown()) u->tool->Show(false);
        if (u->storage && u->storage->IsShown()) u->storage->Show(false);
    }
    if (MenuLinks::IsAvatarOpen()) MenuLinks::ShowAvatar(false);
    // Moving placed objects keeps the interface reduced with the catalogue closed; the close
    // button must end that too, or the player would be left without a menu.
    bool catalogueOpen = MenuLinks::IsDecoOpen();
    // With the catalogue closed and no decoration mode there is nothing to undo, and the lines
    // below would needlessly bring up the decoration button and make the player stand. While
    // objects are being moved the catalogue is closed but decoMode_ is true, so the work goes on.
    if (!catalogueOpen && !decoMode_) return;
    MenuLinks::ShowDeco(false);  // also ends moving mode in the room
    // Without an interface manager, only this menu's own buttons can be brought back.
    if (u)
        u->EnableAllForDeco(true);
    else
        EnableAllForDeco(true);
    // Also hides the close button, undoing the swap made by ShowDecoCloseIcon.
    ShowDecoIcon(true);
    MenuLinks::ShowPlayer(true);
    MenuLinks::PlayerStand();
}

void MenuController::SetBagPosition(gp::Vec2 pos) {
    if (!bag) return;
    // An interface element is placed by its anchored position; an object without a RectTransform
    // takes the value as its local position.
    if (auto* r = bag->GetComponent<gp::RectTransform>())
        r->SetAnchoredPosition(pos);
    else
        bag->object().localPosition = pos;
}

// --- the bag button

void MenuController::SetCurrentBagIcon() {
    UIManager* u = Ui();
    ItemSlot* cur = u && u->bag ? u->bag->curItem : nullptr;
    // No slot, an empty slot and an unbound slot all look the same: the default picture and no
    // count.
    if (!cur || cur->IsEmpty() || !cur->IsBound()) {
        if (bagIcon) bagIcon->sprite = defaultImage;
        if (bagNum) bagNum->object().SetActive(false);
        return;
    }
    std::string sprite;
    if (cur->image) sprite = cur->image->sprite;
    // The slot's own picture comes first; the item's record fills in when the slot has none.
    if (sprite.empty())
        if (const ItemData* item = cur->itemData()) sprite = item->image;
    if (bagIcon && bagIcon->sprite != sprite) bagIcon->sprite = sprite;
    int num = cur->data().num;
    if (bagNum) {
        LanguageSelector::Set(&bagNum->object(), std::to_string(num));
        // A count of zero hides the number instead of showing "0".
        bagNum->object().SetActive(num > 0);
    }
}

void MenuController::BagFullIcon() {
    if (!bag) return;
    auto& tweens = gp::Tweens::Get();
    gp::SceneObject* b = &bag->object();
    // A second pulse started midway would take the enlarged button as its resting size. The check
    // also keeps repeated calls from piling up the sound.
    if (tweens.IsAnimating(b)) return;
    // Eight legs of 0.1 seconds take 0.8 seconds in all; the even number matters, since every
    // second leg returns to the starting scale.
    tweens.Scale(b, 1.1f, 0.1f).SetLoops(8, gp::LoopType::Yoyo);
    PlaySfx("chest", 1.0f);
}

void MenuController::BagGetFX() {
    if (!bag) return;
    auto& tweens = gp::Tweens::Get();
    gp::SceneObject* b = &bag->object();
    // Dropped while any animation runs on the button, so it does not cut into the pulse of
    // BagFullIcon.
    if (tweens.IsAnimating(b)) return;
    // Squashed wide and flat first, then sprung back to normal size over half a second.
    b->localScale = {1.1f, 0.7f};
    tweens.Scale(b, 1.0f, 0.5f).SetEase(gp::Ease::OutElastic);
}

void MenuController::ShowMapIcon(bool value) {
    SetShown(map, value);
}

void MenuController::ShowToolRepair() {
    UIManager* u = Ui();
    if (!u) return;
    u->HideAll();
    if (!u->tool) return;
    // The repair box is set up before the panel is shown, and after HideAll, which would otherwise
    // close what was just opened.
    u->tool->ShowRepairBox();
    u->tool->Show(true);
}

void MenuController::EnableCharAndToolButton(bool val) {
    const float alpha = val ? 1.0f : 0.5f;
    for (auto* pair : {&avatar, &tool}) {
        if (*pair) (*pair)->interactable = val;
    }
    auto group = [&](gp::Handle<gp::CanvasGroup>& g, gp::Handle<gp::Button>& b) {
        // A group assigned in the content wins; otherwise the one on the button itself is used,
        // and with neither only the button's own flag changes.
        gp::CanvasGroup* cg = g ? g.get() : (b ? b->GetComponent<gp::CanvasGroup>() : nullptr);
        if (!cg) return;
        cg->groupAlpha = alpha;
        cg->interactable = val;
    };
    group(charCanvas, avatar);
    group(toolCanvas, tool);
}

void MenuController::EnableAllForDeco(bool val) {
    SetShown(bag, val);
    SetShown(tool, val);
    SetShown(avatar, val);
    SetShown(view, val);
    // The flag is the reverse of the argument: passing false hides the four buttons and marks
    // decoration mode as on, which HideAll reads to know that it must restore them. The map and
    // decoration buttons are not touched here.
    decoMode_ = !val;
}

void MenuController::ShowDecoIcon(bool value) {
    if (decoGroup) decoGroup->SetActive(value);
    if (decoBtn) decoBtn->SetActive(value);
    // Hidden for either value, so passing false clears the whole decoration group.
    if (closeBtn) closeBtn->SetActive(false);
}

void MenuController::ShowDecoCloseIcon() {
    if (decoGroup) decoGroup->SetActive(true);
    if (decoBtn) decoBtn->SetActive(false);
    if (closeBtn) closeBtn->SetActive(true);
}

// --- news markers

void MenuController::AddNotification(const std::string& name) {
    gp::Handle<gp::SceneObject>* marker = nullptr;
    gp::SceneObject* button = nullptr;
    if (name == "tool")
        marker = &noti_tool, button = tool ? &tool->object() : nullptr;
    else if (name == "bag")
        marker = &noti_bag, button = bag ? &bag->object() : nullptr;
    else if (name == "avatar")
        marker = &noti_char, button = avatar ? &avatar->object() : nullptr;
    else if (name == "deco")
        marker = &noti_deco, button = deco ? &deco->object() : nullptr;
    // An unknown name leaves the marker pointer null and is ignored. A marker that is already up
    // is kept, so repeated news does not stack a second one on the button.
    if (!marker || *marker || !button) return;
    ParticlesManager* p = GameManager::Ins ? GameManager::Ins->particles : nullptr;
    if (!p) return;
    // The handle is stored only when a marker was made, so after a failure the next call tries
    // again.
    if (gp::SceneObject* m = p->CreateNotification(button, {70, 50}, 1.0f)) *marker = m->handle();
}

void MenuController::CheckNotificationTool() {
    // The save manager may have appeared after Start, so the links are filled in again before they
    // are used.
    Resolve();
    bool pending = false;
    if (save && save->data)
        for (const char* name : kToolNews) {
            const auto& news = save->data->notifications;
            if (std::find(news.begin(), news.end(), name) != news.end()) pending = true;
        }
    // Brings the marker in line with the saved news: with "axe" and "hoe" pending it stays up when
    // "hoe" is removed, and goes only when none of the listed names is left. Without save data
    // nothing counts as pending, so a marker is removed.
    if (noti_tool && !pending)
        RemoveMarker(noti_tool);
    else if (!noti_tool && pending)
        AddNotification("tool");
}

void MenuController::RemoveNotiAvatar() {
    RemoveMarker(noti_char);
}

void MenuController::RemoveNotiDeco() {
    RemoveMarker(noti_deco);
}

void MenuController::RemoveMarker(gp::Handle<gp::SceneObject>& marker) {
    if (marker) world().Destroy(marker.get());
    // Emptied even when the object is already gone, so AddNotification can put up a new marker
    // later.
    marker.Reset();
}

}  // namespace game
