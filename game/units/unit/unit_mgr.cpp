/*
 * Answers questions about the units of the two sides and starts their common actions: first state,
 * target, skill choice, moves, interface models and display texts. Calls that take a team number
 * first get that side's living unit through a seam, then ask the unit itself, and give false, null
 * or empty text when there is none. battle_start hands a unit without a state to util_basic_state,
 * whose choice in turn asks the manager whether the unit may attack. Moves go through util_move,
 * which replaces the running tween and ends in onMoveComplete. The short make_unit_ui forms all
 * fill one request and pass it on.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit_mgr.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/units/ability/ability_container.h"
#include "game/units/unit/unit.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_play_view.h"
#include "game/core/core_env.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/pet/local_data.h"
#include "game/units/skill/skill_data.h"
#include "game/units/stat/stat_mgr.h"
#include "game/units/stat/unit_stat.h"

CM_DECLARE_SEAM(ns_unit::unit_look_questions)

namespace ns_unit {

namespace {
}  // namespace

unit_mgr& unit_mgr::instance() {
  static unit_mgr m;
  return m;
}

// The helpers are owned here. Their constructors must not call instance(), because the static
// object is still being built at that point; util_basic_state calls it only later, when it chooses
// a state.
unit_mgr::unit_mgr()
    : util_basic_state_(std::make_unique<util_basic_state>()),
      util_skill_find_(std::make_unique<util_skill_find>()),
      util_move_(std::make_unique<util_move>()) {}

unit* unit_mgr::get_alive_unit(int in_team) const {
  return ns_seam::ask<battle_side_questions>().get_alive_unit(in_team);
}

bool unit_mgr::is_hurt_enable(const unit* in_unit) const { return in_unit && in_unit->is_hurt_enable(); }
bool unit_mgr::is_boss(const unit* in_unit) const { return in_unit && in_unit->is_boss(); }

// The maker is looked up on the unit's own side: a unit of team 1 with maker id 12 asks team 1 for
// id 12. An id below 0 means the unit has no maker.
unit* unit_mgr::get_maker(const unit* in_unit) const {
  if (!in_unit || !in_unit->brain() || !in_unit->data()) return nullptr;
  const int maker = in_unit->data()->maker_id();
  if (maker < 0) return nullptr;
  return ns_seam::ask<battle_side_questions>().get_unit_using_id(in_unit->team(), maker);
}

bool unit_mgr::has_buff(int in_team, int in_buff_index) const {
  if (in_team == -1 || in_buff_index == -1) return false;
  const unit* u = get_alive_unit(in_team);
  auto* p = u ? u->unit_play_data() : nullptr;
  return p && p->has_buff(in_buff_index);
}

bool unit_mgr::ani_idle(int in_team) const {
  unit* u = get_alive_unit(in_team);
  return u && u->ani_idle(false, true);
}

// Only sides 0 and 1 have a parent object on the field; other numbers give null without asking the
// seam.
engine::game_object* unit_mgr::get_transform_parent(int in_team) const {
  if (in_team != 0 && in_team != 1) return nullptr;
  return ns_seam::ask<battle_field_questions>().get_transform_parent(in_team);
}

// A missing unit or skill gives a default vector, which a caller cannot tell from a real position,
// so test both beforehand where that matters.
engine::vec3 unit_mgr::find_skill_pos(const unit* in_unit, const ns_skill::skill_data* in_skill_data) {
  if (!in_unit || !in_skill_data) return {};
  return find_skill_pos(in_unit, static_cast<int>(in_skill_data->style()), in_skill_data->is_pos_root());
}

engine::vec3 unit_mgr::find_skill_pos(const unit* in_unit, int in_style, bool in_is_pos_root) {
  if (!in_unit) return {};
  // The root flag wins over the style: when it is set, in_style is ignored and the unit's centre
  // is used.
  if (in_is_pos_root) {
    return in_unit->pos_center();
  }
  return in_unit->find_pos(in_style);
}

// The accepted numbers are not one range: 5, 8 and 9 lie between them and give false. A new damage
// type counts as no bomb until it is listed here.
bool unit_mgr::is_bomb_attack(int in_damage_type) {
  switch (in_damage_type) {
    case 3: case 4: case 6: case 7: case 10: case 11: case 12: return true;
    default: return false;
  }
}

bool unit_mgr::refresh_global_buff_ability(ns_ability::ability_container* in_container, int in_team,
                                           unit_enum::unit_type in_unit_type, int in_unit_index, int in_scene_index,
                                           const std::vector<unit*>* in_target_unit_list) const {
  if (!in_container) return false;
  auto& sides = ns_seam::ask<battle_side_questions>();
  // Both sides are asked as the source of global buffs, 0 before 1, while in_team, the type and
  // the index describe the receiver. So a unit of team 0 can also get what team 1 hands out.
  for (int source : {0, 1})
    sides.refresh_global_buff_unit(source, in_scene_index, in_team, static_cast<int>(in_unit_type), in_unit_index,
                                   in_container, in_target_unit_list);
  return true;
}

bool unit_mgr::refresh_buff_stat(int in_team, int in_scene_index, unit_enum::unit_type in_unit_type,
                                 int in_unit_index, unit_stat* in_stat,
                                 const ns_ability::ability_container* in_container) const {
  if (!in_stat) return false;
  // The buff part is reset before the abilities are applied again; in the opposite order the reset
  // would undo what was just applied.
  in_stat->reset_buff(true, false);
  stat_mgr::instance().buff_using_ability(in_stat, in_container, in_scene_index, in_team,
                                          static_cast<int>(in_unit_type), in_unit_index);
  return true;
}

// A target already held is returned as it is. Only without one does the search run, and its result
// is stored on the unit, so the next call returns the same target without searching.
unit* unit_mgr::find_target(unit* in_unit) const {
  if (!in_unit) return nullptr;
  if (auto* t = in_unit->target_unit()) return t;
  auto* t = util_attack::find_target(in_unit);
  if (t) in_unit->set_target(t);
  return t;
}

ns_skill::skill_info* unit_mgr::find_skill(unit* in_src, unit* in_target, const ns_skill::skill_info* in_skill_attack,
                                           int in_team, bool in_is_attack_only) const {
  return util_skill_find_->find_skill(in_src, in_target, in_skill_attack, in_team, in_is_attack_only);
}

bool unit_mgr::battle_start(unit* in_unit) const {
  if (!in_unit) return false;
  auto* play = in_unit->unit_play_data();
  if (!play) return false;
  play->set_did_battle(true);
  in_unit->refresh_hp_gauge();
  // Only a unit with no state yet (-1) gets a basic state, and it is forced; a unit already in a
  // state keeps it. The result stays true even if the state change is refused.
  if (in_unit->current_state_type() == -1 && util_basic_state_) util_basic_state_->reset_basic_state(in_unit, true);
  return true;
}

// Outside the GAME scene every unit may attack. Inside it only a unit of team 0 that has data may,
// so a team 1 unit gives false there and util_basic_state picks a waiting state for it instead of
// READY.
bool unit_mgr::is_enable_attack(const unit* in_unit) const {
  if (!in_unit) return false;
  if (ns_seam::ask<ns_scene::scene_questions>().current_scene_type() != ns_scene::scene_enum::type::GAME) return true;
  return in_unit->data() && in_unit->team() == 0;
}

// The direction leads from the first position to the second: 5 to 2 is LEFT, 2 to 5 is RIGHT. The
// comparison is exact, so the smallest difference already gives a side and only equal values give
// NONE.
game_enum::dir unit_mgr::find_dir(float in_pos_x, float in_pos_x_target) {
  if (in_pos_x > in_pos_x_target) return game_enum::dir::LEFT;
  if (in_pos_x < in_pos_x_target) return game_enum::dir::RIGHT;
  return game_enum::dir::NONE;
}

// The result is kept within 0 and 1: 30 of 120 gives 0.25, 150 of 100 gives 1, -5 of 100 gives 0.
// A maximum of 0 or less gives 0 instead of a division by zero. The casts come before the
// division, since 30 / 120 in whole numbers would be 0.
float unit_mgr::calc_stat_ratio(long long in_value, long long in_value_max) {
  if (in_value_max <= 0) return 0.0f;
  const float r = static_cast<float>(in_value) / static_cast<float>(in_value_max);
  return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

std::string unit_mgr::get_file_path_internal(unit_enum::unit_type in_unit_type, const std::string& in_str_type,
                                             const std::string& in_filename) {
  // Only PET has a folder. A missing part gives an empty path rather than a half-built one; "a"
  // and "b" give "prefab/unit/pet/a/b".
  if (in_str_type.empty() || in_filename.empty() || in_unit_type != unit_enum::unit_type::PET) return {};
  return "prefab/unit/pet/" + in_str_type + "/" + in_filename;
}

// The order of the tests decides: in the dungeon maze even a unit meant for capture idles, and
// such a unit wanders before its right to attack is looked at. Needs a unit; reset_basic_state
// tests for null first.
unit_enum::state_type util_basic_state::choose(const unit* in_unit) {
  using st = unit_enum::state_type;
  if (ns_seam::ask<ns_scene::scene_questions>().is_current_scene_dungeon_maze()) return st::IDLE;
  if (in_unit->is_for_capture()) return st::WANDERING;
  if (unit_mgr::instance().is_enable_attack(in_unit)) return st::READY;
  return st::IDLE_COOLTIME;
}

bool util_basic_state::reset_basic_state(unit* in_unit, bool in_is_change_force) const {
  if (!in_unit) return false;
  return in_unit->reset_basic_state(choose(in_unit), true, in_is_change_force);
}

// Writing the test as a negation also refuses a NaN duration. Only x and y are compared, so a
// target that differs in z alone starts no move. After a refusal no tween runs and onMoveComplete
// is not called.
bool util_move::can_move(const unit* in_unit, engine::vec3 in_target, float in_duration) {
  if (!(in_duration > 0.0f) || !in_unit) return false;
  const auto p = in_unit->position();
  return !is_pos_same(p.x, p.y, in_target.x, in_target.y);
}

// The unit is null here when it was destroyed during the move. Otherwise it is put exactly on the
// target before it goes idle.
void util_move::onMoveComplete(unit* in_unit, engine::vec3 in_target) {
  if (!in_unit) return;
  in_unit->set_position(in_target);
  in_unit->ani_idle(false, true);
}

bool util_move::move_unit(unit* in_unit, engine::vec3 in_target, float in_duration, bool /*in_is_visible_effect*/,
                          engine::ease in_ease, float in_delay) const {
  if (!can_move(in_unit, in_target, in_duration)) return false;
  auto& obj = in_unit->owner();
  // Earlier tweens on the object go first; two running at once would both write its position.
  engine::tween_manager::of(in_unit->rt()).kill_target(&obj);
  obj.transform().set_rotation(0.0f);
  engine::ref<unit> self(in_unit);
  // The tween dies with the unit's object; the handle guards the ending.
  engine::tween::move(&obj, in_target, in_duration)->set_ease(in_ease).set_delay(in_delay).on_complete(
      [self, in_target] { onMoveComplete(self.get(), in_target); });
  return true;
}

bool util_move::move_unit_parabola(unit* in_unit, engine::vec3 in_target, float in_height, float in_duration,
                                   float in_delay) const {
  if (!can_move(in_unit, in_target, in_duration)) return false;
  auto& obj = in_unit->owner();
  const auto s = obj.transform().position();
  // The top of the arc is the halfway point raised by in_height: from (0, 0) to (4, 2) with height
  // 3 it is (2, 4). The height counts from halfway, not from the higher end, so a climb from y 0
  // to y 10 with height 3 has its middle at 8, below the target.
  const engine::vec3 mid{(s.x + in_target.x) / 2.0f, (s.y + in_target.y) / 2.0f + in_height, (s.z + in_target.z) / 2.0f};
  engine::tween_manager::of(in_unit->rt()).kill_target(&obj);
  obj.transform().set_rotation(0.0f);
  engine::ref<unit> self(in_unit);
  engine::tween::path(&obj, {mid, in_target}, in_duration)->set_ease(engine::ease::linear).set_delay(in_delay)
      .on_complete([self, in_target] { onMoveComplete(self.get(), in_target); });
  return true;
}

bool util_move::move_unit_base(unit* in_unit, float in_duration, float in_jump_pos, float in_delay) const {
  if (!in_unit) return false;
  const auto base = ns_seam::ask<battle_field_questions>().get_pos_base(in_unit->team());
  if (!base) return false;
  const auto p = in_unit->transform().position();
  const float dx = p.x - base->x, dy = p.y - base->y, dz = p.z - base->z;
  // The limit is on the squared distance, so 1e-10 means 0.00001 units. A unit already at its base
  // counts as success though no tween starts and no ending is called.
  if (dx * dx + dy * dy + dz * dz < 1e-10f) return true;
  // A jump height above 0 chooses the arc; 0 or less gives the straight move. Both run at linear
  // speed.
  if (in_jump_pos > 0.0f) return move_unit_parabola(in_unit, *base, in_jump_pos, in_duration, in_delay);
  return move_unit(in_unit, *base, in_duration, false, engine::ease::linear, in_delay);
}

bool util_attack::is_target_enable(const unit* in_src, const unit* in_target) {
  return in_target && in_target != in_src && in_target->is_hurt_enable();
}

// Keeps the held target while it can still be hurt, else falls back to the living unit of the
// other side, which may be null. Nothing is stored here; unit_mgr::find_target does that.
unit* util_attack::find_target(unit* in_src) {
  if (!in_src) return nullptr;
  if (auto* t = in_src->target_unit(); is_target_enable(in_src, t)) return t;
  return unit_mgr::instance().get_alive_unit_opponent(in_src->team());
}

// --- interface models ---

engine::game_object* unit_mgr::make_unit_ui(const unit_ui_request& in_request) const {
  // All the short forms below end here, so this one test covers them too. The result is also null
  // when the effects give no answer, and callers have to allow for that.
  if (!in_request.parent) return nullptr;
  return ns_seam::ask<unit_look_questions>().make_unit_ui(in_request);
}

namespace {

// The request every short form starts from: the unit, its parent, where it
// stands and whether it takes touches; the rest keeps the defaults.
unit_ui_request placed_request(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                               float in_pos_x, float in_pos_y, bool in_is_touch_enable) {
  unit_ui_request r;
  r.unit_type = in_unit_type;
  r.unit_index = in_unit_index;
  r.parent = in_parent;
  r.is_touch_enable = in_is_touch_enable;
  r.pos_x = in_pos_x;
  r.pos_y = in_pos_y;
  return r;
}

void set_anchor(unit_ui_request& r, logic::enums::ANCHOR_PRESET in_anchor_preset) {
  r.anchor_min = logic::enums::get_anchor_min(in_anchor_preset);
  r.anchor_max = logic::enums::get_anchor_max(in_anchor_preset);
}

void set_scale(unit_ui_request& r, float in_scale_x, float in_scale_y, float in_scale_z) {
  r.scale_x = in_scale_x;
  r.scale_y = in_scale_y;
  r.scale_z = in_scale_z;
}

}  // namespace

// The only short form that sets weapon, skin and model type. The rectangle height and the largest
// scale keep their defaults of -1 and 1.
engine::game_object* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                            engine::game_object* in_parent, anchor_preset in_anchor_preset,
                                            bool in_is_touch_enable, int in_weapon_index, int in_skin_index,
                                            float in_pos_x, float in_pos_y, float in_scale_x, float in_scale_y,
                                            float in_scale_z, unit_enum::model_type in_model_type) const {
  auto r = placed_request(in_unit_type, in_unit_index, in_parent, in_pos_x, in_pos_y, in_is_touch_enable);
  set_anchor(r, in_anchor_preset);
  set_scale(r, in_scale_x, in_scale_y, in_scale_z);
  r.weapon_index = in_weapon_index;
  r.skin_index = in_skin_index;
  r.model_type = in_model_type;
  return make_unit_ui(r);
}

// Without a preset both anchors stay at the request's default of (0, 1), and weapon and skin stay
// at -1.
engine::game_object* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                            engine::game_object* in_parent, float in_pos_x, float in_pos_y,
                                            float in_scale_x, float in_scale_y, float in_scale_z,
                                            bool in_is_touch_enable) const {
  auto r = placed_request(in_unit_type, in_unit_index, in_parent, in_pos_x, in_pos_y, in_is_touch_enable);
  set_scale(r, in_scale_x, in_scale_y, in_scale_z);
  return make_unit_ui(r);
}

// The preset right after the position tells this form from the one above. It sizes the model by
// rectangle height and largest scale, and leaves the three scale factors at 1.
engine::game_object* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                            engine::game_object* in_parent, float in_pos_x, float in_pos_y,
                                            anchor_preset in_anchor_preset, bool in_is_touch_enable,
                                            float in_rect_height, float in_max_scale) const {
  auto r = placed_request(in_unit_type, in_unit_index, in_parent, in_pos_x, in_pos_y, in_is_touch_enable);
  set_anchor(r, in_anchor_preset);
  r.rect_height = in_rect_height;
  r.max_scale = in_max_scale;
  return make_unit_ui(r);
}

// --- texts ---

namespace {

std::string key_with_num(const char* in_key, long long in_value) {
  // Each "{0}" in the language text is replaced by the formatted number; a text without that mark
  // comes back unchanged and the number is not shown.
  return core_text::replace_all(core_env::get_text(in_key), "{0}",
                                util_mgr_format::instance().str_num(static_cast<std::int64_t>(in_value)));
}

}  // namespace

// Level 0 is still shown and only a negative level is blank, whereas the maximum texts below are
// blank at 0 as well.
std::string unit_mgr::str_lv(long long in_lv) { return in_lv < 0 ? std::string() : key_with_num("LV", in_lv); }
std::string unit_mgr::str_lv2(int in_lv) { return in_lv < 0 ? std::string() : key_with_num("LV3", in_lv); }
std::string unit_mgr::str_value_max(int in_lv) {
  return in_lv <= 0 ? std::string() : key_with_num("MAX_LV_VALUE", in_lv);
}
std::string unit_mgr::str_lv_max(int in_lv) {
  return in_lv <= 0 ? std::string() : key_with_num("MAX_LV_VALUE2", in_lv);
}
// Needs no language text: 3 gives "+3". The digits are plain here, while str_reinforcement passes
// its number through the shared number format.
std::string unit_mgr::str_awakening(int in_lv) {
  return in_lv <= 0 ? std::string() : std::string("+").append(std::to_string(in_lv));
}
std::string unit_mgr::str_awakening_max(int in_lv) {
  return in_lv <= 0 ? std::string() : key_with_num("MAX_AWAKENING", in_lv);
}
std::string unit_mgr::str_reinforcement(int in_lv) {
  return in_lv <= 0 ? std::string() : std::string("+").append(util_mgr_format::instance().str_num(in_lv));
}
std::string unit_mgr::str_reinforcement_long(int in_lv) {
  return in_lv < 0 ? std::string() : key_with_num("REINFORCEMENT_LONG", in_lv);
}
// Unlike the level texts this one has no blank case: a count of -2 is shown as 0.
std::string unit_mgr::str_count(int in_count) { return key_with_num("COUNT_HUMAN", in_count < 0 ? 0 : in_count); }

bool unit_mgr::refresh_global_buff_ability(unit* in_unit, int in_scene_index) const {
  if (!in_unit || !in_unit->brain()) return false;
  // The container belongs to the brain, hence the test above; if the brain has none, the longer
  // form returns false. No target list is given.
  return refresh_global_buff_ability(in_unit->brain()->ability_container(), in_unit->team(),
                                     static_cast<unit_enum::unit_type>(in_unit->unit_type()), in_unit->unit_index(),
                                     in_scene_index, nullptr);
}

std::string unit_mgr::str_unit_name(int in_team) const {
  const unit* u = get_alive_unit(in_team);
  return u ? u->unit_name() : std::string();
}

std::shared_ptr<unit_local_data> unit_mgr::get_unit_local_data(unit_enum::unit_type in_unit_type, int in_unit_index) {
  // Only PET has a table here. Any other type, or an index below 0, gives null, which the name and
  // path calls below turn into empty text.
  if (in_unit_type != unit_enum::unit_type::PET || in_unit_index < 0) return nullptr;
  return pet::local_data::instance().get_data_using_index(in_unit_index);
}

// Reads the table row, so it works for a kind with no unit on the field, unlike the form that
// takes a team.
std::string unit_mgr::str_unit_name(unit_enum::unit_type in_unit_type, int in_unit_index) {
  auto row = get_unit_local_data(in_unit_type, in_unit_index);
  return row ? row->name() : std::string();
}

// Fixed words for logs, not run through the language texts; a number other than 0 or 1 gives empty
// text.
std::string unit_mgr::str_team_type_for_log(int in_team) {
  if (in_team == 0) return "my team";
  if (in_team == 1) return "enemy team";
  return {};
}

std::string unit_mgr::str_unit_type_for_log(unit_enum::unit_type in_unit_type) {
  if (in_unit_type == unit_enum::unit_type::PET) return "PET";
  if (in_unit_type == unit_enum::unit_type::TEAM) return "team";
  return {};
}

// The path is built in two steps, the row by index and then its file name. An index without a row
// gives an empty path.
std::string unit_mgr::get_file_path(unit_enum::unit_type in_unit_type, int in_unit_index) {
  auto row = get_unit_local_data(in_unit_type, in_unit_index);
  return row ? get_file_path(in_unit_type, row->filename()) : std::string();
}

// Takes the same row and file name as get_file_path; only the path builder differs.
std::string unit_mgr::get_ghost_file_path(unit_enum::unit_type in_unit_type, int in_unit_index) {
  auto row = get_unit_local_data(in_unit_type, in_unit_index);
  return row ? get_ghost_file_path(in_unit_type, row->filename()) : std::string();
}

}  // namespace ns_unit
