#pragma once
// Registers the settings, the small dialogs, the title screen, the backup box and the small
// shared effects.
namespace game {
void RegisterShellComponents();
}
