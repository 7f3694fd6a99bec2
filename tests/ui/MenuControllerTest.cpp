// The menu: one panel at a time through its buttons, the bag button's icon, count, pulse and
// bounce, the avatar and tool buttons while the chest is open, news markers, decoration mode
// and view mode.
#include "MenuWorld.h"

namespace {

using menutest::MenuWorld;

// Paths given to the lookups are relative to the menu object, the same ones TapMenu takes. The tap
// helpers return an empty string when the tap went through and a reason otherwise, hence the
// comparisons with "".
class MenuControllerTest : public MenuWorld {
  protected:
    gp::SceneObject* button(const char* path) { return menu().object().Find(path); }
    gp::SceneObject* bagButton() { return button("Bag"); }
};

TEST_F(MenuControllerTest, TheBagButtonClosesTheToolsOpensTheBagThenClosesIt) {
    StartGame();
    ASSERT_EQ(TapMenu("Tool"), "");
    ASSERT_TRUE(ui->tool->IsShown());
    ASSERT_EQ(TapMenu("Bag"), "");
    EXPECT_FALSE(ui->tool->IsShown());
    EXPECT_TRUE(ui->bag->IsShown());
    // Twenty frames of 1/50 s pass before the same button is tapped again.
    Run(0.4f);
    ASSERT_EQ(TapMenu("Bag"), "");
    EXPECT_FALSE(ui->bag->IsShown());
    EXPECT_FALSE(ui->tool->IsShown());
}

TEST_F(MenuControllerTest, TheToolButtonClosesTheBagAndTogglesTheTools) {
    StartGame();
    ASSERT_EQ(TapMenu("Bag"), "");
    ASSERT_TRUE(ui->bag->IsShown());
    ASSERT_EQ(TapMenu("Tool"), "");
    EXPECT_FALSE(ui->bag->IsShown());
    EXPECT_TRUE(ui->tool->IsShown());
    ASSERT_EQ(TapMenu("Tool"), "");
    EXPECT_FALSE(ui->tool->IsShown());
}

// Calls the menu's methods without taps, so the closing of other panels is shown to belong to
// ShowBag itself and not to the button handler.
TEST_F(MenuControllerTest, ShowBagAndShowToolCloseEverythingElseFirst) {
    StartGame();
    menu().ShowTool(true);
    EXPECT_TRUE(ui->tool->IsShown());
    menu().ShowBag(true);
    EXPECT_TRUE(ui->bag->IsShown());
    EXPECT_FALSE(ui->tool->IsShown());
    ui->HideAll();
    EXPECT_FALSE(ui->bag->IsShown());
}

TEST_F(MenuControllerTest, WhileTheChestIsOpenTheToolAndAvatarButtonsAreDisabledAtHalfOpacity) {
    StartGame();
    ASSERT_NE(ui->storage, nullptr);
    // The chest is opened on its own manager and not through the menu, so the dimming must follow
    // from Show, and Show(false) must undo it.
    ui->storage->Show(true);  // the house's chest object opens it
    EXPECT_FLOAT_EQ(menu().toolCanvas->groupAlpha, 0.5f);
    EXPECT_FLOAT_EQ(menu().charCanvas->groupAlpha, 0.5f);
    EXPECT_FALSE(menu().tool->IsInteractable());
    EXPECT_FALSE(menu().avatar->IsInteractable());
    ASSERT_EQ(TapMenu("Tool"), "") << "the button still catches the finger";
    EXPECT_FALSE(ui->tool->IsShown()) << "but does nothing";
    ui->storage->Show(false);
    EXPECT_FLOAT_EQ(menu().toolCanvas->groupAlpha, 1.0f);
    EXPECT_TRUE(menu().tool->IsInteractable());
    ASSERT_EQ(TapMenu("Tool"), "");
    EXPECT_TRUE(ui->tool->IsShown());
}

TEST_F(MenuControllerTest, TwoFullBagRefusalsWithinAPulseGiveOnePulseAndOneSound) {
    StartGame();
    gp::SceneObject* b = bagButton();
    menu().BagFullIcon();
    Run(0.1f);
    EXPECT_GT(b->localScale.x, 1.05f) << "growing towards 1.1";
    menu().BagFullIcon();
    // StartGame clears the sound history, so this count covers only the two refusals above.
    EXPECT_EQ(SfxCount("chest"), 1);
    // With the 0.1 s already run this passes the 0.8 s end of the first pulse. Had the second
    // refusal restarted it, the pulse would last until 0.9 s and still be animating here.
    Run(0.75f);
    EXPECT_NEAR(b->localScale.x, 1.0f, 1e-3f) << "four pulses in 0.8 s, back at rest";
    EXPECT_FALSE(gp::Tweens::Get().IsAnimating(b));
    menu().BagFullIcon();
    EXPECT_EQ(SfxCount("chest"), 2) << "a refusal after the pulse pulses again";
}

TEST_F(MenuControllerTest, TheFullBagSoundFollowsTheSoundSwitch) {
    StartGame();
    // SetUp turns sound effects on, so the switch has to be turned off after it.
    save->SetIsSFX_ON(false);
    menu().BagFullIcon();
    EXPECT_EQ(SfxCount("chest"), 0);
    EXPECT_TRUE(gp::Tweens::Get().IsAnimating(bagButton())) << "the pulse still shows";
}

TEST_F(MenuControllerTest, AnArrivalSquashesTheBagButtonAndSpringsBack) {
    StartGame();
    gp::SceneObject* b = bagButton();
    menu().BagGetFX();
    // The squash is set at once, before a frame has run; the spring back to (1, 1) takes the
    // frames that follow.
    EXPECT_EQ(b->localScale, gp::Vec2(1.1f, 0.7f));
    Run(0.1f);
    gp::Vec2 mid = b->localScale;
    menu().BagGetFX();  // a second landing while bouncing does not restart it
    // A restart would snap the scale back to (1.1, 0.7) instead of leaving it where the bounce had
    // brought it.
    EXPECT_EQ(b->localScale, mid);
    Run(0.5f);
    EXPECT_NEAR(b->localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(b->localScale.y, 1.0f, 1e-3f);
}

TEST_F(MenuControllerTest, TheBagButtonShowsTheSelectedItemAndItsCountUntilTheLastIsEaten) {
    // The entry and the energy are written before StartGame, because that is where InitBag and
    // InitEnergy run.
    data().bag[1] = game::ItemSlotData("garlic_bread", 3);  // all three fit in an empty bar
    data().energy = 0;
    StartGame();
    EXPECT_EQ(menu().bagIcon->sprite, menu().defaultImage);
    EXPECT_FALSE(menu().bagNum->object().activeSelf());
    game::ItemSlot* bread = nullptr;
    // The tile is found by item name, so the test does not depend on where the bag places entry 1.
    for (auto* s : ui->bag->tmpSlot)
        if (s->itemName == "garlic_bread") bread = s;
    ASSERT_NE(bread, nullptr);
    ASSERT_EQ(TapMenu("Bag"), "");
    Run(0.4f);
    ASSERT_EQ(Tap(bread), "");
    EXPECT_EQ(menu().bagIcon->sprite, db.FindItem("garlic_bread")->image);
    EXPECT_TRUE(menu().bagNum->object().activeSelf());
    EXPECT_EQ(menu().bagNum->text, "3");
    ASSERT_TRUE(ui->bag->eatBtn);
    // Each bite takes one from the stack, 3 to 0. The last one must also drop the selection, which
    // returns the menu icon to the default image and hides the count.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Tap(ui->bag->eatBtn.get()), "") << "bite " << i;
        Run(0.1f);
    }
    EXPECT_EQ(ui->bag->GetTotalNumItemByName("garlic_bread"), 0);
    EXPECT_EQ(menu().bagIcon->sprite, menu().defaultImage);
    EXPECT_FALSE(menu().bagNum->object().activeSelf());
}

TEST_F(MenuControllerTest, ToolNewsGiveOneMarkerThatGoesWhenNoToolNewsAreLeft) {
    StartGame();
    menu().AddNotification("tool");
    ASSERT_TRUE(menu().noti_tool);
    gp::SceneObject* first = menu().noti_tool.get();
    menu().AddNotification("tool");
    // The second piece of news keeps the existing marker object and does not stack another on top.
    EXPECT_EQ(menu().noti_tool.get(), first);
    EXPECT_EQ(menu().tool->object().ChildCount(), 2u) << "the icon and one marker";
    EXPECT_EQ(first->GetComponent<gp::RectTransform>()->anchoredPosition, gp::Vec2(70, 50));
    // CheckNotificationTool decides from the saved news list: dress_3 names no tool, so the marker
    // goes, while wateringcan further down brings one back.
    data().notifications = {"dress_3"};  // news of something else
    menu().CheckNotificationTool();
    EXPECT_FALSE(menu().noti_tool);
    // The marker reference is already empty; two frames pass before the children are counted,
    // leaving time for the object to leave the tree.
    Run(0.04f);
    EXPECT_EQ(menu().tool->object().ChildCount(), 1u);
    data().notifications.push_back("wateringcan");
    menu().CheckNotificationTool();
    EXPECT_TRUE(menu().noti_tool);
}

TEST_F(MenuControllerTest, MarkersForEachButtonAndNoneForUnknownNames) {
    StartGame();
    menu().AddNotification("avatar");
    menu().AddNotification("deco");
    menu().AddNotification("bag");
    menu().AddNotification("map");
    EXPECT_TRUE(menu().noti_char);
    EXPECT_TRUE(menu().noti_deco);
    EXPECT_TRUE(menu().noti_bag);
    // A name without a marker of its own is ignored, so the map button gains no child.
    EXPECT_EQ(menu().map->object().ChildCount(), 0u);
    menu().RemoveNotiAvatar();
    menu().RemoveNotiDeco();
    EXPECT_FALSE(menu().noti_char);
    EXPECT_FALSE(menu().noti_deco);
    menu().RemoveNotiDeco();  // nothing left to remove
    EXPECT_FALSE(menu().noti_deco);
}

TEST_F(MenuControllerTest, DecorationModeHidesTheBarAndButtonsAndCloseBringsThemBack) {
    StartGame();
    menu().ShowDecoIcon(true);
    ui->bag->Show(true);
    // The order follows play: the decoration button is available, the catalogue opens, then an
    // object is moved. The bag is opened beforehand to show that this sequence closes it.
    ui->EnableAllForDeco(false);  // the catalogue opens
    menu().ShowDecoCloseIcon();   // the player moves a placed object
    EXPECT_FALSE(ui->bag->IsShown());
    EXPECT_FALSE(ui->energy->object().activeSelf());
    for (const char* b : {"Bag", "Tool", "Avatar", "View"}) EXPECT_FALSE(button(b)->activeSelf()) << b;
    EXPECT_TRUE(menu().closeBtn->activeSelf());
    EXPECT_FALSE(menu().decoBtn->activeSelf());
    // Close undoes the whole mode: energy bar and four buttons return, and the decoration button
    // takes the place of Close while their group stays visible.
    ASSERT_EQ(TapMenu("DecoGroup/Close"), "");
    EXPECT_TRUE(ui->energy->object().activeSelf());
    for (const char* b : {"Bag", "Tool", "Avatar", "View"}) EXPECT_TRUE(button(b)->activeSelf()) << b;
    EXPECT_TRUE(menu().decoGroup->activeSelf());
    EXPECT_TRUE(menu().decoBtn->activeSelf());
    EXPECT_FALSE(menu().closeBtn->activeSelf());
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->object().activeSelf());
}

TEST_F(MenuControllerTest, HideAllOutsideDecorationModeOnlyClosesPanels) {
    StartGame();
    menu().ShowDecoIcon(false);
    ui->tool->Show(true);
    // HideAll must respect the state left by ShowDecoIcon(false) and not bring the group back
    // along with closing panels.
    menu().HideAll();
    EXPECT_FALSE(ui->tool->IsShown());
    EXPECT_FALSE(menu().decoGroup->activeSelf()) << "no decoration group appears outside the house";
}

TEST_F(MenuControllerTest, ViewModeHidesTheInterfaceUntilTheCoverIsTapped) {
    StartGame();
    ASSERT_TRUE(ui->block);
    EXPECT_FALSE(ui->block->activeSelf());
    ASSERT_EQ(TapMenu("View"), "");
    EXPECT_FALSE(ui->object().activeSelf());
    EXPECT_TRUE(ui->block->activeSelf());
    // The interface object is inactive at this point, so the cover must live outside it to receive
    // the tap that restores everything.
    ASSERT_EQ(Tap(ui->block.get()), "");
    EXPECT_TRUE(ui->object().activeSelf());
    EXPECT_FALSE(ui->block->activeSelf());
}

TEST_F(MenuControllerTest, MapAndDecorationButtonsFollowThePlace) {
    StartGame();
    menu().ShowMapIcon(false);
    EXPECT_FALSE(menu().map->object().activeSelf());
    menu().ShowMapIcon(true);
    EXPECT_TRUE(menu().map->object().activeSelf());
    // The group is shown in its resting state, with the decoration button visible and Close
    // hidden.
    menu().ShowDecoIcon(true);
    EXPECT_TRUE(menu().decoGroup->activeSelf());
    EXPECT_TRUE(menu().decoBtn->activeSelf());
    EXPECT_FALSE(menu().closeBtn->activeSelf());
}

TEST_F(MenuControllerTest, TheBagPositionIsTheBagButtonsWorldPosition) {
    StartGame();
    // Layout is run by hand so that world positions are up to date before they are compared.
    gp::UiLayout::Run(*world);
    EXPECT_EQ(menu().BagPosition(), bagButton()->position());
    // The setter works in anchored coordinates while BagPosition reports a world position, so the
    // two are not a matching pair.
    menu().SetBagPosition({-300, 300});
    EXPECT_EQ(bagButton()->GetComponent<gp::RectTransform>()->anchoredPosition, gp::Vec2(-300, 300));
}

TEST_F(MenuControllerTest, StartUpMarksPendingToolNewsAndBuildsTheToolsThenHidesTheInterface) {
    data().notifications = {"axe"};
    // StartGame is not used here: the start-up owner is switched off in this world, so the test
    // hands over the save and fires the loaded event itself. The news must be in the record before
    // that.
    gm->save = save.get();
    gm->onSaveLoaded();
    EXPECT_TRUE(menu().noti_tool);
    EXPECT_EQ(ui->tool->toolSlots.size(), 6u);
    EXPECT_FALSE(ui->object().activeSelf());
}

}  // namespace
