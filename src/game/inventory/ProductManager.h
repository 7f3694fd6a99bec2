#pragma once
// The item delivery service: items never appear in a container silently. Each delivery is an
// icon (Product) that flies in an arc from where the item came from to the bag button, the
// chest's keep button, a quest slot, a villager or the trash bin. Items flying to the bag are
// added when the icon lands; a stack kept in the chest is added when its flight starts; the
// other flights only show a transfer their callers have already booked.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace game {

class Database;
class GameManager;
class Product;
class UIManager;
struct ItemData;

class ProductManager : public gp::Component {
    GP_COMPONENT(ProductManager)
  public:
    std::string productTemplate = "ui/Product";  // template path of the flying icon
    GameManager* gm = nullptr;
    Database* db = nullptr;
    UIManager* ui = nullptr;

    void Describe(gp::Fields& f) override;
    void Start() override;

    // An icon flies from `position` to the bag button; the bag receives `num` on landing.
    Product* CreateProduct(const std::string& productName, int num, gp::Vec2 position,
                           const std::string& sortLayerName, int sortOrder);
    // The chest receives `num` at once; an icon flies from `position` to the keep button.
    Product* KeepProduct(const std::string& productName, int num, gp::Vec2 position,
                         const std::string& sortLayerName, int sortOrder);
    // A quest hand-in: always drawn on the "UI" layer.
    Product* SendItemQuest(const std::string& itemName, const ItemData& item, int num, gp::Component* slot,
                           const std::string& sortLayerName, int sortOrder);
    // An icon flies from the bag button to a quest slot.
    Product* CreateItemQuest(const std::string& itemName, int num, const std::string& sprite, gp::Component* slot,
                             const std::string& sortLayerName, int sortOrder);
    // An icon flies from the bag button to a villager.
    Product* SendItemCharTrade(const std::string& itemName, const std::string& sprite, gp::SceneObject* character);
    // An icon flies from the bag button to the trash bin.
    Product* SendToTrashBin(const std::string& productName, gp::SceneObject* bin);
    // A caught fish grows and rises, then flies to the bag (one fish) or, with a full bag, is lost.
    Product* CreateFish(const std::string& productName, gp::Vec2 position, const std::string& sortLayerName,
                        int sortOrder);

  private:
    void Resolve();
    // A new icon at `position` showing the sprite (nullptr when the item is unknown).
    Product* Spawn(const std::string& name, const std::string& sprite, gp::Vec2 position);
    // The item's record; a missing one is a content error (logged) and gives nullptr.
    const ItemData* Item(const std::string& name, const char* operation);
    gp::Vec2 BagPosition() const;
    void ExpectInBag(Product* p, const std::string& name, int num);
};

}  // namespace game
