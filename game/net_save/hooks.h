// What the core asks of saved data, the session, the platform, the version, the settings, maintenance and the record of play.
#pragma once

namespace ns_net_save {

// Installs this subsystem's side of the core hooks (game/core/hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();

}  // namespace ns_net_save
