/*
 * Registers the builder that assembles a capsule: a renderer on the child "model" and the capsule
 * component on the root.
 */
#include "game/battle/capsule/capsule_template.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "game/battle/capsule/capsule.h"
#include "game/battle/capsule/capsule_mgr.h"

namespace ns_capsule {

void register_templates(engine::runtime& rt) {
  // Built from the factory's own constants, so the path matches the one capsule_factory::make
  // looks up.
  const std::string path = std::string(capsule_factory::PATH) + capsule_factory::get_filename(0);
  rt.templates().add(path, [](engine::game_object& root) {
    engine::game_object* model = root.rt().create_object("model", &root);
    auto* r = model->add_component<engine::skeleton_renderer>();
    r->set_sorting_layer("Effect");
    std::string error;
    // A rig that fails to load is only logged; the object is still built.
    if (!r->load(root.rt(), "rig/prop/capsule", &error)) CM_LOG_WARNING(capsule::TAG, "no capsule rig: " + error);
    auto* c = root.add_component<capsule>();
    c->game_obj_model_ = model;
  });
}

}  // namespace ns_capsule
