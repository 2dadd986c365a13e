// What the core asks of saved data, the session, the platform, the version, the settings, maintenance and the record of play.
#pragma once

namespace ns_net_save {

// Installs this subsystem's side of the core hooks (game/core/hooks.h) and
// its answers to the interface: the account services (the session, the
// version, maintenance, the nickname rules, the saved data) and the
// landscape setting. Start-up calls it once; calling it again installs the
// same answers.
void install_hooks();

}  // namespace ns_net_save
