#pragma once
// Registers every component type of the game with the engine, so content files can name them.
namespace game {
void RegisterGameComponents();
}
