#pragma once
// A player that plays the real game through its automation, day after day: it reads the record
// (`state`) and what stands on screen to decide, and acts only as a player does: taps on the
// villagers, the quest list, the tool and bag panels, the junk, the wild plants and the plots,
// travel by the map, and sleep. It notes the day on which each place opens, each villager
// arrives and each tool reaches each level, and writes them as a report and a chart.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Database.h"

namespace gp {
class GreenpatchGame;
}
namespace gptest {
class GameDriver;
}

namespace playthrough {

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
    std::string Report() const;
    std::string Chart() const;
    nlohmann::json State(const std::string& pointer = "");
    std::string Scene();

  private:
    void DismissPrompts();
    void LeaveHouse();
    void TalkToVillagers();
    bool HandIn(const std::string& villager);
    void ClearJunk();
    void PickPlants();
    void Farm();
    void Travel(const std::string& place);
    void Sleep();
    void SelectTool(const std::string& tool);
    void Eat();
    void UseBagSlot(int slot, const std::string& button);
    int BagCount(const std::string& item);
    void Note();

    std::unique_ptr<gp::GreenpatchGame> hooks_;
    std::unique_ptr<gptest::GameDriver> driver_;
    game::Database db_;
    int day_ = 1;
    std::vector<Milestone> milestones_;
    std::map<std::string, int> seen_;
};

}  // namespace playthrough
