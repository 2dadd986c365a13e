// What the core asks of the social features: chat and mail texts.
#pragma once

namespace ns_social {

// Installs this subsystem's side of the core hooks (game/core/hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();

}  // namespace ns_social
