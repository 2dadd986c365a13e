/*
 * Turns the game's particle requests into events for whoever shows them. Requests at a position
 * wait on a timer and come back through onShow, while those on a unit or under a parent raise
 * event_make directly. The shared instance holds the events, and listeners have to subscribe
 * before a request is made, or it is refused. The static path functions tell the factory which
 * template belongs to a type.
 */
#include "game/fx/particle/particle_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"

namespace ns_particle {

particle_mgr& particle_mgr::instance() {
  // Built on first use and kept until the program ends, so the this captured by a pending timer
  // stays valid.
  static particle_mgr inst;
  return inst;
}

bool particle_mgr::show_particle(type in_type, engine::vec2 in_pos, engine::vec3 in_scale, float in_delay_sec) {
  return show_particle(in_type, in_pos.x, in_pos.y, in_scale, in_delay_sec);
}

bool particle_mgr::show_particle(type in_type, float in_x, float in_y, engine::vec3 in_scale, float in_delay_sec) {
  // Asked now and again by the list when the timer fires, so effects switched off during the delay
  // do not appear.
  if (!game_info_mgr::instance().is_effect_shown()) return false;
  if (in_type == type::NONE || !event_make.has_listener()) return false;
  // onShow reads these four by index, so order and count must change in both places.
  obj_list values = util_mgr::instance().make_obj_list({in_type, in_x, in_y, in_scale});
  // True says that the timer took the request, not that an effect has appeared.
  return ns_timer::timer_helper::instance().start_using_sec(
             ns_timer::timer_enum::type::PARTICLE_MAKE, in_delay_sec, false,
             [this](const obj_list& l) { onShow(l); }, values, false) != 0;
}

void particle_mgr::onShow(const obj_list& in_values) {
  if (!in_values || in_values->size() < 4) return;
  auto& u = util_mgr::instance();
  const type t = u.convert_to_type<type>(in_values, 0, type::WATER_D);
  const float x = u.convert_to_type<float>(in_values, 1, 0.0f);
  const float y = u.convert_to_type<float>(in_values, 2, 0.0f);
  const engine::vec3 scale = u.convert_to_type<engine::vec3>(in_values, 3, engine::vec3{});
  // With neither unit nor parent, the list puts the effect under the battle field's contents at
  // local x and y.
  event_make.raise(t, x, y, scale, nullptr, nullptr, false);
}

bool particle_mgr::show_particle(type in_type, ns_fx::fx_unit* in_unit, bool in_use_parent) {
  if (in_type == type::NONE || !event_make.has_listener() || !in_unit) return false;
  // The zeros and the unit scale are fillers: with a unit given, set_info works out the position
  // itself and sets the scale to 1.
  event_make.raise(in_type, 0.0f, 0.0f, engine::vec3{1.0f, 1.0f, 1.0f}, in_unit, nullptr, in_use_parent);
  // Says that the request was raised; the list may still turn it down, for instance as a duplicate
  // on the same unit.
  return true;
}

bool particle_mgr::show_particle(type in_type, engine::game_object* in_parent, float in_x, float in_y) {
  if (in_type == type::NONE || !event_make.has_listener() || !in_parent) return false;
  event_make.raise(in_type, in_x, in_y, engine::vec3{1.0f, 1.0f, 1.0f}, nullptr, in_parent, true);
  return true;
}

bool particle_mgr::dispatch_make(type in_type, float in_x, float in_y, engine::vec3 in_scale, ns_fx::fx_unit* in_unit,
                                 engine::game_object* in_parent, bool in_use_parent) {
  return event_make.raise(in_type, in_x, in_y, in_scale, in_unit, in_parent, in_use_parent);
}

int particle_mgr::show_particle_buff(ns_fx::fx_unit* in_unit, int in_buff_index, bool /*in_use_parent*/) {
  if (!event_make.has_listener() || !in_unit) return 0;
  (void)get_type(in_buff_index, in_unit->fx_team(), in_unit->fx_is_boss());
  return 0;
}

int particle_mgr::hide_particle_buff(ns_fx::fx_unit* in_unit, int in_buff_index) {
  if (!event_hide.has_listener() || !in_unit) return 0;
  (void)get_type(in_buff_index, in_unit->fx_team(), in_unit->fx_is_boss());
  return 0;
}

particle_enum::type particle_mgr::get_type(int /*in_buff_index*/, int /*in_team*/, bool /*in_is_boss*/) const {
  return type::NONE;
}

bool particle_mgr::dispatch_hide(type in_type, ns_fx::fx_unit* in_unit) {
  if (in_type == type::NONE) return false;
  // A null unit is allowed and hides the type on all units.
  return event_hide.raise(in_type, in_unit);
}

bool particle_mgr::dispatch_reset(int in_unit_id) { return event_reset.raise(in_unit_id); }

// A new type needs a case here. Without one the name is empty, get_path is empty too, and the
// factory refuses to make it.
std::string particle_mgr::get_filename(type in_type) {
  switch (in_type) {
    case type::WATER_D: return "skill/water_d";
    case type::FIRE_D: return "skill/fire_d";
    case type::TOUCH_UI: return "vfxTouch";
    case type::BATTLE_WIN: return "battle/win";
    case type::BATTLE_LOSE: return "battle/lose";
    case type::BATTLE_DRAW: return "battle/draw";
    case type::EXPLOSION_TEST: return "explosion/explosion_test";
    default: return {};
  }
}

std::string particle_mgr::get_path(type in_type) {
  const std::string f = get_filename(in_type);
  // FIRE_D gives "prefab/particle/skill/fire_d". An empty name stays empty, as the bare folder
  // would pass the factory's check for a missing path.
  return f.empty() ? std::string() : "prefab/particle/" + f;
}

}  // namespace ns_particle
