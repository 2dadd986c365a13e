// The interface's sample screen: the popup layers of a game scene and a
// button for each general popup, so the dialogs, toasts and the tooltip can
// be opened, stacked and closed by hand or by a script.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

// Registers the scene "ui_popup_sample".
void register_popup_sample_scene(engine::runtime& rt);

}  // namespace ns_ui
