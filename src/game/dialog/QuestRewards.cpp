/*
 * Decides whether a quest can be handed in, writes its completion into the save record and applies
 * its reward. RefusalKey only reads, so it can run before anything is taken; Grant does not repeat
 * that check as a whole, so callers should ask first. Grant picks a branch by reward type, and
 * helpers that both store something and notify another subsystem store first, so the listener sees
 * the new state. The running game's services look up their manager on each call and drop the call
 * when it is absent.
 */
#include "game/dialog/QuestRewards.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/customisation/AvatarManager.h"
#include "game/customisation/DecoUIManager.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

UIManager* Ui() {
    return GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
}
MapManager* Map() {
    // The map hangs off the UI manager, so either one missing yields null.
    UIManager* ui = Ui();
    return ui ? ui->map : nullptr;
}
}  // namespace

// --- the running game's services

void GameRewardServices::GiveItem(const std::string& name, int num) {
    // The flight start is read at this moment, so itemOrigin has to be set before an item reward
    // is granted.
    if (GameManager::Ins && GameManager::Ins->productManager)
        GameManager::Ins->productManager->CreateProduct(name, num, itemOrigin, "", 0);
}
void GameRewardServices::AddStorageSlot(int num) {
    if (UIManager* ui = Ui(); ui && ui->storage) ui->storage->AddStorageSlot(num);
}
void GameRewardServices::UnlockTool(const std::string& name) {
    if (UIManager* ui = Ui(); ui && ui->tool) ui->tool->UnlockTool(name);
}
void GameRewardServices::UpgradeTool(const std::string& name, int level) {
    if (UIManager* ui = Ui(); ui && ui->tool) ui->tool->UpgradeTool(name, level);
}
void GameRewardServices::AddNotification(const std::string& name) {
    if (UIManager* ui = Ui(); ui && ui->menu) ui->menu->AddNotification(name);
}
void GameRewardServices::DecoNotification() {
    if (UIManager* ui = Ui(); ui && ui->deco) ui->deco->CheckNotification();
}
void GameRewardServices::DressNotification() {
    if (UIManager* ui = Ui(); ui && ui->avatar) ui->avatar->CheckNotification();
}
void GameRewardServices::CheckUnlockedMap() {
    if (MapManager* m = Map()) m->CheckUnlockedMap();
}
void GameRewardServices::CheckChicken() {
    if (MapManager* m = Map()) m->CheckChicken();
}
void GameRewardServices::AddAnimal(int type) {
    if (MapManager* m = Map()) m->AddAnimal(type);
}

// --- rules

bool QuestRewards::OffersToken(const QuestData& quest, const QuestItem& requested) {
    if (quest.rewardType != NameList::RewardType::Item) return true;
    return quest.reward_item.item != "token" && requested.item != "token";
}

std::string QuestRewards::RefusalKey(const QuestData& quest, const SaveData& data, bool bagFullForReward) {
    const auto& places = data.unlocked_places;
    switch (quest.rewardType) {
        case NameList::RewardType::Animal:
            // One unlocked hen area is enough. An animal kind other than the two tested here is
            // not refused.
            if (quest.unlock.unlock == "hen" && !Contains(places, "hen_area1") &&
                !Contains(places, "hen_area2"))
                return "noHenArea";
            if (quest.unlock.unlock == "herbivore" && !Contains(places, "Livestock"))
                return "noLivestockArea";
            return "";
        case NameList::RewardType::Construction: {
            // The food tray has no site to clear, and GrantConstruction unlocks it at once instead
            // of starting a countdown.
            if (quest.unlock.unlock == "foodtray") return "";
            // The site must have been cleared of every piece of junk.
            auto site = data.junk.find(quest.unlock.unlock);
            // A site with no entry in the junk map is refused just like one with junk left; only
            // an entry whose list is empty passes.
            if (site == data.junk.end() || !site->second.empty()) return "constructionDeny";
            return "";
        }
        case NameList::RewardType::Item:
            return bagFullForReward ? "bagFull" : "";
        default:
            return "";
    }
}

int QuestRewards::ConstructionDays(const std::string& name, bool test) {
    int days = 0;
    if (name == "hen_area1" || name == "hen_area2" || name == "Lakehouse")
        days = 2;
    else if (name == "FlowerShop" || name == "Farmhouse")
        days = 3;
    else if (name == "MarketUp" || name == "MarketDown" || name == "Activities")
        days = 4;
    // Test mode shortens a known build to one day but leaves an unknown name at 0, which
    // GrantConstruction reads as nothing to build. So "FlowerShop" gives 3 normally and 1 in test
    // mode.
    return days > 0 && test ? 1 : days;
}

// With a single area unlocked, that area is returned without looking at its capacity. With both
// unlocked, area 1 fills first, then area 2, and area 1 is used again when both are full. With
// capacities of 5 and 5, counts of 5 and 3 give area 2.
int QuestRewards::ChooseHenArea(const SaveData& data, int maxChicken1, int maxChicken2) {
    bool one = Contains(data.unlocked_places, "hen_area1");
    bool two = Contains(data.unlocked_places, "hen_area2");
    if (!one && !two) return 0;
    if (one != two) return one ? 1 : 2;
    auto count = [&data](const char* area) {
        // An area without a record counts as empty; find is used because the save data is const
        // and must not gain an entry here.
        auto it = data.chickens.find(area);
        return it == data.chickens.end() ? 0 : static_cast<int>(it->second.chicken.size());
    };
    if (count("hen_area1") < maxChicken1) return 1;
    if (count("hen_area2") < maxChicken2) return 2;
    return 1;
}

void QuestRewards::RecordCompletion(const QuestData& quest, bool isMain, SaveData& data,
                                    PersonSaveData& person, const PersonData& personData) {
    if (isMain) {
        person.quest_main_passed.push_back(quest.name);
    } else {
        // A quest already dropped from the record is still granted; only the removal is skipped.
        auto it = std::find(person.quest_random.begin(), person.quest_random.end(), quest.name);
        if (it != person.quest_random.end()) {
            // The two random quest lists are parallel, so the same position must leave both or the
            // later pairs would shift apart. The index is taken before the erase, which
            // invalidates the iterator. The size check covers a data list shorter than the name
            // list.
            size_t at = static_cast<size_t>(it - person.quest_random.begin());
            person.quest_random.erase(it);
            if (at < person.quest_random_data.size())
                person.quest_random_data.erase(person.quest_random_data.begin() + static_cast<long>(at));
        }
    }
    // Unlike the villager's own main list, this shared list takes a name once, so finishing a
    // random quest again adds nothing.
    if (!Contains(data.passed_quest, quest.name)) data.passed_quest.push_back(quest.name);
    // The sum is capped, not the gain: 95 plus 10 with a maximum of 100 stores 100.
    person.friendship = std::min(person.friendship + quest.reward_friendship, personData.maxFriendship);
}

// Nothing here remembers earlier grants, so call it once per completion; a second call would, for
// example, add a second hen or decoration.
void QuestRewards::Grant(const QuestData& quest, SaveData& data, const RewardRules& rules,
                         RewardServices& services) {
    switch (quest.rewardType) {
        case NameList::RewardType::Item:
            services.GiveItem(quest.reward_item.item, quest.reward_item.num);
            break;
        case NameList::RewardType::Tool:
            GrantTool(quest, data, services);
            break;
        case NameList::RewardType::Decorate:
            GrantDecoration(quest, data, services);
            break;
        case NameList::RewardType::Dress:
            GrantDress(quest, data, services);
            break;
        case NameList::RewardType::Construction:
            GrantConstruction(quest, data, rules, services);
            break;
        case NameList::RewardType::Animal:
            GrantAnimal(quest, data, rules, services);
            break;
        // RecordCompletion adds that friendship, so these types change nothing here.
        case NameList::RewardType::Recipe:
        case NameList::RewardType::Money:
        case NameList::RewardType::Mix:
            break;  // the friendship is the whole reward
    }
}

void QuestRewards::GrantTool(const QuestData& quest, SaveData& data, RewardServices& services) {
    const std::string& name = quest.unlock.unlock;
    // Chest rewards return without a tool marker: "chest" adds an entry to the record, while the
    // three numbered names each add 8 storage slots.
    if (name == "chest") {
        data.chest.push_back("chest");
    } else if (name == "chest1" || name == "chest2" || name == "chest3") {
        services.AddStorageSlot(8);
    } else {
        // For a tool, type doubles as the level: -1 unlocks it, and any other value, such as 2, is
        // passed on as the upgrade level.
        if (quest.unlock.type == -1)
            services.UnlockTool(name);
        else
            services.UpgradeTool(name, quest.unlock.type);
        services.AddNotification("tool");
    }
}

void QuestRewards::GrantDecoration(const QuestData& quest, SaveData& data, RewardServices& services) {
    const std::string category = DecTypeName(quest.deco.type);
    const std::string& name = quest.deco.unlock;
    data.unlocked_deco[category].push_back(name);
    // A missing count starts at zero, so the first copy gives 1 and the next gives 2.
    data.deco_num[name] += 1;
    std::vector<std::string>& news = data.noti_deco[category];
    // Each copy is counted above, but a name waits in the news list only once, and the catalogue
    // is asked to re-check only when one is added.
    if (!Contains(news, name)) {
        news.push_back(name);
        services.DecoNotification();
    }
}

// The unlock name serves as the wardrobe category and type as the index within it. The piece is
// added on every grant, while its news index is listed once.
void QuestRewards::GrantDress(const QuestData& quest, SaveData& data, RewardServices& services) {
    const std::string& category = quest.unlock.unlock;
    const int index = quest.unlock.type;
    data.dress[category].emplace_back(category, index);
    std::vector<int>& news = data.noti_dress[category];
    if (std::find(news.begin(), news.end(), index) == news.end()) {
        news.push_back(index);
        services.DressNotification();
    }
}

// A place already counting down keeps its count: a second reward for it must not put it off.
void QuestRewards::GrantConstruction(const QuestData& quest, SaveData& data, const RewardRules& rules,
                                     RewardServices& services) {
    const std::string& name = quest.unlock.unlock;
    if (name == "foodtray") {
        if (!Contains(data.unlocked_places, "foodtray")) data.unlocked_places.push_back("foodtray");
    } else if (int days = ConstructionDays(name, rules.test); days > 0) {
        // emplace leaves an existing key alone, so a place with 1 day left stays at 1 instead of
        // returning to 3.
        data.construction.emplace(name, days);
    }
    // Runs for every construction reward, even when the record did not change.
    services.CheckUnlockedMap();
}

void QuestRewards::GrantAnimal(const QuestData& quest, SaveData& data, const RewardRules& rules,
                               RewardServices& services) {
    const std::string& kind = quest.unlock.unlock;
    if (kind == "hen") {
        int area = ChooseHenArea(data, rules.maxChicken1, rules.maxChicken2);
        // Leaves before the record or the counters are touched; RefusalKey reports the same state
        // as "noHenArea".
        if (area == 0) return;
        // Both area records are made if absent, even when one area is still locked; existing ones
        // keep their hens.
        data.chickens.emplace("hen_area1", ChickenAreaData{});
        data.chickens.emplace("hen_area2", ChickenAreaData{});
        ChickenData hen(quest.unlock.type);
        hen.growStatus = 3;
        // The hen arrives one day past the laying threshold: with dayChicken at 5 it starts at 6.
        hen.dayGrowth = rules.dayChicken + 1;
        hen.lifespan = 15;
        data.chickens["hen_area" + std::to_string(area)].chicken.push_back(hen);
        // The running count is raised together with the record so the two stay in step; without
        // counters only the record changes.
        if (rules.counters) rules.counters->numChicken += 1;
        services.CheckChicken();
    } else if (kind == "herbivore") {
        if (!Contains(data.unlocked_places, "Livestock")) return;
        data.livestock.emplace("livestock_area1", LivestockData{});
        data.livestock["livestock_area1"].animal.emplace_back(quest.unlock.type);
        if (rules.counters) {
            // Types 0 and 1 count as cows, every other type as a goat.
            if (quest.unlock.type == 0 || quest.unlock.type == 1)
                rules.counters->numCow += 1;
            else
                rules.counters->numGoat += 1;
        }
        services.AddAnimal(quest.unlock.type);
    }
}

}  // namespace game
