#pragma once
// The bag: the player's carried items. Its selection drives what the player holds (seeds,
// animal food, fertiliser and the empty bottle go to the hand), the eat and keep buttons, and
// the bag button in the menu.
#include <string>

#include "game/inventory/AStorage.h"

namespace gp {
class Button;
}

namespace game {

class BagManager : public AStorage {
    GP_COMPONENT(BagManager)
  public:
    gp::Handle<gp::Button> keepStorageBtn;  // keeps the selected stack in the chest
    gp::Handle<gp::Button> eatBtn;          // eats one of the selected item

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void SelectSlot(ItemSlot* slot) override;
    void DeselectSlot() override;
    void RemoveItem(ItemSlot* slot, NameList::ItemType itemType) override;
    void RemoveItem(ItemSlot* slot) override;
    void AddItem(const std::string& itemName, int num) override;
    void Show(bool value) override;

    // Builds the tiles from the record's bag (once, after the save is loaded).
    void InitBag();
    // The keep button: the selected stack flies into the chest.
    void KeepItemToStorage();
    // The eat button: one of the selected item restores energy.
    void EatItem();
    // Selects the first slot holding the item, if any.
    void CarryItem(const std::string& item);
    // The keep button bounces when a kept item lands.
    void StorageGetFX();
    // What is still flying to the bag, added to a copy of the record that is about to be saved.
    void LandInto(SaveData& record);

  private:
    bool InHouse() const;
    // The first slot in display order holding a keepable item.
    ItemSlot* FirstKeepable() const;
    // Keep button usable: a selection the chest can take.
    bool CanKeepSelection() const;
    void ShowButton(gp::Handle<gp::Button>& b, bool value);
    void SetKeepInteractable(bool value);
    bool wired_ = false;
    SaveManager* fixupOwner_ = nullptr;  // where the save fix-up is registered
    int saveFixup_ = 0;
};

}  // namespace game
