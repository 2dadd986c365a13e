// The particle requests of the game: by type at a position (deferred by a
// timer), on a unit, or under a parent transform. The scene's particle list
// listens and shows them; a request nobody listens to answers false.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/particle/particle_enum.h"

namespace ns_particle {

class particle_mgr {
 public:
  static constexpr const char* TAG = "ns_particle.particle_mgr";
  using type = particle_enum::type;

  using delegate_make = ns_event::event<type, float, float, engine::vec3, ns_fx::fx_unit*, engine::game_object*, bool>;
  using delegate_hide = ns_event::event<type, ns_fx::fx_unit*>;
  using delegate_reset = ns_event::event<int>;

  static particle_mgr& instance();

  delegate_make event_make;
  delegate_hide event_hide;
  delegate_reset event_reset;

  bool show_particle(type in_type, engine::vec2 in_pos, engine::vec3 in_scale, float in_delay_sec);
  // Deferred by in_delay_sec of scaled game time (0 or less: at once).
  bool show_particle(type in_type, float in_x, float in_y, engine::vec3 in_scale, float in_delay_sec);
  // On a unit, at once; parented to it with in_use_parent.
  bool show_particle(type in_type, ns_fx::fx_unit* in_unit, bool in_use_parent);
  // Under a parent transform at a local position, at once.
  bool show_particle(type in_type, engine::game_object* in_parent, float in_x, float in_y);

  // Buff particles: no buff has a particle type, so nothing shows.
  int show_particle_buff(ns_fx::fx_unit* in_unit, int in_buff_index, bool in_use_parent);
  int hide_particle_buff(ns_fx::fx_unit* in_unit, int in_buff_index);
  type get_type(int in_buff_index, int in_team, bool in_is_boss) const;

  bool dispatch_hide(type in_type, ns_fx::fx_unit* in_unit);
  // A negative id resets every effect.
  bool dispatch_reset(int in_unit_id);

  static std::string get_filename(type in_type);
  static std::string get_path(type in_type);

 private:
  particle_mgr() = default;
  void onShow(const obj_list& in_values);
  bool dispatch_make(type in_type, float in_x, float in_y, engine::vec3 in_scale, ns_fx::fx_unit* in_unit,
                     engine::game_object* in_parent, bool in_use_parent);
};

}  // namespace ns_particle
