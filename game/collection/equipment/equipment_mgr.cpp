/*
 * Raises the equipment screens' events, turns rows into sprites and starts the refresh of the
 * global bonuses. Events and refreshes can go through a frame timer, so their listeners run after
 * the calling code has returned. A picture lookup goes from index to table row, from the row's
 * kind to an atlas, and from the row's index to a sprite name. The deferred callbacks capture
 * this, which holds because the single instance lives until the program ends.
 */
#include "game/collection/equipment/equipment_mgr.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/timer/timer_helper.h"

namespace ns_equipment {

using ns_timer::timer_enum;
using ns_timer::timer_helper;

// Built on the first call. The constructor runs init, so callers receive an instance that already
// has its utilities.
equipment_mgr& equipment_mgr::instance() {
  static equipment_mgr inst;
  return inst;
}

// Runs inside the construction of the static instance, so a utility's constructor must not call
// equipment_mgr::instance(): that would re-enter an initialization still in progress.
void equipment_mgr::init() {
  util_str_ = std::make_unique<util_str>();
  util_global_buff_ = std::make_unique<util_global_buff>();
  util_sort_ = std::make_unique<util_sort>();
  util_ability_ = std::make_unique<util_ability>();
  util_stat_make_ = std::make_unique<util_stat_make>();
  util_make_ = std::make_unique<util_make>();
  util_sell_ = std::make_unique<util_sell>();
}

// Answers whether the one-frame timer started, not whether anyone heard the event. Index 0 is a
// valid row; only negative indexes are refused.
bool equipment_mgr::dispatch_select(int in_equipment_index) {
  if (in_equipment_index < 0) return false;
  return timer_helper::instance().start_using_frame(
             timer_enum::type::DELAY_EQUIPMENT_SELECT, 1,
             [this, in_equipment_index](const obj_list&) {
               // Listeners are checked when the timer fires, not when it is started, so a screen
               // that subscribes in between still gets the selection.
               if (event_select.has_listener()) event_select.raise(in_equipment_index);
             },
             nullptr, true) > 0;
}

// Without a listener nothing is raised or scheduled. The direct form returns what raise answers;
// the deferred form only tells that the timer started. The index is not range-checked, so a
// negative one reaches the listeners too.
bool equipment_mgr::dispatch_refresh(int in_index, bool in_is_direct) {
  if (!event_refresh.has_listener()) return false;
  if (in_is_direct) return event_refresh.raise(in_index);
  return timer_helper::instance().start_using_frame(
             timer_enum::type::DELAY_REFRESH_EQUIPMENT, 1,
             [this, in_index](const obj_list&) { event_refresh.raise(in_index); }, nullptr, true) > 0;
}

// Uses the helper keyed by a string instead of a timer type, and that helper's answer is returned
// as it is, with no handle to compare with 0.
bool equipment_mgr::dispatch_reserved_refresh() {
  if (!event_reserved_refresh.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      DELAY_KEY_RESERVED_REFRESH, [this](const obj_list&) { event_reserved_refresh.raise(); });
}

// Deferred, this waits two frames where dispatch_refresh waits one. The index is captured by value
// because the call has returned by then.
bool equipment_mgr::dispatch_compose_succ(int in_index, bool in_is_direct) {
  if (!event_compose_succ.has_listener()) return false;
  if (in_is_direct) return event_compose_succ.raise(in_index);
  return timer_helper::instance().start_using_frame(
             timer_enum::type::DELAY_REFRESH_EQUIPMENT_COMPOSE_SUCC, 2,
             [this, in_index](const obj_list&) { event_compose_succ.raise(in_index); }, nullptr, false) > 0;
}

std::shared_ptr<equipment_data> equipment_mgr::get_data(int in_equipment_index) const {
  return in_equipment_index < 0 ? nullptr : local_data::instance().get_data_using_index(in_equipment_index);
}

// The atlas names differ from the kinds: a necklace is drawn from the ACC atlas and a helmet from
// the ARMOR one. A new kind needs a case here or get_pic finds no picture for it.
int equipment_mgr::get_pic_atlas(equipment_enum::type in_type) {
  using at = ns_atlas::atlas_enum::type;
  switch (in_type) {
    case equipment_enum::type::WEAPON: return static_cast<int>(at::EQUIPMENT_WEAPON_PIC);
    case equipment_enum::type::NECKLACE: return static_cast<int>(at::EQUIPMENT_ACC_PIC);
    case equipment_enum::type::RING: return static_cast<int>(at::EQUIPMENT_RING_PIC);
    case equipment_enum::type::HELMET: return static_cast<int>(at::EQUIPMENT_ARMOR_PIC);
    default: return static_cast<int>(at::NONE);
  }
}

std::shared_ptr<engine::sprite> equipment_mgr::get_pic(int in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  auto d = get_data(in_equipment_index);
  return get_pic(d.get());
}

// A null row or a negative atlas gives no sprite. Otherwise the sprite's name is the row's index
// in decimal.
std::shared_ptr<engine::sprite> equipment_mgr::get_pic(const equipment_data* in_data) const {
  if (!in_data) return nullptr;
  const int atlas = get_pic_atlas(in_data->type());
  if (atlas < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(static_cast<ns_atlas::atlas_enum::type>(atlas),
                                                    std::to_string(in_data->index()));
}

// Grades run from 0 to ARTIFACT inclusive. The grade is appended to the base name, so grade 3 asks
// the common atlas for BG_EQUIP followed by "3".
std::shared_ptr<engine::sprite> equipment_mgr::get_pic_bg(int in_grade) const {
  if (in_grade < 0 || in_grade > static_cast<int>(equipment_enum::grade::ARTIFACT)) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON,
                                                    ns_atlas::sprite_name_common::BG_EQUIP + std::to_string(in_grade));
}

bool equipment_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, team_type in_team, bool in_is_dispatch,
                                        bool in_is_force, bool in_is_direct) {
  // Everything is captured by value, since the deferred path runs this after the arguments are
  // gone.
  auto run = [this, in_scene, in_team, in_is_dispatch, in_is_force](const obj_list&) {
    if (util_global_buff_) util_global_buff_->refresh(in_scene, in_team, in_is_dispatch, in_is_force);
  };
  if (in_is_direct) {
    run(nullptr);
    // True means the refresh was called; its own answer, false when it was skipped, is not passed
    // on.
    return true;
  }
  return timer_helper::instance().start_using_frame(timer_enum::type::DELAY_REFRESH_EQUIPMENT_GLOBAL_BUFF, 1, run,
                                                    nullptr, true) > 0;
}

bool equipment_mgr::check_chat_msg_add_make(const equipment_data* in_data) const {
  // Rows of the announced grades would post a chat system message; the
  // chat posts none yet, which answers false.
  constexpr int SYSTEM_MSG_ENABLE_GRADE_EQUIPMENT = 6;
  if (!in_data || static_cast<int>(in_data->grade()) < SYSTEM_MSG_ENABLE_GRADE_EQUIPMENT) return false;
  return false;
}

bool equipment_mgr::show_manage(int in_equipment_index, ns_popup::popup_enum::layer) const {
  (void)get_data(in_equipment_index);
  return false;
}

}  // namespace ns_equipment
