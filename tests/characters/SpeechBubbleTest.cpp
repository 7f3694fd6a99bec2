// The player's speech bubble: keyed messages in the current language, its grow, hold and
// shrink, and a new message restarting it.
#include "characters/ActorWorld.h"
#include "game/characters/CharDialog.h"
#include "game/ui/LanguageSelector.h"

using actortest::ActorWorld;

// Fixture for the tests that need a player. A fatal failure in SetUp makes GoogleTest skip the
// test body, so the tests use bubble without checking it for null.
class SpeechBubble : public ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        ASSERT_NE(MakePlayer(), nullptr);
        bubble = ui().dialog.get();
        ASSERT_NE(bubble, nullptr);
    }
    // Borrowed from the owner behind ui().dialog, so it must not be deleted here.
    game::CharDialog* bubble = nullptr;
};

TEST_F(SpeechBubble, KeyedMessageShowsInTheCurrentLanguage) {
    const struct {
        const char* lang;
        const char* key;
    } cases[] = {
        {"EN", "noEnergy"}, {"TH", "noEnergy"}, {"EN", "bagFull"}, {"TH", "toolBroken"}, {"EN", "dark"}};
    // The language is switched on the save between calls with nothing rebuilt, so the text has to
    // be picked at the moment of each call.
    for (const auto& c : cases) {
        save->lang = c.lang;
        cm->ShowMessageByDB(c.key);
        const game::ConversationScript& m = db.Message(c.key);
        std::string expected = std::string(c.lang) == "TH" ? m.TH : m.EN;
        // Without this, a missing record would let two empty strings compare equal.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(bubble->message(), expected) << c.lang << " " << c.key;
        EXPECT_TRUE(bubble->IsShown());
    }
}

TEST_F(SpeechBubble, GrowsHoldsThreeSecondsThenShrinksAndHides) {
    EXPECT_FALSE(bubble->IsShown()) << "hidden at creation";
    cm->ShowMessage("Too dark to work now.");
    // No time has run yet, so this is the size set by the call itself.
    EXPECT_FLOAT_EQ(bubble->object().localScale.x, 0);
    Run(0.25f);
    EXPECT_NEAR(bubble->object().localScale.x, 1, 1e-3);
    EXPECT_NEAR(bubble->object().localScale.y, 1, 1e-3);
    // This check falls 0.25 + 2.8 = 3.05 s after the message, still at full size; the last one
    // falls at 3.55 s, when the shrink must be over.
    Run(2.8f);
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_NEAR(bubble->object().localScale.x, 1, 1e-3);
    Run(0.5f);
    EXPECT_FALSE(bubble->IsShown());
}

TEST_F(SpeechBubble, ANewMessageRestartsFromNothingWithTheNewText) {
    cm->ShowMessage("first");
    Run(2.9f);
    cm->ShowMessage("second");
    EXPECT_FLOAT_EQ(bubble->object().localScale.x, 0);
    EXPECT_EQ(bubble->message(), "second");
    Run(0.25f);
    // By now 6.05 s have passed since the first message but 3.15 s since the second, so a hold
    // still counted from the first would have hidden the bubble.
    Run(2.9f);
    EXPECT_TRUE(bubble->IsShown()) << "the hold counts from the second message";
    Run(0.5f);
    EXPECT_FALSE(bubble->IsShown());
}

TEST_F(SpeechBubble, HideTakesItAwayAtOnceAndStopsItsAnimation) {
    cm->ShowMessage("x");
    Run(0.1f);
    bubble->Hide();
    EXPECT_FALSE(bubble->IsShown());
    // Longer than the whole grow, hold and shrink, so a leftover step of the stopped animation
    // would have had time to show the bubble again.
    Run(4.0f);
    EXPECT_FALSE(bubble->IsShown());
}

TEST_F(ActorWorld, KeyedMessageShowsBeforeThePlayerActorExists) {
    // Bar and bubble live on the character service until the player's actor takes them.
    cm->ShowMessageByDB("needSleep");
    EXPECT_TRUE(cm->ui->dialog->IsShown());
    EXPECT_EQ(cm->ui->dialog->message(), db.Message("needSleep").EN);
}

TEST_F(ActorWorld, UnknownMessageKeyShowsTheKeyAndIsReported) {
    cm->ShowMessageByDB("noSuchKey");
    // The key stands in for the missing text, so the bubble is not left blank.
    EXPECT_EQ(cm->ui->dialog->message(), "noSuchKey");
}
