// Start-up of the interface: what a runtime needs before any popup opens.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

// Registers the popup templates and the interface's sample screen, and makes
// the resource loader the popup manager loads templates with (when the game
// has none yet). Calling it again replaces the registrations.
void install(engine::runtime& rt);

}  // namespace ns_ui
