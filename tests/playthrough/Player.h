#pragma once
// A player that plays the real game through its automation, day after day: it reads the record
// (`state`) and what stands on screen to decide, and acts only as a player does: taps on the
// villagers, the quest list, the tool and bag panels, the junk, the wild plants and the plots,
// travel by the map, and sleep. It notes the day on which each place opens, each villager
// arrives and each tool reaches each level, and writes them as a report and a chart.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Database.h"

namespace gp {
class GreenpatchGame;
class SceneObject;
}
namespace gptest {
class GameDriver;
}

namespace playthrough {

// A milestone of the design note (docs/progression.md) and the day it names.
struct Target {
    std::string what;
    int day = 0;
    std::string note;  // how the design note puts it
};
// Far later than the design note: more than a week, or more than half again the target day.
inline int LateAfter(int target) { return target + 7 > target * 3 / 2 ? target + 7 : target * 3 / 2; }

struct Milestone {
    std::string what;  // "place:Farm", "villager:gardener", "tool:axe:2"
    int day = 0;       // the day (from 1) at whose end it was first seen
};

class Player {
  public:
    explicit Player(unsigned long long seed = 1);
    ~Player();

    bool ok() const;
    // Plays one day from waking to bed.
    void PlayDay();
    int day() const { return day_; }
    const std::vector<Milestone>& milestones() const { return milestones_; }
    int DayOf(const std::string& what) const;  // 0 when not reached
    // Every place open, every villager arrived, every tool at its top level.
    bool Finished() const;
    // The design note's milestones, in the order of its arc.
    static const std::vector<Target>& Targets();
    // The milestones reached far later than the design note says, or not at all by now when
    // their time is long past.
    std::vector<std::string> Late() const;
    std::string Report() const;
    std::string Chart() const;
    nlohmann::json State(const std::string& pointer = "");
    std::string Scene();

  private:
    // The player's acts; each one may change the record, so the record read before is dropped.
    bool Tap(const std::string& path);
    bool TapAt(float x, float y);
    void Press();
    void Wait(float seconds);
    void DismissPrompts();
    bool TapThing(gp::SceneObject& thing);
    void LeaveHouse();
    // Talks to every villager here: trades surplus with a visitor at Home, hands in every quest
    // that can be paid (with goods, or with tokens where that buys something needed).
    void TalkToVillagers();
    bool HandIn(const std::string& villager);
    bool TradeWithVisitor(const std::string& villager);
    bool Redraw(const std::string& villager, const std::vector<std::string>& offered);
    void ClearJunk();
    void PickPlants();
    void Farm();
    void Fish();
    bool FishWanted();
    void CareForAnimals();
    void Carry(const std::string& item);
    void RepairTools();
    void KeepInChest();
    void WorkHere();
    int Worth(const std::string& place);
    int Awaited(const std::string& place);
    void Travel(const std::string& place);
    void Sleep();
    void SelectTool(const std::string& tool);
    // Eats one food not kept for a quest (the smallest first) when the bar is empty and work is
    // left: only an empty bar gets its 10 back in the night, so a full bar is never topped up.
    bool Refuel();
    int FoodEnergy();  // the energy of the food held beyond what the quests ask for
    // Whether a good a shop quest (tokens only) gives is worth the tokens now.
    bool WorthBuying(const std::string& item, int num);
    // Whether this villager keeps a main quest back until friendship grows.
    bool FriendshipGated(const std::string& villager);
    int Need(const std::string& item);
    int Hens();  // the birds of both yards
    int MilestoneNeed(const std::string& item);
    // Whether a quest builds one of the village's places (the lots the map shows).
    static bool OpensPlace(const game::QuestData& quest);
    int PlaceNeed(const std::string& item);
    void ThrowTrash();
    void TakeFromChest();
    int GathersKept();
    bool Fits(const std::string& item, int spare);
    bool OnTheWay(const std::string& quest);  // what the open main quests ask for in all
    bool Clearable(const std::string& kind, int coverLevel);
    void UseBagSlot(int slot, const std::string& button);
    int FreeSlots();  // empty slots of the bag
    int BagCount(const std::string& item);
    int MainNeed(const std::string& item);  // the most an open main quest asks for
    int Reserve(const std::string& item);
    // The main quests not yet done of the villagers who have arrived.
    std::vector<std::pair<std::string, const game::QuestData*>> OpenMainQuests();
    bool Owns(const std::string& tool);
    int ToolLevel(const std::string& tool);
    bool ToolUsable(const std::string& tool);
    bool Tired();
    bool LowEnergy();
    bool LotsWaiting();
    int Hour();
    bool Active(const std::string& path);
    bool Interactable(const std::string& path);
    const game::QuestData* FindQuest(const std::string& villager, const std::string& quest) const;
    void Note();
    void LogDay();

    std::unique_ptr<gp::GreenpatchGame> hooks_;
    std::unique_ptr<gptest::GameDriver> driver_;
    game::Database db_;
    int day_ = 1;
    // The place of a villager whose reward found the bag full ("" when none): home to the chest.
    std::string roomWantedAt_;
    std::vector<Milestone> milestones_;
    std::map<std::string, int> seen_;
    std::vector<std::string> log_;
    // What the player learnt on its visits: the lots of each place, the tool level of each lot,
    // the day of the last visit.
    std::map<std::string, std::set<std::string>> areasAt_;
    std::map<std::string, int> areaLevel_;
    std::map<std::string, int> lastVisit_;
    std::map<std::string, std::pair<int, int>> redraws_;  // per villager: the day and its cancels
    std::map<std::string, nlohmann::json> seenState_;
    std::set<std::string> onTheWay_;  // the main quests on the way to a tool or a place  // the record read since the last act
    // The junk kinds seen: the tool, the tool level of a regrowing piece and the item given.
    struct Kind {
        std::string tool;
        int level = 1;
        std::string item;
    };
    std::map<std::string, Kind> kinds_;
};

}  // namespace playthrough
