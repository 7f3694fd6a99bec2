/*
 * Checks the map panel built from the real content against save data written by hand. Each test
 * edits the save, then calls either one check of the map or a full opening, and reads back which
 * child objects are active and which pictures are enabled. Those are two separate switches: a
 * locked place can keep its object active while its picture is off.
 */
#include <nlohmann/json.hpp>

#include "PlacesWorld.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"

namespace {

using placestest::PlacesWorld;

// The real map panel from the content, built under the test's interface root.
class MapMarkersTest : public PlacesWorld {
  protected:
    // The panel replaces the interface's own map, so code that reaches the map through the
    // interface gets the one under test. The bg pointer is the root for every path the helpers
    // take.
    void SetUp() override {
        PlacesWorld::SetUp();
        panel = world->Instantiate("ui/MapPanel", ui->object().parent());
        real = panel->GetComponent<game::MapManager>();
        ASSERT_NE(real, nullptr);
        ui->map = real;
        bg = real->bg.get();
        ASSERT_NE(bg, nullptr);
    }
    // Reads the object's own flag, not its parents', so a hidden parent does not change the
    // answer. A wrong path records a failure as well as returning false, which keeps EXPECT_FALSE
    // from passing on a misspelt name.
    bool Shown(const std::string& path) {
        gp::SceneObject* o = bg->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    // The path must exist and carry an Image, as neither is checked here.
    bool ImageOn(const std::string& path) { return bg->Find(path)->GetComponent<gp::Image>()->enabled(); }
    gp::SceneObject* Marker(const std::string& name) { return real->peopleTransform[name]; }

    gp::SceneObject* panel = nullptr;
    game::MapManager* real = nullptr;
    gp::SceneObject* bg = nullptr;
};

TEST_F(MapMarkersTest, NewGameShowsJunkAndNoSites) {
    real->InitMap();
    EXPECT_TRUE(Shown("Farm/junk"));
    EXPECT_TRUE(Shown("Livestock/junk"));
    EXPECT_TRUE(Shown("Lakehouse/junk")) << "no junk list yet counts as covered";
    EXPECT_FALSE(ImageOn("Lakehouse"));
    EXPECT_FALSE(Shown("Home/hen_area1"));
    EXPECT_FALSE(Shown("Home/constuction"));
    EXPECT_FALSE(Shown("FlowerShop/plot"));
    EXPECT_TRUE(world->contentErrors().empty());
}

TEST_F(MapMarkersTest, OpenPlacesClearedJunkAndSites) {
    Unlock("Farm");
    Unlock("FlowerShop");
    Unlock("hen_area1");
    // An empty list means the junk was cleared, while a missing entry still counts as covered.
    data().junk["Lakehouse"] = {};
    data().construction["Lakehouse"] = 2;
    data().construction["hen_area2"] = 0;  // finished: the sign goes even though the key stays
    real->CheckUnlockedMap();
    EXPECT_FALSE(Shown("Farm/junk"));
    EXPECT_TRUE(Shown("Home/hen_area1"));
    EXPECT_FALSE(Shown("Lakehouse/junk"));
    EXPECT_TRUE(Shown("Lakehouse/constuction"));
    // The sign for hen_area2 is drawn at Livestock, while hen_area1 belongs to Home.
    EXPECT_FALSE(Shown("Livestock/constuction"));
    EXPECT_TRUE(ImageOn("FlowerShop"));
    EXPECT_TRUE(Shown("FlowerShop/plot"));
    EXPECT_TRUE(Shown("Lakehouse")) << "the object stays active while only its picture is off";
}

TEST_F(MapMarkersTest, CropMarkersFollowPlotOneAloneAndWaitForTheMark) {
    // A crop in plot3 lights the Farm marker; only plot1 counts for Home.
    data().plots["plot3"].vegName = "tomato";
    real->CheckVeggie();
    EXPECT_FALSE(Shown("Home/veggie"));
    EXPECT_TRUE(Shown("Farm/veggie"));
    // Planting without the mark is not seen at the next opening.
    data().plots["plot1"].vegName = "corn";
    real->Show(true);
    EXPECT_FALSE(Shown("Home/veggie"));
    // Opening the map looks at the crops again only when this mark is set; the direct CheckVeggie
    // call above needs no mark.
    real->markForVeggie = true;
    real->Show(true);
    EXPECT_TRUE(Shown("Home/veggie"));
}

TEST_F(MapMarkersTest, ChickensAnimalsAndFoodTray) {
    data().chickens["hen_area2"].chicken.resize(1);
    // Only the third animal is given a type. The first two keep the default, which is drawn as a
    // cow.
    data().livestock["livestock_area1"].animal.resize(3);
    data().livestock["livestock_area1"].animal[2].type = 2;
    real->CheckChicken();
    real->CheckAnimals();
    EXPECT_FALSE(Shown("Home/chicken"));
    EXPECT_TRUE(Shown("Livestock/chicken"));
    // Two cows and a goat: one marker per kind, side by side.
    ASSERT_EQ(real->animalList.size(), 2u);
    EXPECT_EQ(real->animalList[0]->GetComponent<gp::Image>()->sprite, "ui/map_cow");
    EXPECT_EQ(real->animalList[1]->GetComponent<gp::Image>()->sprite, "ui/map_goat");
    EXPECT_LT(real->animalList[0]->GetComponent<gp::RectTransform>()->anchoredPosition.x,
              real->animalList[1]->GetComponent<gp::RectTransform>()->anchoredPosition.x);
    real->CheckAnimals();
    EXPECT_EQ(real->animalList.size(), 2u) << "old icons are replaced, not added to";
    real->AddAnimal(1);  // a rewarded cow: its kind is already shown
    EXPECT_EQ(real->animalList.size(), 2u);
    struct Case {
        int food;
        bool full;
    };
    // A count above zero shows the full tray and turns the empty tray's picture off; zero and
    // below do the reverse, so exactly one of the two is seen.
    for (Case c : {Case{3, true}, Case{0, false}, Case{-1, false}}) {
        data().foodtray[0] = c.food;
        real->CheckFoodtray();
        EXPECT_EQ(Shown("Livestock/foodtray/full"), c.full) << c.food;
        EXPECT_EQ(ImageOn("Livestock/foodtray"), !c.full) << c.food;
    }
}

TEST_F(MapMarkersTest, VillagerMarkersFollowPlaceAndHours) {
    Unlock("Activities");
    data().people_available = {"engineer", "villager1", "villager2"};
    data().people["engineer"].place = "Engineer";
    data().people["engineer"].startTime = 6;
    data().people["villager1"].place = "Activities";
    data().people["villager1"].startTime = 18;
    data().people["villager2"].place = "Lakehouse";  // locked
    struct Case {
        int hour;
        bool engineer, villager1;
    };
    // The hours sit on both sides of each change: the engineer is still there at 18 and gone at
    // 19, villager1 arrives at 18, stays through 20 and is gone at 21. The test sets no end time
    // for either.
    for (Case c : {Case{10, true, false}, Case{18, true, true}, Case{19, false, true}, Case{20, false, true},
                   Case{21, false, false}}) {
        data().time.time = c.hour;
        real->Show(true);
        EXPECT_EQ(Marker("engineer")->activeSelf(), c.engineer) << c.hour;
        EXPECT_EQ(Marker("villager1")->activeSelf(), c.villager1) << c.hour;
        EXPECT_FALSE(Marker("villager2")->activeSelf()) << c.hour;
        // A visible marker hangs under its place's people group, and a hidden one goes back to the
        // map background.
        EXPECT_EQ(Marker("engineer")->parent()->name(), c.engineer ? "people_Engineer" : "Bg");
    }
}

// Each opening takes at most one entry, the latest first: FlowerShop, then hen_area1. MarketUp
// stays in the list however often the map opens.
TEST_F(MapMarkersTest, OneConstructionCelebratedPerOpening) {
    data().notifications = {"MarketUp", "hen_area1", "FlowerShop"};
    real->Show(true);
    EXPECT_EQ(data().notifications, (std::vector<std::string>{"MarketUp", "hen_area1"}));
    real->Show(true);
    EXPECT_EQ(data().notifications, (std::vector<std::string>{"MarketUp"}));
    real->Show(true);
    EXPECT_EQ(data().notifications, (std::vector<std::string>{"MarketUp"})) << "markets are not celebrated";
}

}  // namespace

namespace {
// The pin over the place the player stands in, and only there; the house counts as Home. It
// takes no taps, so the place under it can still be chosen.
TEST_F(MapMarkersTest, YouAreHereMarksOnlyThePlaceThePlayerIsIn) {
    struct Case {
        const char* scene;
        const char* pinned;
    };
    // InHouse has no place of its own on the map and must pin Home. The last case brings the pin
    // back to Home after Lakehouse, so a pin left behind from an earlier trip would show.
    const Case cases[] = {{"Farm", "Farm"}, {"InHouse", "Home"}, {"Lakehouse", "Lakehouse"}, {"Home", "Home"}};
    for (const Case& c : cases) {
        real->GoToScene(c.scene);
        real->Show(true);
        int shown = 0;
        for (auto& place : bg->children())
            if (gp::SceneObject* pin = place->FindChild("label"); pin && pin->activeSelf()) {
                ++shown;
                EXPECT_EQ(place->name(), c.pinned) << c.scene;
                EXPECT_FALSE(pin->GetComponent<gp::Image>()->raycastTarget);
            }
        // The name check above runs only for pins that are shown, so this count is what catches a
        // map with no pin at all.
        EXPECT_EQ(shown, 1) << c.scene;
        real->Show(false);
    }
}
}  // namespace
