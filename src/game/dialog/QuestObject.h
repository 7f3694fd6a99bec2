#pragma once
// One entry of the quest list: the picture of the quest's reward, the main-quest marker or the
// cancel control of a random quest. A tap on it opens the quest; the cancel control asks
// whether to drop the random quest.
#include <string>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Image;
}

namespace game {

class QuestList;

class QuestObject : public gp::Component {
    GP_COMPONENT(QuestObject)
  public:
    // --- authored on the entry template
    gp::Handle<gp::Image> image;           // the reward's picture
    gp::Handle<gp::Image> background;      // the entry's own plate
    gp::Handle<gp::SceneObject> closeBtn;  // the cancel control (random quests only)
    gp::Handle<gp::SceneObject> main;      // the main-quest marker (main quests only)
    std::string spMain;                    // the plate sprite of a main quest

    // --- the quest shown
    // Points into the Database's PersonData; the quest's name is questData->name.
    const QuestData* questData = nullptr;
    // For a random quest, the index of the requested item in questData->item; -1 for a main quest.
    int questID = -1;
    bool isMain = false;
    QuestList* list = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Gives the entry its quest and its look.
    void SetData(const QuestData& quest, int questID, bool isMain);
    // The quest's name ("" before SetData).
    const std::string& questName() const;
    // The tap on the entry: opens the quest.
    void ChooseQuest();
    // The tap on the cancel control: asks to drop this random quest.
    void CancelQuest();
    // Takes this entry off the list (the quest was completed).
    void RemoveThisSlot();

    // The picture path chosen for the reward ("" when the content gives none).
    static std::string RewardImage(const QuestData& quest);
};

}  // namespace game
