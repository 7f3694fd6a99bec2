#pragma once
// One tile of a container's panel, showing and changing one slot of the game state record (a
// bag or storage entry). The slot's count lives in the record; the tile only shows it. A tap on
// the tile asks its container to select it. The tile's squash and the icon's wobble mark the
// selected slot.
#include <functional>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Image;
class RectTransform;
class Text;
}  // namespace gp

namespace game {

class AStorage;
class Database;

class ItemSlot : public gp::Component {
    GP_COMPONENT(ItemSlot)
  public:
    gp::Handle<gp::Image> image;  // the icon (hidden when empty)
    gp::Handle<gp::Text> numTxt;  // the count (hidden when empty)

    std::string itemName;  // "" when empty
    NameList::ItemType type = NameList::ItemType::_14None;
    AStorage* storage = nullptr;  // the owning container
    int max = 0;                  // the item's stack limit
    gp::RectTransform* rt = nullptr;
    Database* db = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Binds the tile to entry `index` of a record list (bag or storage). The entry is reached
    // through the list each time, so the list may grow without leaving the tile dangling.
    void Bind(std::vector<ItemSlotData>* list, size_t index);
    bool IsBound() const { return list_ && index_ < list_->size(); }
    // The record entry this tile shows and changes.
    ItemSlotData& data() const { return (*list_)[index_]; }
    size_t index() const { return index_; }
    bool IsEmpty() const { return itemName.empty(); }
    // The item's content record (looked up when first needed); nullptr when empty or unknown.
    const ItemData* itemData();
    // Energy restored by eating the held item.
    int Energy();

    // Binds to the entry and shows it: icon, count, kind and stack limit, or an empty tile.
    void Load(std::vector<ItemSlotData>* list, size_t index);
    // Fills the empty slot with `num` of an item (-1: a full stack).
    void AddData(const std::string& name, const ItemData& item, int num);
    // Takes `num` from the slot (-1: the whole stack); emptied, it tells its container.
    void RemoveNum(int num, bool autoSelectType);
    // The tap on the tile: asks the container to select a filled slot.
    void SelectItem();
    // Shows the record's count on the tile.
    void RefreshNum();

    // The selection highlight: squash and spring back, icon wobbling; the completion runs
    // 0.08 s of real time later in every case.
    void ActiveSlot(std::function<void()> completion = {});
    // Stops the highlight and puts the tile and icon back at rest.
    void InactiveSlot();
    // The squash alone (a refused tap).
    void ActiveOnly();

  private:
    void Clear();
    bool CanAnimate() const;
    gp::SceneObject* IconObject() const;

    std::vector<ItemSlotData>* list_ = nullptr;
    size_t index_ = 0;
    const ItemData* itemData_ = nullptr;
};

}  // namespace game
