// The menu and the tool panel as the real game builds them at start-up, driven by taps.
#include <gtest/gtest.h>

#include "app/GreenpatchGame.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ToolManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "support/GameDriver.h"

namespace {

TEST(MenuStartupTest, TheToolButtonOpensThePanelAndATilePutsTheAxeInHand) {
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.wait(1.0f);  // the record is announced half a second after loading

    game::GameManager* gm = game::GameManager::Ins;
    ASSERT_TRUE(gm && gm->uiManager);
    game::UIManager* ui = gm->uiManager;
    ASSERT_NE(ui->menu, nullptr);
    ASSERT_NE(ui->tool, nullptr);
    EXPECT_EQ(ui->tool->toolSlots.size(), 6u) << "built once the record was loaded";
    EXPECT_FALSE(ui->object().activeSelf()) << "hidden until the house starts";
    gm->StartGame();  // what the house interior does when it starts
    driver.wait(0.1f);

    const std::string menu = "~/GameManager/MainCanvas/Menu/";
    ASSERT_TRUE(driver.tap(menu + "Tool")) << driver.lastLine();
    driver.wait(0.4f);
    EXPECT_TRUE(ui->tool->IsShown());
    ASSERT_TRUE(driver.tap("~/GameManager/MainCanvas/ToolPanel/Panel/Slots/axe")) << driver.lastLine();
    EXPECT_EQ(ui->tool->CurrentToolName(), "axe");
    ASSERT_TRUE(gm->characterManager && gm->characterManager->current);
    EXPECT_EQ(gm->characterManager->current->toolName(), "axe");
    ASSERT_TRUE(driver.tap(menu + "Bag")) << driver.lastLine();
    EXPECT_FALSE(ui->tool->IsShown());
    EXPECT_TRUE(ui->bag->IsShown());
}

}  // namespace
