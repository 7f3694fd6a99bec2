// The tool panel and the tool in hand: choosing through the tiles, wear and the broken sign,
// repair with repair parts, level texts, upgrades and their delay factors, news markers.
#include "../ui/MenuWorld.h"

namespace {

using menutest::MenuWorld;

// Tests write the save record before StartGame when the start-up itself has to read it. When they
// change it later, they follow with a call such as SetText or InitTool before looking at the
// tiles.
class ToolPanelTest : public MenuWorld {
  protected:
    game::ToolSlot* tile(const std::string& name) { return tools().Slot(name); }
    // Indexing creates a missing entry, so this also works for a tool the record does not hold
    // yet, as after the clear() in the imported backup test.
    game::ToolData& record(const std::string& name) { return data().tool_data[name]; }
    // Opens the panel through the menu's tool button.
    void OpenPanel() {
        // A failed ASSERT here leaves only this helper. The calling test carries on with the panel
        // in whatever state it is.
        ASSERT_EQ(TapMenu("Tool"), "");
        Run(0.4f);
        ASSERT_TRUE(tools().IsShown());
    }
    gp::Button* repairButton() { return tools().repairBtnGroup->GetComponent<gp::Button>(); }
    game::CharacterManager& cm() { return *gm->characterManager; }
};

// The tap takes the player's own route through the tile. The panel's name, the character's tool,
// the icon and the title must then all agree on the axe.
TEST_F(ToolPanelTest, TappingATileOfAnOwnedToolPutsItInTheHand) {
    StartGame();
    OpenPanel();
    ASSERT_EQ(Tap(tile("axe")), "");
    EXPECT_EQ(tools().CurrentToolName(), "axe");
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->toolName(), "axe");
    EXPECT_EQ(tools().toolIcon->sprite, "ui/tools/axe");
    EXPECT_EQ(tools().headTxt->text, "Axe");
    EXPECT_EQ(SfxCount("choose"), 1);
    // The icon is read in mid-movement, so any angle from 7 to 13 passes; an exact value would
    // depend on the frame.
    EXPECT_NEAR(tile("axe")->image->object().localRotation, 10.0f, 3.0f) << "the icon wobbles";
}

TEST_F(ToolPanelTest, TheToolAlreadyInHandChangesNothingAndPlaysNoSound) {
    StartGame();
    OpenPanel();
    ASSERT_EQ(Tap(tile("sickle")), "");
    // The first tap plays its own "choose" sound. Clearing the history here makes the count below
    // cover the second tap alone.
    gp::AudioManager::Get().ClearHistory();
    ASSERT_EQ(Tap(tile("sickle")), "");
    EXPECT_EQ(tools().CurrentToolName(), "sickle");
    EXPECT_EQ(SfxCount("choose"), 0);
}

// All six tiles exist from the start, and ownership only switches them on or off. A new game owns
// three tools, so three tiles are active.
TEST_F(ToolPanelTest, ATileForEveryToolButOnlyOwnedOnesShowAndTheyLeaveNoGaps) {
    StartGame();
    ASSERT_EQ(tools().toolSlots.size(), 6u);
    OpenPanel();
    for (const char* name : {"hammer", "sickle", "axe"})
        EXPECT_TRUE(tile(name)->object().activeSelf()) << name;
    for (const char* name : {"hoe", "wateringcan", "fishingrod"})
        EXPECT_FALSE(tile(name)->object().activeSelf()) << name;
    // The three owned tiles sit in the first three cells whatever the panel order.
    std::vector<float> xs;
    // The positions are collected in toolSlots order, hidden tiles skipped, so the differences
    // below also demand that the shown tiles run in that order.
    for (auto* s : tools().toolSlots)
        if (s->object().activeSelf()) xs.push_back(s->GetComponent<gp::RectTransform>()->anchoredPosition.x);
    ASSERT_EQ(xs.size(), 3u);
    // Neighbours must be exactly one cell apart. If a hidden tile kept its cell between two owned
    // ones, the difference would be two cells or more.
    EXPECT_FLOAT_EQ(xs[1] - xs[0], tools().cellSpacing.x);
    EXPECT_FLOAT_EQ(xs[2] - xs[1], tools().cellSpacing.x);
}

// SelectTool is called directly because the tile of a tool not owned is hidden and offers nothing
// to tap. The refusal must leave the hand in place and play no sound.
TEST_F(ToolPanelTest, ChoosingAToolNotOwnedSaysNoToolAndKeepsTheHand) {
    StartGame();
    tools().SelectTool("fishingrod", true);
    EXPECT_EQ(tools().CurrentToolName(), "hand");
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->message(), db.MessageText("noTool", "EN"));
    EXPECT_EQ(SfxCount("choose"), 0);
}

// The axe is chosen first so that the icon, the title and the character's tool all have to change
// back. The hand has no tile: currentTool is null while CurrentToolName still answers "hand".
TEST_F(ToolPanelTest, TheHandShowsTheHandIconAndNoTitle) {
    StartGame();
    tools().SelectTool("axe", false);
    tools().SelectTool("hand", false);
    EXPECT_EQ(tools().currentTool, nullptr);
    EXPECT_EQ(tools().CurrentToolName(), "hand");
    EXPECT_EQ(tools().toolIcon->sprite, tools().hand);
    EXPECT_EQ(tools().headTxt->text, "...");
    EXPECT_EQ(player()->toolName(), "hand");
}

// The tile template wears a tool by 0.04 a use: 25 uses between repairs.
TEST_F(ToolPanelTest, AToolIsBrokenByItsTwentyFifthUse) {
    StartGame();
    tools().SelectTool("axe", false);
    // Starting from 1, 24 uses take off 24 x 0.04 = 0.96 and leave 0.04. Repeated float
    // subtraction rounds a little, hence the tolerance in the next check.
    for (int i = 0; i < 24; ++i) tools().UseCurrentTool();
    EXPECT_NEAR(record("axe").use, 0.04f, 1e-4f);
    EXPECT_FALSE(tools().HasBrokenTool());
    // The 25th use takes the last 0.04. The result is compared with exactly 0, so a tiny rounding
    // remainder would fail, and the tool must count as broken from here on.
    tools().UseCurrentTool();
    EXPECT_EQ(record("axe").use, 0.0f) << "never below 0";
    EXPECT_TRUE(tools().HasBrokenTool());
    tools().UseCurrentTool();
    EXPECT_EQ(record("axe").use, 0.0f);
}

// The wear is written before StartGame so that the tiles are built from a record that already
// holds a broken hammer.
TEST_F(ToolPanelTest, TheBrokenSignShowsOnlyOnTheBrokenTile) {
    record("hammer").use = 0;
    StartGame();
    OpenPanel();
    EXPECT_TRUE(tile("hammer")->fixSign->activeSelf());
    EXPECT_FALSE(tile("axe")->fixSign->activeSelf());
}

// The path is the whole repair: open with the hand, choose the broken axe, mend it, then try
// again. Each stage checks the button's look, where 0.5 means disabled and 1.0 ready.
TEST_F(ToolPanelTest, RepairUsesOnePartAndRestoresTheToolToExactlyOne) {
    record("axe").use = 0;
    StartGame();  // the new game carries 6 repair parts
    menu().ShowToolRepair();
    Run(0.4f);
    ASSERT_TRUE(tools().IsShown());
    ASSERT_TRUE(tools().IsRepairBoxShown());
    EXPECT_EQ(tools().repairTxt->text, "Repair");
    EXPECT_EQ(tools().numRepair->text, "6");
    EXPECT_FLOAT_EQ(tools().repairBtnGroup->groupAlpha, 0.5f) << "the hand cannot be repaired";
    ASSERT_EQ(Tap(tile("axe")), "");
    EXPECT_FLOAT_EQ(tools().repairBtnGroup->groupAlpha, 1.0f);
    gp::AudioManager::Get().ClearHistory();
    // One tap must move four things together: wear from 0 to 1, parts in the bag from 6 to 5, the
    // number on the panel, and the broken sign.
    ASSERT_EQ(Tap(repairButton()), "");
    EXPECT_EQ(record("axe").use, 1.0f);
    EXPECT_EQ(ui->bag->GetTotalNumItemByName("repair_parts"), 5);
    EXPECT_EQ(tools().numRepair->text, "5");
    EXPECT_FALSE(tile("axe")->fixSign->activeSelf());
    EXPECT_EQ(SfxCount("fix"), 1);
    // A second tap with the mended tool in hand does nothing.
    EXPECT_FLOAT_EQ(tools().repairBtnGroup->groupAlpha, 0.5f);
    // The faded button can still receive a tap, so the refusal has to come from the repair itself:
    // the parts stay at 5 and the "fix" count at 1.
    ASSERT_EQ(Tap(repairButton()), "");
    EXPECT_EQ(ui->bag->GetTotalNumItemByName("repair_parts"), 5);
    EXPECT_EQ(SfxCount("fix"), 1);
}

// Repair needs both a part and a tool worn down to 0. Each case misses just one of the two, so
// neither condition can hide behind the other.
TEST_F(ToolPanelTest, RepairButtonStaysDisabledWithoutPartsOrWithASoundTool) {
    struct Case {
        const char* name;
        int parts;
        float use;
    } cases[] = {{"no parts", 0, 0.0f}, {"tool not broken", 3, 0.3f}};
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown once at the end, so a
        // TearDown and SetUp pair here keeps the calls balanced.
        TearDown();  // a fresh game for each case
        SetUp();
        // The new game's repair parts lie in the bag's first entry. Overwriting that entry is what
        // brings the total down to 0 in the first case and to 3 in the second.
        data().bag[0] = c.parts ? game::ItemSlotData("repair_parts", c.parts) : game::ItemSlotData("", 1);
        record("sickle").use = c.use;
        StartGame();
        tools().SelectTool("sickle", false);
        menu().ShowToolRepair();
        EXPECT_FLOAT_EQ(tools().repairBtnGroup->groupAlpha, 0.5f) << c.name;
        // The direct call goes past the button, to show that RepairTool checks the conditions
        // itself and does not rely on the disabled look.
        tools().RepairTool();
        EXPECT_FLOAT_EQ(record("sickle").use, c.use) << c.name;
        EXPECT_EQ(ui->bag->GetTotalNumItemByName("repair_parts"), c.parts) << c.name;
    }
}

TEST_F(ToolPanelTest, EachTileShowsTheWearLeftAsABar) {
    record("hammer").use = 0.2f;
    record("sickle").use = 0.4f;
    StartGame();
    OpenPanel();
    struct Case {
        const char* tool;
        float fill;
        float green;  // the bar's green: high while sound, lower when worn or nearly broken
    } cases[] = {{"hammer", 0.2f, 0.33f}, {"sickle", 0.4f, 0.79f}, {"axe", 1.0f, 0.73f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        ASSERT_NE(tile(c.tool)->wearBar, nullptr);
        EXPECT_FLOAT_EQ(tile(c.tool)->wearBar->fillAmount, c.fill);
        EXPECT_FLOAT_EQ(tile(c.tool)->wearBar->color.g, c.green);
    }
    // One use of the axe shortens its bar at once.
    tools().SelectTool("axe", false);
    // This use takes the axe from 1.0 to about 0.96. No frames are run before the bar is read, so
    // the use itself must update it.
    tools().UseCurrentTool();
    EXPECT_FLOAT_EQ(tile("axe")->wearBar->fillAmount, record("axe").use);
    EXPECT_LT(tile("axe")->wearBar->fillAmount, 1.0f);
}

// The menu's tool button is a toggle: the same tap that opens the panel in OpenPanel closes it
// here. Closing must also put away the repair box, which ShowToolRepair had opened.
TEST_F(ToolPanelTest, ClosingThePanelHidesTheRepairBox) {
    StartGame();
    menu().ShowToolRepair();
    ASSERT_TRUE(tools().IsRepairBoxShown());
    ASSERT_EQ(TapMenu("Tool"), "");
    EXPECT_FALSE(tools().IsShown());
    EXPECT_FALSE(tools().IsRepairBoxShown());
    EXPECT_FALSE(tools().bg->activeSelf());
}

// The top level differs by tool: 2 for the hoe, 3 for the fishing rod, 4 for the axe. "LV.MAX" and
// the fourth colour go with reaching the top, not with a fixed number, so the hammer at 3 still
// reads "LV.3".
TEST_F(ToolPanelTest, LevelTextsAndTheirColours) {
    struct Case {
        const char* tool;
        int level;
        const char* text;
        int colour;  // 1..4
    } cases[] = {{"hoe", 2, "LV.MAX", 4},      {"axe", 2, "LV.2", 2},        {"axe", 4, "LV.MAX", 4},
                 {"axe", 1, "LV.1", 1},        {"hammer", 3, "LV.3", 3},     {"fishingrod", 3, "LV.MAX", 4},
                 {"fishingrod", 2, "LV.2", 2}, {"wateringcan", 1, "LV.1", 1}};
    StartGame();
    for (const Case& c : cases) {
        game::ToolSlot* s = tile(c.tool);
        record(c.tool).level = c.level;
        // The level was changed in the record behind the tile's back, so the tile has to be told
        // to redraw its text.
        s->SetText();
        EXPECT_EQ(s->level->text, c.text) << c.tool << " " << c.level;
        gp::Color want = c.colour == 1   ? s->color1
                         : c.colour == 2 ? s->color2
                         : c.colour == 3 ? s->color3
                                         : s->color4;
        EXPECT_EQ(s->level->color.r, want.r) << c.tool << " " << c.level;
        EXPECT_EQ(s->level->color.b, want.b) << c.tool << " " << c.level;
    }
}

TEST_F(ToolPanelTest, UpgradeFactorsApplyOnceAtLevelTwo) {
    StartGame();
    // The delays are taken before any upgrade, so the checks measure the factors alone and hold
    // whatever the basic times are.
    const float smash = cm().delay_smash, chop = cm().delay_chop, dig = cm().delay_dig;
    const float slash = cm().delay_slash, water = cm().delay_watering, fishing = cm().delay_fishing;
    tools().UpgradeTool("hammer", 2);
    EXPECT_FLOAT_EQ(cm().delay_smash, smash * 0.3f);
    EXPECT_EQ(tile("hammer")->level->text, "LV.2");
    EXPECT_TRUE(HasNews("hammer"));
    // Level 2 already brought the delay to 0.3 of its start. Applying the factor again at level 3
    // would give 0.3 x 0.3 = 0.09 of it.
    tools().UpgradeTool("hammer", 3);
    EXPECT_FLOAT_EQ(cm().delay_smash, smash * 0.3f) << "higher levels add no speed";
    tools().UpgradeTool("axe", 2);
    tools().UpgradeTool("hoe", 2);
    tools().UpgradeTool("sickle", 2);
    tools().UpgradeTool("wateringcan", 2);
    tools().UpgradeTool("fishingrod", 2);
    EXPECT_FLOAT_EQ(cm().delay_chop, chop * 0.5f);
    EXPECT_FLOAT_EQ(cm().delay_dig, dig * 0.5f);
    EXPECT_FLOAT_EQ(cm().delay_slash, slash * 0.5f);
    EXPECT_FLOAT_EQ(cm().delay_watering, water * 0.5f);
    EXPECT_FLOAT_EQ(cm().delay_fishing, fishing) << "the rod makes nothing faster";
}

TEST_F(ToolPanelTest, LoadingWithAnUpgradedToolAppliesItsFactorOnceEvenWhenLoadedAgain) {
    record("hammer").level = 3;
    // The delay must be read before StartGame, which applies the factor for the saved level. Read
    // afterwards, it would already be the shortened one.
    const float smash = gm->characterManager->delay_smash;
    StartGame();
    EXPECT_FLOAT_EQ(cm().delay_smash, smash * 0.3f);
    // A second load in the same run (a backup import) builds the tiles afresh, no faster.
    tools().InitTool();
    Run(0.1f);
    EXPECT_FLOAT_EQ(cm().delay_smash, smash * 0.3f);
    // Both counts are needed: toolSlots could be refilled properly while the old objects stayed
    // under slots, which would then have 12 children.
    EXPECT_EQ(tools().toolSlots.size(), 6u);
    EXPECT_EQ(tools().slots->ChildCount(), 6u) << "the old tiles are gone";
}

TEST_F(ToolPanelTest, ARecordWithLowerLevelsLoadedLaterTakesTheFasterTimesAway) {
    record("hammer").level = 3;
    record("axe").level = 2;
    const float smash = gm->characterManager->delay_smash, chop = gm->characterManager->delay_chop;
    StartGame();
    tools().UpgradeTool("hoe", 2);
    // The dig delay is read with the hoe's upgrade already in it, so dividing by 0.5 gives back
    // the basic time.
    const float dig = cm().delay_dig / 0.5f;
    // An imported backup where only the axe is upgraded.
    data().tool_data.clear();
    // After the clear, the hammer and the hoe have lost their upgrades and the axe has the same
    // level as before. InitTool must undo the first two factors and still apply the axe's once:
    // 0.5, not 0.25.
    record("axe").level = 2;
    tools().InitTool();
    Run(0.1f);
    EXPECT_FLOAT_EQ(cm().delay_smash, smash);
    EXPECT_FLOAT_EQ(cm().delay_dig, dig);
    EXPECT_FLOAT_EQ(cm().delay_chop, chop * 0.5f);
}

TEST_F(ToolPanelTest, TheDeveloperSwitchShortensEveryDelayButFishing) {
    // The switch has to be on before StartGame, because the start-up is where the delays are set.
    gm->test = true;
    const float fishing = gm->characterManager->delay_fishing;
    StartGame();
    for (float d : {cm().delay_gather, cm().delay_dig, cm().delay_chop, cm().delay_slash, cm().delay_smash,
                    cm().delay_seeding, cm().delay_watering, cm().delay_feeding})
        EXPECT_FLOAT_EQ(d, 0.2f);
    EXPECT_FLOAT_EQ(cm().delay_fishing, fishing);
}

TEST_F(ToolPanelTest, TheFishingRodTakesTheFirstLureAndAnyToolDropsTheSeed) {
    // Owning the rod is a matter of the unlocked_tool list. The lure goes into the bag record
    // before the start, so the bag is built with it.
    data().unlocked_tool.push_back("fishingrod");
    PutInBag(3, "fish_lure", 4);
    StartGame();
    game::ItemSlot* seed = nullptr;
    for (auto* s : ui->bag->tmpSlot)
        if (s->itemName == "seed_tomato") seed = s;
    ASSERT_NE(seed, nullptr);
    ui->bag->SelectSlot(seed);
    ASSERT_EQ(ui->bag->curItem, seed);
    // The selected bag item and the tool in hand are tied: the axe clears curItem, while the rod
    // goes on to select a lure by itself, without a tap in the bag.
    tools().SelectTool("axe", false);
    EXPECT_EQ(ui->bag->curItem, nullptr) << "a tool in hand drops the seed";
    tools().SelectTool("fishingrod", false);
    ASSERT_NE(ui->bag->curItem, nullptr);
    EXPECT_EQ(ui->bag->curItem->itemName, "fish_lure");
}

TEST_F(ToolPanelTest, FishingRodLevelIsZeroUntilTheRodIsOwned) {
    // Level and ownership are stored apart. The record says 2 from the start, but the level reads
    // 0 until unlocked_tool holds the rod, and unlocking then reveals the stored 2.
    record("fishingrod").level = 2;
    StartGame();
    EXPECT_FALSE(tools().HasFishingRod());
    EXPECT_EQ(tools().FishingRodUpgradedLevel(), 0);
    EXPECT_TRUE(tools().UnlockTool("fishingrod"));
    EXPECT_EQ(tools().FishingRodUpgradedLevel(), 2);
    EXPECT_FALSE(tools().UnlockTool("fishingrod")) << "owned already";
    // The second UnlockTool must not only return false but also leave the list alone, or the rod
    // would be listed twice.
    EXPECT_EQ(std::count(data().unlocked_tool.begin(), data().unlocked_tool.end(), "fishingrod"), 1);
}

TEST_F(ToolPanelTest, ANewToolCarriesAMarkerUntilItsTileIsTapped) {
    StartGame();
    ASSERT_TRUE(tools().UnlockTool("hoe"));
    EXPECT_TRUE(HasNews("hoe"));
    menu().AddNotification("tool");  // what the quest reward does next
    ASSERT_TRUE(menu().noti_tool);
    OpenPanel();
    game::ToolSlot* hoe = tile("hoe");
    ASSERT_TRUE(hoe->object().activeSelf());
    // The marker is an object of its own, hung under the tile so that it moves and hides with it.
    ASSERT_TRUE(hoe->noti);
    EXPECT_EQ(hoe->noti->parent(), &hoe->object());
    EXPECT_EQ(hoe->noti->GetComponent<gp::RectTransform>()->anchoredPosition, gp::Vec2(-85, 90));
    EXPECT_FALSE(tile("axe")->noti);
    ASSERT_EQ(Tap(hoe), "");
    EXPECT_FALSE(HasNews("hoe"));
    // The news entry goes with the tap itself. The marker objects are looked at only after a short
    // wait, so that their removal can finish.
    Run(0.04f);
    EXPECT_FALSE(hoe->noti);
    EXPECT_FALSE(menu().noti_tool) << "no tool news left: the tool button's marker goes too";
    EXPECT_EQ(tools().CurrentToolName(), "hoe");
}

}  // namespace
