/*
 * Works out which quests a new game can ever complete by growing one State until a whole pass adds
 * nothing to it. The constructor turns the content facts into sources, each pairing an item with a
 * test on the State. Run then repeats Gather, ClearSites and a Visit per known villager; finished
 * quests go through Complete and Open, which add the items, tools, animals, places and villagers
 * that later steps test for. Items, places and passed quests are never taken out again, so the
 * passes come to an end. UnobtainableQuestErrors runs the walk and words what is left over as
 * content errors.
 */
#include "game/quests/ProgressionWalk.h"

#include <algorithm>

#include "game/core/Database.h"
#include "game/core/SaveManager.h"
#include "game/time/DayRollover.h"

namespace game {

using Reward = NameList::RewardType;

const std::map<std::string, int>& ProgressionWalk::MaxLevels() {
    static const std::map<std::string, int> levels = {{"hammer", 4}, {"sickle", 4},      {"axe", 4},
                                                      {"hoe", 2},    {"wateringcan", 2}, {"fishingrod", 3}};
    return levels;
}

const std::vector<std::string>& ProgressionWalk::Chests() {
    static const std::vector<std::string> chests = {"chest", "chest1", "chest2", "chest3"};
    return chests;
}

// The key is matched exactly, and a villager not named here gets 4.
int ProgressionWalk::MainQuestBudget(const std::string& career) {
    if (career == "clothier" || career == "fernituremaker") return 6;
    if (career == "merchant1" || career == "mysticdealer") return 8;
    return 4;
}

// Home and Engineer count as open whether or not they stand in places, so code that reads places
// directly cannot rely on finding them there.
bool ProgressionWalk::State::Open(const std::string& place) const {
    return place == "Home" || place == "Engineer" || places.count(place) != 0;
}

// Ownership and level are kept apart: an upgrade recorded for a tool not yet owned still gives 0,
// and an owned tool with no recorded level gives 1.
int ProgressionWalk::State::Level(const std::string& tool) const {
    if (!ownedTools.count(tool)) return 0;
    auto it = toolLevel.find(tool);
    return it == toolLevel.end() ? 1 : it->second;
}

bool ProgressionWalk::State::Unlocked(const std::string& villager) const {
    return std::find(villagers.begin(), villagers.end(), villager) != villagers.end();
}

namespace {

// Milk needs an animal, bottles, and food in the trough so that it can be milked day after day.
bool Milkable(const ProgressionWalk::State& s, int animals) {
    // The food tray is looked up as a place because its quest gives it as a construction, which
    // Complete passes to Open.
    return animals > 0 && s.Open("Livestock") && s.Open("foodtray") && s.Has("animal_food") &&
           s.Has("empty_bottle");
}

}  // namespace

// Both arguments are kept by reference and must outlive the walk. The source tests capture their
// own copies of the facts, since they are called long after these loops have ended.
ProgressionWalk::ProgressionWalk(const Database& db, const ContentFacts& facts) : db_(db), facts_(facts) {
    const SaveData fresh = SaveManager::NewGameData();
    state_.villagers = fresh.people_available;
    state_.ownedTools.insert(fresh.unlocked_tool.begin(), fresh.unlocked_tool.end());
    state_.places.insert(fresh.unlocked_places.begin(), fresh.unlocked_places.end());
    // Every person needs an entry from the start, because MainDoable and Visit read friendship
    // with at(), which throws on a missing key.
    for (const auto& [key, person] : db_.people) state_.friendship[key] = 0;

    for (const std::string& item : facts_.newGameBag)
        sources_.push_back({item, "a new game's bag", [](const State&) { return true; }});
    // Only what comes back counts: a one-off cover is cleared once and for all.
    for (const ContentFacts::GroundSource& g : facts_.ground) {
        if (g.cover || g.item.empty()) continue;
        std::string where = g.scene + "/" + g.area + (g.tool.empty() ? " (by hand)" : " (" + g.tool + ")");
        // A piece for the axe at tool level 2 counts once its scene and any required unlock are
        // open and Level("axe") is at least 2. A piece taken by hand skips the level test.
        sources_.push_back({g.item, where, [g](const State& s) {
                                return s.Open(g.scene) && (g.requiredUnlock.empty() || s.Open(g.requiredUnlock)) &&
                                       (g.tool.empty() || s.Level(g.tool) >= g.toolLevel);
                            }});
    }
    for (const ContentFacts::Catch& c : facts_.catches)
        sources_.push_back({c.item, "fishing at " + c.scene, [c](const State& s) {
                                // A rod not owned has level 0 and so fails even a catch of rod
                                // level 1.
                                return s.Open(c.scene) && s.Has("fish_lure") && s.Level("fishingrod") >= c.rodLevel;
                            }});
    for (const auto& [seed, crop] : facts_.crops)
        sources_.push_back({crop, "grown from " + seed, [seed = seed](const State& s) {
                                // The seed must itself have been gathered from some source, so a
                                // crop can come a pass later than its seed.
                                return s.Has(seed) && s.Level("hoe") >= 1 && s.Level("wateringcan") >= 1;
                            }});
    for (const std::string& p : facts_.henProducts)
        sources_.push_back({p, "fed hens", [](const State& s) {
                                return s.hens > 0 && s.HenArea() && s.Has("chicken_food");
                            }});
    for (const std::string& p : facts_.cowProducts)
        sources_.push_back({p, "milked cows", [](const State& s) { return Milkable(s, s.cows); }});
    for (const std::string& p : facts_.goatProducts)
        sources_.push_back({p, "milked goats", [](const State& s) { return Milkable(s, s.goats); }});
}

void ProgressionWalk::Run() {
    for (int wave = 1;; ++wave) {
        wave_ = wave;
        // The single | is needed: with || a change in Gather would skip ClearSites for that pass.
        bool changed = Gather() | ClearSites();
        // Visit can append arrivals to state_.villagers through Complete and Open, which would
        // invalidate a loop over the vector itself. The copy avoids that, and the newcomers get
        // their visit in the next pass, which is certain to come because the quest that brought
        // them counts as a change.
        for (const std::string& key : std::vector<std::string>(state_.villagers)) changed |= Visit(key);
        if (!changed) break;
    }
}

bool ProgressionWalk::Gather() {
    bool changed = false;
    // Items added here count at once for the sources further down the list; a source standing
    // before the item it needs is met in the next pass.
    for (const Source& s : sources_)
        if (!state_.Has(s.item) && s.when(state_)) changed |= state_.items.insert(s.item).second;
    if (!state_.Has("token") && CanTrade()) changed |= state_.items.insert("token").second;
    return changed;
}

// A villager standing at Home trades two of any crop, product or fish for tokens.
bool ProgressionWalk::CanTrade() const {
    bool someoneAtHome = false;
    // One appearance at Home at any time of day is enough, and a key without a person record is
    // passed over.
    for (const std::string& key : state_.villagers)
        if (const PersonData* p = db_.FindPerson(key))
            for (const auto& c : p->appear) someoneAtHome |= c.place == NameList::Place::Home;
    if (!someoneAtHome) return false;
    for (const std::string& item : state_.items) {
        const ItemData* data = db_.FindItem(item);
        if (data && (data->type == NameList::ItemType::_4Veg || data->type == NameList::ItemType::_5Product ||
                     data->type == NameList::ItemType::_6Fish))
            return true;
    }
    return false;
}

// Clears every lot the tools can clear; the farm opens with its plots, the livestock yard with
// its two areas.
bool ProgressionWalk::ClearSites() {
    bool changed = false;
    bool farmPlots = false, farmAllClear = true;
    for (const ContentFacts::CoverSite& site : facts_.sites) {
        bool can = true;
        // Every tool of the site must reach its level: with level 2 and the tools axe and sickle,
        // an axe at 2 and a sickle at 1 leave it covered. A site that lists no tools is cleared in
        // the first pass.
        for (const std::string& tool : site.tools) can &= state_.Level(tool) >= site.level;
        if (can && state_.cleared.insert(site.area).second) changed = true;
        if (site.scene == "Farm" && site.area.rfind("plot", 0) == 0) {
            farmPlots = true;
            // This is read after the insert above, so the plot cleared last counts in the same
            // pass. farmAllClear starts out true, and farmPlots keeps a farm without plots from
            // opening on that alone.
            farmAllClear &= state_.cleared.count(site.area) != 0;
        }
    }
    // Opening a place does not set changed itself; the clearing of its last area in this same pass
    // has already done so.
    if (!state_.Open("Farm") && farmPlots && farmAllClear) Open("Farm");
    if (!state_.Open("Livestock") && state_.cleared.count("hen_area2") && state_.cleared.count("livestock_area1"))
        Open("Livestock");
    return changed;
}

void ProgressionWalk::Open(const std::string& place) {
    // Leaving early keeps the first pass number in waveOf and stops a place granted twice from
    // bringing its villagers twice. The arrivals come from the table the day change uses, and the
    // days a building takes are left out.
    if (!state_.places.insert(place).second) return;
    state_.waveOf.emplace(place, wave_);
    for (const std::string& v : DayRollover::ArrivalsOf(place))
        if (!state_.Unlocked(v)) state_.villagers.push_back(v);
}

// The villager can be met: some place of their day is open (stall keepers only at the square).
bool ProgressionWalk::Present(const PersonData& person) const {
    if (person.activityShop) return state_.Open("Activities");
    for (const auto& c : person.appear)
        if (state_.Open(NameList::Name(c.place))) return true;
    return false;
}

// The hand-in refusals of the quest box.
bool ProgressionWalk::Refused(const QuestData& q) const {
    if (q.rewardType == Reward::Animal && q.unlock.unlock == "hen") return !state_.HenArea();
    if (q.rewardType == Reward::Animal && q.unlock.unlock == "herbivore") return !state_.Open("Livestock");
    // The unlock name serves both as the site to clear and as the place to open, so a construction
    // waits until an area of that very name is in cleared. The food tray has no such condition.
    if (q.rewardType == Reward::Construction && q.unlock.unlock != "foodtray")
        return !state_.cleared.count(q.unlock.unlock);
    return false;
}

bool ProgressionWalk::MainDoable(const std::string& key, const QuestData& q) const {
    if (state_.friendship.at(key) < q.friendship) return false;
    // The passed set is shared by all villagers and by main and random quests alike, so an earlier
    // quest is found by its name alone.
    if (!q.passedQuest.empty() && !state_.passed.count(q.passedQuest)) return false;
    // All items are needed here, while RandomDoable is content with one. An empty list passes here
    // but fails there.
    for (const auto& it : q.item)
        if (!state_.Has(it.item)) return false;
    return !Refused(q);
}

// A random quest asks for one of its items (drawn again when the quest is cancelled) or, where
// offered, its price in tokens.
bool ProgressionWalk::RandomDoable(const QuestData& q) const {
    if (Refused(q)) return false;
    for (const auto& it : q.item) {
        // Tokens cannot stand in for the item when the quest itself rewards tokens or asks for
        // them; then only having the item counts.
        const bool tokenOffered =
            !(q.rewardType == Reward::Item && (q.reward_item.item == "token" || it.item == "token"));
        if (state_.Has(it.item) || (tokenOffered && state_.Has("token"))) return true;
    }
    return false;
}

bool ProgressionWalk::Visit(const std::string& key) {
    const PersonData* found = db_.FindPerson(key);
    if (!found || !Present(*found)) return false;
    const PersonData& person = *found;
    bool changed = false;

    // Main quests: only the first few not yet completed ones are looked at.
    int budget = MainQuestBudget(key);
    // Passed quests use no budget, but a quest that cannot be done yet does. With a budget of 4
    // and the first two passed, quests three to six are looked at, and the seventh waits for a
    // later pass even if it could be done.
    for (const QuestData& q : person.quest_main) {
        if (state_.passed.count(q.name)) continue;
        if (budget-- <= 0) break;
        if (!MainDoable(key, q)) continue;
        Complete(q);
        // This sum reaches friendship only at the end of the visit, so the quests behind this one
        // are still judged by the old value.
        state_.mainFriendship[key] += q.reward_friendship;
        changed = true;
    }

    // Random quests can be done again and again, so one that can be done lifts the friendship
    // to its cap.
    bool repeatable = false;
    for (const QuestSetRandom& set : person.quest_random) {
        if (set.requiredFriendship > state_.friendship.at(key)) continue;
        for (const QuestData& q : set.quests) {
            if (!RandomDoable(q)) continue;
            repeatable |= q.reward_friendship > 0;
            // The reward is given on the first completion only, so an animal or a place from a
            // repeatable quest is not counted again in each pass.
            if (state_.randomDone.insert(q.name).second) {
                Complete(q);
                changed = true;
            }
        }
    }
    // With a cap of 100 and main quests that gave 30, the friendship becomes 30, or 100 once a
    // repeatable quest gives any. A rise counts as a change, so quest sets that ask for more
    // friendship are tried in another pass.
    const int reach =
        repeatable ? person.maxFriendship : std::min(person.maxFriendship, state_.mainFriendship[key]);
    if (reach > state_.friendship[key]) {
        state_.friendship[key] = reach;
        changed = true;
    }
    return changed;
}

void ProgressionWalk::Complete(const QuestData& q) {
    state_.passed.insert(q.name);
    const std::string& name = q.unlock.unlock;
    switch (q.rewardType) {
        case Reward::Item:
            state_.items.insert(q.reward_item.item);
            break;
        case Reward::Tool:
            // The name is tested first, so that a chest never lands among the tools. For the
            // others type -1 hands over the tool and any other type is the level it is set to:
            // "axe" with type 3 makes it level 3.
            if (name.rfind("chest", 0) == 0) {
                state_.chest.insert(name);
            } else if (q.unlock.type == -1) {
                state_.ownedTools.insert(name);
                state_.waveOf.emplace(name, wave_);
            } else {
                state_.toolLevel[name] = q.unlock.type;
            }
            break;
        case Reward::Construction:
            Open(name);
            break;
        case Reward::Animal:
            // A hen is known by its name, the others by type, split between cows and goats as in
            // DayRollover.
            if (name == "hen")
                ++state_.hens;
            else if (q.unlock.type == 0 || q.unlock.type == 1)
                ++state_.cows;
            else
                ++state_.goats;
            break;
        default:
            break;
    }
}

std::vector<ProgressionWalk::Blocked> ProgressionWalk::BlockedQuests() const {
    std::vector<Blocked> out;
    for (const auto& [personKey, person] : db_.people) {
        const std::string& key = personKey;  // a lambda may not capture a structured binding on the web's compiler
        // Meaningful only after Run. A random quest lists every item that is lacking, though one
        // of them would have been enough, and an empty list means that something other than an
        // item held the quest back.
        auto check = [&](const QuestData& q) {
            if (state_.passed.count(q.name)) return;
            Blocked b{key, q.name, {}};
            for (const auto& it : q.item)
                if (!state_.Has(it.item)) b.missingItems.push_back(it.item);
            out.push_back(std::move(b));
        };
        for (const QuestData& q : person.quest_main) check(q);
        for (const QuestSetRandom& set : person.quest_random)
            for (const QuestData& q : set.quests) check(q);
    }
    return out;
}

std::vector<gp::ContentError> UnobtainableQuestErrors(const Database& db, const ContentFacts& facts) {
    ProgressionWalk walk(db, facts);
    walk.Run();
    std::vector<gp::ContentError> out;
    for (const ProgressionWalk::Blocked& b : walk.BlockedQuests()) {
        std::string message = "quest \"" + b.quest + "\" can never be completed from a new game";
        // Missing items take precedence in the message, even when the friendship or an earlier
        // quest is lacking too.
        if (!b.missingItems.empty()) {
            message += ": nothing in the game gives";
            for (std::size_t i = 0; i < b.missingItems.size(); ++i)
                message += (i ? ", " : " ") + b.missingItems[i];
        } else {
            message += ": its villager, friendship, earlier quest or building site is never reached";
        }
        out.push_back({"db/people/" + b.villager + ".json", b.villager + "." + b.quest, message});
    }
    return out;
}

}  // namespace game
