#pragma once
// A container of item slots (the bag, the storage chest): counting, adding, removing, sorting
// and selection. Each slot is a tile (ItemSlot) bound to one entry of a record list; the record
// is changed in place, so every change is part of the next save. The panel pops open by its
// height; the tiles are laid out in a grid in display order.
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Button;
class Text;
}  // namespace gp

namespace game {

class Database;
class GameManager;
class ItemSlot;
class SaveManager;

class AStorage : public gp::Component {
  public:
    gp::Handle<gp::Text> headTxt;        // selected item's name (optional)
    gp::Handle<gp::Text> descTxt;        // selected item's description (optional)
    std::string slotTemplate;            // template path of one tile
    gp::Handle<gp::SceneObject> slots;   // parent of the tiles
    gp::Handle<gp::SceneObject> bg;      // backdrop shown and hidden with the panel
    gp::Handle<gp::SceneObject> panel;   // the child "Panel" that pops open
    gp::Handle<gp::Button> closeBtn;     // optional close button on the panel
    // Grid of the tiles under `slots`: columns, distance between tile centres, first centre.
    int columns = 5;
    gp::Vec2 cellSpacing{140, 140};
    gp::Vec2 firstCell{-280, 210};

    std::vector<ItemSlot*> tmpSlot;   // every slot, in display order
    std::vector<ItemSlot*> freeSlot;  // empty slots, in the order they became free
    ItemSlot* curItem = nullptr;      // the selected slot

    Database* db = nullptr;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    // --- queries
    int NumFreeSlot() const { return static_cast<int>(freeSlot.size()); }
    bool AllSlotFree() const { return freeSlot.size() == tmpSlot.size(); }
    ItemSlot* CurrentItem() const { return curItem; }
    bool AnySeedBag() const;
    bool AnyTrash() const;
    bool AnyFishlure() const;
    bool AnyChickenFood() const;
    bool AnyAnimalFood() const;
    // Number of SLOTS holding the item.
    int GetNumItemByName(const std::string& itemName) const;
    // Number of ITEMS: the counts of every slot holding it.
    int GetTotalNumItemByName(const std::string& itemName) const;
    std::vector<ItemSlot*> GetItemListByType(NameList::ItemType type) const;
    // Slots of trade goods (vegetables, products, fish) holding at least `num`.
    std::vector<ItemSlot*> GetItemListForCharTrade(int num) const;
    // True when not even one more of the item fits (counting items already flying in).
    bool IsSlotFullByName(const std::string& itemName);
    // How many of `want` would still fit, after every delivery already on its way has landed.
    int RoomFor(const std::string& itemName, int want);
    // A delivery is flying towards this container; returns its ticket for Arrived.
    int ExpectIncoming(const std::string& itemName, int num);
    // The delivery landed (or was lost): it no longer holds room.
    void Arrived(int ticket);
    int IncomingCount() const { return static_cast<int>(incoming_.size()); }
    // Whether the panel is open.
    bool IsShown() const;

    // --- changes
    virtual void SelectSlot(ItemSlot* slot);
    virtual void DeselectSlot();
    // A slot became empty: sort, free it, and let the selection follow the old kind.
    virtual void RemoveItem(ItemSlot* slot, NameList::ItemType itemType);
    // A slot became empty: free it.
    virtual void RemoveItem(ItemSlot* slot);
    virtual void AddItem(const std::string& itemName, int num);
    virtual void Show(bool value);
    void ShowToggle();
    void RemoveItemByName(const std::string& itemName, int num);
    // Orders the tiles by kind, then name (stable; empty slots last) and lays them out.
    void SortItems();

    // Item groups.
    static bool IsHoldable(const std::string& name, NameList::ItemType type);
    static bool IsKeepable(NameList::ItemType type);
    static bool IsTradeGood(NameList::ItemType type);

  protected:
    // Finds the database, the game manager and the save manager when not set yet.
    void Resolve();
    // Builds one tile per entry of the list (InitBag, InitStorage).
    void BuildSlots(std::vector<ItemSlotData>& list);
    // Creates and loads the tile of entry `index`.
    ItemSlot* CreateSlot(std::vector<ItemSlotData>& list, size_t index);
    // Places a tile at its grid position for a display index.
    void PlaceTile(ItemSlot* slot, size_t displayIndex);
    void SetTexts(const std::string& head, const std::string& desc);
    void PlaySfx(const char* name, float volume) const;
    bool InFreeSlots(const ItemSlot* slot) const;
    ItemSlot* FirstSlotWhere(bool (*pred)(const ItemSlot&)) const;

    std::vector<ItemSlotData>* list_ = nullptr;
    struct Incoming {
        int ticket;
        std::string name;
        int num;
    };
    std::vector<Incoming> incoming_;
    int nextTicket_ = 1;
    bool closeListenersAdded_ = false;
};

}  // namespace game
