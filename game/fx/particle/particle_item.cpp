/*
 * Restarts a particle template when its object is enabled, scales it and notices when it has run
 * out. Enabling an item starts check_alive, which polls until the particles are gone; on_dead then
 * either switches the object off and raises event_complete, or destroys it. A requested scale
 * passes from the item to its sub items, which apply it to the values they recorded at their first
 * init.
 */
#include "game/fx/particle/particle_item.h"

#include "engine/core/lent_vector.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "game/core/scene_helpers/layers.h"

namespace ns_particle {

// --- sub item ------------------------------------------------------------------

void particle_sub_item::init() {
  // The origins are read just once: a second reading after set_scale would take scaled values for
  // the template's, and repeated scaling would compound.
  if (did_init_) return;
  did_init_ = true;
  particle_system_ = engine::ref<engine::particle_system>(owner().get_component<engine::particle_system>());
  origin_scale_ = transform().local_scale();
  if (auto* ps = particle_system_.get()) {
    origin_start_size_min_ = ps->start_size.a;
    origin_start_size_max_ = ps->start_size.random ? ps->start_size.b : ps->start_size.a;
  }
}

bool particle_sub_item::set_scale(float in_x, float in_y, float in_z) {
  init();
  engine::particle_system* ps = particle_system_.get();
  if (!ps) return false;
  // Refused only when all three axes are below 0.1. A scale of (0, 1, 1) gets past this line but
  // is turned down by START_SIZE, which reads x alone.
  if (in_x < 0.1f && in_y < 0.1f && in_z < 0.1f) return false;
  switch (scale_type_) {
    case particle_enum::scale_type::SCALE:
      transform().set_local_scale({in_x * origin_scale_.x, in_y * origin_scale_.y, in_z * origin_scale_.z});
      return true;
    case particle_enum::scale_type::START_SIZE: {
      if (in_x < 0.1f) return false;
      const float hi = origin_start_size_max_ * in_x;
      float lo = origin_start_size_min_ * in_x;
      // Origin sizes 0 to 4 at a scale of 0.5 give hi 2 and lo 0; lo then becomes 2, so the range
      // never starts at zero.
      if (lo <= 0.0f) lo = hi;
      ps->start_size = engine::min_max::between(lo, hi);
      return true;
    }
    default: return false;
  }
}

// --- item -------------------------------------------------------------------------

void particle_item::awake() { init(); }

void particle_item::init() {
  if (!particle_system_) particle_system_ = engine::ref<engine::particle_system>(owner().get_component<engine::particle_system>());
  did_init_ = true;
}

void particle_item::on_enable() {
  init();
  if (engine::particle_system* ps = particle_system_.get()) {
    ps->stop(true, true);
    ps->play(true);
  }
  start_routine(check_alive(this));
}

void particle_item::on_destroy() {
  // Must come before dispose, which clears the listeners that have to hear this.
  event_destroyed.raise(this);
  dispose();
}

void particle_item::dispose() {
  event_complete.clear();
  event_destroyed.clear();
}

bool particle_item::set_scale(engine::vec3 in_scale) {
  if (in_scale.x < 0.1f && in_scale.y < 0.1f && in_scale.z < 0.1f) return false;
  for (auto& s : sub_list_)
    if (auto* sub = s.get()) sub->set_scale(in_scale.x, in_scale.y, in_scale.z);
  return true;
}

engine::routine particle_item::check_alive(particle_item* self) {
  self->alive_check_running_ = true;
  while (true) {
    // The end is noticed at the next half-second step: particles gone after 1.2 seconds are found
    // at about 1.5. An item without a system ends at the first step.
    co_await engine::wait_seconds(ALIVE_CHECK_SEC);
    engine::particle_system* ps = self->particle_system_.get();
    if (!ps || !ps->is_alive(true)) break;
  }
  // Cleared before on_dead, since that call may destroy the object or hand it to a pool; self is
  // not touched afterwards.
  self->alive_check_running_ = false;
  self->on_dead();
}

void particle_item::on_dead() {
  if (only_deactivate_) {
    owner().set_active(false);
    event_complete.raise(this);
  } else {
    rt().destroy(&owner());
  }
}

// --- restart ------------------------------------------------------------------------

void particle_reset::on_enable() {
  if (particle_list_.empty()) return;
  for (auto& p : particle_list_)
    if (auto* ps = p.get()) ps->stop(true, true);
  start_routine(restart(this));
}

engine::routine particle_reset::restart(particle_reset* self) {
  // The systems were stopped and cleared in on_enable; playing them waits for the next frame.
  co_await engine::next_frame();
  for (auto& p : self->particle_list_)
    if (auto* ps = p.get()) ps->play(true);
}

// --- popup layer ---------------------------------------------------------------------

bool particle_layer_setting::refresh(ns_popup::popup_enum::layer in_layer) {
  return refresh(layer_mgr::instance().get_layer_name(in_layer));
}

bool particle_layer_setting::refresh(const std::string& in_layer_name) {
  if (in_layer_name.empty()) return false;
  engine::lent_vector<engine::particle_renderer*> renderers;
  owner().get_components_in_children<engine::particle_renderer>(*renderers, true);
  if (renderers->empty()) return false;
  for (auto* r : *renderers)
    if (r->sorting_layer() != in_layer_name) r->set_sorting_layer(in_layer_name);
  // True means renderers were found, even if they were already on the layer.
  return true;
}

}  // namespace ns_particle
