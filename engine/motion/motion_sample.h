// The motion module's demo scene, "motion_sample": two skeletal figures
// (one walking, one idling mirrored and tinted), the same rig inside an
// interface canvas, a tween moving a box along a path, and a particle burst
// with a smoke plume. Its art is drawn in code.
#pragma once

#include <memory>

namespace engine {

class runtime;
class skeleton_data;

// Registers the scene "motion_sample" on the runtime.
void register_motion_sample(runtime& rt);

// The demo figure: its rig (parsed from the JSON in motion_sample.cpp) with
// sprites on a texture painted in code.
std::shared_ptr<skeleton_data> make_sample_figure();

}  // namespace engine
