#pragma once

namespace game {

// Registers the livestock components with the component registry.
void RegisterLivestockComponents();

}  // namespace game
