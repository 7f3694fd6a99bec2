// Tapping a villager in the running game: the greeting of the time of day in the box, the
// quest list after it or the box closing by itself, and at home the trade request instead.
#include <algorithm>

#include "dialog/DialogGame.h"
#include "game/characters/CharTradeUI.h"
#include "game/dialog/VillagerTap.h"
#include "game/inventory/BagManager.h"
#include "game/time/TimeManager.h"
#include "platform/render/ui/Text.h"

using dialogtest::DialogGame;
using game::Character;
using game::TimeGame;

namespace {

// Runs the taps in a whole game. Villager prepares the actor, then a test reaches it either
// through TapOn, which goes through the driver like a player's tap, or through game::TapVillager,
// which calls the handler directly.
class VillagerTapGame : public DialogGame {
  protected:
    // The villager's actor, standing in front of the house and reacting to taps.
    Character* Villager(const std::string& key) {
        // The person is created first and then looked up by key. A null result goes back to the
        // test, which must check it before tapping.
        gm->characterManager->CreatePerson(key);
        Character* v = gm->characterManager->GetPerson(key);
        if (!v) return nullptr;
        v->object().SetActive(true);
        v->object().SetPosition({2.0f, -1.0f});
        // The place decides what a tap does: away from home the villager talks, and the trade
        // tests change this to "Home" afterwards.
        v->data->place = "Farm";
        v->AddInteract();
        return v;
    }
    // A tap on the villager's figure, as the player does it.
    bool TapOn(Character* v) { return driver->tap(v->object().Path()); }
    // Null as long as no bubble has been made for this villager, which the trade tests use to tell
    // "never asked" from "asked and closed".
    game::CharTradeUI* Trade(Character* v) {
        return v->charTrade ? v->charTrade->GetComponent<game::CharTradeUI>() : nullptr;
    }
    // Waits out the opening, then shows the rest of the greeting with a tap.
    void WaitGreeting() {
        driver->wait(0.8f);
        // The tap is conditional because, once the greeting is fully shown, another one would move
        // past it to the quest list or the closing of the box.
        if (!dialog->isNext) TapPanel();
        ASSERT_TRUE(dialog->isNext);
    }
};

}  // namespace

TEST_F(VillagerTapGame, TheGreetingFitsTheTimeOfDayAndTheLanguage) {
    Character* v = Villager("engineer");
    ASSERT_NE(v, nullptr);
    const game::PersonData& person = *v->personData;
    const struct {
        const char* lang;
        TimeGame phase;
    } cases[] = {{"EN", TimeGame::Morning}, {"TH", TimeGame::Evening}, {"EN", TimeGame::Night}};
    for (const auto& c : cases) {
        SetLang(c.lang);
        // The phase is set directly, so no game time has to pass; it must be in place before the
        // tap that picks the greeting.
        gm->time->timeGame = c.phase;
        ASSERT_TRUE(TapOn(v)) << driver->lastLine();
        ASSERT_TRUE(dialog->IsOpen()) << c.lang;
        WaitGreeting();
        std::vector<std::string> lines;
        for (const auto& l : person.greeting.at(c.phase))
            lines.push_back(std::string(c.lang) == "TH" ? l.TH : l.EN);
        // A phase can have several greetings, so any line of the right phase and language is
        // accepted.
        EXPECT_NE(std::find(lines.begin(), lines.end(), dialog->shownText()), lines.end())
            << c.lang << ": " << dialog->shownText();
        EXPECT_EQ(dialog->lastMessage, dialog->shownText());
        auto* name =
            driver->world().Find(std::string(kBox) + "CharGroup/NamePlate/Name")->GetComponent<gp::Text>();
        EXPECT_EQ(name->text, std::string(c.lang) == "TH" ? person.TH.name : person.EN.name);
        EXPECT_EQ(dialog->character->career, "engineer");
        dialog->HideDialog();
        // Gives the box time to close, so that the next round's open check is met by its own tap
        // and not by this conversation.
        driver->wait(0.6f);
    }
}

TEST_F(VillagerTapGame, AVillagerWithQuestsShowsTheListAfterTheGreeting) {
    Character* v = Villager("engineer");
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(TapOn(v));
    WaitGreeting();
    EXPECT_FALSE(list->IsShown()) << "the list waits for the greeting";
    ASSERT_TRUE(TapPanel());
    EXPECT_TRUE(list->IsShown());
    EXPECT_TRUE(dialog->IsOpen());
    ASSERT_FALSE(list->itemslots.empty());
    EXPECT_EQ(list->itemslots[0]->questName(), v->personData->quest_main[0].name)
        << "the first main quest of a new game";
    // The tap also marks the day's random quests as drawn.
    EXPECT_TRUE(v->data->genQuest);
    // The same wait after which the box has closed in the test without quests, so a box still open
    // here is being kept for the list.
    driver->wait(0.6f);
    EXPECT_TRUE(dialog->IsOpen()) << "the box stays for the list";
}

TEST_F(VillagerTapGame, AVillagerWithoutQuestsClosesTheBoxAfterTheGreeting) {
    Character* v = Villager("villager5");
    ASSERT_NE(v, nullptr);
    // Every main quest is marked as passed, and together with the flag below this leaves the list
    // nothing to show.
    for (const auto& q : v->personData->quest_main) v->data->quest_main_passed.push_back(q.name);
    v->data->genQuest = true;  // today's random quests were drawn (and done)
    ASSERT_TRUE(TapOn(v));
    WaitGreeting();
    ASSERT_TRUE(TapPanel());
    EXPECT_FALSE(list->IsShown());
    driver->wait(0.6f);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(VillagerTapGame, AtHomeAVillagerAsksForATradeAndASecondTapClosesTheRequest) {
    Character* v = Villager("engineer");
    ASSERT_NE(v, nullptr);
    v->data->place = "Home";
    v->data->tradeNum = 1;
    // A request needs goods in the bag; without them the villager would talk even at home.
    gm->uiManager->bag->AddItem("tomato", 3);
    ASSERT_TRUE(TapOn(v));
    game::CharTradeUI* trade = Trade(v);
    ASSERT_NE(trade, nullptr) << "the bubble is made on the first request";
    EXPECT_TRUE(trade->IsShowing());
    EXPECT_EQ(trade->character.get(), v);
    ASSERT_EQ(trade->items.size(), 1u);
    EXPECT_FALSE(dialog->IsOpen()) << "no conversation while trading";
    game::TapVillager(*v);
    EXPECT_FALSE(trade->IsShowing());
    EXPECT_FALSE(dialog->IsOpen());
    game::TapVillager(*v);
    // Comparing the pointers shows that closing only hides the bubble and that the next request
    // reuses it.
    EXPECT_EQ(Trade(v), trade) << "the same bubble asks again";
    EXPECT_TRUE(trade->IsShowing());
}

TEST_F(VillagerTapGame, AtHomeWithoutGoodsOrAfterTwoTradesTheVillagerTalks) {
    Character* v = Villager("engineer");
    ASSERT_NE(v, nullptr);
    v->data->place = "Home";
    v->data->tradeNum = 0;
    game::TapVillager(*v);
    EXPECT_EQ(Trade(v), nullptr) << "nothing to trade: no bubble";
    EXPECT_TRUE(dialog->IsOpen());
    // The first conversation is closed here, so the open check at the end can only be met by the
    // last tap.
    dialog->HideDialog();
    driver->wait(0.6f);

    gm->uiManager->bag->AddItem("tomato", 3);
    game::TapVillager(*v);
    ASSERT_NE(Trade(v), nullptr);
    game::TapVillager(*v);  // closes the request
    // The count is set by hand instead of playing two trades. The tomatoes are still in the bag,
    // so the count alone turns the tap back into a conversation.
    v->data->tradeNum = 2;
    game::TapVillager(*v);
    // Either an emptied handle or an object marked as destroyed counts as gone.
    EXPECT_TRUE(v->charTrade.get() == nullptr || v->charTrade->destroyed())
        << "both trades done: the bubble goes";
    EXPECT_TRUE(dialog->IsOpen());
}

// Needs no running game, since the budget follows from the career name alone: 6 or 8 for the four
// named dealers and 4 for the other two.
TEST(VillagerTap, MainQuestsScannedDependOnTheVillager) {
    const std::pair<const char*, int> cases[] = {{"clothier", 6},  {"fernituremaker", 6},
                                                 {"merchant1", 8}, {"mysticdealer", 8},
                                                 {"engineer", 4},  {"villager1", 4}};
    for (const auto& [career, budget] : cases)
        EXPECT_EQ(game::QuestList::MainQuestBudget(career), budget) << career;
}
