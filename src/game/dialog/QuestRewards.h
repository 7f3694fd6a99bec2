#pragma once
// The rules of a completed quest on the game state record: what refuses a hand-in before
// anything is taken, how the completion is recorded (passed lists, friendship), and what each
// reward type changes. The record changes happen here; the calls into other subsystems (the
// item flight, the tool panel, the chest, the map markers, the news markers) go through
// RewardServices so the rules can be checked on a bare record.
#include <string>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"

namespace game {

struct AnimalCounters;

// What a reward asks of the other subsystems. Every call does nothing by default.
class RewardServices {
  public:
    virtual ~RewardServices() = default;
    // The reward items fly from the reward picture into the bag.
    virtual void GiveItem(const std::string& name, int num) {}
    virtual void AddStorageSlot(int num) {}
    virtual void UnlockTool(const std::string& name) {}
    virtual void UpgradeTool(const std::string& name, int level) {}
    // A news marker on a menu button ("tool").
    virtual void AddNotification(const std::string& name) {}
    // The decoration catalogue and the wardrobe re-check their news markers.
    virtual void DecoNotification() {}
    virtual void DressNotification() {}
    // Map markers.
    virtual void CheckUnlockedMap() {}
    virtual void CheckChicken() {}
    virtual void AddAnimal(int type) {}
};

// The services of the running game, each tested for presence first.
class GameRewardServices : public RewardServices {
  public:
    gp::Vec2 itemOrigin;  // where item rewards start their flight (the reward picture)
    void GiveItem(const std::string& name, int num) override;
    void AddStorageSlot(int num) override;
    void UnlockTool(const std::string& name) override;
    void UpgradeTool(const std::string& name, int level) override;
    void AddNotification(const std::string& name) override;
    void DecoNotification() override;
    void DressNotification() override;
    void CheckUnlockedMap() override;
    void CheckChicken() override;
    void AddAnimal(int type) override;
};

// The tuning the rewards read from the start-up owner and the database.
struct RewardRules {
    bool test = false;                   // developer switch: every construction takes one day
    int maxChicken1 = 0;                 // capacity of hen area 1
    int maxChicken2 = 0;                 // capacity of hen area 2
    int dayChicken = 0;                  // growth day at which a chick becomes a laying hen
    AnimalCounters* counters = nullptr;  // the running animal counts (none: not counted)
};

class QuestRewards {
  public:
    // Tokens may pay for a random quest unless it gives tokens or asks for them.
    static bool OffersToken(const QuestData& quest, const QuestItem& requested);
    // The dialog message key that refuses the hand-in ("" when it may go ahead).
    // `bagFullForReward`: the bag has no room for the reward item.
    static std::string RefusalKey(const QuestData& quest, const SaveData& data, bool bagFullForReward);
    // Days until a built place opens; 0 for a name that is not built that way.
    static int ConstructionDays(const std::string& name, bool test);
    // The hen area (1 or 2) a rewarded hen goes to; 0 when neither is unlocked.
    static int ChooseHenArea(const SaveData& data, int maxChicken1, int maxChicken2);
    // Records the quest as done and raises the villager's friendship (capped).
    static void RecordCompletion(const QuestData& quest, bool isMain, SaveData& data, PersonSaveData& person,
                                 const PersonData& personData);
    // Grants the reward of the quest's type.
    static void Grant(const QuestData& quest, SaveData& data, const RewardRules& rules,
                      RewardServices& services);

  private:
    static void GrantTool(const QuestData& quest, SaveData& data, RewardServices& services);
    static void GrantDecoration(const QuestData& quest, SaveData& data, RewardServices& services);
    static void GrantDress(const QuestData& quest, SaveData& data, RewardServices& services);
    static void GrantConstruction(const QuestData& quest, SaveData& data, const RewardRules& rules,
                                  RewardServices& services);
    static void GrantAnimal(const QuestData& quest, SaveData& data, const RewardRules& rules,
                            RewardServices& services);
};

}  // namespace game
