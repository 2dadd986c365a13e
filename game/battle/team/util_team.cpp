/*
 * Gives a battle side its group operations, its standing places and its team-wide particles. An
 * operation asks the virtual team() for the side's team, answers false, zero, NONE or null when
 * there is none, and otherwise works on that team or its registered units. Pets are placed from
 * constants picked by screen mode, while the walks in and out use the stored positions, which are
 * zero until the layout sets them. The enemy side also looks at the scene and may hand a pet to
 * the capture placement. The buff hooks go back through battle_mgr to a side's utility to find its
 * living units.
 */
#include "game/battle/team/util_team.h"

#include <unordered_map>

#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/trainer/trainer.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/fx/base/fx_unit_adapter.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/units/pet/pet.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data.h"

namespace ns_team {

using ns_unit::unit;

namespace {
// Every registered unit of a side in registry order; empty without a side.
std::vector<unit*> registered_units(const team_abstract* in_team) {
  // The result is a copy, so the callers' loops do not walk the team's own id list while they call
  // into units. An id for which the team has no unit is dropped, so callers need no null check.
  std::vector<unit*> out;
  if (!in_team) return out;
  for (int id : in_team->unit_id_list())
    if (unit* u = in_team->get_unit(id)) out.push_back(u);
  return out;
}

}  // namespace

bool util_team_abstract::is_mode_horizontal() { return game_mgr::instance().is_mode_horizontal(); }

// After this a creature's walk in or out starts and ends at zero until the layout sets pos_base_
// and pos_hide_ again. set_pos_pet_base is not affected, as it reads the constants behind
// get_pos_base_pet.
void util_team_abstract::reset_positions() {
  pos_base_ = pos_center_ = pos_other_side_ = pos_dodge_ = pos_hide_ = pos_trainer_hide_ = engine::vec3{};
  pos_unit_base_ = pos_unit_base_skill_ = pos_unit_base_hurt_ = engine::vec3{};
}

// Dead units are reset as well, unlike in reset_units_stat. True means only that the side has a
// team, even if no unit is registered; the other group operations answer in the same way.
bool util_team_abstract::reset_units() const {
  team_abstract* t = team();
  if (!t) return false;
  for (unit* u : registered_units(t)) u->reset(true);
  return true;
}

// Units that are dead at the time of the call keep their stats as they are.
bool util_team_abstract::reset_units_stat() const {
  team_abstract* t = team();
  if (!t) return false;
  for (unit* u : registered_units(t))
    if (!u->is_dead()) u->reset_stat();
  return true;
}

bool util_team_abstract::set_state_idle(bool /*in_need_reset_twinkle*/) const {
  team_abstract* t = team();
  if (!t) return false;
  // Units do not blink yet, so there is no blinking to stop.
  for (unit* u : registered_units(t)) u->set_state_idle();
  return true;
}

bool util_team_abstract::battle_start() const {
  team_abstract* t = team();
  if (!t) return false;
  // The clearing has to come before the loop: done afterwards, it would wipe any battle
  // information that a unit's own start had just set.
  team_mgr::instance().reset_unit_battle_info(t);
  for (unit* u : registered_units(t)) ns_unit::unit_mgr::instance().battle_start(u);
  return true;
}

bool util_team_abstract::set_visible_units(bool in_is_visible, bool /*in_is_tween*/) const {
  team_abstract* t = team();
  if (!t) return false;
  for (unit* u : registered_units(t)) {
    // The two branches mirror each other in order. A unit becomes visible before its animation
    // resumes and goes to idle, and its animation is stopped before it disappears.
    if (in_is_visible) {
      u->set_visible(true);
      u->ani_resume();
      u->ani_idle(false, true);
    } else {
      u->ani_stop();
      u->set_visible(false);
    }
  }
  return true;
}

// A negative id means no unit and is answered here without asking the team.
unit* util_team_abstract::get_unit_using_id(int in_id) const {
  team_abstract* t = team();
  return t && in_id >= 0 ? t->get_unit(in_id) : nullptr;
}

unit* util_team_abstract::get_unit_using_list_index(int in_index) const {
  team_abstract* t = team();
  return t && in_index >= 0 ? t->get_unit_using_list_index(in_index) : nullptr;
}

team_enum::team_type util_team_abstract::team_type() const {
  team_abstract* t = team();
  return t ? t->team() : team_enum::team_type::NONE;
}

int util_team_abstract::unit_count() const {
  team_abstract* t = team();
  return t ? t->unit_count() : 0;
}

ns_trainer::trainer* util_team_abstract::trainer() const {
  team_abstract* t = team();
  return t ? t->trainer() : nullptr;
}

// The battle information, not the registry order, decides which unit this is. A negative index
// means that the side has no current slot and gives null. The unit's death flag is not checked
// here, so a caller that needs a living unit must test it.
unit* util_team_abstract::get_alive_unit() const {
  team_abstract* t = team();
  if (!t) return nullptr;
  const int list_index = ns_battle::battle_info_mgr::instance().get_pet_list_index(t->team());
  return list_index >= 0 ? t->get_unit_using_unit_list_index(list_index) : nullptr;
}

// There are two kinds of nothing: null when the team is missing or its unit count is zero, and an
// empty list when the filters drop every unit. Callers must handle both. With two living pets and
// one dead one, asking for PET gives two units without the dead and three with them.
std::unique_ptr<std::vector<unit*>> util_team_abstract::get_unit_list(unit_type in_unit_type,
                                                                      bool in_is_find_dead_unit) const {
  team_abstract* t = team();
  if (!t || t->unit_count() == 0) return nullptr;
  auto out = std::make_unique<std::vector<unit*>>();
  for (unit* u : registered_units(t)) {
    if (in_unit_type != unit_type::NONE && u->unit_type() != static_cast<int>(in_unit_type)) continue;
    if (!in_is_find_dead_unit && u->is_dead()) continue;
    out->push_back(u);
  }
  return out;
}

// Works as the overload by type does, but leaves out one unit by pointer instead. A null exception
// excludes nobody, since the registered list holds no null.
std::unique_ptr<std::vector<unit*>> util_team_abstract::get_unit_list(const unit* in_except_unit,
                                                                      bool in_is_find_dead_unit) const {
  team_abstract* t = team();
  if (!t || t->unit_count() == 0) return nullptr;
  auto out = std::make_unique<std::vector<unit*>>();
  for (unit* u : registered_units(t)) {
    if (u == in_except_unit) continue;
    if (!in_is_find_dead_unit && u->is_dead()) continue;
    out->push_back(u);
  }
  return out;
}

// Counts from the play data rather than the unit registry, so a member without a unit on the field
// still counts. The result can therefore differ from the size of get_unit_list. An order that
// yields no data is skipped.
int util_team_abstract::alive_unit_count() const {
  team_abstract* t = team();
  if (!t) return 0;
  int n = 0;
  for (int i = 0; i < t->unit_play_data_count(); ++i)
    if (auto* d = t->get_unit_play_data_using_order(i); d && d->is_alive()) ++n;
  return n;
}

bool util_team_abstract::refresh_unit_pos(unit* in_unit, float in_x, float in_y) const {
  if (!in_unit) return false;
  in_unit->set_position_world({in_x, in_y});
  return true;
}

// The virtual get_pos_base_pet supplies the side's spot and the three-argument overload writes it,
// with no check of unit type or scene. For my side in horizontal mode the unit lands on (-6,
// -2.5).
bool util_team_abstract::set_pos_pet_base(unit* in_unit) const {
  const engine::vec2 p = get_pos_base_pet();
  return refresh_unit_pos(in_unit, p.x, p.y);
}

// The y value is used for depth too, so a trainer's z follows its height on the field: (3, -1)
// becomes (3, -1, -1).
bool util_team_abstract::set_pos_trainer_internal(ns_trainer::trainer* in_trainer, float in_x, float in_y) const {
  if (!in_trainer) return false;
  in_trainer->set_position_world({in_x, in_y, in_y});
  return true;
}

// Moves only the creature of the current slot, and fails when there is none. Both end points are
// stored positions, so the layout must have set them first.
bool util_team_abstract::do_unit_appear(float in_duration, float in_delay) const {
  return do_unit_move_parabola(pos_hide_, pos_base_, in_duration, in_delay);
}

bool util_team_abstract::do_unit_disappear(float in_duration, float in_delay) const {
  return do_unit_move_parabola(pos_base_, pos_hide_, in_duration, in_delay);
}

// The unit is made visible and idle and put on the start point before the move is handed over, so
// during a delay it already stands there in view. The arc is MOVE_HEIGHT for both directions.
bool util_team_abstract::do_unit_move_parabola(engine::vec3 in_start, engine::vec3 in_target, float in_duration,
                                               float in_delay) const {
  unit* u = get_alive_unit();
  if (!u) return false;
  u->set_visible(true);
  u->ani_idle(false, true);
  u->transform().set_position(in_start);
  return ns_unit::unit_mgr::instance().move_unit_parabola(u, in_target, MOVE_HEIGHT, in_duration, in_delay);
}

bool util_team_abstract::do_trainer_appear(float in_duration, float in_delay) const {
  return do_trainer_move(pos_trainer_hide_, pos_base_, in_duration, in_delay);
}

// Starts from where the trainer is now instead of pos_base_. The move first puts the trainer on
// its start point, so a fixed start would make one that is still walking in jump.
bool util_team_abstract::do_trainer_disappear(float in_duration, float in_delay) const {
  ns_trainer::trainer* t = trainer();
  if (!t) return false;
  return do_trainer_move(t->position_world(), pos_trainer_hide_, in_duration, in_delay);
}

// The trainer is shown first, since an earlier hide leaves its object inactive. After a walk out
// it is still active, standing at the hide position.
bool util_team_abstract::do_trainer_move(engine::vec3 in_start, engine::vec3 in_target, float in_duration,
                                         float in_delay) const {
  ns_trainer::trainer* t = trainer();
  if (!t) return false;
  t->show();
  return t->move(in_start, in_target, in_duration, in_delay);
}

// --- my side ---

util_team_my& util_team_my::instance() {
  static util_team_my inst;
  return inst;
}

team_abstract* util_team_my::team() const { return ns_battle::battle_mgr::instance().team_my(); }

engine::vec2 util_team_my::get_pos_base_pet() const {
  return is_mode_horizontal() ? engine::vec2{PET_POS_X_PC, PET_POS_Y_PC} : engine::vec2{PET_POS_X_MOBILE, PET_POS_Y_MOBILE};
}

// Keeps the base height and lies 5 units beyond the left edge of the camera: with the edge at -10,
// x is -15. The camera is read on each call, so a result kept by a caller goes stale when the
// camera moves.
engine::vec2 util_team_my::get_pos_hide_pet() const {
  return {ns_camera::camera_mgr::instance().camera_left() - HIDE_POS_X_OFFSET, get_pos_base_pet().y};
}

// Only pets have a fixed spot here; a unit of another type keeps its position and the answer is
// false.
bool util_team_my::refresh_unit_pos(unit* in_unit) {
  if (!in_unit || in_unit->unit_type() != static_cast<int>(unit_type::PET)) return false;
  return set_pos_pet_base(in_unit);
}

// Copies the anchor object's position once. The trainer does not follow the anchor if that moves
// later.
bool util_team_my::set_pos_trainer(ns_trainer::trainer* in_trainer) {
  engine::game_object* anchor = ns_battle::battle_mgr::instance().transform_obj_trainer_my();
  if (!in_trainer || !anchor) return false;
  in_trainer->set_position_world(anchor->transform().position());
  return true;
}

// --- the enemy side ---

util_team_enemy& util_team_enemy::instance() {
  static util_team_enemy inst;
  return inst;
}

// Constructor and destructor are defined here because util_pos_game is only declared where the
// header declares this class, and the unique_ptr member needs the full type to delete it.
util_team_enemy::util_team_enemy() { init(); }
util_team_enemy::~util_team_enemy() = default;

team_abstract* util_team_enemy::team() const { return ns_battle::battle_mgr::instance().team_enemy(); }

engine::vec2 util_team_enemy::get_pos_base_pet() const {
  return is_mode_horizontal() ? engine::vec2{PET_POS_X_PC, PET_POS_Y_PC} : engine::vec2{PET_POS_X_MOBILE, PET_POS_Y_MOBILE};
}

// The mirror image of my side: 5 units beyond the right edge, so an edge at 10 gives 15.
engine::vec2 util_team_enemy::get_pos_hide_pet() const {
  return {ns_camera::camera_mgr::instance().camera_right() + HIDE_POS_X_OFFSET, get_pos_base_pet().y};
}

bool util_team_enemy::refresh_unit_pos(unit* in_unit) {
  if (!in_unit || in_unit->unit_type() != static_cast<int>(unit_type::PET)) return false;
  using scene = ns_scene::scene_enum::type;
  // Only the GAME scene can hold creatures waiting for capture, so only it takes the longer path.
  // In a scene not listed the unit is left where it is.
  switch (ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()) {
    case scene::GAME: return refresh_unit_pos_game(in_unit);
    case scene::GAME_CONTROL:
    case scene::DUNGEON_MAZE: return set_pos_pet_base(in_unit);
    default: return false;
  }
}

bool util_team_enemy::refresh_unit_pos_game(unit* in_unit) {
  // The helper is made on first use and then kept for the life of this singleton.
  if (!util_pos_game_) util_pos_game_ = std::make_unique<util_pos_game>();
  return util_pos_game_->refresh_pos(in_unit);
}

bool util_team_enemy::set_pos_trainer(ns_trainer::trainer* in_trainer) {
  engine::game_object* anchor = ns_battle::battle_mgr::instance().transform_obj_trainer_enemy();
  if (!in_trainer || !anchor) return false;
  in_trainer->set_position_world(anchor->transform().position());
  return true;
}

// --- GAME-scene placement ---

engine::vec2 util_pos_game::get_pos(int in_capture_index) {
  const bool h = game_mgr::instance().is_mode_horizontal();
  switch (in_capture_index) {
    case 0: return h ? engine::vec2{-4.0f, 4.0f} : engine::vec2{-2.0f, 9.0f};
    case 1: return h ? engine::vec2{0.0f, 5.0f} : engine::vec2{0.0f, 6.0f};
    case 2: return h ? engine::vec2{4.0f, 3.0f} : engine::vec2{2.0f, 8.0f};
    default: return {0.0f, 0.0f};
  }
}

bool util_pos_game::refresh_pos(unit* in_unit) const {
  if (!in_unit || in_unit->unit_type() != static_cast<int>(ns_unit::unit_enum::unit_type::PET)) return false;
  // The type number alone does not prove the class, and the capture data is read through pet, so a
  // failed cast ends here with false.
  auto* p = dynamic_cast<ns_unit::pet::pet*>(in_unit);
  if (!p) return false;
  // Calls set_pos_pet_base directly. Going through the enemy's refresh_unit_pos would lead back
  // here in the GAME scene and never end.
  if (!p->is_for_capture()) return util_team_enemy::instance().set_pos_pet_base(p);
  p->set_position_world(get_pos(p->capture_index()));
  return true;
}

// --- team-wide buff hooks ---

util_team_buff& util_team_buff::instance() {
  static util_team_buff inst;
  return inst;
}

namespace {
// The effects' view of a unit. A particle made later (its template loads
// first) still reads the view, so views live on; each reads as none once its
// unit is gone.
ns_fx::fx_unit* fx_view(unit* in_unit) {
  static std::unordered_map<const unit*, std::unique_ptr<ns_fx::fx_unit_adapter>> views;
  auto& v = views[in_unit];
  // The key is an address, which a new unit can take over once the old one is gone. The old view
  // then no longer reports this unit, and a fresh one replaces it. While a unit lives, showing and
  // hiding get the same view pointer.
  if (!v || v->unit() != in_unit) v = std::make_unique<ns_fx::fx_unit_adapter>(in_unit);
  return v.get();
}

// Shared path of showing and hiding: finds the side's utility, lists its living units of the type
// and runs the function on them. NONE, a missing utility, a null list and an empty one all give
// false. True means at least one unit was visited, not that the effect succeeded.
template <class F>
bool for_living_units(team_enum::team_type in_team, ns_unit::unit_enum::unit_type in_unit_type, F in_fn) {
  if (in_team == team_enum::team_type::NONE) return false;
  util_team_abstract* util = ns_battle::battle_mgr::instance().get_util_team(in_team);
  if (!util) return false;
  auto list = util->get_unit_list(in_unit_type, false);
  if (!list || list->empty()) return false;
  for (unit* u : *list) in_fn(u);
  return true;
}
}  // namespace

bool util_team_buff::show_particle(int in_particle_type, team_enum::team_type in_team,
                                   ns_unit::unit_enum::unit_type in_unit_type) const {
  if (in_particle_type < 0) return false;
  const auto type = static_cast<ns_particle::particle_enum::type>(in_particle_type);
  return for_living_units(in_team, in_unit_type, [type](unit* u) {
    ns_particle::particle_mgr::instance().show_particle(type, fx_view(u), true);
  });
}

util_team_buff_restore& util_team_buff_restore::instance() {
  static util_team_buff_restore inst;
  return inst;
}

// The units are looked up anew, so they can differ from those show_particle reached: one that has
// died in between is not visited.
bool util_team_buff_restore::hide_particle(int in_particle_type, team_enum::team_type in_team,
                                           ns_unit::unit_enum::unit_type in_unit_type) const {
  if (in_particle_type < 0) return false;
  const auto type = static_cast<ns_particle::particle_enum::type>(in_particle_type);
  return for_living_units(in_team, in_unit_type, [type](unit* u) {
    ns_particle::particle_mgr::instance().dispatch_hide(type, fx_view(u));
  });
}

}  // namespace ns_team
