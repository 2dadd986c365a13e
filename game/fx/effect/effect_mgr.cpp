/*
 * Turns requests for visual effects into events that registered listeners act on. A typed request
 * goes through the dispatch_make overloads to the longest one, waits on a timer with its arguments
 * packed into a list, and is unpacked by onMake, which raises event_make. Damage strings skip the
 * timer and raise their own events directly. The explosion helpers pick a type by attacking team
 * and then follow the same path as any typed request. Both kinds of request return false while no
 * listener has joined, so listeners have to register first.
 */
#include "game/fx/effect/effect_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/fx/effect/hit_effect.h"

namespace ns_effect {

using anchor = logic::enums::ANCHOR_PRESET;

// --- table ------------------------------------------------------------------------

util_effect_info::util_effect_info() {
  // A type without a row here is legal: get_item gives null for it and the getters below fall back
  // to an empty name or NONE.
  init_item(effect_enum::type::EXPLOSION_1, "fx_damage_explosion_01", anchor::CENTER_MIDDLE, anchor::CENTER_MIDDLE);
  init_item(effect_enum::type::EXPLOSION_2, "fx_damage_explosion_02", anchor::CENTER_MIDDLE, anchor::CENTER_MIDDLE);
}

// Drops a row silently when an anchor is NONE or the filename is empty. Rows are keyed by the
// integer value of the type, so a second call for the same type replaces the first row.
void util_effect_info::init_item(effect_enum::type in_type, const std::string& in_filename, anchor in_anchor,
                                 anchor in_show_pos) {
  if (in_anchor == anchor::NONE || in_show_pos == anchor::NONE || in_filename.empty()) return;
  items_[static_cast<int>(in_type)] = std::make_shared<effect_info>(in_type, in_filename, in_anchor, in_show_pos);
}

// The returned pointer still belongs to the table, so use it at once and do not delete it.
const effect_info* util_effect_info::get_item(effect_enum::type in_type) const {
  if (in_type == effect_enum::type::NONE) return nullptr;
  auto it = items_.find(static_cast<int>(in_type));
  return it == items_.end() ? nullptr : it->second.get();
}

// --- manager ----------------------------------------------------------------------

effect_mgr& effect_mgr::instance() {
  // A function-local static is built on the first call, so the table is filled before any caller
  // gets the reference.
  static effect_mgr inst;
  return inst;
}

effect_mgr::effect_mgr()
    : util_effect_info_(std::make_unique<util_effect_info>()),
      factory_charge_(std::make_unique<effect_factory_charge>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete
// effect_factory_charge to delete it and the header just declares that class.
effect_mgr::~effect_mgr() = default;

// Drops z of both vectors and fills in half sizes of 1, no delay, no parent and no loop. Position
// (3, 4, 9) with scale (2, 2, 5) goes on as centre 3, 4 and scale 2, 2.
bool effect_mgr::dispatch_make(type in_type, engine::vec3 in_pos, engine::vec3 in_scale) {
  if (in_type == type::NONE) return false;
  return dispatch_make(in_type, in_pos.x, in_pos.y, 1.0f, 1.0f, 0.0f, {in_scale.x, in_scale.y}, nullptr, false);
}

bool effect_mgr::dispatch_make(type in_type, ns_fx::fx_unit* in_unit, float in_delay_sec, float in_scale_x,
                               float in_scale_y, engine::game_object* in_parent, bool in_is_loop) {
  // Centre and half sizes are read from the unit now. With a delay the effect therefore appears
  // where the unit stood at the request, even if it has moved since.
  if (in_type == type::NONE || !in_unit) return false;
  return dispatch_make(in_type, in_unit->fx_center_x(), in_unit->fx_center_y(), in_unit->fx_width_half(),
                       in_unit->fx_height_half(), in_delay_sec, {in_scale_x, in_scale_y}, in_parent, in_is_loop);
}

bool effect_mgr::dispatch_make(type in_type, float in_center_x, float in_center_y, float in_width_half,
                               float in_height_half, float in_delay_sec, engine::vec2 in_scale,
                               engine::game_object* in_parent, bool in_is_loop) {
  // The display setting is read at request time; onMake does not look at it again.
  if (!game_info_mgr::instance().is_effect_shown()) return false;
  if (in_type == type::NONE || !event_make.has_listener()) return false;
  // An effect with a particle twin would be shown as that particle; no
  // effect type has one, so every request goes to the effect lists.
  obj_list values = util_mgr::instance().make_obj_list(
      {in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_scale,
       obj_ref{std::any(engine::ref<engine::game_object>(in_parent))}, in_is_loop});
  // The packed order is a contract with onMake, which reads the values back by index 0 to 7, so
  // change both together. The result tells whether the timer helper returned a nonzero value, not
  // whether a visual exists.
  return ns_timer::timer_helper::instance().start_using_sec(ns_timer::timer_enum::type::EFFECT_MAKE, in_delay_sec,
                                                            false, [this](const obj_list& l) { onMake(l); }, values,
                                                            false) != 0;
}

void effect_mgr::onMake(const obj_list& in_values) {
  // The last listener may have left during the delay, so it is checked again. The size test
  // protects the read of index 7.
  if (!in_values || in_values->size() < 8 || !event_make.has_listener()) return;
  auto& u = util_mgr::instance();
  const type t = u.convert_to_type<type>(in_values, 0, type::EXPLOSION_1);
  const float cx = u.convert_to_type<float>(in_values, 1, 0.0f);
  const float cy = u.convert_to_type<float>(in_values, 2, 0.0f);
  const float wh = u.convert_to_type<float>(in_values, 3, 0.0f);
  const float hh = u.convert_to_type<float>(in_values, 4, 0.0f);
  const engine::vec2 scale = u.convert_to_type<engine::vec2>(in_values, 5, engine::vec2{});
  engine::game_object* parent =
      u.convert_to_type<engine::ref<engine::game_object>>(in_values, 6, engine::ref<engine::game_object>()).get();
  const bool loop = u.convert_to_type<bool>(in_values, 7, false);
  // The parent can be null here, as the position overload passes none, so listeners have to accept
  // that.
  event_make.raise(t, cx, cy, wh, hh, scale, parent, loop);
}

bool effect_mgr::dispatch_make_damage_string(int in_from_unit_type, ns_fx::fx_unit* in_unit,
                                             damage_type in_damage_effect_type, const std::string& in_str) {
  // True means that a listener was there and the event was raised; it does not say that a text was
  // drawn.
  if (!event_make_damage_string.has_listener() || !in_unit || in_str.empty()) return false;
  event_make_damage_string.raise(in_from_unit_type, in_unit, in_damage_effect_type, in_str);
  return true;
}

bool effect_mgr::dispatch_make_damage_string(int in_from_unit_type, engine::vec3 in_pos,
                                             damage_type in_damage_effect_type, const std::string& in_str) {
  // This form has its own event, so a listener of the unit form alone does not make it succeed.
  if (!event_make_damage_string2.has_listener() || in_str.empty()) return false;
  event_make_damage_string2.raise(in_from_unit_type, in_pos, in_damage_effect_type, in_str);
  return true;
}

std::string effect_mgr::get_filename(type in_type) const {
  const effect_info* i = get_effect_info(in_type);
  return i ? i->filename() : std::string();
}

// As init_item refuses NONE, a NONE result means that the type has no row.
anchor effect_mgr::get_show_pos(type in_type) const {
  const effect_info* i = get_effect_info(in_type);
  return i ? i->show_pos() : anchor::NONE;
}

anchor effect_mgr::get_anchor(type in_type) const {
  const effect_info* i = get_effect_info(in_type);
  return i ? i->get_anchor() : anchor::NONE;
}

effect_enum::type effect_mgr::get_hurt_effect_type(int /*in_damage_type*/, int /*in_skill_index*/,
                                                    type in_default_type) const {
  // Skill damage (types 1 and 17) would look the skill up and any other
  // damage its type; neither converter holds a pair, so the default holds.
  return in_default_type;
}

bool effect_mgr::show_explosion(ns_fx::fx_unit* in_unit) {
  if (!in_unit) return false;
  // The unit is the one that was hit, so the attacker is the opposing team.
  return show_explosion(ns_fx::opponent_team(in_unit->fx_team()), in_unit->fx_position());
}

bool effect_mgr::show_explosion(ns_fx::fx_skill_obj* in_skill_obj_controller) {
  if (!in_skill_obj_controller || !in_skill_obj_controller->fx_is_valid_battle()) return false;
  // A skill object belongs to the attacker, so its own team is passed without swapping, together
  // with the position of its target.
  return show_explosion(in_skill_obj_controller->fx_team(), in_skill_obj_controller->fx_position_target_battle());
}

bool effect_mgr::show_explosion(int in_team_atk, engine::vec3 in_pos) {
  // Any team value other than MY_TEAM gets EXPLOSION_1.
  const type t = in_team_atk == ns_fx::team_enum::MY_TEAM ? type::EXPLOSION_2 : type::EXPLOSION_1;
  return dispatch_make(t, in_pos, {1.0f, 1.0f, 1.0f});
}

engine::game_object* effect_mgr::make_effect_charge(engine::game_object* in_transform_parent, int in_property) {
  // Null comes back when the factory refuses, for example for property -1 or a null parent. The
  // manager keeps no pointer to the new object, so the caller has to look after it.
  return factory_charge_ ? factory_charge_->make(in_transform_parent, in_property) : nullptr;
}

}  // namespace ns_effect
