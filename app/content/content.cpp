#include "app/content/content.h"

#include "app/content/demo_scenes.h"
#include "engine/core/runtime.h"
#include "engine/motion/motion_sample.h"
#include "engine/ui/sample/ui_sample.h"

namespace app {

void register_content(engine::runtime& rt) {
  shot::register_demo_scenes(rt);
  engine::ui::sample::register_ui_sample_scene(rt);
  engine::register_motion_sample(rt);
}

std::vector<std::string> known_scenes() {
  return {"ui_sample", "motion_sample", "render_demo", "render_split"};
}

}  // namespace app
