// What the core asks of the interface: popups, sound and list views.
#pragma once

namespace ns_ui {

// Installs this subsystem's side of the core hooks (game/core/hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();

}  // namespace ns_ui
