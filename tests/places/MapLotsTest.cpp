// The map's building lots through their life (covered by junk, cleared but nothing asked for
// yet, building, open), and every place of the village in a new and a late game: what the map
// draws there, and that a finger on the place's middle reaches it and travels there. The real
// game, headless, with the real content and the map opened from the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/SaveManager.h"
#include "game/places/MapManager.h"
#include "platform/input/HitTester.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "support/GameAtScreen.h"

namespace {

constexpr const char* kCanvas = "~/GameManager/MainCanvas/";
constexpr const char* kBg = "~/GameManager/MainCanvas/MapPanel/Frame/Bg/";

class MapLotsTest : public gptest::GameAtScreen {
  protected:
    MapLotsTest() { drawFrames = false; }
    void SetUp() override {
        GameAtScreen::SetUp();
        if (HasFatalFailure()) return;
        map = gm->uiManager->map;
        ASSERT_NE(map, nullptr);
    }

    game::SaveData& data() { return *game::SaveManager::Ins->data; }
    void Unlock(const std::string& key, bool value) {
        auto& list = data().unlocked_places;
        list.erase(std::remove(list.begin(), list.end(), key), list.end());
        if (value) list.push_back(key);
    }
    gp::SceneObject* OnMap(const std::string& path) { return Find(kBg + path); }
    bool ImageOn(const std::string& place) { return OnMap(place)->GetComponent<gp::Image>()->enabled(); }

    // Opens the map from the menu, as the player does.
    void OpenMap() {
        ASSERT_TRUE(driver->tap(std::string(kCanvas) + "Menu/Map")) << driver->lastLine();
        driver->wait(0.5f);
        ASSERT_TRUE(Shown(std::string(kCanvas) + "MapPanel"));
    }

    // Puts a finger on the middle of the place's picture on the open map: "" when the place
    // (or something of its own drawn on it) is what the finger lands on and the trip went
    // there, else what went wrong. Comes back home for free afterwards.
    std::string TapAndTravel(const std::string& place) {
        gp::SceneObject* spot = OnMap(place);
        if (!spot) return "no such place on the map";
        gp::UiLayout::Run(driver->world());
        auto* rt = spot->GetComponent<gp::RectTransform>();
        const gp::Vec2 p = gp::Camera::MainView(driver->world()).WorldToScreen(rt->WorldCenter());
        const gp::HitResult hit = gp::HitTester::Test(driver->world(), p);
        std::string why;
        bool inside = false;
        for (gp::SceneObject* o = hit ? hit.object : nullptr; o && !inside; o = o->parent()) inside = o == spot;
        if (!inside) why = "the finger lands on " + (hit ? hit.object->Path() : std::string("nothing"));
        driver->tapAt(p.x, p.y);
        driver->wait(0.3f);
        const std::string there = driver->scene();
        if (why.empty() && there != place) why = "the tap left the player in " + there;
        map->GoToScene("Home");
        driver->wait(0.3f);
        return why;
    }

    game::MapManager* map = nullptr;
};

// One lot at a time in each of its states; the two other lots stay as a new game has them.
TEST_P(MapLotsTest, EachLotIsDrawnByItsStateAndAlwaysTakesTheTrip) {
    enum Junk { NeverLaid, PieceLeft, AllCleared };
    struct Case {
        const char* what;
        Junk junk;
        int construction;  // -1: no entry
        bool open;
        bool junkShown, clearedShown, signShown, imageOn;
    };
    const Case cases[] = {
        {"a new game's lot", NeverLaid, -1, false, true, false, false, false},
        {"one piece of junk left", PieceLeft, -1, false, true, false, false, false},
        {"cleared, nothing asked", AllCleared, -1, false, false, true, false, false},
        {"cleared, a finished counter but not opened", AllCleared, 0, false, false, true, false, false},
        {"building on the cleared lot", AllCleared, 2, false, false, true, true, false},
        {"building with junk still lying", PieceLeft, 3, false, true, false, true, false},
        {"open", AllCleared, 0, true, false, false, false, true},
        {"open with junk back on it", PieceLeft, -1, true, true, false, false, true},
    };
    for (const char* lot : {"Lakehouse", "FlowerShop", "Farmhouse"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lot) + ": " + c.what);
            data().junk.erase(lot);
            if (c.junk == PieceLeft) data().junk[lot] = {game::JunkData("rock1")};
            if (c.junk == AllCleared) data().junk[lot] = {};
            data().construction.erase(lot);
            if (c.construction >= 0) data().construction[lot] = c.construction;
            Unlock(lot, c.open);
            map->CheckUnlockedMap();
            OpenMap();
            const std::string at(lot);
            EXPECT_EQ(Shown(kBg + at + "/junk"), c.junkShown);
            EXPECT_EQ(Shown(kBg + at + "/cleared"), c.clearedShown);
            EXPECT_EQ(Shown(kBg + at + "/constuction"), c.signShown);
            EXPECT_EQ(ImageOn(lot), c.imageOn) << "the picture follows the opening alone";
            EXPECT_TRUE(Shown(kBg + at)) << "the lot itself stays active";
            EXPECT_EQ(TapAndTravel(lot), "");
        }
        // Back as a new game has it, for the next lot.
        data().junk.erase(lot);
        data().construction.erase(lot);
        Unlock(lot, false);
    }
}

// Every place of the map in a new game (all covered or locked, the yard at the livestock
// place not granted) and in a late one (all open, the second hen yard being built): the
// places without a state on the map (the house, the engineer, the markets, the activity
// square) keep their picture, and every place takes the trip.
TEST_P(MapLotsTest, EveryPlaceTakesTheTripInANewAndALateGame) {
    const std::vector<std::string> places = {"Home",       "Engineer", "Farm",     "Livestock",  "Lakehouse",
                                             "FlowerShop", "Farmhouse", "MarketUp", "MarketDown", "Activities"};
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "late game" : "new game");
        if (late) {
            for (const std::string& p : places) {
                Unlock(p, true);
                data().junk[p] = {};
            }
            data().construction["hen_area2"] = 2;
            Unlock("hen_area1", true);
        }
        map->CheckUnlockedMap();
        OpenMap();
        EXPECT_EQ(Shown(std::string(kBg) + "Livestock/constuction"), late);
        EXPECT_FALSE(Shown(std::string(kBg) + "Livestock/hen_area2"));
        for (const std::string& p : places) {
            SCOPED_TRACE(p);
            EXPECT_TRUE(ImageOn(p) || Shown(kBg + p + "/junk") || Shown(kBg + p + "/cleared"))
                << "something of the place is drawn";
            if (p == "Home" || p == "Engineer" || p.rfind("Market", 0) == 0 || p == "Activities" || p == "Farm" ||
                p == "Livestock")
                EXPECT_TRUE(ImageOn(p)) << "its picture is always there";
            if (p == "Home") continue;  // the player is there: choosing it only closes the map
            EXPECT_EQ(TapAndTravel(p), "");
            OpenMap();
        }
        map->Show(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLotsTest, ::testing::Values(gptest::ScreenSize{1280, 720}),
                         gptest::ScreenName);

}  // namespace
