// The quest list of a villager: which main quests are offered, how random quests are drawn,
// kept, trimmed, repaired and cancelled, the animal limits, and how the entries look.
#include <algorithm>
#include <set>

#include "dialog/DialogGame.h"
#include "game/dialog/QuestBox.h"
#include "game/ui/AlertBox.h"
#include "game/ui/LanguageSelector.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"

using dialogtest::DialogGame;
using game::NameList;
using game::PersonData;
using game::PersonSaveData;
using game::QuestData;
using game::QuestObject;

namespace {

// A quest asking for `num` stones (and more items when `items` > 1), rewarding tokens.
QuestData MakeQuest(const std::string& name, int friendship = 0, const std::string& passed = "",
                    int items = 1) {
    QuestData q;
    q.name = name;
    q.friendship = friendship;
    q.passedQuest = passed;
    const char* kinds[] = {"stone", "wood", "fiber"};
    // Item i asks for 2 + i pieces: two stones, three wood, four fiber. The amounts differ so that
    // a stored numItem can be told apart by item index; index 2, for example, must go with 4. The
    // names start over after three items.
    for (int i = 0; i < items; ++i) q.item.push_back({kinds[i % 3], 2 + i, 5});
    q.rewardType = NameList::RewardType::Item;
    q.reward_item = {"token", 3, 0};
    q.intro = {"นำหินมาให้หน่อย", "Bring me some stone."};
    return q;
}

// Builds on MakeQuest, so the price is still two stones and just the reward changes. The animal
// string picks hens or herbivores, and for herbivores the tests below use types 0 and 1 for cows
// and 2 for goats.
QuestData AnimalQuest(const std::string& name, const std::string& animal, int type) {
    QuestData q = MakeQuest(name);
    q.rewardType = NameList::RewardType::Animal;
    q.unlock.unlock = animal;
    q.unlock.type = type;
    q.unlock.image = "item/egg";
    return q;
}

// Gives each test a blank record and empty content. The content in person is built by the test and
// passed straight to the list. The record points into the live save, so what the list writes there
// is what the game would store.
class QuestListGame : public DialogGame {
  protected:
    void SetUp() override {
        DialogGame::SetUp();
        record = &data().people["villager1"];
        *record = PersonSaveData("villager1");
    }

    // Entries of one kind, in list order, by quest name.
    std::vector<std::string> Entries(bool mains) const {
        // Empty handles are skipped. The list order is kept, because the tests compare the result
        // with an ordered list of names.
        std::vector<std::string> out;
        for (const auto& h : list->itemslots)
            if (h && h->isMain == mains) out.push_back(h->questName());
        return out;
    }
    // Both ends are included: Names("main", 0, 3) gives main0 to main3.
    static std::vector<std::string> Names(const std::string& prefix, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }
    // The record's random quests agree with the entries and with the content.
    void ExpectRecordMatchesEntries() const {
        // The names and the draw records are parallel lists, so equal length comes first; the loop
        // below indexes both with the same k. An ASSERT here leaves this helper but not the
        // calling test.
        ASSERT_EQ(record->quest_random.size(), record->quest_random_data.size());
        EXPECT_EQ(Entries(false), record->quest_random);
        std::set<std::string> unique(record->quest_random.begin(), record->quest_random.end());
        EXPECT_EQ(unique.size(), record->quest_random.size()) << "no quest is offered twice";
        for (size_t k = 0; k < record->quest_random.size(); ++k) {
            const auto& d = record->quest_random_data[k];
            // Each index is checked against its list before it is used. The cast to an unsigned
            // type also catches negative values, which become huge and fail the same comparison.
            ASSERT_LT(static_cast<size_t>(d.indSet), person.quest_random.size());
            const auto& set = person.quest_random[static_cast<size_t>(d.indSet)];
            ASSERT_LT(static_cast<size_t>(d.indQuest), set.quests.size());
            const QuestData& q = set.quests[static_cast<size_t>(d.indQuest)];
            EXPECT_EQ(q.name, record->quest_random[k]);
            ASSERT_LT(static_cast<size_t>(d.indItem), q.item.size());
            // numItem is a copy of the amount in the content, so it must still match the item that
            // indItem points to.
            EXPECT_EQ(d.numItem, q.item[static_cast<size_t>(d.indItem)].num);
        }
        for (const auto& h : list->itemslots)
            if (h && !h->isMain) {
                // Goes the other way, from the entry on screen to the record. The entry is matched
                // by quest name, and its questID must be the index of the chosen item within the
                // quest, not the position of the quest in the list.
                auto it = std::find(record->quest_random.begin(), record->quest_random.end(), h->questName());
                ASSERT_NE(it, record->quest_random.end());
                EXPECT_EQ(h->questID,
                          record->quest_random_data[static_cast<size_t>(it - record->quest_random.begin())]
                              .indItem);
            }
    }

    PersonData person;
    PersonSaveData* record = nullptr;
};

}  // namespace

TEST_F(QuestListGame, TenOpenMainQuestsShowFourThenRandomQuestsFillUpToEight) {
    for (int i = 0; i < 10; ++i) person.quest_main.push_back(MakeQuest("main" + std::to_string(i)));
    person.quest_random.push_back({0, {}});
    for (int i = 0; i < 6; ++i)
        person.quest_random[0].quests.push_back(MakeQuest("side" + std::to_string(i), 0, "", 3));

    // The budget asked for here lets four of the ten main quests through. The remaining four of
    // the eight places are open to random quests.
    EXPECT_TRUE(list->GenerateQuests(*record, person, game::QuestList::MainQuestBudget("villager1")));
    EXPECT_EQ(Entries(true), Names("main", 0, 3));
    // A questID of -1 marks a main quest; a random quest has an item index there, which cannot be
    // negative.
    for (const auto& h : list->itemslots) EXPECT_EQ(h->questID == -1, h->isMain) << h->questName();
    // The draw is random, so its exact size and order are not asserted. What holds for every draw
    // is at least one random quest, at most eight entries in all, and a record that agrees with
    // the list.
    EXPECT_GE(Entries(false).size(), 1u);
    EXPECT_LE(list->itemslots.size(), 8u);
    ExpectRecordMatchesEntries();
    EXPECT_TRUE(record->genQuest);

    // The second tap of the day shows the same random quests, from the record.
    const auto firstDraw = record->quest_random;
    // Both lists are copied because the next call works on the same record. With genQuest now set,
    // the call must rebuild the entries from the record and leave names, indices and amounts as
    // they were.
    const auto firstData = record->quest_random_data;
    EXPECT_TRUE(list->GenerateQuests(*record, person, 4));
    EXPECT_EQ(record->quest_random, firstDraw);
    EXPECT_EQ(record->quest_random_data, firstData);
    EXPECT_EQ(Entries(false), firstDraw);
    EXPECT_EQ(Entries(true), Names("main", 0, 3));
}

// The budget of four counts the unfinished quests looked at, not the ones shown. In the first case
// four quests needing friendship 9 use it up, so the fifth, which needs none, is never reached and
// nothing is shown. In the second, q0 and q1 are finished and cost nothing, so q2 to q4 all fit.
TEST_F(QuestListGame, MainQuestConditionsAndTheScanBudget) {
    // Each quest: {friendship needed, earlier quest}; the villager has friendship 5.
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> quests;
        std::vector<std::string> passedMain;
        std::vector<std::string> passedAll;
        std::vector<std::string> shown;
    } cases[] = {
        {"too demanding quests use up the budget", {{9, ""}, {9, ""}, {9, ""}, {9, ""}, {0, ""}}, {}, {}, {}},
        {"completed quests do not use budget",
         {{0, ""}, {0, ""}, {0, ""}, {0, ""}, {0, ""}},
         {"q0", "q1"},
         {"q0", "q1"},
         {"q2", "q3", "q4"}},
        {"an earlier quest not done keeps a quest back",
         {{0, ""}, {0, "q0"}, {0, "elsewhere"}, {5, ""}},
         {},
         {},
         {"q0", "q3"}},
        {"an earlier quest done anywhere opens it", {{0, "elsewhere"}, {6, ""}}, {}, {"elsewhere"}, {"q0"}},
        {"all completed", {{0, ""}, {0, ""}}, {"q0", "q1"}, {"q0", "q1"}, {}},
    };
    for (const auto& c : cases) {
        person = PersonData();
        // Quests are named by position, q0, q1 and so on, and the tables above refer to them by
        // those names. In the third case q3 needs friendship 5 and the villager has exactly 5:
        // reaching the number is enough.
        for (size_t i = 0; i < c.quests.size(); ++i)
            person.quest_main.push_back(
                MakeQuest("q" + std::to_string(i), c.quests[i].first, c.quests[i].second));
        *record = PersonSaveData("villager1");
        record->friendship = 5;
        record->genQuest = true;
        // The villager's own list and the game-wide list are set separately. The fourth case puts
        // "elsewhere" in the game-wide list alone, which shows that an earlier quest may have been
        // finished with another villager.
        record->quest_main_passed = c.passedMain;
        data().passed_quest = c.passedAll;
        const bool any = list->GenerateQuests(*record, person, 4);
        EXPECT_EQ(Entries(true), c.shown) << c.what;
        // The return value tells whether there is anything to show, so it must be false whenever
        // no entry was made.
        EXPECT_EQ(any, !c.shown.empty()) << c.what;
    }
}

// A budget of six lets all six main quests in, and with four stored random quests that makes ten
// entries for eight places. Main quests win: the random ones are cut from the end of the record,
// leaving side0 and side1, and the draw records are cut along with the names.
TEST_F(QuestListGame, TooManyRandomQuestsInTheRecordLoseTheNewestOnes) {
    for (int i = 0; i < 6; ++i) person.quest_main.push_back(MakeQuest("main" + std::to_string(i)));
    person.quest_random.push_back({0, {}});
    for (int i = 0; i < 4; ++i) {
        person.quest_random[0].quests.push_back(MakeQuest("side" + std::to_string(i)));
        record->quest_random.push_back("side" + std::to_string(i));
        record->quest_random_data.emplace_back(0, i, 0, 2);
    }
    record->genQuest = true;
    EXPECT_TRUE(list->GenerateQuests(*record, person, 6));
    EXPECT_EQ(Entries(true), Names("main", 0, 5));
    EXPECT_EQ(record->quest_random, Names("side", 0, 1)) << "the two newest are dropped for good";
    EXPECT_EQ(record->quest_random_data.size(), 2u);
    EXPECT_EQ(Entries(false), Names("side", 0, 1));
    EXPECT_EQ(list->itemslots.size(), 8u);
}

// The first stored entry names a quest that does not exist and points to set 4, quest 9 and item
// 7, all out of range. The second fits: set 0, quest 1 is b, and its item 2 asks for 2 + 2 = 4
// pieces. The first must be replaced and the second left exactly as it is.
TEST_F(QuestListGame, StoredRandomQuestsThatNoLongerFitTheContentAreRepairedInTheRecord) {
    person.quest_random.push_back({0, {MakeQuest("a", 0, "", 2), MakeQuest("b", 0, "", 3)}});
    record->genQuest = true;
    record->quest_random = {"gone", "b"};
    record->quest_random_data = {{4, 9, 7, 1}, {0, 1, 2, 4}};
    EXPECT_TRUE(list->GenerateQuests(*record, person, 4));
    EXPECT_EQ(record->quest_random_data[0].indSet, 0);
    // The replacement is drawn at random, so only its range is fixed: the one set has two quests,
    // index 0 or 1. The name and item index are then checked against whichever quest was drawn.
    EXPECT_GE(record->quest_random_data[0].indQuest, 0);
    EXPECT_LE(record->quest_random_data[0].indQuest, 1);
    EXPECT_EQ(record->quest_random_data[1], (game::QuestItemSetRandomData{0, 1, 2, 4}))
        << "a fitting entry is kept";
    const QuestData& repaired =
        person.quest_random[0].quests[static_cast<size_t>(record->quest_random_data[0].indQuest)];
    EXPECT_EQ(record->quest_random[0], repaired.name);
    EXPECT_LT(record->quest_random_data[0].indItem, static_cast<int>(repaired.item.size()));
    ASSERT_EQ(list->itemslots.size(), 2u);
    // The entries must be built after the repair. Otherwise the first one would still carry the
    // old item index 7.
    EXPECT_EQ(list->itemslots[0]->questID, record->quest_random_data[0].indItem);
    EXPECT_EQ(list->itemslots[1]->questID, 2);
}

TEST_F(QuestListGame, RandomQuestsNeedAnEligibleSet) {
    const struct {
        const char* what;
        int friendship;
        std::vector<int> required;
        bool drawn;
    } cases[] = {
        {"no sets at all", 50, {}, false},
        {"friendship below every set", 3, {5, 10}, false},
        {"one set reached", 5, {5, 10}, true},
    };
    for (const auto& c : cases) {
        person = PersonData();
        // Each set holds one quest and needs the given friendship. With friendship 5 the set
        // needing 5 opens and the one needing 10 stays shut; with 3 neither opens.
        for (int r : c.required) person.quest_random.push_back({r, {MakeQuest("s" + std::to_string(r))}});
        *record = PersonSaveData("villager1");
        record->friendship = c.friendship;
        EXPECT_EQ(list->GenerateQuests(*record, person, 4), c.drawn) << c.what;
        EXPECT_EQ(!record->quest_random.empty(), c.drawn) << c.what;
        // The day's draw counts as done even when it brings nothing.
        EXPECT_TRUE(record->genQuest) << c.what;
        ExpectRecordMatchesEntries();
    }
}

// The hen limit is the two area limits together, 4 + 2 = 6, so five hens leave room and six do
// not. Two is the limit for cows and for goats, each counted alone: in the last case two cows do
// not stop a second goat.
TEST_F(QuestListGame, AnimalQuestsRespectTheRoomForAnimals) {
    const struct {
        const char* what;
        QuestData quest;
        int chickens, cows, goats;
        bool drawn;
    } cases[] = {
        {"hen areas full", AnimalQuest("hen", "hen", -1), 6, 0, 0, false},
        {"room for one more hen", AnimalQuest("hen", "hen", -1), 5, 0, 0, true},
        {"two cows already", AnimalQuest("cow", "herbivore", 0), 0, 2, 0, false},
        {"one cow", AnimalQuest("cow", "herbivore", 1), 0, 1, 0, true},
        {"two goats already", AnimalQuest("goat", "herbivore", 2), 0, 0, 2, false},
        {"goats do not count cows", AnimalQuest("goat", "herbivore", 2), 0, 2, 1, true},
    };
    gm->maxChicken1 = 4;
    gm->maxChicken2 = 2;
    for (const auto& c : cases) {
        person = PersonData();
        person.quest_random.push_back({0, {c.quest}});
        *record = PersonSaveData("villager1");
        // The counters are set directly and no animals are put into the save, so the result
        // depends on these numbers alone.
        gm->numChicken = c.chickens;
        gm->numCow = c.cows;
        gm->numGoat = c.goats;
        list->GenerateQuests(*record, person, 4);
        EXPECT_EQ(record->quest_random.size(), c.drawn ? 1u : 0u) << c.what;
        EXPECT_EQ(list->itemslots.size(), c.drawn ? 1u : 0u) << c.what;
    }
    // A hen quest on offer is a promised hen: with one place left only one can be offered.
    person = PersonData();
    person.quest_random.push_back({0, {AnimalQuest("henA", "hen", -1), AnimalQuest("henB", "hen", -1)}});
    *record = PersonSaveData("villager1");
    // Five hens of six leave one place. The first hen quest raises the list's own count to 5 + 1 =
    // 6, and the second no longer fits, though no hen has been handed over yet.
    gm->numChicken = 5;
    list->GenerateQuests(*record, person, 4);
    EXPECT_EQ(record->quest_random.size(), 1u);
    EXPECT_EQ(list->nChicken, 6);
}

TEST_F(QuestListGame, CancellingARandomQuestAsksFirstThenDrawsAReplacementAtOnce) {
    // The dialog must be open before the list is shown, because the taps further down go through
    // controls inside its box.
    Open("Hello.");
    for (int i = 0; i < 4; ++i) person.quest_main.push_back(MakeQuest("main" + std::to_string(i)));
    // side1 is alone in a set of its own; the other set closes once the list is made, so
    // the one draw after the cancellation can only bring side1 back.
    person.quest_random.push_back({0, {MakeQuest("side0"), MakeQuest("side2"), MakeQuest("side3")}});
    person.quest_random.push_back({0, {MakeQuest("side1")}});
    // Where each of side0 to side3 lives, as set, quest, item and amount. side1 is quest 0 of set
    // 1, so side2 and side3 move up to quests 1 and 2 of set 0.
    const game::QuestItemSetRandomData where[] = {{0, 0, 0, 2}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 2}};
    for (int i = 0; i < 4; ++i) {
        record->quest_random.push_back("side" + std::to_string(i));
        record->quest_random_data.push_back(where[i]);
    }
    record->genQuest = true;
    ASSERT_TRUE(list->GenerateQuests(*record, person, 4));
    ASSERT_EQ(list->itemslots.size(), 8u);
    // The record's friendship is 0, so a requirement of 1 shuts this set to new draws. It is
    // raised after the list is made and does not disturb the entries already there.
    person.quest_random[0].requiredFriendship = 1;
    list->ShowQuestList();
    driver->wait(0.1f);

    // Each entry's object is named after its quest, which lets the test reach one entry's buttons
    // by path.
    const std::string entry = std::string(kBox) + "QuestList/List/side1/";
    EXPECT_FALSE(Visible("QuestList/List/main0/Close")) << "main quests cannot be cancelled";
    ASSERT_TRUE(driver->tap(entry + "Close")) << driver->lastLine();
    game::AlertBox* alert = gm->uiManager->alert;
    ASSERT_TRUE(alert && alert->IsShown());
    EXPECT_EQ(alert->msg->text, gm->database->MessageText("removeQuest", "EN"));
    EXPECT_EQ(record->quest_random.size(), 4u) << "nothing changes before the player confirms";

    driver->wait(0.4f);  // the box opens
    ASSERT_TRUE(driver->tap("~/GameManager/MainCanvas/AlertBox/Box/Panel/OK")) << driver->lastLine();
    // One attempt, one replacement, at the end of the list.
    EXPECT_EQ(record->quest_random, (std::vector<std::string>{"side0", "side2", "side3", "side1"}));
    EXPECT_EQ(list->itemslots.size(), 8u);
    // The drawn quest has to be complete in the record as well, with its indices and amount, and
    // its entry must carry the same item index.
    ExpectRecordMatchesEntries();
}

TEST_F(QuestListGame, CancelledQuestWithNoReplacementLeavesSevenEntries) {
    Open("Hello.");
    for (int i = 0; i < 4; ++i) person.quest_main.push_back(MakeQuest("main" + std::to_string(i)));
    person.quest_random.push_back({0, {}});
    for (int i = 0; i < 4; ++i) {
        person.quest_random[0].quests.push_back(MakeQuest("side" + std::to_string(i)));
        record->quest_random.push_back("side" + std::to_string(i));
        record->quest_random_data.emplace_back(0, i, 0, 2);
    }
    record->genQuest = true;
    ASSERT_TRUE(list->GenerateQuests(*record, person, 4));
    // The friendship fell below the set since the quests were drawn: none can be drawn now.
    person.quest_random[0].requiredFriendship = 1;
    list->ShowQuestList();
    driver->wait(0.1f);
    ASSERT_TRUE(driver->tap(std::string(kBox) + "QuestList/List/side2/Close"));
    driver->wait(0.4f);  // the box opens
    ASSERT_TRUE(driver->tap("~/GameManager/MainCanvas/AlertBox/Box/Panel/OK"));
    // side2 is removed from the middle and the others keep their order. Seven entries remain: four
    // main quests and three random ones.
    EXPECT_EQ(record->quest_random, (std::vector<std::string>{"side0", "side1", "side3"}));
    EXPECT_EQ(list->itemslots.size(), 7u);
    ExpectRecordMatchesEntries();
    // A second confirmation for the same entry changes nothing.
    list->RemoveQuest();
    EXPECT_EQ(record->quest_random.size(), 3u);
}

TEST_F(QuestListGame, EntriesShowTheRewardAndTheirKind) {
    QuestData item = MakeQuest("item");
    item.reward_item = {"tomato", 2, 0};
    QuestData deco = MakeQuest("deco");
    deco.rewardType = NameList::RewardType::Decorate;
    deco.deco.image = "decoration/floorobj/plant1";
    QuestData tool = MakeQuest("tool");
    tool.rewardType = NameList::RewardType::Tool;
    tool.unlock.image = "tool/hoe";
    // The main quests take places 0 and 1 and the random one comes after them, which the table
    // below relies on. The random draw has a single quest to choose from, so the third entry is
    // certain.
    person.quest_main = {item, tool};
    person.quest_random.push_back({0, {deco}});
    ASSERT_TRUE(list->GenerateQuests(*record, person, 4));
    ASSERT_EQ(list->itemslots.size(), 3u);

    // The picture comes from a different place for each kind of reward: the database record for an
    // item, the unlock data for a tool and the decoration's own data for a decoration.
    const struct {
        size_t at;
        std::string sprite;
        bool main;
    } cases[] = {
        {0, gm->database->Item("tomato").image, true},
        {1, "tool/hoe", true},
        {2, "decoration/floorobj/plant1", false},
    };
    for (const auto& c : cases) {
        QuestObject* e = list->itemslots[c.at].get();
        EXPECT_EQ(e->image->sprite, c.sprite);
        EXPECT_EQ(e->main->activeSelf(), c.main);
        // The cancel button is the reverse of the main mark: random quests have it and main quests
        // do not.
        EXPECT_EQ(e->closeBtn->activeSelf(), !c.main);
        EXPECT_EQ(e->background->sprite, c.main ? e->spMain : std::string("ui/tile"));
        EXPECT_EQ(e->list, list);
    }
}

// The language is switched before the dialog opens, so the list title and the intro are both
// expected in Thai.
TEST_F(QuestListGame, ChoosingAnEntrySaysItsIntroAndOpensTheHandInBox) {
    SetLang("TH");
    Open("สวัสดี");
    person.quest_main.push_back(MakeQuest("main0"));
    ASSERT_TRUE(list->GenerateQuests(*record, person, 4));
    list->ShowQuestList();
    driver->wait(0.1f);
    EXPECT_EQ(list->titleTxt->text(), "แลกเปลี่ยน");
    ASSERT_TRUE(driver->tap(std::string(kBox) + "QuestList/List/main0")) << driver->lastLine();
    ASSERT_NE(dialog->questBox, nullptr);
    EXPECT_TRUE(dialog->questBox->IsShowing());
    // The box and the list must point to the same entry, the one that was tapped, so that a
    // hand-in and a later removal concern the same quest.
    EXPECT_EQ(dialog->questBox->questObject, list->itemslots[0].get());
    EXPECT_EQ(list->questObject.get(), list->itemslots[0].get());
    // The intro is typed out over time, and the wait gives it time to appear in full before the
    // text is compared.
    driver->wait(1.0f);
    EXPECT_EQ(dialog->shownText(), "นำหินมาให้หน่อย");
    EXPECT_FALSE(dialog->isFinished);
}

TEST_F(QuestListGame, ClosingTheBoxDestroysTheEntriesButKeepsTheRecord) {
    Open("Hello.");
    person.quest_main.push_back(MakeQuest("main0"));
    person.quest_random.push_back({0, {MakeQuest("side0")}});
    ASSERT_TRUE(list->GenerateQuests(*record, person, 4));
    ASSERT_EQ(list->itemslots.size(), 2u);
    // Taken before the dialog closes, because afterwards the list is empty and no entry leads to
    // the object any more.
    gp::SceneObject* first = &list->itemslots[0]->object();
    list->ShowQuestList();
    dialog->HideDialog();
    EXPECT_TRUE(list->itemslots.empty());
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(list->IsShown());
    // Closing clears what is on screen but not the villager's record, so the same random quest can
    // be shown again when the list is rebuilt.
    EXPECT_EQ(record->quest_random, std::vector<std::string>{"side0"});
}
