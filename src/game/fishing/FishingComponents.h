#pragma once
// Registers the fishing components (spot, line, gauge) with the component registry.
namespace game {
void RegisterFishingComponents();
}
