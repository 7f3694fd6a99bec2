// The conversation box in the running game: pages typed out and turned by taps on the text
// panel, the next-page icon, the locked and self-closing variants, the close control, the
// portrait and the friendship effect.
#include "dialog/DialogGame.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"

using dialogtest::DialogGame;

namespace {

// How many code points a UTF-8 text holds.
size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a letter and are skipped, so a Thai letter of three
    // bytes counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TEST_F(DialogGame, TextIsSplitIntoPagesAtEveryAmpersand) {
    const struct {
        const char* text;
        std::vector<std::string> pages;
    } cases[] = {
        {"Hello there.", {"Hello there."}},
        {"First.&Second.", {"First.", "Second."}},
        {"Before&&after", {"Before", "", "after"}},
        {"", {""}},
        {"&", {"", ""}},
    };
    for (const auto& c : cases) {
        // Nothing clears the list between cases, so each call has to start the pages anew. Every
        // ampersand makes one more page: "&" gives two empty ones, and an empty text still gives
        // one.
        dialog->AddText(c.text);
        EXPECT_EQ(dialog->messages, c.pages) << c.text;
    }
    EXPECT_FALSE(dialog->IsOpen()) << "adding pages shows nothing";
}

TEST_F(DialogGame, OpeningFadesThenTypesTheFirstPageOnRealTime) {
    dialog->AddText("Morning! Tools in shape?&Good.");
    dialog->ShowDialog("engineer", "Mr. Bolt", nullptr, false, nullptr, false, true, false);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->shownText(), "") << "nothing is typed during the opening";
    // The waits add up from the call: 0.5 s falls inside the opening, 0.8 s is 0.1 s into the
    // typing, and at 1.3 s the 24 characters are done.
    driver->wait(0.5f);
    EXPECT_EQ(dialog->shownText(), "") << "the first page starts 0.7 s after the call";
    auto* fade = driver->world().Find(std::string(kBox) + "BgFade")->GetComponent<gp::Image>();
    EXPECT_NEAR(fade->color.a, game::DialogManager::kBgAlpha, 1e-3);
    driver->wait(0.3f);
    const std::string partial = dialog->shownText();
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), std::string("Morning! Tools in shape?").size()) << "typed, not shown whole";
    // Searching backwards from position 0 can match only at the very start, so 0 means a prefix.
    EXPECT_EQ(std::string("Morning! Tools in shape?").rfind(partial, 0), 0u) << "a prefix of the page";
    EXPECT_FALSE(Visible("TextPanel/Next"));
    driver->wait(0.5f);
    EXPECT_EQ(dialog->shownText(), "Morning! Tools in shape?");
    EXPECT_TRUE(Visible("TextPanel/Next")) << "a complete page that is not the last shows the icon";
    auto* name =
        driver->world().Find(std::string(kBox) + "CharGroup/NamePlate/Name")->GetComponent<gp::Text>();
    EXPECT_EQ(name->text, "Mr. Bolt");
}

TEST_F(DialogGame, ThaiTextTypesWholeLettersAndCompletesOnATap) {
    SetLang("TH");
    const std::string page = "สวัสดีตอนเช้า เครื่องมือพร้อมไหม";
    Open(page);
    driver->wait(0.1f);
    const std::string partial = dialog->shownText();
    EXPECT_EQ(page.rfind(partial, 0), 0u);
    // Lengths are compared by code point because ind counts whole letters, while size() would
    // count a Thai letter as three bytes.
    EXPECT_LT(CodePointCount(partial), CodePointCount(page));
    EXPECT_EQ(static_cast<size_t>(dialog->ind), CodePointCount(partial))
        << "every step adds one whole letter";
    EXPECT_EQ(dialog->char_length, static_cast<int>(CodePointCount(page)));
    ASSERT_TRUE(TapPanel()) << driver->lastLine();
    EXPECT_EQ(dialog->shownText(), page) << "a tap mid-page shows all of it";
}

TEST_F(DialogGame, ATapMidPageShowsItWholeAndTheNextTapTurnsIt) {
    Open("A long first page that takes a while to type out.&Second page.");
    // Open returns while the page is still being typed, so this tap completes it and only the next
    // one turns it.
    ASSERT_TRUE(TapPanel()) << driver->lastLine();
    EXPECT_EQ(dialog->shownText(), "A long first page that takes a while to type out.");
    EXPECT_TRUE(dialog->isNext);
    EXPECT_TRUE(Visible("TextPanel/Next"));
    ASSERT_TRUE(TapPanel());
    // index counts the pages started: 1 during the first page, 2 from the moment the second
    // begins, before it is typed out.
    EXPECT_EQ(dialog->index, 2) << "the second page started";
    EXPECT_FALSE(Visible("TextPanel/Next"));
    driver->wait(0.4f);
    EXPECT_EQ(dialog->shownText(), "Second page.");
    EXPECT_EQ(ends, 0) << "the last page is not passed yet";
}

TEST_F(DialogGame, AnEmptyPageBetweenTwoCompletesAtOnceWithTheNextIcon) {
    Open("One&&Three");
    // 0.1 s is enough for three letters, so the page completes by itself and the next tap turns it
    // instead of finishing it.
    driver->wait(0.1f);
    ASSERT_EQ(dialog->shownText(), "One");
    ASSERT_TRUE(dialog->isNext);
    ASSERT_TRUE(TapPanel());  // turn to the empty page
    EXPECT_EQ(dialog->index, 2);
    EXPECT_EQ(dialog->shownText(), "");
    EXPECT_TRUE(dialog->isNext) << "an empty page is complete at once";
    EXPECT_TRUE(Visible("TextPanel/Next"));
    ASSERT_TRUE(TapPanel());
    driver->wait(0.2f);
    EXPECT_EQ(dialog->shownText(), "Three");
}

TEST_F(DialogGame, LastPageIconFollowsShowIconEndAndATapEndsEitherWay) {
    for (bool showIconEnd : {true, false}) {
        ends = 0;
        Open("Only page.", false, showIconEnd);
        driver->wait(0.3f);
        ASSERT_EQ(dialog->shownText(), "Only page.");
        EXPECT_TRUE(dialog->isNext);
        // Only the icon follows showIconEnd; isNext is true in both passes, so the tap ends the
        // conversation either way.
        EXPECT_EQ(Visible("TextPanel/Next"), showIconEnd);
        ASSERT_TRUE(TapPanel());
        EXPECT_EQ(ends, 1) << "showIconEnd " << showIconEnd;
        EXPECT_TRUE(dialog->isFinished);
        EXPECT_TRUE(dialog->IsOpen()) << "without autoHide the box stays up";
        EXPECT_EQ(dialog->shownText(), "Only page.") << "with the last page shown";
        ASSERT_TRUE(TapPanel());
        EXPECT_EQ(ends, 1) << "taps on a finished box are ignored";
    }
}

TEST_F(DialogGame, LockedPagesIgnoreTapsWhileTyping) {
    Open("This page cannot be cut short by a tap.&Next.", false, true, true);
    driver->wait(0.05f);
    const int shown = dialog->ind;
    // The page has to be unfinished here: on a complete page a tap turns it even when locked, and
    // the next check would prove nothing.
    ASSERT_LT(shown, dialog->char_length);
    ASSERT_TRUE(TapPanel());
    EXPECT_LT(dialog->ind, dialog->char_length) << "the tap did not complete the page";
    EXPECT_EQ(dialog->index, 1);
    driver->wait(1.0f);
    EXPECT_EQ(dialog->shownText(), "This page cannot be cut short by a tap.");
    ASSERT_TRUE(TapPanel());
    EXPECT_EQ(dialog->index, 2) << "a complete page still turns";
}

TEST_F(DialogGame, AutoHideCallsTheEndFirstThenClosesAndReportsCompletion) {
    std::vector<std::string> order;
    dialog->AddText("Bye.");
    // The end callback notes whether the box is open at the time, so the list shows both the order
    // of the calls and the state during the first.
    dialog->ShowDialog(
        "engineer", "Mr. Bolt", [&] { order.push_back(dialog->IsOpen() ? "end(open)" : "end(closed)"); },
        false, [&] { order.push_back("complete"); }, true, true, false);
    driver->wait(0.9f);
    ASSERT_EQ(dialog->shownText(), "Bye.");
    ASSERT_TRUE(TapPanel());
    // Completion is reported after the fade, so it is still absent right after the tap.
    EXPECT_EQ(order, std::vector<std::string>{"end(open)"});
    EXPECT_TRUE(dialog->isFinished);
    EXPECT_EQ(dialog->shownText(), "") << "closing empties the text";
    EXPECT_TRUE(dialog->IsOpen()) << "the box fades out over half a second";
    driver->wait(0.6f);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->character->object().activeSelf()) << "the portrait goes with the box";
    EXPECT_EQ(order, (std::vector<std::string>{"end(open)", "complete"}));
}

TEST_F(DialogGame, AnEndCallbackThatShowsNewPagesKeepsTheBoxOpen) {
    dialog->AddText("Here you are.");
    dialog->ShowDialog(
        "engineer", "Mr. Bolt",
        [&] {
            // The end callback runs before autoHide acts. The pages it shows bring their own
            // settings, here without autoHide, and these decide whether the box closes.
            dialog->AddText("Anything else?");
            dialog->ShowDialogStatic(nullptr, nullptr, false, false, false);
        },
        false, nullptr, true, true, false);
    driver->wait(0.9f);
    ASSERT_TRUE(TapPanel());
    // Long enough for a fade to finish, so a close begun by the first conversation would show.
    driver->wait(0.6f);
    EXPECT_TRUE(dialog->IsOpen()) << "the new pages replaced autoHide";
    EXPECT_EQ(dialog->shownText(), "Anything else?");
    EXPECT_FALSE(dialog->isFinished);
}

TEST_F(DialogGame, TheCloseControlClosesAndTapsWhileClosingAreIgnored) {
    Open("One.&Two.");
    ASSERT_TRUE(TapClose()) << driver->lastLine();
    EXPECT_TRUE(dialog->isFinished);
    const int index = dialog->index;
    driver->tap(std::string(kBox) + "TextPanel");  // may or may not hit while fading
    EXPECT_EQ(dialog->index, index);
    EXPECT_EQ(ends, 0) << "closing is not passing the last page";
    driver->wait(0.6f);
    EXPECT_FALSE(dialog->IsOpen());
    // Closing early still reports completion once, although the end callback is left out.
    EXPECT_EQ(completes, 1);
}

TEST_F(DialogGame, WithoutPagesShowDialogLeavesTheBoxClosed) {
    ASSERT_TRUE(dialog->messages.empty());
    dialog->ShowDialog(
        "engineer", "Mr. Bolt", [this] { ++ends; }, false, nullptr, false, true, false);
    // Waits past the 0.7 s opening, so a box or an end callback that came late would be noticed.
    driver->wait(1.0f);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(ends, 0);
}

TEST_F(DialogGame, ATapDuringTheOpeningDoesNotSkipTheFirstPage) {
    dialog->AddText("First.&Second.");
    dialog->ShowDialog("engineer", "Mr. Bolt", nullptr, false, nullptr, false, true, false);
    driver->wait(0.35f);
    ASSERT_TRUE(TapPanel());
    // This is 0.95 s after the call, so typing has had 0.25 s; a first page skipped by the tap
    // would leave index at 2.
    driver->wait(0.6f);
    EXPECT_EQ(dialog->index, 1);
    EXPECT_EQ(dialog->shownText(), "First.");
}

TEST_F(DialogGame, ThePortraitIsDressedOncePerCharacterAndDrawsOverTheInterface) {
    Open("Hi.");
    game::Character* portrait = dialog->character.get();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->career, "engineer");
    EXPECT_EQ(dialog->portraitBuilds(), 1);
    // The addresses are compared: the portrait must use the entry in the save itself, since a copy
    // would miss later changes.
    EXPECT_EQ(portrait->data, &data().people.at("engineer")) << "it shares the villager's record";
    EXPECT_EQ(portrait->material()->color.a, 1.0f) << "faded in";
    for (auto* sr : portrait->object().GetComponentsInChildren<gp::SpriteRenderer>(true))
        EXPECT_EQ(sr->sortingLayer, "UI") << sr->object().Path();
    // Two taps finish the conversation whether or not the page is still being typed: one may be
    // spent on completing it, and a spare one is ignored.
    ASSERT_TRUE(TapPanel());
    ASSERT_TRUE(TapPanel());
    Open("Hi again.");
    EXPECT_EQ(dialog->portraitBuilds(), 1) << "the same character is not rebuilt";
    dialog->AddText("Hello.");
    dialog->ShowDialog("farmer", "Aunt Mali", nullptr, false, nullptr, false, true, false);
    // The same portrait object is dressed again for the farmer, so the pointer taken earlier still
    // serves.
    EXPECT_EQ(portrait->career, "farmer");
    EXPECT_EQ(dialog->portraitBuilds(), 2);
}

TEST_F(DialogGame, FriendshipShowsTheRecordAndThePlusEffectRisesAndHides) {
    data().people["engineer"].friendship = 7;
    Open("Thanks!");
    auto* value =
        driver->world().Find(std::string(kBox) + "CharGroup/Friendship/Value")->GetComponent<gp::Text>();
    EXPECT_EQ(value->text, "7");
    // The portrait shares the villager's record, so this changes the save; the label is refreshed
    // by the call below.
    dialog->character->data->friendship = 10;
    dialog->UpdateFriendship();
    EXPECT_EQ(value->text, "10");

    gp::SceneObject* plus = dialog->plusTransform.get();
    ASSERT_NE(plus, nullptr);
    EXPECT_FALSE(plus->activeSelf()) << "hidden until played";
    const gp::Vec2 start = plus->position();
    dialog->ShowFriendshipFX("+3");
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_EQ(dialog->plusText->text, "+3");
    driver->wait(0.5f);
    EXPECT_GT(plus->position().y, start.y + 0.1f);
    // 1.1 s after the start the effect has ended and hidden itself.
    driver->wait(0.6f);
    EXPECT_FALSE(plus->activeSelf());
    // Played again after it has risen, it must go back first; otherwise each play would begin
    // higher than the last.
    dialog->ShowFriendshipFX("+1");
    EXPECT_NEAR(plus->position().y, start.y, 1e-3) << "each play starts from the remembered place";
}
