// The interface sample screen: one of every widget, English and Korean
// texts, on a 1280x720 reference canvas. Registered as scene "ui_sample"
// (for the screenshot tool, Xvfb checks and the widget tests).
#pragma once

namespace engine {
class runtime;
}

namespace engine::ui::sample {

// Registers scene "ui_sample" on the runtime.
void register_ui_sample_scene(runtime& rt);
// Builds the screen into the current scene (what the scene builder does).
void build_ui_sample(runtime& rt);

}  // namespace engine::ui::sample
