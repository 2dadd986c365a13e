// The hub of all effects. Game logic asks the effect manager, which raises
// one of its events; the effect lists of the battle scene make, move, show,
// hide or clear the visuals. It also holds the typed-effect table, picks the
// explosion for a hit and owns the loader of the charge effect.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/fx/base/fx_skill_obj.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/effect/effect_enum.h"

namespace ns_effect {

// A forward declaration is enough here as long as the constructor and destructor are defined in
// the source file, which includes the full type.
class effect_factory_charge;

// Game code calls the dispatch functions and display code joins through the add and remove pairs,
// so neither side needs to know the other. The private constructor leaves instance() as the way to
// get the object. The events are public, but raising one directly skips the checks and the delay
// that the dispatch functions apply.
class effect_mgr {
 public:
  static constexpr const char* TAG = "ns_effect.effect_mgr";
  using type = effect_enum::type;
  using damage_type = effect_enum::damage_effect_type;

  static effect_mgr& instance();
  ~effect_mgr();

  // (type, centre x, centre y, half width, half height, scale, parent, is loop)
  ns_event::event<type, float, float, float, float, engine::vec2, engine::game_object*, bool> event_make;
  // (type; NONE: all)
  ns_event::event<type> event_remove;
  // (attacker's unit type, hurt unit, kind, text)
  ns_event::event<int, ns_fx::fx_unit*, damage_type, const std::string&> event_make_damage_string;
  // (attacker's unit type, position, kind, text)
  ns_event::event<int, engine::vec3, damage_type, const std::string&> event_make_damage_string2;
  // Carries no argument, so a listener cannot tell single texts apart and has to treat it as meant
  // for all of its damage strings.
  ns_event::event<> event_reset_damage_string;
  // (position, colour, text)
  ns_event::event<engine::vec2, engine::color, const std::string&> event_make_gold_string;
  // gold_effect_list answers this by putting its shown numbers back into its pool.
  ns_event::event<> event_reset_gold_string;
  // (team, creature type, position)
  ns_event::event<int, int, engine::vec3> event_hit_effect_make;
  // (target position, seconds)
  ns_event::event<engine::vec3, float> event_hit_effect_move;
  // hit_effect_list hides its current effects and gives them to its pool. Move, show and hide then
  // have nothing to act on until the next make.
  ns_event::event<> event_hit_effect_reset;
  // Show and hide just switch visibility; the effects stay the current ones of their teams, unlike
  // after a reset.
  ns_event::event<> event_hit_effect_show;
  ns_event::event<> event_hit_effect_hide;
  // Listeners join and leave each event.
  template <class C, class M>
  void add_event_make(C* in_target, M in_method) {
    // A listener is named by its object and method together. The matching remove function takes
    // the same pair, as gold_effect_list does in add_event and remove_event.
    event_make.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_make(C* in_target, M in_method) {
    event_make.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_remove(C* in_target, M in_method) {
    // Listeners have to test for NONE before comparing types, since NONE asks them to clear
    // everything.
    event_remove.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_remove(C* in_target, M in_method) {
    event_remove.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_make_damage_string(C* in_target, M in_method) {
    event_make_damage_string.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_make_damage_string(C* in_target, M in_method) {
    event_make_damage_string.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_make_damage_string2(C* in_target, M in_method) {
    // A display that shows texts on units and at free positions has to join both damage string
    // events, because each dispatch overload looks at its own event alone.
    event_make_damage_string2.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_make_damage_string2(C* in_target, M in_method) {
    event_make_damage_string2.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_reset_damage_string(C* in_target, M in_method) {
    event_reset_damage_string.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_reset_damage_string(C* in_target, M in_method) {
    event_reset_damage_string.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_make_gold_string(C* in_target, M in_method) {
    event_make_gold_string.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_make_gold_string(C* in_target, M in_method) {
    event_make_gold_string.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_reset_gold_string(C* in_target, M in_method) {
    event_reset_gold_string.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_reset_gold_string(C* in_target, M in_method) {
    event_reset_gold_string.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_hit_effect_make(C* in_target, M in_method) {
    event_hit_effect_make.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_hit_effect_make(C* in_target, M in_method) {
    event_hit_effect_make.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_hit_effect_move(C* in_target, M in_method) {
    event_hit_effect_move.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_hit_effect_move(C* in_target, M in_method) {
    event_hit_effect_move.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_hit_effect_reset(C* in_target, M in_method) {
    event_hit_effect_reset.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_hit_effect_reset(C* in_target, M in_method) {
    event_hit_effect_reset.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_hit_effect_show(C* in_target, M in_method) {
    event_hit_effect_show.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_hit_effect_show(C* in_target, M in_method) {
    event_hit_effect_show.remove(in_target, in_method);
  }
  template <class C, class M>
  void add_event_hit_effect_hide(C* in_target, M in_method) {
    event_hit_effect_hide.add(in_target, in_method);
  }
  template <class C, class M>
  void remove_event_hit_effect_hide(C* in_target, M in_method) {
    event_hit_effect_hide.remove(in_target, in_method);
  }

  // Even without a delay the request is handed to the timer helper, so do not count on event_make
  // having been raised when this returns.
  bool dispatch_make(type in_type, engine::vec3 in_pos, engine::vec3 in_scale);
  // The other two overloads end here, so a check meant for every typed effect belongs in this one.
  // Sizes are halves: an area 2 wide and 4 high is passed as 1 and 2.
  bool dispatch_make(type in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                     float in_delay_sec, engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  // The delay comes before the two scales here, while the long form takes it after the half sizes.
  // All are floats, so swapped arguments still compile.
  bool dispatch_make(type in_type, ns_fx::fx_unit* in_unit, float in_delay_sec, float in_scale_x, float in_scale_y,
                     engine::game_object* in_parent, bool in_is_loop);
  // NONE is passed on and not refused as in dispatch_make, because it stands for all types here. A
  // request still waiting on its timer is not cancelled; onMake raises it later.
  bool dispatch_remove(type in_type) { return event_remove.raise(in_type); }

  // Needs a unit and a text that is not empty, otherwise nothing is raised and the result is
  // false.
  bool dispatch_make_damage_string(int in_from_unit_type, ns_fx::fx_unit* in_unit, damage_type in_damage_effect_type,
                                   const std::string& in_str);
  bool dispatch_make_damage_string(int in_from_unit_type, engine::vec3 in_pos, damage_type in_damage_effect_type,
                                   const std::string& in_str);
  bool dispatch_reset_damage_string() { return event_reset_damage_string.raise(); }
  // Neither the text nor the display setting is checked here; gold_effect_list refuses an empty
  // text itself. The position has no z because the list works out the depth.
  bool dispatch_make_gold_string(engine::vec2 in_pos, engine::color in_color, const std::string& in_str) {
    return event_make_gold_string.raise(in_pos, in_color, in_str);
  }
  bool dispatch_reset_gold_string() { return event_reset_gold_string.raise(); }
  // Team comes first here, but hit_effect_factory::make takes the property first. Both are int, so
  // a swap compiles. hit_effect_list refuses team NONE and property -1.
  bool dispatch_hit_effect_make(int in_team, int in_property, engine::vec3 in_pos) {
    return event_hit_effect_make.raise(in_team, in_property, in_pos);
  }
  // Pass the bare target point. Each hit effect adds the sideways offset of its team itself, so
  // adding one here would shift it twice.
  bool dispatch_hit_effect_move(engine::vec3 in_pos_target, float in_time) {
    return event_hit_effect_move.raise(in_pos_target, in_time);
  }
  bool dispatch_hit_effect_reset() { return event_hit_effect_reset.raise(); }
  bool dispatch_hit_effect_show() { return event_hit_effect_show.raise(); }
  bool dispatch_hit_effect_hide() { return event_hit_effect_hide.raise(); }

  // The three getters read the table and raise nothing, so they work with no listener registered.
  std::string get_filename(type in_type) const;
  logic::enums::ANCHOR_PRESET get_show_pos(type in_type) const;
  logic::enums::ANCHOR_PRESET get_anchor(type in_type) const;

  // Unit damage types SKILL (1) and SKILL_UNABLE_DODGE (17) look the skill
  // up, every other one the damage type; no pair exists, so the default.
  type get_hurt_effect_type(int in_damage_type, int in_skill_index, type in_default_type) const;

  // Expects the unit that was hit, not the attacker.
  bool show_explosion(ns_fx::fx_unit* in_unit);
  bool show_explosion(ns_fx::fx_skill_obj* in_skill_obj_controller);
  bool show_explosion(int in_team_atk, engine::vec3 in_pos);

  // Unlike the dispatch functions, this makes the object directly and hands it back, with no event
  // or timer in between.
  engine::game_object* make_effect_charge(engine::game_object* in_transform_parent, int in_property);
  bool show_bubble_msg(ns_fx::fx_unit*) { return false; }
  bool show_talk_icon(ns_fx::fx_unit*) { return false; }

 private:
  effect_mgr();
  // The table is created in the constructor, so it is used without a null check.
  const effect_info* get_effect_info(type in_type) const { return util_effect_info_->get_item(in_type); }
  // Reached from the timer callback that dispatch_make sets up, and relies on the list layout
  // packed there.
  void onMake(const obj_list& in_values);

  std::unique_ptr<util_effect_info> util_effect_info_;
  std::unique_ptr<effect_factory_charge> factory_charge_;
};

}  // namespace ns_effect
