#include "game/dialog/VillagerTap.h"

#include <vector>

#include "game/characters/CharTradeUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/QuestList.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/time/TimeManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"

namespace game {

namespace {

// The villager's trade bubble, or nullptr when it has none.
CharTradeUI* TradeOf(Character& villager) {
    gp::SceneObject* bubble = villager.charTrade.get();
    return (bubble && !bubble->destroyed()) ? bubble->GetComponent<CharTradeUI>() : nullptr;
}

// The player's trade goods held twice or more: the bag's slots first, then the chest's.
std::vector<ItemSlot*> TradeGoods(UIManager* ui) {
    std::vector<ItemSlot*> items;
    if (!ui) return items;
    if (ui->bag) items = ui->bag->GetItemListForCharTrade(2);
    if (ui->storage) {
        std::vector<ItemSlot*> more = ui->storage->GetItemListForCharTrade(2);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

// At home a villager may ask for a trade instead of talking; true when the tap ends here.
bool TradeStep(Character& villager, GameManager& gm) {
    PersonSaveData& data = *villager.data;
    if (data.tradeNum >= 2) {
        // Both of the day's trades are done: the bubble goes for good.
        if (villager.charTrade) {
            villager.object().world().Destroy(villager.charTrade.get());
            villager.charTrade.Reset();
        }
        return false;
    }
    CharTradeUI* trade = TradeOf(villager);
    if (trade && trade->IsShowing()) {
        trade->CloseTrade();
        return true;
    }
    std::vector<ItemSlot*> items = TradeGoods(gm.uiManager);
    if (items.empty()) return false;
    if (!trade && gm.characterManager) {
        trade = gm.characterManager->CreateCharTrade(&villager.object());
        if (trade) {
            villager.charTrade = trade->object().handle();
            trade->character = villager.HandleAs<Character>();
        }
    }
    // Without a bubble the villager simply talks.
    if (!trade) return false;
    trade->items = std::move(items);
    trade->ShowRequest();
    return true;
}

}  // namespace

void TapVillager(Character& villager) {
    GameManager* gm = GameManager::Ins;
    if (!gm || !villager.data || !villager.personData) return;
    if (villager.data->place == "Home" && TradeStep(villager, *gm)) return;
    TalkToVillager(villager);
}

void TalkToVillager(Character& villager) {
    GameManager* gm = GameManager::Ins;
    if (!gm || !villager.data || !villager.personData) return;
    PersonSaveData& data = *villager.data;
    const PersonData& person = *villager.personData;

    DialogManager* dialog = gm->uiManager ? gm->uiManager->dialog : nullptr;
    if (!dialog) return;

    // A greeting for the time of day, one of the villager's lines for it.
    const TimeGame phase = gm->time ? gm->time->timeGame : TimeGame::Morning;
    std::string greeting;
    auto it = person.greeting.find(phase);
    if (it != person.greeting.end() && !it->second.empty()) {
        const auto& lines = it->second;
        const ConversationScript& line =
            lines[static_cast<size_t>(gp::GameRandom().Range(0, static_cast<int>(lines.size()) - 1))];
        greeting = LanguageSelector::Pick(line.TH, line.EN);
    }
    dialog->lastMessage = greeting;
    const std::string& name = LanguageSelector::Pick(person.TH.name, person.EN.name);

    bool hasQuests = false;
    QuestList* list = dialog->questList;
    if (list) hasQuests = list->GenerateQuests(data, person, QuestList::MainQuestBudget(villager.career));

    dialog->AddText(greeting);
    dialog->ShowDialog(
        villager.career, name,
        [list] {
            if (list) list->ShowQuestList();
        },
        false, nullptr, !hasQuests, true, false);
}

}  // namespace game
