#pragma once
// A world with the long-lived services the places use: the clock, a GameManager (kept from
// starting, so it does not replace the test's record), the interface root and the map panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../ui/ShellWorld.h"
#include "game/core/GameManager.h"
#include "game/places/MapManager.h"
#include "game/time/TimeManager.h"
#include "game/ui/UIManager.h"

namespace placestest {

class PlacesWorld : public shelltest::ShellWorld {
  protected:
    void SetUp() override {
        ShellWorld::SetUp();
        gp::SceneObject* owner = world->CreateObject("GameManager", world->persistentRoot());
        time = owner->AddComponent<game::TimeManager>();
        gp::SceneObject* canvas = world->CreateObject("MainCanvas", owner);
        gp::SceneObject* panel = world->CreateObject("MapPanel", canvas);
        map = panel->AddComponent<game::MapManager>();
        map->placeTime = {{"Home", 1}, {"Engineer", 2}, {"Farm", 3}, {"Lakehouse", 4}};
        ui = canvas->AddComponent<game::UIManager>();
        gm = owner->AddComponent<game::GameManager>();
        gm->SetEnabled(false);  // its Start would load a save over the test's record
    }

    void TearDown() override {
        if (game::GameManager::Ins == gm) game::GameManager::Ins = nullptr;
        ShellWorld::TearDown();
    }

    bool Unlocked(const std::string& key) {
        auto& l = data().unlocked_places;
        return std::find(l.begin(), l.end(), key) != l.end();
    }
    void Unlock(const std::string& key) {
        if (!Unlocked(key)) data().unlocked_places.push_back(key);
    }

    game::TimeManager* time = nullptr;
    game::MapManager* map = nullptr;
    game::UIManager* ui = nullptr;
    game::GameManager* gm = nullptr;
};

}  // namespace placestest
