#pragma once
// Registers the components that fit the game to the screen: the camera and interface scaler
// and the safe-area keeper.
namespace game {
void RegisterScreenFitComponents();
}
