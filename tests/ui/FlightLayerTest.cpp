// Flying item icons pass over the interface: whatever layer a caller asks for, an icon is drawn
// after every panel and button of the interface canvas, and the interface canvas itself is
// drawn with the camera on the interface layer so that such icons can be put above it.
#include <functional>
#include <string>
#include <vector>

#include "inventory/InventoryWorld.h"
#include "platform/render/DrawList.h"

namespace invtest {
namespace {

class FlightLayer : public InventoryWorld {
  protected:
    game::ProductManager& pm() { return *gm->productManager; }
    gp::SceneObject* MainCanvas() { return world->Find("GameManager/MainCanvas"); }
    static bool Under(const gp::SceneObject* o, const gp::SceneObject* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    }
    // Positions in the draw list of the last interface graphic and of the icon's image.
    void Positions(game::Product* p, int& lastInterface, int& icon) {
        gp::UiLayout::Run(*world);
        std::vector<gp::DrawItem> items;
        gp::DrawList::Build(*world, items);
        lastInterface = icon = -1;
        gp::SceneObject* canvas = MainCanvas();
        for (size_t i = 0; i < items.size(); ++i) {
            const gp::SceneObject* o = &items[i].component->object();
            if (Under(o, canvas)) lastInterface = static_cast<int>(i);
            if (p->image && items[i].component == p->image.get()) icon = static_cast<int>(i);
        }
    }
};

TEST_F(FlightLayer, TheInterfaceIsDrawnWithTheCameraOnTheInterfaceLayer) {
    StartGame(false);
    gp::SceneObject* canvasObj = MainCanvas();
    ASSERT_NE(canvasObj, nullptr);
    auto* canvas = canvasObj->GetComponent<gp::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, gp::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingLayer, "UI");
    EXPECT_EQ(canvas->sortingOrder, 0);
}

TEST_F(FlightLayer, TheInterfaceStaysOverAPlacesOwnCanvas) {
    StartGame(false);
    // A place's canvas on the same layer and order, as the places author them (tutorials,
    // the night overlay): the interface is still drawn, and tapped, first.
    gp::SceneObject* place = world->CreateObject("Canvas2");
    place->AddComponent<gp::RectTransform>();
    auto* cv = place->AddComponent<gp::Canvas>();
    cv->renderMode = gp::CanvasRenderMode::ScreenSpaceCamera;
    cv->sortingLayer = "UI";
    gp::SceneObject* cover = world->CreateObject("Cover", place);
    auto* rt = cover->AddComponent<gp::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* coverImage = cover->AddComponent<gp::Image>();
    gp::UiLayout::Run(*world);
    std::vector<gp::DrawItem> items;
    gp::DrawList::Build(*world, items);
    int coverAt = -1, firstInterface = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].component == coverImage) coverAt = static_cast<int>(i);
        if (firstInterface < 0 && Under(&items[i].component->object(), MainCanvas()))
            firstInterface = static_cast<int>(i);
    }
    ASSERT_GE(coverAt, 0);
    ASSERT_GE(firstInterface, 0);
    EXPECT_LT(coverAt, firstInterface);
    ASSERT_NE(ui->menu, nullptr);
    auto buttons = ui->menu->object().GetComponentsInChildren<gp::Button>();
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(Tap(buttons.front()), "") << buttons.front()->object().Path();
}

TEST_F(FlightLayer, EveryFlightIsDrawnOverThePanelsAndTheMenu) {
    StartGame(false);
    EnterHouse();
    chest().Show(true);  // the chest panel open, the menu shown
    Run(0.4f);
    gp::SceneObject* slot = world->CreateObject("QuestSlot");
    auto* marker = slot->AddComponent<gp::RectTransform>();
    struct Case {
        const char* what;
        std::function<game::Product*()> send;
    } cases[] = {
        {"harvest on the default layer",
         [&] {
             return pm().CreateProduct("tomato", 1, {0, 0}, "Default", 0);
         }},
        {"gathered, no layer given",
         [&] {
             return pm().CreateProduct("tomato", 1, {0, 0}, "", 0);
         }},
        {"out of the chest",
         [&] {
             return pm().CreateProduct("corn", 2, {0, 0}, "UI", 1);
         }},
        {"kept in the chest",
         [&] {
             return pm().KeepProduct("corn", 1, {0, 0}, "", 0);
         }},
        {"a quest hand-in",
         [&] { return pm().SendItemQuest("tomato", db.items["tomato"], 1, marker, "Front", 1); }},
    };
    for (const Case& c : cases) {
        game::Product* p = c.send();
        ASSERT_NE(p, nullptr) << c.what;
        Frame();
        int lastInterface = -1, icon = -1;
        Positions(p, lastInterface, icon);
        ASSERT_GE(lastInterface, 0) << c.what;
        ASSERT_GE(icon, 0) << c.what;
        EXPECT_GT(icon, lastInterface) << c.what;
        EXPECT_EQ(p->canvas->sortingLayer, "UI") << c.what;
        world->Destroy(&p->object());
        Frame();
    }
}

}  // namespace
}  // namespace invtest
