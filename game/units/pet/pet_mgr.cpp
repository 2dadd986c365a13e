/*
 * Routes creature requests to the store that fits the scene type and side, and carries out the
 * longer operations of joining the party, leaving the battle and refreshing team-wide buffs. The
 * manager is a single object made on first use; it owns one helper per task and its methods
 * forward to them. Joining and leaving touch the party, the battle side and the store in a fixed
 * order and announce the party change last. Popups receive their arguments as a boxed list, and
 * two of the events are raised through a frame timer instead of directly.
 */
#include "game/units/pet/pet_mgr.h"

#include <mutex>

#include "engine/core/object.h"
#include "game/core/core_env.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/enums/popup_enum.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/core/logic_enums.h"
#include "game/core/text/text_form.h"
#include "game/core/seam/seam.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_mgr.h"

CM_DECLARE_SEAM(ns_unit::pet::party_questions)

namespace ns_unit::pet {

namespace {

constexpr int DUNGEON_MAZE = 3;
using team_type = ns_team::team_enum::team_type;
using popup_index = ns_popup::popup_enum::index;

bool show_popup(popup_index in_index, obj_list in_args) {
  return ns_popup::popup_mgr::instance().show(in_index, std::move(in_args));
}

// Moves the values into shared storage, so the list does not depend on the caller's stack.
obj_list args(obj_arr in_values) { return std::make_shared<obj_arr>(std::move(in_values)); }

}  // namespace

// --- hooks ---


// --- names ---

std::string util_str::str_name(int in_pet_index) const {
  auto row = local_data::instance().get_data_using_index(in_pet_index);
  return row ? row->name() : std::string();
}

// For a creature named "Fox" at level 7, an LV text of "Lv {0}" gives "Fox Lv 7". At level 0 or
// below the result is just "Fox".
std::string util_str::str_name_with_lv(const pet_data* in_row, int in_lv) const {
  if (!in_row) return {};
  const std::string name = str_name(in_row->index());
  if (in_lv < 1) return name;
  const std::string lv = core_text::replace_all(core_env::get_text("LV"), "{0}", std::to_string(in_lv));
  return name + " " + lv;
}

// --- party ---

bool util_add_party_battle::add_party(int in_scene_type, const pet_info* in_record) const {
  // Everything that can be asked without changing anything is asked first: a preset, a party, an
  // empty slot and a battle side. A refusal up to there leaves the party as it was.
  if (in_scene_type == -1 || !in_record || in_record->team() == team_type::NONE) return false;
  auto& h = ns_seam::ask<battle_side_questions>();
  auto& party = ns_seam::ask<party_questions>();
  const int team = static_cast<int>(in_record->team());
  const int preset = party.party_preset(in_scene_type, team);
  if (preset < 0) return false;
  if (!party.has_party(team)) return false;
  const int slot = party.party_empty_slot(team, preset);
  if (slot < 0) return false;
  if (!h.has_battle_side(team)) return false;
  // The party refers to the creature by list index, so the record must already be in its store.
  // Play data is made after the slot is taken, and the refresh goes out last so that its receivers
  // find both in place.
  if (!party.party_equip_set(team, preset, slot, in_record->list_index(), false, true)) return false;
  h.add_play_data(team, in_record->list_index());
  party.party_dispatch_refresh(team, -1, -1);
  return true;
}

bool util_remove_battle::do_remove(int in_scene_type, int in_team, const pet_info* in_record) const {
  if (in_scene_type == -1 || in_team == -1 || !in_record) return false;
  auto& h = ns_seam::ask<battle_side_questions>();
  const int list_index = in_record->list_index();
  // The fighter has to leave while its play data and record still exist. The test for 0 or more
  // matters for a record outside any store: its list index of -1 would otherwise match an answer
  // of -1 for no fighter.
  if (list_index >= 0 && h.fighter_list_index(in_team) == list_index) h.remove_fighter(in_team);
  auto& party = ns_seam::ask<party_questions>();
  const int preset = party.party_preset(in_scene_type, in_team);
  // Having no preset or no slot does not stop the removal, because a creature may be in the store
  // without being in the party.
  if (preset >= 0) {
    const int slot = party.party_slot_of(in_team, preset, list_index);
    if (slot >= 0) party.party_equip_set(in_team, preset, slot, -1, false, false);
  }
  h.remove_play_data(in_team, list_index);
  // The store may hold the last reference, so in_record must not be read after this call. That is
  // why the list index was copied at the top.
  pet_mgr::instance().remove_pet_info(in_scene_type, static_cast<team_type>(in_team), list_index);
  party.party_dispatch_refresh(in_team, -1, -1);
  return true;
}

// --- team-wide buffs ---

bool util_global_buff::refresh(int in_scene_index, int in_team, bool in_need_dispatch, bool in_is_force,
                               bool /*in_use_unit_id*/) {
  // The team is merely checked against -1; the refresh itself covers all units. The buff manager
  // is marked and the units' refresh memory reset before the dispatch, so that whoever reacts to
  // it finds both done.
  if (in_scene_index == -1 || in_team == -1) return false;
  if (!check_refresh(static_cast<ns_scene::scene_enum::index>(in_scene_index), in_is_force)) return false;
  ns_seam::ask<battle_side_questions>().global_buff_need_refresh();
  unit_mgr::instance().reset_did_refresh_stat();
  if (in_need_dispatch) unit_mgr::instance().dispatch_refresh_stat();
  return true;
}

// --- the manager ---

pet_mgr& pet_mgr::instance() {
  static std::mutex lock;
  static pet_mgr* inst = nullptr;
  // The lock is held while the constructor runs and is not recursive, so nothing called from
  // init() may call instance(); it would block for good.
  std::lock_guard<std::mutex> guard(lock);
  if (!inst) inst = new pet_mgr();  // lives for the whole process
  return *inst;
}

// The inline methods of the class use these helpers without a null check, so a new helper has to
// be created here before anything calls it.
void pet_mgr::init() {
  util_stat_ = std::make_unique<util_stat>();
  util_stat_base_ = std::make_unique<util_stat_base>();
  util_global_buff_ = std::make_unique<util_global_buff>();
  util_str_ = std::make_unique<util_str>();
  util_lv_ = std::make_unique<util_lv>();
  util_add_party_battle_ = std::make_unique<util_add_party_battle>();
  util_remove_battle_ = std::make_unique<util_remove_battle>();
}

std::string pet_mgr::get_ui_path(int in_pet_index, int in_sub_index) const {
  auto row = get_data(in_pet_index);
  return row ? get_ui_path(row->filename(), in_sub_index) : std::string();
}

std::string pet_mgr::get_ui_path(const std::string& in_filename, int in_sub_index) {
  if (in_filename.empty()) return {};
  std::string path = std::string(UI_PATH) + in_filename;
  // File name "fox" with sub index 2 gives "prefab/unit/pet/ui/fox_2"; with 0 or a negative index
  // the suffix is left out.
  if (in_sub_index > 0) path.append("_").append(std::to_string(in_sub_index));
  return path;
}

engine::game_object* pet_mgr::make_unit_ui(int in_pet_index, float in_scale_offset,
                                           engine::game_object* in_parent) const {
  if (in_pet_index < 0 || in_scale_offset <= 0.0f || !in_parent) return nullptr;
  // The parent is shown before the model is requested and stays visible even if no model comes
  // back.
  in_parent->set_active(true);
  // One factor serves all three axes: an offset of 1.5 gives 1.5 x 0.8 = 1.2.
  const float s = in_scale_offset * pet_enum::SCALE_DEFAULT_UI;
  return unit_mgr::instance().make_unit_ui(unit_enum::unit_type::PET, in_pet_index, in_parent,
                                           logic::enums::ANCHOR_PRESET::CENTER_TOP, false, -1, -1, 0.0f, 0.0f, s,
                                           s, s, unit_enum::model_type::NORMAL);
}

// Creature level and skill level are separate and both must be 1 or more. The list index of the
// new record counts within the chosen store and side, so later calls to get or remove it need the
// same scene type and team.
std::shared_ptr<pet_info> pet_mgr::add_pet_info(int in_scene_type, team_type in_team, int in_pet_index,
                                                bool in_is_special, int in_lv, int in_lv_skill) const {
  if (in_scene_type == -1 || in_team == team_type::NONE || in_pet_index < 0 || in_lv <= 0 || in_lv_skill <= 0)
    return nullptr;
  if (in_scene_type == DUNGEON_MAZE)
    return pet_info_mgr_dungeon_maze::add_item(in_team, in_pet_index, in_is_special, in_lv, in_lv_skill);
  return pet_info_mgr::add_item(in_team, in_pet_index, in_is_special, in_lv, in_lv_skill);
}

std::shared_ptr<pet_info> pet_mgr::add_pet_info(int in_scene_type, team_type in_team, const pet_info* in_source,
                                                bool in_is_reset_skill_lv) const {
  if (in_scene_type == -1 || in_team == team_type::NONE || !in_source) return nullptr;
  if (in_scene_type == DUNGEON_MAZE) return pet_info_mgr_dungeon_maze::add_item(in_team, in_source, in_is_reset_skill_lv);
  return pet_info_mgr::add_item(in_team, in_source, in_is_reset_skill_lv);
}

std::shared_ptr<pet_info> pet_mgr::get_pet_info(int in_scene_type, team_type in_team, int in_list_index) const {
  if (in_scene_type == -1 || in_team == team_type::NONE || in_list_index < 0) return nullptr;
  if (in_scene_type == DUNGEON_MAZE) return pet_info_mgr_dungeon_maze::get_item(in_team, in_list_index);
  return pet_info_mgr::get_item(in_team, in_list_index);
}

bool pet_mgr::remove_pet_info(int in_scene_type, team_type in_team, int in_list_index) const {
  if (in_scene_type == -1 || in_team == team_type::NONE || in_list_index < 0) return false;
  if (in_scene_type == DUNGEON_MAZE) return pet_info_mgr_dungeon_maze::remove_item(in_team, in_list_index);
  return pet_info_mgr::remove_item(in_team, in_list_index);
}

// The record keeps list index -1 and belongs to the caller alone. The result of the skill step is
// ignored, so a row that is not valid yields a record without skills, not null.
std::shared_ptr<pet_info> pet_mgr::make_pet_info(const pet_data* in_row, bool in_is_special, int in_lv,
                                                 team_type in_team) const {
  if (!in_row || in_lv <= 0 || in_team == team_type::NONE) return nullptr;
  auto record = std::make_shared<pet_info>(in_row->index(), in_team, in_is_special);
  record->add_skill_from_data(in_lv);
  return record;
}

bool pet_mgr::is_unlock(int in_scene_type, team_type in_team, int in_pet_index) const {
  // Bad arguments count as locked, since is_lock() is the plain negation of this answer.
  if (in_scene_type == -1 || in_team == team_type::NONE || in_pet_index < 0) return false;
  if (in_scene_type != DUNGEON_MAZE || in_team != team_type::MY_TEAM) return true;
  return pet_info_mgr_dungeon_maze_starting::instance().is_exist(in_pet_index);
}

// --- popups ---

bool pet_mgr::show_select(int in_scene_type) const {
  if (in_scene_type == -1) return false;
  // The scene type is boxed as a 32-bit integer, and the popup has to take it out as that same
  // type.
  return show_popup(popup_index::PET_SELECT, args({obj(static_cast<std::int32_t>(in_scene_type))}));
}

bool pet_mgr::show_change(bool in_is_force) const {
  return show_popup(popup_index::PET_CHANGE, args({obj(in_is_force)}));
}

bool pet_mgr::show_dismiss_capture(const record_ptr& in_new_record) const {
  if (!in_new_record) return false;
  return show_popup(popup_index::PET_DISMISS_CAPTURE, args({obj(in_new_record)}));
}

bool pet_mgr::show_capture_succ(const record_ptr& in_record) const {
  if (!in_record) return false;
  return show_popup(popup_index::PET_CAPTURE_SUCC, args({obj(in_record)}));
}

bool pet_mgr::show_replace_starting(const record_ptr& in_new_record) const {
  if (!in_new_record) return false;
  return show_popup(popup_index::PET_REPLACE_STARTING, args({obj(in_new_record)}));
}

bool pet_mgr::show_overview(const record_ptr& in_record) const {
  // Refuses the enemy side alone; a record whose team is NONE is still shown.
  if (!in_record || in_record->team() == team_type::ENEMY_TEAM) return false;
  return show_popup(popup_index::PET_OVERVIEW, args({obj(in_record)}));
}

bool pet_mgr::show_rebirth_select() const { return show_popup(popup_index::PET_REBIRTH_SELECT, nullptr); }

// --- deferred events ---

bool pet_mgr::dispatch_select_starting_succ() {
  // Listeners are checked now and again when the timer fires. One that joins in between is called,
  // and if all have left by then, raise() does nothing.
  if (!event_select_starting_succ.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_SELECT_STARTING_SUCC, [](const obj_list&) { pet_mgr::instance().onDispatchSelectStartingSucc(); });
}

bool pet_mgr::dispatch_rebirth_succ() {
  if (!event_rebirth_succ.has_listener()) return false;
  // The callback captures nothing and fetches the manager when it runs. The key differs from the
  // one for the starting selection, so the two requests are told apart when both are pending.
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_REBIRTH_SUCC, [](const obj_list&) { pet_mgr::instance().onDispatchRebirthSucc(); });
}

}  // namespace ns_unit::pet
