// The components of a particle template: the item that plays and notices
// its end, sub items that follow a requested scale, a restart component and
// the popup layer setting.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/motion/particles.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/particle/particle_enum.h"
#include "game/core/enums/popup_enum.h"

namespace ns_particle {

class particle_sub_item : public engine::component {
 public:
  // Set in the template.
  particle_enum::scale_type scale_type_ = particle_enum::scale_type::NONE;

  void awake() override { init(); }
  void init();
  bool set_scale(float in_x, float in_y, float in_z);

  engine::particle_system* particle_system() const { return particle_system_.get(); }
  engine::vec3 origin_scale() const { return origin_scale_; }

 private:
  bool did_init_ = false;
  engine::ref<engine::particle_system> particle_system_;
  engine::vec3 origin_scale_{1.0f, 1.0f, 1.0f};
  float origin_start_size_min_ = 0.0f;
  float origin_start_size_max_ = 0.0f;
};

class particle_item : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_particle.particle_item";
  static constexpr float ALIVE_CHECK_SEC = 0.5f;
  using delegate_complete = ns_event::event<particle_item*>;

  delegate_complete event_complete;
  // Told when the object is destroyed (the list forgets the item).
  ns_event::event<particle_item*> event_destroyed;

  // Set in the template.
  engine::ref<engine::particle_system> particle_system_;
  std::vector<engine::ref<particle_sub_item>> sub_list_;
  bool only_deactivate_ = false;

  void awake() override;
  void on_enable() override;
  void on_destroy() override;
  void init();

  bool set_scale(engine::vec3 in_scale);

  particle_enum::type particle_type() const { return particle_type_; }
  void set_particle_type(particle_enum::type t) { particle_type_ = t; }
  bool only_deactivate() const { return only_deactivate_; }
  void set_only_deactivate(bool v) { only_deactivate_ = v; }
  int unit_id() const { return unit_id_; }
  void set_unit_id(int v) { unit_id_ = v; }
  bool is_event_complete_exist() { return event_complete.has_listener(); }
  bool alive_check_running() const { return alive_check_running_; }

  bool is_same_index(int in_index) const override { return static_cast<int>(particle_type_) == in_index; }
  engine::game_object* get_game_obj() override { return &owner(); }
  void dispose();

 private:
  static engine::routine check_alive(particle_item* self);
  void on_dead();

  bool did_init_ = false;
  bool alive_check_running_ = false;
  particle_enum::type particle_type_ = particle_enum::type::NONE;
  int unit_id_ = -1;
};

// Restarts its systems whenever it is enabled.
class particle_reset : public engine::component {
 public:
  static constexpr const char* TAG = "ns_particle.particle_reset";
  std::vector<engine::ref<engine::particle_system>> particle_list_;

  void on_enable() override;

 private:
  static engine::routine restart(particle_reset* self);
};

// Puts the particles under a popup on the popup's sorting layer.
class particle_layer_setting : public engine::component {
 public:
  static constexpr const char* TAG = "ns_particle.particle_layer_setting";
  bool refresh(ns_popup::popup_enum::layer in_layer);
  bool refresh(const std::string& in_layer_name);
};

}  // namespace ns_particle
