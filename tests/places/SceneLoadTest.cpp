/*
 * Loads the real places into a test world and checks how each one sets itself up from the save
 * data: locks, lamps by the hour, building sites and villagers. A test writes the state first and
 * then calls Enter, because the scene's controller reads that state when it starts. To see a
 * changed state the place has to be entered again. Objects are looked up by their scene path, so
 * renaming one in the content breaks these tests.
 */
#include "PlacesWorld.h"
#include "game/characters/Character.h"
#include "game/places/AScene.h"
#include "game/places/PersonPoint.h"

namespace {

using placestest::PlacesWorld;

class SceneLoadTest : public PlacesWorld {
  protected:
    // Loads a place and runs the frame in which its controller starts.
    game::AScene* Enter(const std::string& name) {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(world->LoadSceneNow(name)) << name;
        world->Tick(1.0f / 60.0f);
        gp::SceneObject* manager = world->Find("/Manager");
        return manager ? manager->GetComponent<game::AScene>() : nullptr;
    }
    // Reads the object's own flag, not whether its parents are active. A missing object fails the
    // test and counts as inactive.
    bool Active(const std::string& path) {
        gp::SceneObject* o = world->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    // The villager starts inactive, so finding it active later shows that PlacePeople switched it
    // on.
    game::Character* Villager(const std::string& career) {
        gp::SceneObject* o = world->CreateObject(career, world->persistentRoot());
        auto* c = o->AddComponent<game::Character>();
        c->career = career;
        c->available = true;
        o->SetActive(false);
        return c;
    }
};

TEST_F(SceneLoadTest, EveryPlaceLoadsWithoutContentErrors) {
    for (const char* place : {"Home", "Engineer", "Farm", "Livestock", "Lakehouse", "FlowerShop", "Farmhouse",
                              "MarketUp", "MarketDown", "Activities", "InHouse"}) {
        Enter(place);
        for (const auto& e : world->contentErrors())
            ADD_FAILURE() << place << ": " << e.where << " " << e.message;
        ASSERT_NE(world->Find("/Stand"), nullptr) << place;
        // InHouse is only checked for its Stand; the lines below use /Manager without a null
        // check.
        if (std::string(place) == "InHouse") continue;
        game::AScene* scene = world->Find("/Manager")->GetComponent<game::AScene>();
        ASSERT_NE(scene, nullptr) << place;
        EXPECT_EQ(scene->sceneName, place);
        EXPECT_EQ(gm->currentScene, scene);
        EXPECT_NE(world->Find("/Manager/Canvas2"), nullptr) << place;
    }
}

TEST_F(SceneLoadTest, LockedLakeHidesTheHouseAndRaisesTheStand) {
    Enter("Lakehouse");
    EXPECT_FALSE(Active("/LakeHouse"));
    // Kept as a number because Enter loads the place anew below. The stand is one unit higher
    // while the lake is locked.
    const float lockedY = world->Find("/Stand")->position().y;
    Unlock("Lakehouse");
    Enter("Lakehouse");
    EXPECT_TRUE(Active("/LakeHouse"));
    EXPECT_FLOAT_EQ(lockedY - world->Find("/Stand")->position().y, 1.0f);
}

TEST_F(SceneLoadTest, LampsBurnAtNightUntilTwentyTwoAndOnlyWhenOpen) {
    struct Case {
        int hour;
        bool lit;
    };
    // 21 and 22 are the two sides of the switch-off hour.
    for (Case c : {Case{12, false}, Case{20, true}, Case{21, true}, Case{22, false}, Case{23, false}}) {
        data().time.time = c.hour;
        Enter("Engineer");
        EXPECT_EQ(Active("/Manager/Lights"), c.lit) << c.hour;
    }
    data().time.time = 20;
    Enter("Farm");  // still locked in a new game
    EXPECT_FALSE(Active("/Manager/Lights"));
    data().time.time = 6;
    Enter("Home");
    EXPECT_TRUE(Active("/Manager/LightDay")) << "morning light";
}

TEST_F(SceneLoadTest, SitesAndNeighbourLotsFollowTheState) {
    data().construction["FlowerShop"] = 2;
    Enter("FlowerShop");
    EXPECT_FALSE(Active("/Shop"));
    EXPECT_NE(world->Find("/construction_FlowerShop"), nullptr);
    data().construction["FlowerShop"] = 0;
    Enter("FlowerShop");
    EXPECT_EQ(world->Find("/construction_FlowerShop"), nullptr);

    data().construction["MarketUp"] = 3;
    data().junk["MarketUp"] = {};
    Enter("MarketDown");
    gp::SceneObject* site = world->Find("/construction_MarketUp");
    ASSERT_NE(site, nullptr);
    // The site takes the position and scale of the /MarketUp object, while the lot shown there
    // otherwise is hidden.
    EXPECT_EQ(site->position(), world->Find("/MarketUp")->position());
    EXPECT_EQ(site->lossyScale(), world->Find("/MarketUp")->lossyScale());
    EXPECT_FALSE(Active("/MarketUpLot"));
}

TEST_F(SceneLoadTest, VillagersTakeNamedSpotsThenFreeOnesAndStallKeepersWait) {
    game::AScene* scene = Enter("Engineer");
    ASSERT_EQ(scene->personPoints.size(), 2u);
    game::Character* a = Villager("fernituremaker");
    game::Character* b = Villager("fernituremaker");
    game::Character* c = Villager("engineer");
    game::Character* away = Villager("cook");
    away->available = false;
    game::PersonData keeperData;
    keeperData.activityShop = true;
    game::Character* keeper = Villager("greengrocer");
    keeper->personData = &keeperData;
    // The order of the list decides who gets a spot. The two who must not be placed come first, so
    // if either took one, a or b would lose theirs. Then a takes the spot named after its career,
    // b finds that taken and gets the engineer's, and c, the engineer, is left without.
    scene->PlacePeople({away, keeper, a, b, c});
    EXPECT_EQ(a->object().position(), world->Find("/Manager/People/fernituremaker")->position());
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_EQ(b->object().position(), world->Find("/Manager/People/engineer")->position())
        << "the second of a career takes the one spot left";
    EXPECT_FALSE(c->object().activeSelf()) << "no spot left";
    EXPECT_FALSE(away->object().activeSelf());
    EXPECT_FALSE(keeper->object().activeSelf());
    EXPECT_EQ(scene->shopPeople, (std::vector<game::Character*>{keeper}));
}

}  // namespace
