#pragma once
// Registers every component type of the engine and the game, once for the whole test run.
#include "game/GameComponents.h"
#include "platform/scene/ComponentRegistry.h"

namespace gptest {

inline void RegisterAll() {
    static bool done = false;
    if (done) return;
    gp::RegisterPlatformComponents();
    gp::RegisterCoreComponents();
    game::RegisterGameComponents();
    done = true;
}

}  // namespace gptest
