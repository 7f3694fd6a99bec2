// The title shows only the title: the interface root is neither drawn nor tappable until the
// house starts. The sleep fade covers everything, the interface included, and catches taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GreenpatchGame.h"
#include "game/core/GameManager.h"
#include "game/time/InHouseScene.h"
#include "game/ui/UIManager.h"
#include "platform/render/DrawList.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace {

const std::string kMenu = "~/GameManager/MainCanvas/Menu/";

bool Under(const gp::SceneObject* o, const gp::SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

class TitleAndFade : public ::testing::Test {
  protected:
    void SetUp() override {
        driver = std::make_unique<gptest::GameDriver>(gptest::GameDriver::Options::Game(hooks));
        ASSERT_TRUE(driver->ok()) << driver->error();
        driver->prefsSet("tut", "1");  // the first visit's help panel has been seen
    }
    // Lets the game run without drawing its frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) driver->world().Tick(1.0f / 60.0f);
    }
    // Positions in the draw list: the last graphic of the interface root drawn visibly (-1: none).
    int LastVisibleInterface(std::vector<gp::DrawItem>& items) {
        gp::UiLayout::Run(driver->world());
        gp::DrawList::Build(driver->world(), items);
        game::GameManager* gm = game::GameManager::Ins;
        const gp::SceneObject* root = gm && gm->uiManager ? &gm->uiManager->object() : nullptr;
        int last = -1;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].groupAlpha > 0 && root && Under(&items[i].component->object(), root))
                last = static_cast<int>(i);
        return last;
    }
    gp::GreenpatchGame hooks;
    std::unique_ptr<gptest::GameDriver> driver;
};

TEST_F(TitleAndFade, TheTitleShowsOnlyTheTitleUntilTheHouseStarts) {
    float waited = 0;
    for (float at : {0.05f, 0.25f, 0.45f, 1.0f}) {
        driver->wait(at - waited);
        waited = at;
        std::vector<gp::DrawItem> items;
        EXPECT_EQ(LastVisibleInterface(items), -1) << "the interface is drawn over the title at " << at << " s";
        EXPECT_FALSE(driver->tap(kMenu + "Map")) << "the map button answers over the title at " << at << " s";
        EXPECT_FALSE(driver->tap(kMenu + "Bag")) << at << " s";
    }
    // The title's start control enters the house, which shows the interface.
    Run(1.0f);
    ASSERT_TRUE(driver->tap("Canvas/StartButton")) << driver->lastLine();
    Run(2.0f);
    ASSERT_EQ(driver->scene(), "InHouse");
    std::vector<gp::DrawItem> items;
    EXPECT_GE(LastVisibleInterface(items), 0);
    EXPECT_TRUE(driver->tap(kMenu + "Bag")) << driver->lastLine();
}

TEST_F(TitleAndFade, TheSleepFadeCoversTheInterfaceAndCatchesTaps) {
    Run(1.6f);
    ASSERT_TRUE(driver->tap("Canvas/StartButton")) << driver->lastLine();
    Run(2.0f);
    ASSERT_EQ(driver->scene(), "InHouse");
    std::vector<game::InHouseScene*> houses = driver->world().FindAll<game::InHouseScene>();
    ASSERT_EQ(houses.size(), 1u);
    game::InHouseScene* house = houses.front();
    ASSERT_TRUE(house->dark);
    house->Sleep();
    Run(0.5f);  // halfway to black
    std::vector<gp::DrawItem> items;
    const int lastUi = LastVisibleInterface(items);
    int dark = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].component == house->dark.get()) dark = static_cast<int>(i);
    ASSERT_GE(dark, 0) << "the dark is drawn";
    EXPECT_GT(dark, lastUi) << "the fade is drawn over every part of the interface";
    EXPECT_FALSE(driver->tap(kMenu + "Bag")) << "the bag opens during the fade";
    EXPECT_NE(driver->lastLine().find("Dark"), std::string::npos) << driver->lastLine();
    Run(2.5f);  // the night passes and the fade lifts
    EXPECT_TRUE(driver->tap(kMenu + "Bag")) << driver->lastLine();
}

}  // namespace
