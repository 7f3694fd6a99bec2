/*
 * Creates item icons from one template and starts them towards the bag, the chest, a quest slot, a
 * character or the trash bin. Most entry points look the item up first, and an unknown name is
 * logged and gives null with no icon spawned. Flights to the bag also reserve room there and make
 * the icon responsible for its items until it lands. The other flights add nothing to the bag. The
 * drawing layer is applied after the spawn, where Product may refuse it.
 */
#include "game/inventory/ProductManager.h"

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/InventoryLinks.h"
#include "game/inventory/Product.h"
#include "game/inventory/StorageManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

void ProductManager::Describe(gp::Fields& f) { f.Asset("productTemplate", productTemplate, gp::AssetKind::Template); }

void ProductManager::Start() { Resolve(); }

// Fills only the pointers still null, so it can be repeated cheaply. The creating methods run it
// again, directly or through Item, which lets them work before Start or when the managers appeared
// later.
void ProductManager::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!db && gm) db = gm->database;
    if (!ui && gm) ui = gm->uiManager;
}

const ItemData* ProductManager::Item(const std::string& name, const char* operation) {
    Resolve();
    const ItemData* item = db ? db->FindItem(name) : nullptr;
    if (!item) gp::Log::Error(std::string("ProductManager.") + operation + ": no item \"" + name + "\" in the content.");
    return item;
}

// Prefers the menu's bag button, then the bag panel, then the origin. Being const it cannot
// resolve ui, so callers do that first.
gp::Vec2 ProductManager::BagPosition() const {
    gp::Vec2 fallback{0, 0};
    if (ui && ui->bag) fallback = ui->bag->object().position();
    return InventoryLinks::BagPosition(fallback);
}

// Icons live at the top level of the current scene, like any object flying over a place.
Product* ProductManager::Spawn(const std::string& name, const std::string& sprite, gp::Vec2 position) {
    gp::SceneObject* obj = world().Instantiate(productTemplate, nullptr);
    // A template without a Product gets one with the default easings and the 0.7 s flight.
    Product* p = obj->GetComponent<Product>();
    if (!p) p = obj->AddComponent<Product>();
    p->gm = gm;
    p->SetProduct(name, sprite, position);
    return p;
}

// The bag holds room for the icon's items until it lands (or is lost), so that several flights
// in the air never bring more than the bag can take.
void ProductManager::ExpectInBag(Product* p, const std::string& name, int num) {
    if (!ui || !ui->bag) return;
    // The ticket names this one reservation, so several flights of the same item can be released
    // separately.
    int ticket = ui->bag->ExpectIncoming(name, num);
    gp::Handle<BagManager> bag = ui->bag->HandleAs<BagManager>();
    p->undelivered = num;
    p->bagTarget = bag;
    // The callback holds the bag's handle and the ticket, not the icon, since it may run while the
    // icon is being destroyed or after the bag has gone.
    p->onGone = [bag, ticket] {
        if (BagManager* b = bag.get()) b->Arrived(ticket);
    };
}

Product* ProductManager::CreateProduct(const std::string& productName, int num, gp::Vec2 position,
                                       const std::string& sortLayerName, int sortOrder) {
    const ItemData* item = Item(productName, "CreateProduct");
    if (!item) return nullptr;
    Product* p = Spawn(productName, item->image, position);
    // For 3 items the bag expects 3 and the icon owes 3; landing adds them, clears the debt and
    // then releases the ticket. Reserving before the flight leaves no moment when the items are in
    // the air uncounted.
    ExpectInBag(p, productName, num);
    p->OnCollectToBag(num, false);
    if (!sortLayerName.empty()) p->ChangeOrderLayer(sortLayerName, sortOrder);
    return p;
}

// The icon is only a picture here: it owes nothing, so losing it in flight loses no items.
Product* ProductManager::KeepProduct(const std::string& productName, int num, gp::Vec2 position,
                                     const std::string& sortLayerName, int sortOrder) {
    const ItemData* item = Item(productName, "KeepProduct");
    if (!item) return nullptr;
    Product* p = Spawn(productName, item->image, position);
    p->OnCollectToStorage();
    if (!sortLayerName.empty()) p->ChangeOrderLayer(sortLayerName, sortOrder);
    // The chest gets the items at once, without waiting for the landing.
    if (ui && ui->storage) ui->storage->AddItem(productName, num);
    return p;
}

Product* ProductManager::SendItemQuest(const std::string& itemName, const ItemData& item, int num,
                                       gp::Component* slot, const std::string& /*sortLayerName*/, int sortOrder) {
    // Quest hand-ins always draw over the quest box.
    return CreateItemQuest(itemName, num, item.image, slot, "UI", sortOrder);
}

// The sprite comes from the caller, so the name is not looked up in the content. Resolve is
// therefore called directly, ahead of BagPosition.
Product* ProductManager::CreateItemQuest(const std::string& itemName, int num, const std::string& sprite,
                                         gp::Component* slot, const std::string& sortLayerName, int sortOrder) {
    Resolve();
    Product* p = Spawn(itemName, sprite, BagPosition());
    p->OnCollectToQuest(slot, num);
    if (!sortLayerName.empty()) p->ChangeOrderLayer(sortLayerName, sortOrder);
    return p;
}

// The landing only removes the icon, so the trade's effect on the items belongs to the caller.
Product* ProductManager::SendItemCharTrade(const std::string& itemName, const std::string& sprite,
                                           gp::SceneObject* character) {
    Resolve();
    Product* p = Spawn(itemName, sprite, BagPosition());
    p->OnCollectToCharTrade(character);
    return p;
}

// The bag's stack is not reduced here; only the picture flies.
Product* ProductManager::SendToTrashBin(const std::string& productName, gp::SceneObject* bin) {
    const ItemData* item = Item(productName, "SendToTrashBin");
    if (!item) return nullptr;
    Product* p = Spawn(productName, item->image, BagPosition());
    p->OnGoToTrashBin(bin);
    return p;
}

// The catch has two stages: the fish rises 3.5 units in 1 s while growing to scale 2, then either
// flies to the bag or vanishes. With the default flight time a kept fish lands after 1.7 s.
Product* ProductManager::CreateFish(const std::string& productName, gp::Vec2 position,
                                    const std::string& sortLayerName, int sortOrder) {
    const ItemData* item = Item(productName, "CreateFish");
    if (!item) return nullptr;
    Product* p = Spawn(productName, item->image, position);
    auto& tweens = gp::Tweens::Get();
    gp::SceneObject* icon = &p->object();
    tweens.Scale(icon, 2.0f, 1.0f).SetEase(gp::Ease::OutFlash);
    // The room is judged once, when the fish comes out of the water.
    bool full = ui && ui->bag && ui->bag->IsSlotFullByName(productName);
    gp::Tween rise = tweens.MoveY(icon, position.y + 3.5f, 1.0f).SetEase(gp::Ease::OutFlash);
    if (full) {
        // A fish without room is never reserved or owed, so destroying it adds nothing to the bag.
        // The handle covers an icon already removed when the rise ends.
        gp::Handle<gp::SceneObject> h = icon->handle();
        rise.OnComplete([h] {
            if (gp::SceneObject* o = h.get()) o->world().Destroy(o);
        });
        // The full-bag signals start with the rise, not at its end.
        InventoryLinks::BagFullIcon();
        InventoryLinks::ShowMessageByDB("bagFull");
        if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx("chest", 1.0f);
    } else {
        // Reserved before the rise, so other harvests cannot take the room meanwhile, and a fish
        // removed while still rising is delivered by OnDestroy.
        ExpectInBag(p, productName, 1);
        rise.OnComplete([p] { p->OnCollectToBag(1, true); });
    }
    if (!sortLayerName.empty()) p->ChangeOrderLayer(sortLayerName, sortOrder);
    return p;
}

}  // namespace game
