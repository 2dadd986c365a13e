#include "game/ui/setup/ui_install.h"

#include "engine/core/runtime.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/ui/sample/popup_sample.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ui {

void install(engine::runtime& rt) {
  register_popup_templates(rt);
  register_popup_sample_scene(rt);
  if (!ns_loader::resource_loader::instance()) {
    engine::game_object* o = rt.create_object("resource_loader");
    rt.dont_destroy_on_load(o);
    o->add_component<ns_loader::resource_loader>();
  }
}

}  // namespace ns_ui
