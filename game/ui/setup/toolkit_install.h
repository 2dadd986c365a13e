// Start-up of the interface: the persistent objects of the first scene
// (font managers, music and effect players, the effect loader, the loading
// controller, the orientation watcher) and the templates the interface
// registers.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

// Registers the toolkit's templates (loading screens, battle backgrounds,
// the sleep screen); install (ui_install.h) calls it.
void register_toolkit_content(engine::runtime& in_rt);
// Makes the persistent objects of the first scene once (font managers,
// music and effect players, the effect loader, the loading controller, the
// orientation watcher, the sleep-mode idle watch); later calls add nothing.
void install_toolkit_objects(engine::runtime& in_rt);

}  // namespace ns_ui
