// Start-up of the interface: what a runtime needs before any popup opens.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

// Registers the popup templates. (The
// popup manager makes the resource loader it needs on its first request when
// the game has none.) Calling it again replaces the registrations.
void install(engine::runtime& rt);

}  // namespace ns_ui
