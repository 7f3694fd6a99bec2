/*
 * Moves one item icon along an arc to its destination and runs a landing step there. The OnCollect
 * and OnGo methods choose target and apex and hand them to Fly, whose last tween calls the
 * matching landing step, which ends in Finish. Finish reports through onGone and destroys the
 * object; OnDestroy covers an icon removed before landing. The flag gone_ and the count
 * undelivered are shared by both endings, so the report and the delivery happen once. SetProduct
 * comes before a flight, because the arc starts at the position it sets.
 */
#include "game/inventory/Product.h"

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The sorting layer the interface canvas draws on.
constexpr const char* kInterfaceLayer = "UI";
}  // namespace

void Product::Describe(gp::Fields& f) {
    f("easeX", easeX);
    f("easeY1", easeY1);
    f("easeY2", easeY2);
    f("time", time);
    f("itemName", itemName);
    f("image", image);
    f("canvas", canvas);
}

// The icon's own drawing layer is the canvas on its object unless the template names another.
void Product::Awake() {
    if (!canvas)
        if (auto* c = GetComponent<gp::Canvas>()) canvas = c->HandleAs<gp::Canvas>();
}

// After a normal landing MoveToBag has zeroed undelivered and Finish has set gone_, so neither
// block runs. For an icon removed in mid-air the items are added first and onGone follows. The bag
// is reached through its handle, which yields null once the bag is gone.
void Product::OnDestroy() {
    if (undelivered > 0)
        if (BagManager* bag = bagTarget.get()) bag->AddItem(itemName, undelivered);
    undelivered = 0;
    if (!gone_ && onGone) {
        gone_ = true;
        onGone();
    }
}

void Product::SetProduct(const std::string& name, const std::string& sprite, gp::Vec2 position) {
    if (!gm) gm = GameManager::Ins;
    itemName = name;
    if (image) image->sprite = sprite;
    object().SetPosition(position);
    object().z = 0;
}

// With time 0.7 and riseShare 0.6 the rise takes 0.42 s and the fall 0.28 s. The fall is delayed
// by the 0.42 s, so it starts at the apex and ends together with the horizontal move.
void Product::Fly(gp::Vec2 target, float apexY, float riseShare, float landingY, std::function<void()> landing) {
    auto& tweens = gp::Tweens::Get();
    gp::SceneObject* self = &object();
    float rise = time * riseShare;
    float fall = time - rise;
    tx = tweens.MoveX(self, target.x, time).SetEase(easeX);
    ty1 = tweens.MoveY(self, apexY, rise).SetEase(easeY1);
    // The landing hangs on the fall because that is the last vertical step. Hung on the rise, it
    // would run at the apex.
    ty2 = tweens.MoveY(self, landingY, fall).SetDelay(rise).SetEase(easeY2).OnComplete(std::move(landing));
    PlaySfx("move", 0.6f);
}

// The apex is 0.5 above the target: for a button at y 2.0 the icon climbs to 2.5 and drops to 2.0.
// scale1 brings an enlarged icon, such as a caught fish, back to scale 1 during the flight.
void Product::OnCollectToBag(int num, bool scale1) {
    numItem = num;
    gp::Vec2 fallback = object().position();
    if (gm && gm->uiManager && gm->uiManager->bag) fallback = gm->uiManager->bag->object().position();
    gp::Vec2 target = InventoryLinks::BagPosition(fallback);
    Fly(target, target.y + 0.5f, 0.6f, target.y, [this] { MoveToBag(); });
    if (scale1) gp::Tweens::Get().Scale(&object(), 1.0f, time);
}

// The apex is measured from the icon's start, not from the target as in the other flights: a start
// at y -3 peaks at -1.5. Without a keep button the icon rises and falls in place.
void Product::OnCollectToStorage() {
    gp::Vec2 target = object().position();
    if (gm && gm->uiManager && gm->uiManager->bag && gm->uiManager->bag->keepStorageBtn)
        target = gm->uiManager->bag->keepStorageBtn->object().position();
    Fly(target, object().position().y + 1.5f, 0.4f, target.y, [this] { MoveToStorage(); });
}

// The raw slot pointer alone cannot show that the slot was destroyed, so a handle to its object is
// kept beside it for the landing to test.
void Product::OnCollectToQuest(gp::Component* slot, int num) {
    slotQuest = slot;
    numItem = num;
    gp::Vec2 target = object().position();
    if (slot) {
        slotQuestObj_ = slot->object().handle();
        target = slot->object().position();
    }
    Fly(target, target.y + 1.5f, 0.6f, target.y, [this] { MoveToQuestSlot(); });
}

void Product::OnCollectToCharTrade(gp::SceneObject* targetObj) {
    gp::Vec2 target = targetObj ? targetObj->position() : object().position();
    Fly(target, target.y + 1.5f, 0.6f, target.y, [this] { Finish(); });
}

// The icon ends 1.0 above the bin's position, after equal times rising and falling.
void Product::OnGoToTrashBin(gp::SceneObject* bin) {
    if (bin) bounceTransform = bin->handle();
    gp::Vec2 target = bin ? bin->position() : object().position();
    Fly(target, target.y + 4.0f, 0.5f, target.y + 1.0f, [this] { MoveToTrashBin(); });
}

// A flying icon passes over the interface it heads for: a layer that sorts below the interface
// layer keeps the icon's own (template) layer and order, so a harvest never dives under the menu.
void Product::ChangeOrderLayer(const std::string& layerName, int order) {
    // A refused layer leaves the order untouched too, since an order has meaning only within its
    // layer. The interface layer itself is accepted, and without a registered interface layer no
    // name is refused.
    if (!canvas) return;
    if (gp::SortingLayers::Has(kInterfaceLayer) &&
        gp::SortingLayers::IndexOf(layerName) < gp::SortingLayers::IndexOf(kInterfaceLayer))
        return;
    canvas->sortingLayer = layerName;
    canvas->sortingOrder = order;
    canvas->overrideSorting = true;
}

void Product::MoveToBag() {
    if (gm && gm->uiManager && gm->uiManager->bag) gm->uiManager->bag->AddItem(itemName, numItem);
    // Cleared before Finish destroys the icon; otherwise OnDestroy would add the same items a
    // second time.
    undelivered = 0;
    InventoryLinks::BagGetFX();
    PlaySfx("pop", 1.0f);
    Finish();
}

// Only the effects happen here: ProductManager::KeepProduct puts the items in the chest when the
// flight starts.
void Product::MoveToStorage() {
    if (gm && gm->uiManager && gm->uiManager->bag) gm->uiManager->bag->StorageGetFX();
    PlaySfx("chest", 1.0f);
    Finish();
}

void Product::MoveToQuestSlot() {
    // A quest box closed mid-flight destroys its slot: the count is only told to a live slot.
    if (slotQuestObj_) InventoryLinks::QuestSlotReceived(slotQuest, numItem);
    PlaySfx("putquestitem", 1.0f);
    Finish();
}

void Product::MoveToTrashBin() {
    if (gp::SceneObject* bin = bounceTransform.get()) {
        auto& tweens = gp::Tweens::Get();
        // A bin still moving is left alone, so two icons landing close together give one bounce
        // and one sound instead of restarting the squash.
        if (!tweens.IsAnimating(bin)) {
            bin->localScale = {1.1f, 0.7f};
            tweens.Scale(bin, 1.0f, 0.5f).SetEase(gp::Ease::OutElastic);
            bounceTransform.Reset();
            PlaySfx("chest", 1.0f);
        }
    }
    Finish();
}

// The flight is over: tell whoever waits for it, and remove the icon.
void Product::Finish() {
    // gone_ is set before the callback, so the OnDestroy that follows the Destroy below does not
    // report again.
    if (!gone_) {
        gone_ = true;
        if (onGone) onGone();
    }
    world().Destroy(&object());
}

// Without a save manager the icon is silent, because the sound setting cannot be read.
void Product::PlaySfx(const char* name, float volume) const {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}

}  // namespace game
