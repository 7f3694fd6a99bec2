#pragma once
// A world for the quest hand-in box: the inventory world (bag, chest, flights, the whole
// interface root with the dialog box) plus a villager record, a content record for it, and
// helpers that open the dialog and the box on a quest made by the test.
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/ItemSlotQuest.h"
#include "game/dialog/QuestBox.h"
#include "game/dialog/QuestList.h"
#include "game/dialog/QuestObject.h"
#include "inventory/InventoryWorld.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/RectTransform.h"

namespace questtest {

// A quest asking for `items`, with the given reward type.
inline game::QuestData Quest(const std::string& name, std::vector<game::QuestItem> items,
                             game::NameList::RewardType type) {
    game::QuestData q;
    q.name = name;
    q.item = std::move(items);
    q.rewardType = type;
    q.reward_item = {"tomato", 2, 5};
    q.reward_friendship = 2;
    q.reward = {"ขอบใจนะ", "Thank you!"};
    q.unlock.TH.name = "รางวัล";
    q.unlock.EN.name = "A reward";
    return q;
}

class QuestBoxWorld : public invtest::InventoryWorld {
  protected:
    void SetUp() override {
        InventoryWorld::SetUp();
        if (HasFatalFailure()) return;
        dialog = ui->dialog ? ui->dialog : gmObject->GetComponentInChildren<game::DialogManager>(true);
        ASSERT_NE(dialog, nullptr) << "the interface root has no dialog box";
        box = dialog->questBox;
        ASSERT_NE(box, nullptr) << "the dialog box has no quest box";
        StartGame();
        person = &data().people["villager1"];
        person->career = "villager1";
        personData.maxFriendship = 10;
    }

    // Opens the dialog with a greeting, then the box on `quest` (an entry of the quest list).
    void Open(const game::QuestData& quest, int questID, bool isMain) {
        shown = quest;
        dialog->lastMessage = greeting;
        dialog->AddText(greeting);
        dialog->ShowDialog("villager1", "Mali", nullptr, false, nullptr, false, false, false);
        Run(1.0f);
        entry = MakeEntry(shown, questID, isMain);
        ASSERT_NE(entry, nullptr);
        box->ShowQuestBox(entry, person, &personData);
        Run(0.1f);
    }

    // An entry of the dialog's quest list showing the quest.
    game::QuestObject* MakeEntry(const game::QuestData& quest, int questID, bool isMain) {
        game::QuestList* list = dialog->questList;
        gp::SceneObject* parent = list && list->list ? list->list.get() : &dialog->object();
        gp::SceneObject* obj =
            world->Instantiate(list ? list->questObj : std::string("ui/QuestObject"), parent);
        if (!obj) return nullptr;
        auto* e = obj->GetComponent<game::QuestObject>();
        if (!e) e = obj->AddComponent<game::QuestObject>();
        e->list = list;
        e->SetData(quest, questID, isMain);
        if (list) list->itemslots.push_back(e->HandleAs<game::QuestObject>());
        return e;
    }

    // Fills every free bag slot with other items, one kind per slot.
    void FillBag() {
        const char* fillers[] = {"wood",           "stone",     "fiber",        "hardwood",     "iron_ore",
                                 "mushroom",       "herb",      "mulberry",     "wildflower",   "old_can",
                                 "plastic_bottle", "old_boot",  "fertilizer",   "chicken_food", "animal_food",
                                 "empty_bottle",   "fish_lure", "repair_parts", "corn",         "carrot",
                                 "cabbage",        "eggplant",  "pumpkin"};
        for (const char* f : fillers) {
            if (bag().NumFreeSlot() == 0) break;
            if (bag().GetTotalNumItemByName(f) == 0) bag().AddItem(f, 1);
        }
    }

    bool Shown(gp::Component* c) const { return c && c->object().activeInHierarchy(); }
    bool BoxOpen() const { return box->object().activeInHierarchy(); }
    float X(gp::Component* c) const { return c->GetComponent<gp::RectTransform>()->anchoredPosition.x; }
    int Held(const std::string& name) {
        return bag().GetTotalNumItemByName(name) + chest().GetTotalNumItemByName(name);
    }
    // The first page the dialog shows now.
    std::string Page() const { return dialog->messages.empty() ? std::string() : dialog->messages.front(); }

    game::DialogManager* dialog = nullptr;
    game::QuestBox* box = nullptr;
    game::PersonSaveData* person = nullptr;
    game::PersonData personData;
    game::QuestData shown;
    game::QuestObject* entry = nullptr;
    std::string greeting = "Good morning!";
};

}  // namespace questtest
