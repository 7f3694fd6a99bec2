#pragma once
// A world for the fishing tests: the real "Lakehouse" scene, open, with the game's long-lived
// services, the player's actor standing in it, a fishing rod owned and lures in the bag.
#include <string>

#include "farming/FieldWorld.h"
#include "game/fishing/FishCircle.h"
#include "game/fishing/FishingSpot.h"
#include "game/fishing/Rope.h"

namespace fishingtest {

class FishingWorld : public fieldtest::FieldWorld {
  protected:
    const char* SceneName() const override { return "Lakehouse"; }
    std::string ContentDir() const override { return GP_SOURCE_CONTENT_DIR; }
    void PrepareSave() override {
        game::SaveData& d = data();
        d.unlocked_places.push_back("Lakehouse");
        d.unlocked_tool.push_back("fishingrod");
        d.bag[0] = {"fish_lure", 3};
    }
    void SetUp() override {
        FieldWorld::SetUp();
        spot = Spot("fishing1");
        ASSERT_NE(spot, nullptr);
    }

    game::FishingSpot* Spot(const std::string& name) {
        gp::SceneObject* obj = world->Find("/LakeHouse/" + name);
        return obj ? obj->GetComponent<game::FishingSpot>() : nullptr;
    }
    game::Rope& rope() { return *spot->rope; }
    game::FishCircle& gauge() { return *rope().fishCircle; }

    // A tap on the spot as a finger's; "" when it reached the spot.
    std::string Cast() { return Tap(&spot->object()); }
    // Casts with the rod in hand and runs until the gauge swings (the bite is 1..2 s away, the
    // float sinks for 0.8 s).
    void CastUntilGauge() {
        Hold("fishingrod", rodLevel);
        ASSERT_EQ(Cast(), "");
        ASSERT_TRUE(spot->isFishing);
        for (int i = 0; i < 200 && !rope().ropeReady; ++i) Frame();
        ASSERT_TRUE(rope().ropeReady);
    }
    // A finger pressed anywhere on the screen (here: the top-left sky).
    void PressAnywhere() {
        auto& input = gp::Input::Get();
        input.QueuePointer(gp::PointerAction::Down, {40, 300});
        Frame();
        input.QueuePointer(gp::PointerAction::Up, {40, 300});
        Frame();
        input.BeginFrame();
    }
    int Lures() { return bag().GetTotalNumItemByName("fish_lure"); }

    int rodLevel = 1;
    game::FishingSpot* spot = nullptr;
};

}  // namespace fishingtest
