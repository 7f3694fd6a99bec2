#pragma once
// Registers the wardrobe's, the decorated room's and the catalogue's components.
namespace game {
void RegisterCustomisationComponents();
}
