#pragma once
// The quest graph walked from a new game on the real content: it keeps sets of what can be had
// (items, open places, cleared lots, tool levels, villagers, friendship) and completes every
// quest whose conditions hold, again and again, until nothing changes. Counts, days and energy
// are left out on purpose: everything a quest asks for comes from renewable sources (regrowing
// junk, wild plants, crops, fish, animals, rewards that can be earned again), so "obtainable at
// all" decides reachability. Used by the progression test and by the content check.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/quests/ContentFacts.h"

namespace game {

class Database;
struct PersonData;
struct QuestData;

class ProgressionWalk {
  public:
    // Tools and their highest levels.
    static const std::map<std::string, int>& MaxLevels();
    // The chest and its upgrades, in order.
    static const std::vector<std::string>& Chests();
    // How many not yet completed main quests the quest list looks at, by villager.
    static int MainQuestBudget(const std::string& career);

    // What one point of the walk holds: everything that can be had from here on.
    struct State {
        std::set<std::string> items;
        std::set<std::string> places;      // unlocked places and areas
        std::set<std::string> cleared;     // junk-covered areas cleared
        std::set<std::string> ownedTools;  // unlocked_tool
        std::map<std::string, int> toolLevel;
        std::set<std::string> chest;
        std::vector<std::string> villagers;  // people_available, in unlock order
        std::map<std::string, int> friendship;
        std::map<std::string, int> mainFriendship;
        std::set<std::string> passed;
        std::set<std::string> randomDone;
        int hens = 0, cows = 0, goats = 0;
        std::map<std::string, int> waveOf;  // the pass at which a place or tool was reached

        bool Has(const std::string& item) const { return items.count(item) != 0; }
        bool Open(const std::string& place) const;
        int Level(const std::string& tool) const;
        bool Unlocked(const std::string& villager) const;
        bool HenArea() const { return places.count("hen_area1") || places.count("hen_area2"); }
    };

    // A source of an item and the condition under which it gives it.
    struct Source {
        std::string item;
        std::string where;
        std::function<bool(const State&)> when;
    };

    ProgressionWalk(const Database& db, const ContentFacts& facts);

    // Runs to the fixed point.
    void Run();
    const State& state() const { return state_; }
    const std::vector<Source>& sources() const { return sources_; }

    // A quest the walk never completed, with what it lacked.
    struct Blocked {
        std::string villager;
        std::string quest;
        std::vector<std::string> missingItems;  // items nothing gives, even at the end
    };
    std::vector<Blocked> BlockedQuests() const;

  private:
    bool Gather();
    bool CanTrade() const;
    bool ClearSites();
    void Open(const std::string& place);
    bool Present(const PersonData& person) const;
    bool Refused(const QuestData& q) const;
    bool MainDoable(const std::string& key, const QuestData& q) const;
    bool RandomDoable(const QuestData& q) const;
    bool Visit(const std::string& key);
    void Complete(const QuestData& q);

    const Database& db_;
    const ContentFacts& facts_;
    std::vector<Source> sources_;
    State state_;
    int wave_ = 0;
};

// Content-check problems for quests the walk cannot complete (one line each).
std::vector<gp::ContentError> UnobtainableQuestErrors(const Database& db, const ContentFacts& facts);

}  // namespace game
