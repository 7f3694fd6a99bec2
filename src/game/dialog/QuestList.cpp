/*
 * Builds and maintains the list of quests a villager offers during a conversation. GenerateQuests
 * turns the villager's content and save record into entries and has to run first, because it
 * stores the two pointers the other steps read. Random quests live in two parallel lists of the
 * record, names and data, which share one index and are changed together; the entries on screen
 * are rebuilt from them. RandomSideQuest tops the offer up, after generation and again after a
 * removal. A picked entry goes on to the dialog and its quest box, while a cancelled one waits for
 * the alert box to confirm.
 */
#include "game/dialog/QuestList.h"

#include <algorithm>

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/QuestBox.h"
#include "game/dialog/QuestObject.h"
#include "game/ui/AlertBox.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Returns a reference, so without a loaded save it needs an empty list that outlives the call.
// Quests that require an earlier quest then stay locked.
const std::vector<std::string>& PassedQuests() {
    static const std::vector<std::string> kNone;
    SaveManager* save = SaveManager::Ins;
    return (save && save->data) ? save->data->passed_quest : kNone;
}

// Null without a game manager; GenerateQuests then starts its animal counts at zero.
const AnimalCounters* Owned() {
    return GameManager::Ins;
}

}  // namespace

void QuestList::Describe(gp::Fields& f) {
    f("panel", panel);
    f("list", list);
    f.Asset("questObj", questObj, gp::AssetKind::Template);
    f("titleTxt", titleTxt);
    f("columns", columns);
    f("cellSize", cellSize);
}

// Unset handles fall back to the own object, so the list can serve as its own panel and parent.
void QuestList::Awake() {
    if (!panel) panel = object().handle();
    if (!list) list = object().handle();
}

// Careers are matched letter for letter, and one not named here gets 4.
int QuestList::MainQuestBudget(const std::string& career) {
    if (career == "clothier" || career == "fernituremaker") return 6;
    if (career == "merchant1" || career == "mysticdealer") return 8;
    return 4;
}

// Keeps the addresses of both arguments, so they must stay alive while the list is in use. Returns
// true when there is something to offer. The main quests come first and take their places before
// the random ones.
bool QuestList::GenerateQuests(PersonSaveData& saveData, const PersonData& content, int numMainQuest) {
    // The entries are rebuilt from the record at every conversation.
    Clear();
    personSaveData = &saveData;
    personData = &content;
    const AnimalCounters* owned = Owned();
    // These counts hold the animals owned plus those promised by quests on offer: CountAnimal adds
    // the promised ones below, before RandomSideQuest compares them with the room.
    nChicken = owned ? owned->numChicken : 0;
    nCow = owned ? owned->numCow : 0;
    nGoat = owned ? owned->numGoat : 0;
    bool result = false;

    // Main quests: of the ones not yet completed, in order, the first numMainQuest are
    // considered and those whose friendship and earlier quest allow are shown.
    const auto& mains = content.quest_main;
    const int total = static_cast<int>(mains.size());
    const int passed = static_cast<int>(saveData.quest_main_passed.size());
    if (total > 0 && passed < total && saveData.curIndQuest < total) {
        // Completed quests cost no budget, but locked ones do. With five quests, the first
        // completed, curIndQuest 0 and numMainQuest 2, the budget is 2: the second quest, if
        // locked, uses one, the third uses the other, and the fourth is not looked at.
        int budget = std::min(numMainQuest, total - passed);
        for (int i = std::max(0, saveData.curIndQuest); i < total && budget > 0; ++i) {
            const QuestData& q = mains[static_cast<size_t>(i)];
            if (Contains(saveData.quest_main_passed, q.name)) continue;
            if (saveData.friendship >= q.friendship &&
                (q.passedQuest.empty() || Contains(PassedQuests(), q.passedQuest))) {
                AddEntry(q, -1, true);
                result = true;
            }
            --budget;
        }
    }

    // Random quests on offer, kept in the record. A record whose two lists disagree in length
    // is brought back to one name per entry (the names are repaired below).
    auto& names = saveData.quest_random;
    auto& records = saveData.quest_random_data;
    if (names.size() != records.size()) {
        gp::Log::Warn("QuestList: \"" + saveData.career + "\" had " + std::to_string(names.size()) +
                      " random quest names for " + std::to_string(records.size()) + " entries; repaired.");
        // The data list decides the length. Names added here are empty until the loop below writes
        // the quest's name over them.
        names.resize(records.size());
    }
    if (!records.empty()) {
        // Main entries already sit in itemslots, so random quests get only the places left. The
        // surplus is cut from the end of both lists in the record itself, not just from the
        // display.
        const int room = kMaxEntries - static_cast<int>(itemslots.size());
        if (static_cast<int>(records.size()) > room) {
            const size_t keep = static_cast<size_t>(std::max(0, room));
            records.resize(keep);
            names.resize(keep);
        }
        const auto& sets = content.quest_random;
        // The index advances only at the end of the body: after an erase the next entry has moved
        // to position k and must be examined there.
        for (size_t k = 0; k < records.size();) {
            QuestItemSetRandomData& d = records[k];
            if (d.indSet < 0 || d.indSet >= static_cast<int>(sets.size())) d.indSet = 0;
            const QuestSetRandom* set = sets.empty() ? nullptr : &sets[static_cast<size_t>(d.indSet)];
            // Content that no longer has any quest to stand for this entry: it cannot be shown
            // or handed in, so it leaves the record.
            if (!set || set->quests.empty()) {
                gp::Log::Warn("QuestList: a random quest of \"" + saveData.career +
                              "\" has no set left; removed.");
                records.erase(records.begin() + static_cast<long>(k));
                names.erase(names.begin() + static_cast<long>(k));
                continue;
            }
            const int nQuests = static_cast<int>(set->quests.size());
            // An index outside the content is drawn anew and written to the record, so later
            // conversations show the same quest.
            if (d.indQuest < 0 || d.indQuest >= nQuests) d.indQuest = gp::GameRandom().Range(0, nQuests - 1);
            const QuestData& q = set->quests[static_cast<size_t>(d.indQuest)];
            if (q.item.empty()) {
                gp::Log::Warn("QuestList: the random quest \"" + q.name + "\" asks for nothing; removed.");
                records.erase(records.begin() + static_cast<long>(k));
                names.erase(names.begin() + static_cast<long>(k));
                continue;
            }
            if (names[k] != q.name) names[k] = q.name;
            const int nItems = static_cast<int>(q.item.size());
            if (d.indItem < 0 || d.indItem >= nItems) d.indItem = gp::GameRandom().Range(0, nItems - 1);
            CountAnimal(q, 1);
            AddEntry(q, d.indItem, false);
            ++k;
        }
        if (!records.empty()) result = true;
    }

    // Side quests are drawn here only while the flag is clear. Setting it even when nothing was
    // drawn keeps later conversations from drawing again until it is cleared.
    if (!saveData.genQuest)
        if (RandomSideQuest()) result = true;
    saveData.genQuest = true;
    return result;
}

// Draws quests at random from the sets the friendship level unlocks and adds each to the record
// and the list. Returns true if at least one was added.
bool QuestList::RandomSideQuest() {
    if (!personSaveData || !personData) return false;
    const auto& sets = personData->quest_random;
    if (sets.empty() || static_cast<int>(itemslots.size()) >= kMaxEntries) return false;
    std::vector<int> eligible;
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].requiredFriendship <= personSaveData->friendship) eligible.push_back(static_cast<int>(i));
    if (eligible.empty()) return false;

    const GameManager* gm = GameManager::Ins;
    const int henRoom = gm ? gm->maxChicken1 + gm->maxChicken2 : 0;
    bool result = false;
    // Fixed before the loop, so additions cannot pass kMaxEntries. A rejected draw uses up its
    // attempt, so fewer quests than free places may appear.
    const int attempts = kMaxEntries - static_cast<int>(itemslots.size());
    gp::Random& rnd = gp::GameRandom();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int s = eligible[static_cast<size_t>(rnd.Range(0, static_cast<int>(eligible.size()) - 1))];
        const QuestSetRandom& set = sets[static_cast<size_t>(s)];
        if (set.quests.empty()) continue;
        const int qi = rnd.Range(0, static_cast<int>(set.quests.size()) - 1);
        const QuestData& q = set.quests[static_cast<size_t>(qi)];
        // Never promise more animals than there is room for.
        if (q.rewardType == NameList::RewardType::Animal) {
            // Hens on offer count as well: with room for 10, 9 owned and 1 promised, nChicken is
            // 10 and the draw is rejected.
            if (q.unlock.unlock == "hen" && nChicken >= henRoom) continue;
            if (q.unlock.unlock == "herbivore") {
                // Types 0 and 1 share the nCow count and the rest use nGoat, the same split as in
                // CountAnimal; the two must stay in step. A count of 2 or more rejects the draw.
                const int count = (q.unlock.type == 0 || q.unlock.type == 1) ? nCow : nGoat;
                if (count > 1) continue;
            }
        }
        if (Contains(personSaveData->quest_random, q.name)) continue;
        if (q.item.empty()) continue;  // nothing to ask for: not a quest that can be handed in
        const int j = rnd.Range(0, static_cast<int>(q.item.size()) - 1);
        // Name and data are appended together to keep the indices of the two lists aligned.
        personSaveData->quest_random.push_back(q.name);
        personSaveData->quest_random_data.emplace_back(s, qi, j, q.item[static_cast<size_t>(j)].num);
        if (QuestObject* entry = AddEntry(q, j, false)) {
            gp::SceneObject& o = entry->object();
            // Only freshly drawn entries grow from nothing; those rebuilt from the record appear
            // without this animation.
            o.localScale = {0, 0};
            world().tweens().Scale(&o, 1.0f, 0.5f).SetEase(gp::Ease::OutBack);
        }
        CountAnimal(q, 1);
        result = true;
    }
    return result;
}

void QuestList::ShowQuestList() {
    if (titleTxt) titleTxt->SetText(LanguageSelector::Pick("แลกเปลี่ยน", "Exchange"));
    if (panel) panel->SetActive(true);
}

void QuestList::HideQuestList() {
    if (panel) panel->SetActive(false);
}

// Also false when a parent of the panel is inactive.
bool QuestList::IsShown() const {
    return panel && panel->activeInHierarchy();
}

void QuestList::ShowQuest(QuestObject* entry) {
    if (!entry || !entry->questData) return;
    questObject = entry->HandleAs<QuestObject>();
    if (dialog) {
        const ConversationScript& intro = entry->questData->intro;
        dialog->AddText(LanguageSelector::Pick(intro.TH, intro.EN));
        dialog->ShowDialogStatic(nullptr, nullptr, false, false, false);
        if (dialog->questBox) dialog->questBox->ShowQuestBox(entry, personSaveData, personData);
    }
}

// Only remembers the entry and asks; the removal happens in RemoveQuest once the alert box calls
// back.
void QuestList::CancelQuest(QuestObject* entry) {
    if (!entry) return;
    questObject = entry->HandleAs<QuestObject>();
    GameManager* gm = GameManager::Ins;
    AlertBox* alert = (gm && gm->uiManager) ? gm->uiManager->alert : nullptr;
    if (!alert) {
        gp::Log::Warn("QuestList: no confirmation box; the quest stays.");
        return;
    }
    const std::string msg = (gm && gm->database)
                                ? gm->database->MessageText("removeQuest", LanguageSelector::CurrentLang())
                                : std::string("removeQuest");
    alert->ShowAlertBox(msg, [this] { RemoveQuest(); });
}

// Runs from the confirmation, when the entry may already be gone, hence the checks on the handle.
// An entry whose name is not among the record's random quests is left alone.
void QuestList::RemoveQuest() {
    QuestObject* entry = questObject.get();
    if (!entry || entry->destroyed() || entry->object().destroyed() || !entry->questData || !personSaveData)
        return;
    auto& names = personSaveData->quest_random;
    auto it = std::find(names.begin(), names.end(), entry->questData->name);
    if (it == names.end()) return;
    const auto k = it - names.begin();
    names.erase(it);
    auto& records = personSaveData->quest_random_data;
    if (k < static_cast<long>(records.size())) records.erase(records.begin() + k);
    // Taken before RemoveSlot destroys the entry, because CountAnimal needs the quest afterwards.
    const QuestData& quest = *entry->questData;
    RemoveSlot(entry);
    // Must precede the new draw, so that a removed animal quest frees its place in the count.
    CountAnimal(quest, -1);
    questObject.Reset();
    RandomSideQuest();
}

// Drops dead handles along with the entry, then closes the gap in the layout. The save record is
// not touched.
void QuestList::RemoveSlot(QuestObject* entry) {
    if (!entry) return;
    itemslots.erase(
        std::remove_if(itemslots.begin(), itemslots.end(),
                       [entry](const gp::Handle<QuestObject>& h) { return !h || h.get() == entry; }),
        itemslots.end());
    if (questObject.get() == entry) questObject.Reset();
    if (!entry->object().destroyed()) world().Destroy(&entry->object());
    LayoutEntries();
}

void QuestList::Clear() {
    for (auto& h : itemslots)
        if (h && !h->object().destroyed()) world().Destroy(&h->object());
    itemslots.clear();
    questObject.Reset();
}

// Random quests pass the index of the requested item as questID, main quests pass -1. Returns null
// when the template yields no QuestObject.
QuestObject* QuestList::AddEntry(const QuestData& quest, int questID, bool isMain) {
    gp::SceneObject* parent = list ? list.get() : &object();
    gp::SceneObject* obj = world().Instantiate(questObj, parent);
    QuestObject* entry = obj ? obj->GetComponent<QuestObject>() : nullptr;
    if (!entry) {
        gp::Log::Error("QuestList: the entry template \"" + questObj + "\" has no QuestObject.");
        if (obj) world().Destroy(obj);
        return nullptr;
    }
    obj->SetName(quest.name);  // entries are found by their quest's name
    entry->list = this;
    entry->SetData(quest, questID, isMain);
    itemslots.push_back(entry->HandleAs<QuestObject>());
    LayoutEntries();
    return entry;
}

// Places the entries row by row, each row centred in the list.
void QuestList::LayoutEntries() {
    const int n = static_cast<int>(itemslots.size());
    const int cols = std::max(1, columns);
    // Rounds up. Five entries in two columns give 3 rows; the last has r = 2 and inRow = 1, so it
    // sits at x = 0 and y = -cellSize.y, while the first sits at x = -cellSize.x / 2 and y =
    // cellSize.y.
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        QuestObject* entry = itemslots[static_cast<size_t>(i)].get();
        if (!entry) continue;
        auto* rt = entry->GetComponent<gp::RectTransform>();
        if (!rt) continue;
        const int r = i / cols, c = i % cols;
        const int inRow = std::min(cols, n - r * cols);
        rt->SetAnchoredPosition({(static_cast<float>(c) - (inRow - 1) / 2.0f) * cellSize.x,
                                 ((rows - 1) / 2.0f - static_cast<float>(r)) * cellSize.y});
    }
}

// Called with 1 when a quest joins the offer and -1 when it is removed; rewards other than animals
// change nothing.
void QuestList::CountAnimal(const QuestData& quest, int delta) {
    if (quest.rewardType != NameList::RewardType::Animal) return;
    if (quest.unlock.unlock == "hen")
        nChicken += delta;
    else if (quest.unlock.unlock == "herbivore")
        ((quest.unlock.type == 0 || quest.unlock.type == 1) ? nCow : nGoat) += delta;
}

}  // namespace game
