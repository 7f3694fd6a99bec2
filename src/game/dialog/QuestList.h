#pragma once
// The list of quests a villager offers, a panel inside the conversation box. Main quests come
// in order from the villager's content, each once, when friendship and an earlier quest allow;
// random quests are drawn from the sets that friendship has opened, kept in the villager's
// record until completed or cancelled, and drawn anew once a day. At most eight entries.
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace game {

class DialogManager;
class LanguageSelector;
class QuestObject;

class QuestList : public gp::Component {
    GP_COMPONENT(QuestList)
  public:
    static constexpr int kMaxEntries = 8;

    // --- authored on the template
    gp::Handle<gp::SceneObject> panel;        // the panel shown by ShowQuestList (default: this object)
    gp::Handle<gp::SceneObject> list;         // the container of the entries
    std::string questObj = "ui/QuestObject";  // the entry template
    gp::Handle<LanguageSelector> titleTxt;
    // The entries stand in a grid of this many columns and this cell size (canvas units),
    // each row centred.
    int columns = 4;
    gp::Vec2 cellSize{230, 230};

    DialogManager* dialog = nullptr;  // set by the dialog box

    // --- the villager talked to
    PersonSaveData* personSaveData = nullptr;
    const PersonData* personData = nullptr;

    // The entries shown, main ones first in the order made.
    std::vector<gp::Handle<QuestObject>> itemslots;
    // The entry chosen or being cancelled.
    gp::Handle<QuestObject> questObject;
    // Animals owned plus animals promised by the random quests on offer.
    int nChicken = 0;
    int nCow = 0;
    int nGoat = 0;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Builds the entries for a villager; true when there is at least one.
    bool GenerateQuests(PersonSaveData& personSaveData, const PersonData& personData, int numMainQuest);
    // Draws new random quests into the free places of the list; true when one was added.
    bool RandomSideQuest();
    // Shows the panel with its title.
    void ShowQuestList();
    // Hides the panel (the entries stay).
    void HideQuestList();
    bool IsShown() const;
    // The tap on an entry: its introduction in the box, then the hand-in box.
    void ShowQuest(QuestObject* entry);
    // The cancel control of a random entry: asks for confirmation first.
    void CancelQuest(QuestObject* entry);
    // Drops the random quest being cancelled and draws replacements.
    void RemoveQuest();
    // Takes a completed entry off the list.
    void RemoveSlot(QuestObject* entry);
    // Destroys every entry.
    void Clear();

    // The number of main quests scanned for a villager key.
    static int MainQuestBudget(const std::string& career);

  private:
    QuestObject* AddEntry(const QuestData& quest, int questID, bool isMain);
    // +1 or -1 on the animal counter an animal quest promises to.
    void CountAnimal(const QuestData& quest, int delta);
    void LayoutEntries();
};

}  // namespace game
