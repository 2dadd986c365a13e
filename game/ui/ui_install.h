// Start-up of the interface: the persistent objects of the first scene
// (font managers, music and effect players, the effect loader, the loading
// controller, the orientation watcher) and the templates and sample scenes
// the interface registers.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

// Registers the interface templates (loading screens, battle backgrounds,
// list rows) and the interface sample scenes.
void register_content(engine::runtime& in_rt);
// Makes the persistent interface objects once; later calls do nothing.
void install(engine::runtime& in_rt);

}  // namespace ns_ui
