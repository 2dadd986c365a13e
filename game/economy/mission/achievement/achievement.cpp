/*
 * Tracks the player's progress on each achievement and pays out its levels one at a time. The two
 * tables load in order, since local_detail_data attaches each level to an achievement that
 * local_data must already hold. Progress reaches achievement_info_mgr through set_value or
 * add_value, which store it, request a save and dispatch a refresh. A take goes through
 * util_reward, which compares the record's progress with the target of its current level, grants
 * the reward, and only then moves the record to the next level.
 */
#include "game/economy/mission/achievement/achievement.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/economy/mission/mission_family.h"
#include "game/economy/mission/mission_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_achievement {

using ns_mission::keys::ACHIEVEMENT_TAKE_FAIL;

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
}

void json_detail_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "b_i", b_i);
  read_row_field(in_row, "l", l);
  read_row_field(in_row, "c_c", c_c);
  read_row_field(in_row, "r_t", r_t);
  read_row_field(in_row, "r_i", r_i);
  read_row_field(in_row, "r_v", r_v);
}

achievement_detail_data::achievement_detail_data(const json_detail_data& in_row)
    : index_(in_row.i),
      base_index_(in_row.b_i),
      level_(in_row.l),
      complete_value_(in_row.c_c),
      reward_data_(std::make_shared<ns_reward::reward_data>(static_cast<ns_reward::reward_enum::type>(in_row.r_t),
                                                            in_row.r_i, static_cast<std::int64_t>(in_row.r_v), -1)) {}

// True marks a bad row: a negative index, base index -1, a level or target below 1, or a reward
// that is not valid.
bool achievement_detail_data::check_exception() const {
  return !(index_ >= 0 && base_index_ != -1 && level_ > 0 && complete_value_ > 0 && reward_data_ &&
           reward_data_->is_valid());
}

// Matches the level number, not the position, so the rows may come in any order. A level past the
// last one gives null.
detail_ptr achievement_data::get_detail_data(int in_lv) const {
  if (in_lv <= 0) return nullptr;
  for (const auto& d : detail_list_)
    if (d && d->level() == in_lv) return d;
  return nullptr;
}

bool achievement_data::add_detail_data(detail_ptr in_detail) {
  if (!in_detail) return false;
  detail_list_.push_back(std::move(in_detail));
  return true;
}

bool achievement_data::reset_str() {
  name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_);
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  return std::make_shared<achievement_data>(in_data);
}

bool local_data::reset_str() {
  return reset_str_of_rows();
}

local_detail_data& local_detail_data::instance() {
  static local_detail_data inst;
  return inst;
}

// The same detail object is held by this table and by its achievement. A row whose b_i names no
// achievement gives null and is attached to nothing.
local_detail_data::data_ptr local_detail_data::make_data(const json_detail_data& in_data) {
  auto d = std::make_shared<achievement_detail_data>(in_data);
  auto base = local_data::instance().get_data_using_index(in_data.b_i);
  if (!base) return nullptr;
  base->add_detail_data(d);
  return d;
}

// A take raises the level by one, so a finished record stands past the last row: with a last level
// of 5 it is complete at 6, while at 5 that reward is still to be taken.
bool achievement_info::did_complete() const {
  const auto d = achievement_mgr::instance().get_data(index_);
  return d && d->last_detail_data() && level > d->last_detail_data()->level();
}

// --- the store -------------------------------------------------------------------------------

achievement_info_mgr::achievement_info_mgr()
    : empty_record_store(SAVE_ID, ns_save_data::save_data_enum::type::ACHIEVEMENT) {
  init();
}

achievement_info_mgr& achievement_info_mgr::instance() {
  static achievement_info_mgr inst;
  return inst;
}

namespace {
// Progress does not count during a STORY scene, and neither a value below 1 nor the index NONE is
// accepted.
bool refused(index_t in_index, int in_value) {
  return ns_seam::ask<ns_scene::scene_questions>().current_scene_type() == ns_scene::scene_enum::type::STORY ||
         in_value <= 0 || in_index == index_t::NONE;
}
}  // namespace

// in_value is a new total, not a step, and progress only rises here: at 10, a value of 10 or 8
// returns false without a save or refresh, and 12 is stored.
bool achievement_info_mgr::set_value(index_t in_index, int in_value) {
  if (refused(in_index, in_value)) return false;
  if (!achievement_mgr::instance().get_data(in_index)) return false;
  auto info = get_item(in_index, true);
  if (in_value <= info->progress_value) return false;
  info->progress_value = in_value;
  request_save();
  achievement_mgr::instance().dispatch_refresh(in_index);
  return true;
}

bool achievement_info_mgr::add_value(index_t in_index, int in_value) {
  if (refused(in_index, in_value)) return false;
  auto info = get_item(in_index, true);
  return set_value(in_index, info->progress_value + in_value);
}

// A negative index gives null even with in_is_add. Without in_is_add the store is left as it is,
// so looking for a missing record does not create one.
std::shared_ptr<achievement_info> achievement_info_mgr::get_item(index_t in_index, bool in_is_add) {
  if (static_cast<int>(in_index) < 0) return nullptr;
  auto info = items_.get_item(in_index);
  if (!info && in_is_add) {
    info = std::make_shared<achievement_info>(in_index);
    items_.add(in_index, info);
  }
  return info;
}

// Counts achievements, not levels: with targets 10 and 20 and progress 50, a record at level 1
// adds one, as only its current level is tested.
int achievement_info_mgr::take_enable_count() const {
  int n = 0;
  auto& mgr = achievement_mgr::instance();
  for (auto index : items_.index_list()) {
    if (index == index_t::NONE) continue;
    const auto d = mgr.get_data(index);
    if (d && mgr.is_take_enable(d.get(), items_.get_item(index).get())) ++n;
  }
  return n;
}

int achievement_info_mgr::total_level() const {
  int n = 0;
  for (auto index : items_.index_list())
    if (auto i = items_.get_item(index)) n += i->level;
  return n;
}

// --- taking --------------------------------------------------------------------------------------

bool util_reward::show_fail_msg(result /*in_result*/) const { return ns_mission::show_take_fail(); }

bool util_reward::set_fail(result in_result) const {
  show_fail_msg(in_result);
  return false;
}

reward_ptr util_reward::take_reward_internal(const achievement_data* in_data, achievement_info* in_info,
                                             bool in_is_show_result, bool in_need_show_notice) const {
  const auto level = in_data && in_info ? in_data->get_detail_data(in_info->level) : nullptr;
  // Progress is not spent by a take, so targets are running totals: with targets 10 and 30,
  // progress 35 pays level 1 and, on the next call, level 2. The index comparison refuses a record
  // that belongs to another achievement.
  if (!in_data || !in_info || in_data->index() != static_cast<int>(in_info->index()) || !level ||
      in_info->progress_value < level->complete_value() || !level->reward_data()) {
    if (in_need_show_notice) set_fail(result::UNKNOWN);
    return nullptr;
  }
  if (!ns_reward::reward_mgr::instance().take(level->reward_data().get(), true, true, "achievement")) {
    if (in_need_show_notice) ns_notice::notice_mgr::instance().show_error_notice(ACHIEVEMENT_TAKE_FAIL);
    return nullptr;
  }
  // Raised only after the grant succeeded, so a failed take leaves the record unchanged and can be
  // tried again. level still points to the row just paid, which the popup and the return value
  // need.
  in_info->level += 1;
  achievement_info_mgr::instance().save(false, false);
  achievement_mgr::instance().dispatch_refresh(in_info->index());
  if (in_is_show_result)
    ns_reward::reward_mgr::instance().show_take_result_popup(level->reward_data().get(), false, false);
  else
    ns_sound::sound_helper::instance().play_effect_reward();
  return level->reward_data();
}

// Each callback pays at most one level and skips achievements without a record. The result popup
// and the failure notices of take_reward_internal are turned off, so a level not yet reached just
// yields null.
bool util_reward::take_reward_all() const {
  return ns_mission::take_reward_all_of(index_t::END, [this](index_t in_index) -> reward_ptr {
    auto info = achievement_info_mgr::instance().get_item(in_index, false);
    const auto d = achievement_mgr::instance().get_data(in_index);
    return info && d ? take_reward_internal(d.get(), info.get(), false, false) : nullptr;
  });
}

// --- the facade ----------------------------------------------------------------------------------

achievement_mgr& achievement_mgr::instance() {
  static achievement_mgr inst;
  return inst;
}

std::shared_ptr<achievement_data> achievement_mgr::get_data(index_t in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

detail_ptr achievement_mgr::get_detail_data(index_t in_index, int in_lv) const {
  const auto d = get_data(in_index);
  return d ? d->get_detail_data(in_lv) : nullptr;
}

std::string achievement_mgr::str_desc(const achievement_data* in_data, int in_lv) const {
  if (!in_data || in_lv <= 0) return {};
  const auto level = in_data->get_detail_data(in_lv);
  if (!level) return {};
  return core_text::replace_all(in_data->name(), "{0}", util_mgr::instance().str_num(level->complete_value()));
}

// After the last level get_detail_data returns null, which the overload below answers with false.
bool achievement_mgr::is_take_enable(const achievement_data* in_data, const achievement_info* in_info) const {
  if (!in_data || !in_info) return false;
  return is_take_enable(in_data->get_detail_data(in_info->level).get(), in_info);
}

bool achievement_mgr::is_take_enable(const achievement_detail_data* in_detail, const achievement_info* in_info) const {
  return in_detail && in_info && in_info->progress_value >= in_detail->complete_value();
}

bool achievement_mgr::take_reward(const achievement_data* in_data, achievement_info* in_info) const {
  return util_reward_ && util_reward_->take_reward_internal(in_data, in_info, true, true) != nullptr;
}

bool achievement_mgr::dispatch_refresh(index_t in_index) {
  return ns_mission::dispatch_refresh_next_frame(event_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_ACHIEVEMENT,
                                                 in_index);
}

}  // namespace ns_achievement

// The achievements before their levels, which join them as they load.
CM_REGISTER_LOCAL_DATA(ns_achievement::local_data)
CM_REGISTER_LOCAL_DATA(ns_achievement::local_detail_data)
