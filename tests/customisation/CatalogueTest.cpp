/*
 * Plays the decoration catalogue through taps on its interface paths and checks that record, room,
 * slot texts and new-item markers agree after each step. The record is normally filled before
 * Enter, because the panels and markers are built from it. In the record deco_num counts only the
 * copies not placed, while deco_objects lists those in the room; a slot shows free copies over
 * owned ones, so one free and one placed reads 1/2. Smaller fixtures further down cover a damaged
 * record, quest rewards and a record replaced during play.
 */
#include <gtest/gtest.h>

#include "customisation/CustomWorld.h"
#include "game/dialog/QuestRewards.h"

namespace {

using customtest::CustomWorld;

class CatalogueTest : public CustomWorld {
  protected:
    // The base set-up runs first, since data() is used right after it. Each test then starts with
    // the catalogue already open.
    void SetUp() override {
        CustomWorld::SetUp();
        auto& d = data();
        d.unlocked_deco["wall"] = {"wall1", "wall2", "wall3"};
        d.deco_num["wall2"] = 1;
        d.deco_num["wall3"] = 1;
        d.unlocked_deco["floorobj"] = {"floorobj1", "floorobj2"};
        d.deco_num["floorobj1"] = 1;  // owned twice, one placed
        game::DecoData placed("floorobj1", game::DecType::floorobj);
        placed.position = {-3, -3};
        d.deco_objects.push_back(placed);
        d.deco_num["floorobj2"] = 1;
        d.noti_deco["floorobj"] = {"floorobj2"};
        d.unlocked_deco["wallobj"] = {"wallobj1"};
        d.deco_num["wallobj1"] = 1;
        Enter();
        // A fatal assertion inside Enter only leaves Enter itself, so it is checked here before
        // tapping in a world that may not be there.
        if (HasFatalFailure()) return;
        TapUi("Menu/DecoGroup/Deco");
    }
    game::DecoUIManager& catalogue() { return *ui->deco; }
    // Taps the category's tab as a side effect, so the slot's buttons can be reached afterwards.
    // Comparing two slots of one category taps the same tab twice, which changes nothing.
    game::DecoSlot* Slot(const std::string& category, const std::string& name) {
        TapUi("DecoPanel/Panel/Tabs/" + category);
        return SlotOf(decoTab(category), name);
    }
    // ASSERT_NE returns from this helper alone, so after a missing slot the calling test still
    // carries on with its own checks.
    void Press(const std::string& category, const std::string& name, const char* button) {
        ASSERT_NE(Slot(category, name), nullptr);
        TapUi("DecoPanel/Panel/Grid/" + category + "/Content/" + name + "/" + button);
    }
};

TEST_F(CatalogueTest, OpeningReducesTheInterfaceAndTheMenuBringsItBack) {
    EXPECT_TRUE(catalogue().IsShown());
    EXPECT_FALSE(ui->energy->object().activeSelf());
    for (auto* b : {ui->menu->bag.get(), ui->menu->tool.get(), ui->menu->avatar.get(), ui->menu->view.get()})
        EXPECT_FALSE(b->object().activeSelf()) << b->object().name();
    EXPECT_FALSE(ui->menu->decoGroup->activeSelf());
    EXPECT_FALSE(player().object().activeSelf());
    TapUi("DecoPanel/Panel/Close");
    EXPECT_FALSE(catalogue().IsShown());
    EXPECT_TRUE(ui->energy->object().activeSelf());
    EXPECT_TRUE(ui->menu->bag->object().activeSelf());
    EXPECT_TRUE(ui->menu->decoBtn->activeSelf());
    EXPECT_TRUE(player().object().activeSelf());
}

TEST_F(CatalogueTest, ASingleChoiceCategoryShowsOneDesignInTheRoomAndSwaps) {
    game::DecoSlot* w1 = Slot("wall", "wall1");
    game::DecoSlot* w2 = Slot("wall", "wall2");
    game::DecoSlot* w3 = Slot("wall", "wall3");
    // wall1 is the design in the room, so none of its single copy is free. The other two are owned
    // and unplaced.
    EXPECT_EQ(NumText(w1), "0/1");
    EXPECT_EQ(NumText(w2), "1/1");
    EXPECT_EQ(NumText(w3), "1/1");
    EXPECT_EQ(decoTab("wall").curSlot.get(), w1);
    // Adding wall2 gives wall1 back in the same step: the free count of wall1 goes from 0 to 1 and
    // that of wall2 from 1 to 0. The entry at index 0 of deco_objects takes the new name.
    Press("wall", "wall2", "Add");
    EXPECT_EQ(NumText(w1), "1/1");
    EXPECT_EQ(NumText(w2), "0/1");
    EXPECT_EQ(data().deco_objects[0].name, "wall2");
    EXPECT_EQ(data().deco_num["wall1"], 1);
    EXPECT_EQ(data().deco_num["wall2"], 0);
    EXPECT_EQ(room->wallObj->GetComponent<gp::SpriteRenderer>()->sprite, "decoration/wall2");
    EXPECT_FALSE(Usable(w2->addBtn));
    // Remove stays unusable even for the design on show, because the room must always have one
    // wall. Choosing another is the way to take it off.
    for (auto* s : {w1, w2, w3}) EXPECT_FALSE(Usable(s->removeBtn)) << s->DecoName;
}

TEST_F(CatalogueTest, FreeObjectCountsAndButtonsFollowEachCopy) {
    game::DecoSlot* s = Slot("floorobj", "floorobj1");
    EXPECT_EQ(NumText(s), "1/2");
    EXPECT_TRUE(Usable(s->addBtn));
    EXPECT_TRUE(Usable(s->removeBtn));
    Press("floorobj", "floorobj1", "Add");
    EXPECT_EQ(NumText(s), "0/2");
    EXPECT_FALSE(Usable(s->addBtn));
    EXPECT_TRUE(Usable(s->removeBtn));
    // The room started with five objects, one of them this design, and the new copy makes six.
    // Removing both copies leaves the four that belong to other designs.
    ASSERT_EQ(data().deco_objects.size(), 6u);
    // A new floor object starts in the lower half at (0, -3), and a wall object, further down, in
    // the upper half at (0, 3).
    EXPECT_EQ(data().deco_objects.back().position, (gp::Vec2{0, -3}));
    EXPECT_EQ(room->PlacedCount("floorobj1"), 2);
    Press("floorobj", "floorobj1", "Remove");
    Press("floorobj", "floorobj1", "Remove");
    EXPECT_EQ(NumText(s), "2/2");
    EXPECT_TRUE(Usable(s->addBtn));
    EXPECT_FALSE(Usable(s->removeBtn));
    EXPECT_EQ(room->PlacedCount("floorobj1"), 0);
    EXPECT_EQ(data().deco_num["floorobj1"], 2);
    EXPECT_EQ(data().deco_objects.size(), 4u);
    Press("wallobj", "wallobj1", "Add");
    EXPECT_EQ(data().deco_objects.back().position, (gp::Vec2{0, 3}));
    EXPECT_EQ(data().deco_objects.back().type, game::DecType::wallobj);
}

TEST_F(CatalogueTest, PlacingANewDesignTakesOffItsMarkersDownToTheMenu) {
    EXPECT_TRUE(ui->menu->noti_deco) << "the menu marker was made when the record was loaded";
    EXPECT_TRUE(TabMarked("DecoPanel/Panel/Tabs", "floorobj"));
    // Opening the tab does not count as having seen the design: its marker is still on after the
    // tap and goes only once the design is placed.
    game::DecoSlot* s = Slot("floorobj", "floorobj2");
    EXPECT_TRUE(s->noti);
    EXPECT_FALSE(Slot("floorobj", "floorobj1")->noti);
    Press("floorobj", "floorobj2", "Add");
    // Lets a few frames pass before the markers are read. floorobj2 was the only new design, so
    // the marks on the tab and the menu must go out with its own.
    Run(0.1f);
    EXPECT_FALSE(s->noti);
    EXPECT_TRUE(data().noti_deco["floorobj"].empty());
    EXPECT_FALSE(TabMarked("DecoPanel/Panel/Tabs", "floorobj"));
    EXPECT_FALSE(ui->menu->noti_deco);
}

TEST_F(CatalogueTest, TheCurrentTabAgainDoesNothingNotEvenASound) {
    // Makes wall the current tab whatever was open before, so the sound count taken next is a firm
    // starting point.
    Slot("wall", "wall1");
    const int popups = SfxCount("popup");
    TapUi("DecoPanel/Panel/Tabs/wall");
    EXPECT_EQ(SfxCount("popup"), popups);
    TapUi("DecoPanel/Panel/Tabs/floor");
    EXPECT_EQ(SfxCount("popup"), popups + 1);
}

TEST_F(CatalogueTest, ADesignUnlockedWhileClosedGetsItsSlotAndOldCountsStay) {
    Press("floorobj", "floorobj1", "Add");
    TapUi("DecoPanel/Panel/Close");
    data().unlocked_deco["floorobj"].push_back("floorobj3");
    data().deco_num["floorobj3"] = 1;
    data().noti_deco["floorobj"].push_back("floorobj3");
    // The record was changed directly while the panel was closed, so the menu marker has to be
    // asked for; the slot itself is made when the catalogue opens again.
    catalogue().CheckNotification();
    EXPECT_TRUE(ui->menu->noti_deco);
    TapUi("Menu/DecoGroup/Deco");
    game::DecoSlot* s = Slot("floorobj", "floorobj3");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->noti);
    EXPECT_EQ(NumText(s), "1/1");
    // Both copies were placed before closing, so 0/2 shows that adding the missing slot did not
    // reset the existing ones.
    EXPECT_EQ(NumText(Slot("floorobj", "floorobj1")), "0/2");
}

TEST_F(CatalogueTest, TheMoveButtonHandsTheRoomToTheFingerUntilTheCatalogueOpens) {
    TapUi("DecoPanel/Panel/Move");
    EXPECT_FALSE(catalogue().IsShown());
    EXPECT_EQ(room->mode, game::DecorationManager::Mode::EDITING);
    EXPECT_TRUE(ui->menu->closeBtn->activeInHierarchy());
    EXPECT_FALSE(ui->menu->decoBtn->activeSelf());
    EXPECT_FALSE(player().object().activeSelf());
    EXPECT_FALSE(ui->menu->bag->object().activeSelf());
    // This is the menu's own Close button, which takes the place of the Deco button while objects
    // are being moved, not the one in the panel.
    TapUi("Menu/DecoGroup/Close");
    EXPECT_EQ(room->mode, game::DecorationManager::Mode::NONE) << "closing leaves moving mode";
    EXPECT_TRUE(ui->menu->bag->object().activeSelf());
    EXPECT_TRUE(player().object().activeSelf());
}

TEST(CatalogueGrid, TheGridGrows235ARowOfTwo) {
    // The height is 235 for each started row of two: 3 slots need 2 rows and give 470, 13 need 7
    // and give 1645.
    const std::pair<int, float> cases[] = {{0, 0}, {1, 235}, {2, 235}, {3, 470}, {6, 705}, {7, 940}, {13, 1645}};
    for (auto [n, h] : cases) EXPECT_FLOAT_EQ(game::DecoScroller::ContentHeight(n), h) << n;
}

// Derives from CustomWorld directly, because the set-up of CatalogueTest would enter the world
// before the test could spoil the record.
class CatalogueBadRecord : public CustomWorld {};

TEST_F(CatalogueBadRecord, ACountBelowZeroShowsNoneAndOffersNothing) {
    data().unlocked_deco["wallobj"] = {"wallobj1", "wallobj2"};
    data().deco_num["wallobj1"] = -2;
    data().deco_num["wallobj2"] = 1;
    // Removes the whole category from the record, not just its designs. Its tab must then open
    // empty.
    data().unlocked_deco.erase("door");
    gp::Log::StartCapture();
    Enter();
    TapUi("Menu/DecoGroup/Deco");
    TapUi("DecoPanel/Panel/Tabs/wallobj");
    TapUi("DecoPanel/Panel/Tabs/door");
    // Shows the bad slot a second time. The count below must still be 1, so the problem is logged
    // once and not at each visit.
    TapUi("DecoPanel/Panel/Tabs/wallobj");
    const auto lines = gp::Log::StopCapture();
    game::DecoSlot* bad = SlotOf(decoTab("wallobj"), "wallobj1");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(NumText(bad), "0/0");
    EXPECT_FALSE(Usable(bad->addBtn));
    EXPECT_EQ(data().deco_num["wallobj1"], -2) << "the record is kept as it was";
    EXPECT_TRUE(decoTab("door").slots.empty());
    int count = 0;
    for (const auto& l : lines) count += l.find("wallobj1") != std::string::npos;
    EXPECT_EQ(count, 1);
    // One bad count must not block its neighbour in the same category.
    TapUi("DecoPanel/Panel/Grid/wallobj/Content/wallobj2/Add");
    EXPECT_EQ(room->PlacedCount("wallobj2"), 1);
}

}  // namespace

namespace {

// A quest paid with a decoration or a piece of clothing lights the menu's markers at once.
class RewardMarkers : public customtest::CustomWorld {};

TEST_F(RewardMarkers, DecorateAndDressRewardsReachTheMenu) {
    Enter();
    EXPECT_FALSE(ui->menu->noti_deco);
    EXPECT_FALSE(ui->menu->noti_char);
    game::GameRewardServices services;
    game::QuestData deco;
    deco.rewardType = game::NameList::RewardType::Decorate;
    deco.deco.unlock = "wallobj3";
    deco.deco.type = game::DecType::wallobj;
    // No frames are run between the two grants and the checks, so the markers must be set within
    // Grant itself.
    game::QuestRewards::Grant(deco, data(), game::RewardRules{}, services);
    game::QuestData dress;
    dress.rewardType = game::NameList::RewardType::Dress;
    dress.unlock.unlock = "glasses";
    dress.unlock.type = 2;
    game::QuestRewards::Grant(dress, data(), game::RewardRules{}, services);
    EXPECT_TRUE(ui->menu->noti_char);
    EXPECT_TRUE(ui->menu->noti_deco);
    TapUi("Menu/Avatar");
    TapUi("Wardrobe/Panel/Tabs/glasses");
    ASSERT_EQ(dressTab("glasses").slots.size(), 1u);
    EXPECT_TRUE(dressTab("glasses").slots[0]->noti);
    EXPECT_TRUE(TabMarked("Wardrobe/Panel/Tabs", "glasses"));
}

}  // namespace

namespace {

// A game loaded anew (a backup import) rebuilds both panels from its own record.
class ReloadedGame : public customtest::CustomWorld {};

TEST_F(ReloadedGame, ThePanelsShowTheNewRecord) {
    Enter();
    // Both panels are opened and closed once so that they already hold slots from the old record,
    // which the rebuild has to replace.
    TapUi("Menu/DecoGroup/Deco");
    TapUi("DecoPanel/Panel/Close");
    TapUi("Menu/Avatar");
    TapUi("Wardrobe/Panel/Close");
    game::SaveData other = game::SaveManager::NewGameData();
    other.dress["hat"] = {{"hat", 3}};
    other.unlocked_deco["wall"] = {"wall3"};
    // The object in the room is renamed along with the unlocked list, so the placed wall is one
    // that the new record owns.
    other.deco_objects[0].name = "wall3";
    other.people["main"] = data().people.at("main");
    other.people["main"].hat = 3;
    *save->data = other;
    // Replacing the record does not touch the panels; these two calls rebuild their slots from it.
    ui->avatar->InitAvatar();
    ui->deco->InitDecoUI();
    Run(0.05f);
    TapUi("Menu/Avatar");
    ASSERT_EQ(dressTab("hat").slots.size(), 1u);
    EXPECT_EQ(dressTab("hat").slots[0]->data.index, 3);
    EXPECT_TRUE(dressTab("hat").slots[0]->IsMarked());
    TapUi("Wardrobe/Panel/Close");
    TapUi("Menu/DecoGroup/Deco");
    ASSERT_EQ(decoTab("wall").slots.size(), 1u);
    EXPECT_EQ(decoTab("wall").slots[0]->DecoName, "wall3");
    // The only copy of wall3 is in the room, so none is free out of one owned.
    EXPECT_EQ(NumText(decoTab("wall").slots[0].get()), "0/1");
}

}  // namespace
