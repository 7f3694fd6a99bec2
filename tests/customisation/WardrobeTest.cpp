/*
 * Plays the wardrobe with finger taps and checks that the save, the player's actor and the
 * wardrobe's own character agree on what is worn. The fixture puts the owned and the new pieces
 * into the save before Enter and then opens the panel; Slot turns to a tab and finds a piece, and
 * Choose taps it. Two further groups check the page arithmetic without a world and a save that
 * lists an unknown piece.
 */
#include <gtest/gtest.h>

#include "customisation/CustomWorld.h"

namespace {

using customtest::CustomWorld;

class WardrobeTest : public CustomWorld {
  protected:
    void SetUp() override {
        CustomWorld::SetUp();
        auto& dress = data().dress;
        dress["hat"] = {{"hat", 1}, {"hat", 2}};
        dress["dress"] = {{"dress", 1}, {"dress", 3}, {"dress", 4}};
        data().noti_dress["dress"] = {3, 4};
        Enter();
        // A fatal assertion in Enter ends only Enter; going on would tap through an interface that
        // may not be there.
        if (HasFatalFailure()) return;
        TapUi("Menu/Avatar");
    }
    game::AvatarManager& wardrobe() { return *ui->avatar; }
    game::DressSlot* Slot(const std::string& category, int index) {
        // The lookup turns to the tab first, so a call changes what is on screen even when no slot
        // matches and null comes back.
        TapUi("Wardrobe/Panel/Tabs/" + category);
        for (auto& h : dressTab(category).slots)
            if (h && h->data.index == index) return h.get();
        return nullptr;
    }
    void Choose(const std::string& category, int index) {
        game::DressSlot* s = Slot(category, index);
        ASSERT_NE(s, nullptr);
        TapUi("Wardrobe/Panel/Grid/" + category + "/Content/" + s->object().name());
    }
    int Marked(const std::string& category) {
        int n = 0;
        for (auto& h : dressTab(category).slots)
            if (h && h->IsMarked()) ++n;
        return n;
    }
};

TEST_F(WardrobeTest, TheShirtButtonOpensThePanelOnTheHatsWithTheWornHatMarked) {
    EXPECT_TRUE(wardrobe().IsShown());
    EXPECT_EQ(wardrobe().curCate, "hat");
    ASSERT_EQ(dressTab("hat").slots.size(), 2u);
    EXPECT_TRUE(dressTab("hat").slots[0]->IsMarked());
    EXPECT_FALSE(dressTab("hat").slots[1]->IsMarked());
    ASSERT_TRUE(wardrobe().character);
    EXPECT_TRUE(wardrobe().character->object().activeInHierarchy());
}

TEST_F(WardrobeTest, ChoosingTheWornHatTakesItOffAndChoosingItAgainPutsItBack) {
    ASSERT_EQ(look().hat, 1);
    EXPECT_EQ(PartSprite(player().parts().hat), "hat/1");
    Choose("hat", 1);
    EXPECT_EQ(look().hat, 0);
    EXPECT_FALSE(player().parts().hat);
    EXPECT_FALSE(wardrobe().character->parts().hat);
    EXPECT_EQ(Marked("hat"), 0);
    Choose("hat", 1);
    EXPECT_EQ(look().hat, 1);
    EXPECT_EQ(PartSprite(player().parts().hat), "hat/1");
    EXPECT_EQ(Marked("hat"), 1);
    Choose("hat", 2);
    EXPECT_EQ(look().hat, 2);
    EXPECT_EQ(PartSprite(player().parts().hat), "hat/2");
    EXPECT_EQ(PartSprite(wardrobe().character->parts().hat), "hat/2");
    EXPECT_EQ(Marked("hat"), 1);
    EXPECT_TRUE(Slot("hat", 2)->IsMarked());
}

TEST_F(WardrobeTest, TheWornHairstyleOrSkinAgainDoesNothingNotEvenASound) {
    Slot("hair", 1);
    // The tab is already open when the counts are taken, so a sound from turning to it stays out
    // of the comparison.
    const int bubbles = SfxCount("bubble"), chooses = SfxCount("choose");
    Choose("hair", 1);
    EXPECT_EQ(SfxCount("bubble"), bubbles);
    EXPECT_EQ(look().hair, 1);
    TapUi("Wardrobe/Panel/Stage/Colors/skin1");
    EXPECT_EQ(SfxCount("choose"), chooses);
    // A different skin does sound, once, which shows that the counter would have caught the case
    // before.
    TapUi("Wardrobe/Panel/Stage/Colors/skin3");
    EXPECT_EQ(look().body, 3);
    EXPECT_EQ(SfxCount("choose"), chooses + 1);
}

TEST_F(WardrobeTest, ANewPieceKeepsItsMarkerUntilChosenAndOnlyItsOwnGoes) {
    EXPECT_TRUE(TabMarked("Wardrobe/Panel/Tabs", "dress"));
    EXPECT_TRUE(ui->menu->noti_char);
    ASSERT_NE(Slot("dress", 3), nullptr);
    EXPECT_TRUE(Slot("dress", 3)->noti);
    EXPECT_TRUE(Slot("dress", 4)->noti);
    Choose("dress", 3);
    EXPECT_EQ(look().dress, 3);
    // Choosing 3 takes only 3 off the list of new pieces; the tab keeps its marker until 4 goes as
    // well and the list is empty.
    EXPECT_EQ(data().noti_dress["dress"], std::vector<int>{4});
    EXPECT_FALSE(Slot("dress", 3)->noti);
    EXPECT_TRUE(Slot("dress", 4)->noti);
    EXPECT_TRUE(TabMarked("Wardrobe/Panel/Tabs", "dress"));
    Choose("dress", 4);
    Run(0.1f);
    EXPECT_TRUE(data().noti_dress["dress"].empty());
    EXPECT_FALSE(TabMarked("Wardrobe/Panel/Tabs", "dress"));
    EXPECT_FALSE(ui->menu->noti_char);
}

TEST_F(WardrobeTest, NoGlassesOwnedIsAnEmptyTab) {
    // Called only to open the tab; the null result is expected.
    Slot("glasses", 1);
    EXPECT_TRUE(dressTab("glasses").slots.empty());
    EXPECT_EQ(look().glasses, 0);
}

TEST_F(WardrobeTest, APieceObtainedWhileClosedGetsItsSlotAndMarkerNextTime) {
    TapUi("Wardrobe/Panel/Close");
    EXPECT_FALSE(wardrobe().IsShown());
    data().dress["hat"].push_back({"hat", 3});
    data().noti_dress["hat"] = {3};
    // The save was changed directly, so the menu's marker has to be brought up to date by this
    // call.
    wardrobe().CheckNotification();
    EXPECT_TRUE(ui->menu->noti_char);
    TapUi("Menu/Avatar");
    ASSERT_EQ(dressTab("hat").slots.size(), 3u);
    EXPECT_TRUE(dressTab("hat").slots[2]->noti);
    EXPECT_TRUE(dressTab("hat").slots[0]->IsMarked());
}

// Pages of sixteen: the seventeenth slot opens a second page.
TEST(WardrobeGrid, SlotsArePagedFourByFour) {
    // Slot 21 is the sixth on page two, column 1 and row 1 counted from 0: x = 860 + 95 + 215 =
    // 1170 and y = -85 - 195 = -280.
    struct Case {
        int i;
        float x, y;
    } cases[] = {{0, 95, -85}, {3, 95 + 3 * 215, -85}, {4, 95, -280}, {15, 95 + 3 * 215, -85 - 3 * 195},
                 {16, 860 + 95, -85}, {21, 860 + 95 + 215, -280}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(game::AvatarScroller::SlotX(c.i), c.x) << c.i;
        EXPECT_FLOAT_EQ(game::AvatarScroller::SlotY(c.i), c.y) << c.i;
    }
    // The last page counts only the columns it uses, 215 each: 17 slots need 860 + 215 = 1075, 3
    // slots 645, and two full pages 1720.
    EXPECT_FLOAT_EQ(game::AvatarScroller::ContentWidth(17), 1075);
    EXPECT_FLOAT_EQ(game::AvatarScroller::ContentWidth(3), 645);
    EXPECT_FLOAT_EQ(game::AvatarScroller::ContentWidth(32), 1720);
}

class WardrobeBadRecord : public CustomWorld {};

// Pieces the content does not have are kept in the record and cost no crash; the known ones
// are shown and chosen as usual.
TEST_F(WardrobeBadRecord, UnknownPiecesAreKeptAndLoggedOnce) {
    // The unknown hat sits between two known ones, so a loader that stopped at it would lose hat
    // 2.
    data().dress["hat"] = {{"hat", 1}, {"hat", 99}, {"hat", 2}};
    data().dress.erase("glasses");
    gp::Log::StartCapture();
    Enter();
    TapUi("Menu/Avatar");
    TapUi("Wardrobe/Panel/Tabs/glasses");
    TapUi("Wardrobe/Panel/Tabs/hat");
    // Opening the panel a second time gives a message tied to opening the chance to appear twice.
    TapUi("Wardrobe/Panel/Close");
    TapUi("Menu/Avatar");
    const auto lines = gp::Log::StopCapture();
    EXPECT_EQ(dressTab("hat").slots.size(), 3u);
    EXPECT_EQ(data().dress["hat"].size(), 3u);
    EXPECT_TRUE(dressTab("glasses").slots.empty());
    int missing = 0, noGlasses = 0;
    for (const auto& l : lines) {
        if (l.find("hat/sprites/99") != std::string::npos) ++missing;
        if (l.find("\"glasses\"") != std::string::npos) ++noGlasses;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(noGlasses, 1);
    TapUi("Wardrobe/Panel/Grid/hat/Content/hat2");
    EXPECT_EQ(look().hat, 2);
}

}  // namespace
