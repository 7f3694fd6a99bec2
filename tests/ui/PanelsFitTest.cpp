// Every panel and box of the interface keeps its controls on the screen at the screen shapes the
// game supports (16:9, 4:3 and a tall phone's 2340x1080), and its Close can be tapped: the real
// game, headless, at each size, opening each panel as the player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/Character.h"
#include "game/core/GameManager.h"
#include "game/dialog/VillagerTap.h"
#include "game/inventory/StorageManager.h"
#include "game/ui/AlertBox.h"
#include "game/ui/UIManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "support/GameAtScreen.h"

namespace {

constexpr const char* kCanvas = "~/GameManager/MainCanvas/";

class PanelsFitTest : public gptest::GameAtScreen {
  protected:
    // The controls under `root` now shown whose rectangle leaves the screen, with where.
    std::vector<std::string> OffScreen(const std::string& root) {
        std::vector<std::string> out;
        gp::SceneObject* top = Find(root);
        if (!top) return {root + " is missing"};
        gp::UiLayout::Run(driver->world());
        const gp::CameraView view = gp::Camera::MainView(driver->world());
        const float W = static_cast<float>(gp::Screen::Width()), H = static_cast<float>(gp::Screen::Height());
        for (gp::Button* b : top->GetComponentsInChildren<gp::Button>(false)) {
            auto* rt = b->object().GetComponent<gp::RectTransform>();
            if (!rt || !b->object().activeInHierarchy()) continue;
            gp::Vec2 c[4];
            rt->WorldCorners(c);
            for (gp::Vec2 corner : c) {
                gp::Vec2 s = view.WorldToScreen(corner);
                // Half a pixel of rounding either way is still on the screen.
                if (s.x < -0.5f || s.y < -0.5f || s.x > W + 0.5f || s.y > H + 0.5f) {
                    out.push_back(b->object().Path() + " at " + std::to_string(int(s.x)) + "," + std::to_string(int(s.y)));
                    break;
                }
            }
        }
        return out;
    }
    // Taps `path` as a finger would; fails the test with the runner's reason when it cannot.
    void Tap(const std::string& path) { EXPECT_TRUE(driver->tap(path)) << driver->lastLine(); }
};

// One start of the game per screen shape: each panel is opened as the player opens it, its
// controls are checked and its Close tapped. The first conversation of the game (greeting, quest
// list, a quest's box and back, then Close) comes first: at 4:3 its Close once sat off the
// screen, and nothing else closes a conversation with quests.
TEST_P(PanelsFitTest, EveryPanelKeepsItsControlsOnScreenAndCloses) {
    const std::string box = std::string(kCanvas) + "Dialog/Box";
    {
        SCOPED_TRACE("conversation");
        gp::SceneObject* engineer = Find("~/GameManager/People/engineer");
        ASSERT_NE(engineer, nullptr);
        auto* villager = engineer->GetComponent<game::Character>();
        ASSERT_TRUE(villager && villager->data && villager->personData);
        game::TalkToVillager(*villager);
        driver->wait(2.0f);  // the box opens and the greeting is typed out
        ASSERT_TRUE(Shown(box + "/Close"));
        EXPECT_EQ(OffScreen(box), std::vector<std::string>{});
        Tap(box + "/TextPanel");
        driver->wait(1.0f);
        ASSERT_TRUE(Shown(box + "/QuestList/List/engineer_hoe"));
        EXPECT_EQ(OffScreen(box), std::vector<std::string>{}) << "with the quest list";
        Tap(box + "/QuestList/List/engineer_hoe");
        driver->wait(0.6f);
        ASSERT_TRUE(Shown(box + "/QuestBox/Box/Back"));
        EXPECT_EQ(OffScreen(box), std::vector<std::string>{}) << "with the quest box";
        Tap(box + "/QuestBox/Box/Back");
        driver->wait(0.6f);
        Tap(box + "/Close");
        driver->wait(0.7f);
        EXPECT_FALSE(Shown(box)) << "the conversation is closed";
    }
    struct Panel {
        const char* button;  // the menu button that opens it
        const char* root;
        const char* close;
    };
    const Panel panels[] = {
        {"Menu/Bag", "BagPanel", "BagPanel/Panel/Close"},
        {"Menu/Tool", "ToolPanel", "ToolPanel/Panel/Close"},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.root);
        Tap(std::string(kCanvas) + p.button);
        driver->wait(0.4f);
        ASSERT_TRUE(Shown(std::string(kCanvas) + p.close));
        EXPECT_EQ(OffScreen(std::string(kCanvas) + p.root), std::vector<std::string>{});
        Tap(std::string(kCanvas) + p.close);
        driver->wait(0.4f);
        EXPECT_FALSE(Shown(std::string(kCanvas) + p.close)) << "closed";
    }
    {
        SCOPED_TRACE("chest");
        gm->uiManager->storage->Show(true);
        driver->wait(0.4f);
        const std::string chest = std::string(kCanvas) + "StoragePanel";
        ASSERT_TRUE(Shown(chest + "/Panel/Close"));
        EXPECT_EQ(OffScreen(chest), std::vector<std::string>{});
        Tap(chest + "/Panel/Close");
        driver->wait(0.4f);
        EXPECT_FALSE(Shown(chest + "/Panel/Close"));
    }
    {
        SCOPED_TRACE("confirmation box");
        bool confirmed = false;
        gm->uiManager->alert->ShowAlertBox("?", [&] { confirmed = true; });
        driver->wait(0.4f);
        const std::string alert = std::string(kCanvas) + "AlertBox";
        EXPECT_EQ(OffScreen(alert), std::vector<std::string>{});
        Tap(alert + "/Box/Panel/Cancel");
        driver->wait(0.4f);
        EXPECT_FALSE(gm->uiManager->alert->IsShown());
        EXPECT_FALSE(confirmed);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelsFitTest,
                         ::testing::Values(gptest::ScreenSize{1280, 720}, gptest::ScreenSize{1024, 768},
                                           gptest::ScreenSize{2340, 1080}),
                         gptest::ScreenName);

}  // namespace
