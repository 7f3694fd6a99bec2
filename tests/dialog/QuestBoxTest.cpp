// The quest hand-in box on screen: what it offers, what a hand-over takes and sends, when the
// quest can be completed, what completing records, and the refusals. Driven through taps on the
// box's buttons and through time.
#include <algorithm>

#include "dialog/QuestBoxWorld.h"
#include "platform/render/ui/Text.h"

namespace questtest {
namespace {

using game::NameList;
using RT = game::NameList::RewardType;

class QuestBoxTest : public QuestBoxWorld {};

bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The quest wants three eggs for one line: two lie in the bag and one in the chest, so the count
// reads 3/3 and no store alone would be enough. The third number of an item, 5, is the token price
// of the whole line, not of one egg, which is why seven tokens read 7/5 rather than 7/15.
TEST_F(QuestBoxTest, EggsComeFromBagThenChestInOneFlight) {
    bag().AddItem("egg", 2);
    chest().AddItem("egg", 1);
    bag().AddItem("token", 7);
    game::QuestData q = Quest("eggs_for_cake", {{"egg", 3, 5}}, RT::Item);
    // The names and the draw records are parallel lists, so index 1 in both describes
    // eggs_for_cake. Completing it has to remove the same index from both. The record left over
    // has indQuest 1, which belongs to other_quest; dropping index 0 by mistake would leave 0
    // there.
    person->quest_random = {"other_quest", "eggs_for_cake"};
    person->quest_random_data = {{0, 1, 0, 1}, {0, 0, 0, 3}};
    Open(q, 0, false);

    ASSERT_TRUE(BoxOpen());
    ASSERT_EQ(box->itemslots.size(), 1u);
    game::ItemSlotQuest* slot = box->itemslots[0];
    EXPECT_EQ(slot->text->text, "3/3");
    EXPECT_EQ(slot->textToken->text, "7/5");
    EXPECT_TRUE(box->okQuestBtn->interactable);
    EXPECT_FLOAT_EQ(box->tradeGroup->groupAlpha, 1.0f);
    EXPECT_TRUE(Shown(box->tokenQuestBtn.get()));
    EXPECT_TRUE(box->tokenQuestBtn->interactable);
    // The hand-over button sits at -110 when it shares the row with the token button and at -15
    // when it stands alone.
    EXPECT_FLOAT_EQ(X(box->okQuestBtn.get()), -110.0f);

    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    // The items leave both stores at the tap, before anything has landed. The two sources are
    // joined into a single flight of three, and the tokens stay untouched because the quest is
    // paid one way or the other.
    EXPECT_EQ(bag().GetTotalNumItemByName("egg"), 0);
    EXPECT_EQ(chest().GetTotalNumItemByName("egg"), 0);
    EXPECT_EQ(bag().GetTotalNumItemByName("token"), 7);
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->itemName, "egg");
    EXPECT_EQ(flights[0]->numItem, 3);
    // While the flight is under way nothing else can be pressed.
    EXPECT_FALSE(box->okQuestBtn->interactable);
    EXPECT_FALSE(box->tokenQuestBtn->interactable);
    EXPECT_FALSE(box->noQuestBtn->interactable);
    EXPECT_FALSE(Shown(box->completeQuestBtn.get()));

    Run(1.0f);
    EXPECT_TRUE(Flights().empty());
    EXPECT_TRUE(Shown(box->completeQuestBtn.get()));
    EXPECT_FALSE(Shown(box->okQuestBtn.get()));
    EXPECT_FALSE(Shown(box->tokenQuestBtn.get()));
    EXPECT_FALSE(Shown(box->noQuestBtn.get()));

    // The count is taken before the tap because the reward of two tomatoes is checked as a gain,
    // whatever the new game's bag holds. The names, friendship and page are checked at once, while
    // the tomatoes are counted after a second has passed.
    const int tomatoes = bag().GetTotalNumItemByName("tomato");
    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    EXPECT_TRUE(Has(data().passed_quest, "eggs_for_cake"));
    EXPECT_EQ(person->quest_random, std::vector<std::string>{"other_quest"});
    ASSERT_EQ(person->quest_random_data.size(), 1u);
    EXPECT_EQ(person->quest_random_data[0].indQuest, 1);
    EXPECT_EQ(person->friendship, 2);
    EXPECT_EQ(Page(), "Thank you!");
    EXPECT_EQ(SfxCount("questcomplete"), 1);
    Run(1.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName("tomato"), tomatoes + 2);
}

TEST_F(QuestBoxTest, CompletingTwiceGrantsOnce) {
    bag().AddItem("egg", 1);
    game::QuestData q = Quest("one_egg", {{"egg", 1, 5}}, RT::Recipe);
    Open(q, 0, true);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    Run(1.0f);
    // The handler is called directly, so the state of the button plays no part and the second call
    // has to be refused by the box itself. Friendship must end at 2 rather than 4, and the quest
    // must appear once in the villager's main list and once in the game-wide list.
    box->SendCompletedQuest();
    box->SendCompletedQuest();
    EXPECT_EQ(person->quest_main_passed, std::vector<std::string>{"one_egg"});
    EXPECT_EQ(person->friendship, 2);
    EXPECT_EQ(std::count(data().passed_quest.begin(), data().passed_quest.end(), "one_egg"), 1);
}

// One row of the token-offer table. The reward item is filled in even for rewards that are not
// items, so that a row can show it being ignored. The offered flag is the expected visibility of
// both the token button and the price on the quest line.
struct TokenCase {
    const char* label;
    RT reward;
    const char* rewardItem;
    const char* wanted;
    bool offered;
};

// Tokens are refused as payment when they would be handed out as an item reward or are what the
// quest asks for. The last row names token as the reward item but has the reward type Tool, so the
// name does not count and the offer stays.
TEST_F(QuestBoxTest, TokenPaymentIsOfferedUnlessTokensAreGivenOrAsked) {
    const TokenCase cases[] = {
        {"reward is tokens", RT::Item, "token", "egg", false},
        {"asks for tokens", RT::Item, "tomato", "token", false},
        {"item reward", RT::Item, "tomato", "egg", true},
        {"tool reward", RT::Tool, "token", "egg", true},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.label);
        game::QuestData q = Quest(std::string("q_") + c.label, {{c.wanted, 1, 5}}, c.reward);
        q.reward_item.item = c.rewardItem;
        Open(q, 0, false);
        EXPECT_EQ(Shown(box->tokenQuestBtn.get()), c.offered);
        EXPECT_FLOAT_EQ(X(box->okQuestBtn.get()), c.offered ? -110.0f : -15.0f);
        ASSERT_EQ(box->itemslots.size(), 1u);
        EXPECT_EQ(Shown(box->itemslots[0]->tokenRect.get()), c.offered);
        // The box is closed and given a few frames before the next row opens it, so each row
        // starts from a hidden box with its own single slot.
        box->HideQuestBox();
        Run(0.1f);
    }
}

// No egg is held, so the item side is disabled and dimmed to half, while seven tokens cover the
// price of five. Paying leaves 7 - 5 = 2, and the flight carries five tokens, the price, not
// three, the number of eggs asked for.
TEST_F(QuestBoxTest, TokensPayInsteadOfItems) {
    bag().AddItem("token", 7);
    game::QuestData q = Quest("pay_up", {{"egg", 3, 5}}, RT::Recipe);
    Open(q, 0, false);
    EXPECT_FALSE(box->okQuestBtn->interactable);
    EXPECT_FLOAT_EQ(box->tradeGroup->groupAlpha, 0.5f);
    ASSERT_TRUE(box->tokenQuestBtn->interactable);
    EXPECT_FLOAT_EQ(box->tokenGroup->groupAlpha, 1.0f);

    ASSERT_EQ(Tap(box->tokenQuestBtn.get()), "");
    EXPECT_EQ(bag().GetTotalNumItemByName("token"), 2);
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->itemName, "token");
    EXPECT_EQ(flights[0]->numItem, 5);
    game::ItemSlotQuest* slot = box->itemslots[0];
    EXPECT_EQ(slot->selected(), &slot->imageToken->object());
    // Choosing one way to pay fades the other: a little over half a second after the tap the egg
    // side has dropped to 0.4 and the token side is still at full strength. The tolerance allows
    // for the fade being stepped frame by frame.
    Run(0.6f);
    EXPECT_NEAR(slot->itemGroup->groupAlpha, 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(slot->tokenGroup->groupAlpha, 1.0f);
    Run(0.6f);
    EXPECT_TRUE(Shown(box->completeQuestBtn.get()));
}

// The two ways to pay are judged separately: three eggs of three enable the hand-over, while four
// tokens of five keep the token button off. The direct call with true asks for token payment past
// the disabled button, so the box has to check the amount again on its own.
TEST_F(QuestBoxTest, TooFewTokensKeepTheTokenButtonDimmed) {
    bag().AddItem("token", 4);
    bag().AddItem("egg", 3);
    Open(Quest("short_tokens", {{"egg", 3, 5}}, RT::Recipe), 0, false);
    EXPECT_TRUE(box->okQuestBtn->interactable);
    EXPECT_FALSE(box->tokenQuestBtn->interactable);
    EXPECT_FLOAT_EQ(box->tokenGroup->groupAlpha, 0.5f);
    EXPECT_EQ(box->itemslots[0]->textToken->text, "4/5");
    box->SendItemQuest(true);  // a stale tap takes nothing
    EXPECT_EQ(bag().GetTotalNumItemByName("token"), 4);
    EXPECT_TRUE(Flights().empty());
}

// A main quest is opened with questID -1 and offers no token payment at all, although its items
// carry token prices. That is why the hand-over button stands alone at -15 and each slot hides its
// token part.
TEST_F(QuestBoxTest, MainQuestSendsOneFlightPerItemAFifthOfASecondApart) {
    bag().AddItem("egg", 1);
    bag().AddItem("carp", 2);
    chest().AddItem("corn", 4);
    game::QuestData q = Quest("big_order", {{"egg", 1, 5}, {"carp", 2, 5}, {"corn", 4, 5}}, RT::Recipe);
    Open(q, -1, true);
    ASSERT_EQ(box->itemslots.size(), 3u);
    EXPECT_FALSE(Shown(box->tokenQuestBtn.get()));
    EXPECT_FLOAT_EQ(X(box->okQuestBtn.get()), -15.0f);
    EXPECT_EQ(box->rewardBoxImage->sprite, box->spMain);
    for (game::ItemSlotQuest* s : box->itemslots) EXPECT_FALSE(Shown(s->tokenRect.get()));

    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    // All seven items are gone at the tap, although the second and third flights have not started
    // yet. Only the flights are staggered, at about 0, 0.2 and 0.4 seconds.
    EXPECT_EQ(Held("egg") + Held("carp") + Held("corn"), 0);
    EXPECT_EQ(Flights().size(), 1u);
    Run(0.2f);
    EXPECT_EQ(Flights().size(), 2u);
    Run(0.2f);
    EXPECT_EQ(Flights().size(), 3u);
    // The first two have landed, the last is still in the air.
    Run(0.5f);
    // numSend is the total to deliver, 1 + 2 + 4 = 7, and cSend is what has landed so far. About
    // 0.9 seconds after the tap the egg and the two carp are in, giving 3, and the corn that left
    // at 0.4 is still flying. Complete appears when the two numbers meet.
    EXPECT_EQ(box->cSend, 3);
    EXPECT_EQ(box->numSend, 7);
    EXPECT_FALSE(Shown(box->completeQuestBtn.get()));
    Run(0.4f);
    EXPECT_EQ(box->cSend, 7);
    EXPECT_TRUE(Shown(box->completeQuestBtn.get()));

    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    EXPECT_EQ(person->quest_main_passed, std::vector<std::string>{"big_order"});
    // The entry left the list, so it can never be handed in again.
    for (const auto& h : dialog->questList->itemslots) EXPECT_NE(h.get(), entry);
}

// The colour is decided for each line on its own: one egg of three is short and turns orange, two
// carp of two do not. A single short line is enough to disable the hand-over for the whole quest.
TEST_F(QuestBoxTest, CountTurnsOrangeOnlyWhenTooFewAreHeld) {
    bag().AddItem("egg", 1);
    bag().AddItem("carp", 2);
    Open(Quest("mixed", {{"egg", 3, 5}, {"carp", 2, 5}}, RT::Recipe), -1, true);
    ASSERT_EQ(box->itemslots.size(), 2u);
    const gp::Color orange = game::ItemSlotQuest::kShortColor;
    EXPECT_EQ(box->itemslots[0]->text->text, "1/3");
    EXPECT_EQ(box->itemslots[0]->text->color, orange);
    EXPECT_EQ(box->itemslots[1]->text->text, "2/2");
    EXPECT_NE(box->itemslots[1]->text->color, orange);
    EXPECT_FALSE(box->okQuestBtn->interactable);
    box->HideQuestBox();
    Run(0.1f);

    // The token line keeps its colour however few tokens there are.
    Open(Quest("few_tokens", {{"carp", 2, 9}}, RT::Recipe), 0, false);
    // The two carp are still in the bag because the first quest was closed without a hand-over.
    // The item count is therefore met, and zero tokens of nine is the one shortage on screen.
    game::ItemSlotQuest* slot = box->itemslots[0];
    EXPECT_EQ(slot->textToken->text, "0/9");
    EXPECT_NE(slot->textToken->color, orange);
    EXPECT_NE(slot->text->color, orange);
}

// The fixture sets the villager's maximum to 10, so 9 + 3 is stored as 10. The effect shows the
// quest's full +3, not the single point that was really added.
TEST_F(QuestBoxTest, FriendshipStopsAtTheCapButTheEffectShowsTheGain) {
    bag().AddItem("egg", 1);
    person->friendship = 9;
    game::QuestData q = Quest("friendly", {{"egg", 1, 5}}, RT::Money);
    q.reward_friendship = 3;
    Open(q, 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    Run(1.0f);
    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    EXPECT_EQ(person->friendship, 10);
    ASSERT_TRUE(dialog->plusText);
    EXPECT_EQ(dialog->plusText->text, "+3");
}

// Leaving through the back button must drop the slots and the quest pointer, or the box would keep
// pointing at a quest that is no longer on screen. The page is the greeting again because Open
// stored it as the dialog's last message. All five eggs remain, since nothing was handed over.
TEST_F(QuestBoxTest, BackReturnsToTheGreetingAndTheList) {
    bag().AddItem("egg", 5);
    Open(Quest("later", {{"egg", 2, 5}}, RT::Recipe), 0, false);
    ASSERT_TRUE(Shown(box->noQuestBtn.get()));
    ASSERT_EQ(Tap(box->noQuestBtn.get()), "");
    EXPECT_FALSE(BoxOpen());
    EXPECT_TRUE(box->itemslots.empty());
    EXPECT_EQ(box->quest(), nullptr);
    EXPECT_TRUE(dialog->questList->IsShown());
    EXPECT_EQ(Page(), greeting);
    EXPECT_EQ(Held("egg"), 5);
}

// One press may merely finish the typing, so the number of presses needed is not fixed. The loop
// stops as soon as the box closes, so that no further press turns the greeting's page, and it
// gives up after four, so a box that stays open fails the test instead of hanging it. The dialog
// itself must stay open throughout.
TEST_F(QuestBoxTest, PassingTheRewardTextGoesBackToTheList) {
    bag().AddItem("egg", 1);
    Open(Quest("thanks", {{"egg", 1, 5}}, RT::Recipe), 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    Run(1.0f);
    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    EXPECT_EQ(Page(), "Thank you!");
    // Finish the typing, then turn the page.
    for (int i = 0; i < 4 && BoxOpen(); ++i) {
        Run(0.5f);
        dialog->OnNext();
        Run(0.1f);
    }
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Page(), greeting);
    EXPECT_TRUE(dialog->IsOpen());
}

// The eggs have already left the bag and chest when the dialog closes, so the box has to return
// them. Held adds both stores, which means the test asks for three eggs in total and not for where
// each one goes back.
TEST_F(QuestBoxTest, ClosingTheDialogMidFlightGivesTheItemsBack) {
    bag().AddItem("egg", 2);
    chest().AddItem("egg", 1);
    Open(Quest("dropped", {{"egg", 3, 5}}, RT::Recipe), 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    ASSERT_EQ(Held("egg"), 0);
    dialog->HideDialog();
    // The wait runs past the time the flight would have landed, so a late landing that still took
    // the eggs or completed the quest would show up here.
    Run(1.5f);
    EXPECT_EQ(Held("egg"), 3);
    EXPECT_FALSE(Has(data().passed_quest, "dropped"));
    EXPECT_EQ(person->friendship, 0);
}

// Items handed over wait in the box until Complete. A save taken in between (the game going to
// the background, the window closing) must hold them in the bag or chest, never in neither.
TEST_F(QuestBoxTest, ASaveBetweenHandOverAndCompleteKeepsTheItems) {
    bag().AddItem("egg", 2);
    chest().AddItem("egg", 1);
    Open(Quest("pending", {{"egg", 3, 5}}, RT::Recipe), 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    Run(1.0f);
    ASSERT_TRUE(Shown(box->completeQuestBtn.get()));
    ASSERT_EQ(Held("egg"), 0);

    // Counts eggs in the slot lists of a save record, bag and storage together. Held cannot be
    // used for this because it reads the live bag and chest.
    auto eggsIn = [](const game::SaveData& d) {
        int n = 0;
        for (const auto* list : {&d.bag, &d.storage})
            for (const game::ItemSlotData& s : *list)
                if (s.name == "egg") n += s.num;
        return n;
    };
    // The save is written to text and read back, so the check covers what would be stored, not
    // just the live record. At this point the live stores hold no eggs while the saved copy must
    // hold three: the hand-over is undone in the copy alone.
    auto saved = save->LoadFromString(save->SaveToString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(eggsIn(*saved), 3) << "the saved game has the eggs back";
    EXPECT_FALSE(Has(saved->passed_quest, "pending"));
    EXPECT_EQ(Held("egg"), 0) << "the live game is not changed by saving";

    // Completing afterwards pays as usual, and from then on a save holds no eggs and the quest done.
    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    EXPECT_TRUE(Has(data().passed_quest, "pending"));
    saved = save->LoadFromString(save->SaveToString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(eggsIn(*saved), 0);
    EXPECT_TRUE(Has(saved->passed_quest, "pending"));
}

// One refusal: the quest, a change to the save that causes it, and the key of the expected
// message. The setup is a plain function pointer, so its lambda cannot capture anything; filling
// the bag needs the fixture and is therefore a separate flag.
struct RefusalCase {
    const char* label;
    game::QuestData quest;
    void (*setup)(game::SaveData&);
    bool fillBag;
    const char* key;
};

// Each refusal happens at the hand-over tap, before anything is taken. The rows share one world:
// every row adds an egg that no refusal takes, so eggs pile up from row to row. The full bag comes
// last because it would stay full for the rows after it.
TEST_F(QuestBoxTest, RefusalsTellWhyAndTakeNothing) {
    auto hen = Quest("hen", {{"egg", 1, 5}}, RT::Animal);
    hen.unlock.unlock = "hen";
    auto cow = Quest("cow", {{"egg", 1, 5}}, RT::Animal);
    cow.unlock.unlock = "herbivore";
    // A construction site needs an entry in the junk map, and that entry must be empty. A missing
    // entry and one with a single can left are both refused with the same message.
    auto lake = Quest("lake", {{"egg", 1, 5}}, RT::Construction);
    lake.unlock.unlock = "Lakehouse";
    auto item = Quest("carp_reward", {{"egg", 1, 5}}, RT::Item);
    item.reward_item.item = "carp";
    const RefusalCase cases[] = {
        {"no hen area", hen, [](game::SaveData&) {}, false, "noHenArea"},
        {"no livestock area", cow, [](game::SaveData&) {}, false, "noLivestockArea"},
        {"site never listed", lake, [](game::SaveData& d) { d.junk.erase("Lakehouse"); }, false,
         "constructionDeny"},
        {"site still has junk", lake,
         [](game::SaveData& d) { d.junk["Lakehouse"] = {game::JunkData("old_can")}; }, false,
         "constructionDeny"},
        {"bag full", item, [](game::SaveData&) {}, true, "bagFull"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        bag().AddItem("egg", 1);
        c.setup(data());
        if (c.fillBag) FillBag();
        // Read after the setup, because the egg count grows with every row. The egg is also added
        // before the bag is filled, so it is sure of a slot.
        const int eggs = Held("egg");
        Open(c.quest, 0, false);
        ASSERT_TRUE(box->okQuestBtn->interactable);
        ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
        EXPECT_EQ(Page(), box->conversations.at(c.key).EN);
        EXPECT_EQ(Held("egg"), eggs);
        EXPECT_TRUE(Flights().empty());
        // A refusal starts no flight, so both buttons must still work afterwards; otherwise the
        // player would be stuck in the box.
        EXPECT_TRUE(box->okQuestBtn->interactable);
        EXPECT_TRUE(box->noQuestBtn->interactable);
        box->HideQuestBox();
        Run(0.1f);
    }
}

TEST_F(QuestBoxTest, RefusalsAreInThaiInThaiGames) {
    save->lang = "TH";
    auto hen = Quest("hen", {{"egg", 1, 5}}, RT::Animal);
    hen.unlock.unlock = "hen";
    bag().AddItem("egg", 1);
    Open(hen, 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    EXPECT_EQ(Page(), box->conversations.at("noHenArea").TH);
    // The dialog and the quest box each have a message table, and this text appears in both.
    // Changing it in one place alone breaks this check.
    EXPECT_EQ(dialog->conversations.at("noHenArea").TH, box->conversations.at("noHenArea").TH);
    EXPECT_EQ(box->rewardTxt->text, "รางวัล");
    EXPECT_EQ(box->tradeText->text, "แลก");
    EXPECT_EQ(box->tokenText->text, "ใช้โทเค็น");
}

// With a limit of one, the hen placed in the first area fills it, and the second still has room
// for three. Both areas must be among the unlocked places, since a hen quest without an area is
// refused.
TEST_F(QuestBoxTest, HenGoesToTheSecondAreaWhenTheFirstIsFull) {
    gm->maxChicken1 = 1;
    gm->maxChicken2 = 3;
    data().unlocked_places.push_back("hen_area1");
    data().unlocked_places.push_back("hen_area2");
    data().chickens["hen_area1"].chicken.push_back(game::ChickenData(0));
    // gm->numChicken is a separate counter that the hen pushed straight into the save does not
    // raise. Its value is therefore read here and expected to grow by exactly one.
    const int before = gm->numChicken;
    auto hen = Quest("hen", {{"egg", 1, 5}}, RT::Animal);
    hen.unlock.unlock = "hen";
    hen.unlock.type = 2;
    bag().AddItem("egg", 1);
    Open(hen, 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    Run(1.0f);
    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    ASSERT_EQ(data().chickens["hen_area2"].chicken.size(), 1u);
    // The type comes from the quest's unlock data, while the growth values are set on arrival:
    // stage 3, and one day past the database's dayChicken.
    const game::ChickenData& c = data().chickens["hen_area2"].chicken[0];
    EXPECT_EQ(c.type, 2);
    EXPECT_EQ(c.growStatus, 3);
    EXPECT_EQ(c.dayGrowth, db.dayChicken + 1);
    EXPECT_EQ(c.lifespan, 15);
    EXPECT_EQ(data().chickens["hen_area1"].chicken.size(), 1u);
    EXPECT_EQ(gm->numChicken, before + 1);
}

TEST_F(QuestBoxTest, ConstructionTakesOneDayWithTheTestSwitch) {
    // An empty junk entry marks the site as cleared, which lets the construction quest through.
    // With the test switch on, completing it records the building with the value 1.
    data().junk["Farmhouse"] = {};
    gm->test = true;
    auto build = Quest("build", {{"egg", 1, 5}}, RT::Construction);
    build.unlock.unlock = "Farmhouse";
    bag().AddItem("egg", 1);
    Open(build, 0, false);
    ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
    Run(1.0f);
    ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
    ASSERT_TRUE(data().construction.contains("Farmhouse"));
    EXPECT_EQ(data().construction.at("Farmhouse"), 1);
}

}  // namespace
}  // namespace questtest
