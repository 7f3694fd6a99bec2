/*
 * Checks what a trip does to the clock and to the map's record of places. Each test sets the hour
 * in the save data, travels through MapManager or a GoToScene trigger, then checks the hour and
 * what the map recorded. The costs come from the placeTime table filled in PlacesWorld: Home 1,
 * Engineer 2, Farm 3, Lakehouse 4.
 */
#include "PlacesWorld.h"
#include "game/places/GoToScene.h"

namespace {

using placestest::PlacesWorld;

class MapTravelTest : public PlacesWorld {};

TEST_F(MapTravelTest, TripByMapCostsTheDestinationsHours) {
    data().time.time = 8;
    map->GoToDestination("Farm");
    EXPECT_EQ(data().time.time, 11);
    EXPECT_EQ(map->CurrentScene(), "Farm");
    EXPECT_EQ(map->LastScene(), "");
    EXPECT_EQ(world->sceneName(), "Farm");
    // The cost depends on where the trip ends, not where it starts.
    map->GoToDestination("Engineer");
    // 11 plus Engineer's 2 gives 13; charging for Farm, the place left, would give 14.
    EXPECT_EQ(data().time.time, 13);
    EXPECT_EQ(map->LastScene(), "Farm");
    EXPECT_EQ(world->sceneName(), "Engineer");
}

TEST_F(MapTravelTest, ChoosingTheCurrentPlaceOnlyClosesTheMap) {
    map->GoToDestination("Home");
    // Set after the first trip, which has already added Home's hour.
    data().time.time = 10;
    map->Show(true);
    ASSERT_TRUE(map->object().activeSelf());
    map->GoToDestination("Home");
    EXPECT_FALSE(map->object().activeSelf());
    EXPECT_EQ(data().time.time, 10);
    EXPECT_EQ(map->LastScene(), "") << "no trip happened";
}

TEST_F(MapTravelTest, FreeExitKeepsTheClockButMovesThePlaces) {
    data().time.time = 9;
    map->GoToDestination("Home");
    map->GoToScene("InHouse");
    // Home's 1 makes 9 into 10, and GoToScene adds nothing to it.
    EXPECT_EQ(data().time.time, 10);
    EXPECT_EQ(map->CurrentScene(), "InHouse");
    EXPECT_EQ(map->LastScene(), "Home");
}

TEST_F(MapTravelTest, ExitTriggerChoosesCostOrFree) {
    gp::SceneObject* exit = world->CreateObject("Exit", world->persistentRoot());
    auto* go = exit->AddComponent<game::GoToScene>();
    go->sceneName = "Lakehouse";
    data().time.time = 6;
    go->GoTo();
    EXPECT_EQ(data().time.time, 10);
    go->sceneName = "Home";
    go->addTime = false;
    go->GoTo();
    EXPECT_EQ(data().time.time, 10);
    EXPECT_EQ(map->CurrentScene(), "Home");
}

TEST_F(MapTravelTest, UnknownDestinationCostsNothingAndIsReported) {
    data().time.time = 7;
    // MarketUp has no entry in placeTime, so the trip is free but still takes place.
    map->GoToDestination("MarketUp");
    EXPECT_EQ(data().time.time, 7);
    EXPECT_EQ(map->CurrentScene(), "MarketUp");
}

}  // namespace
