/*
 * Counts progress for the repeat missions and pays it out in whole completions. add_value raises a
 * record's progress, get_complete_count divides that progress by the row's complete value, and
 * take_reward_internal pays the row's reward times that count, then moves the paid part from
 * progress to level. Rows come from local_data and records from mission_repeat_info_mgr, both
 * looked up by the same index. Adding progress and taking a reward both schedule the refresh event
 * of mission_repeat_mgr.
 */
#include "game/economy/mission/repeat/mission_repeat.h"

#include <cmath>

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/core/timer/timer_helper.h"
#include "game/economy/mission/mission_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_mission::repeat {

mission_repeat_data::mission_repeat_data(const json_data& in_row)
    : index_(in_row.i),
      name_lang_(in_row.n),
      complete_value_(in_row.c_c),
      reward_data_(std::make_shared<ns_reward::reward_data>(static_cast<ns_reward::reward_enum::type>(in_row.r_t),
                                                            in_row.r_i, static_cast<std::int64_t>(in_row.r_v), -1)) {
  // Runs after the initializers because it reads the language key and the complete value.
  reset_str();
}

// True means the row is unusable: it kept the default index, has no positive complete value to
// divide progress by, or carries no valid reward.
bool mission_repeat_data::check_exception() const {
  return index_ == -1 || complete_value_ <= 0 || !reward_data_ || !reward_data_->is_valid();
}

// Rebuilds the name from the stored language key: with a complete value of 100, "Hunt {0}
// monsters" becomes "Hunt 100 monsters". An empty key gives an empty name without a lookup.
bool mission_repeat_data::reset_str() {
  const std::string s = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_);
  // Plain digits, without the language's grouping.
  name_ = core_text::replace_all(s, "{0}", std::to_string(complete_value_));
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  return std::make_shared<mission_repeat_data>(in_data);
}

bool local_data::reset_str() {
  return reset_str_of_rows();
}

// --- the store -------------------------------------------------------------------------------

mission_repeat_info_mgr::mission_repeat_info_mgr()
    : empty_record_store(SAVE_ID, ns_save_data::save_data_enum::type::MISSION_REPEAT) {
  init();
}

mission_repeat_info_mgr& mission_repeat_info_mgr::instance() {
  static mission_repeat_info_mgr inst;
  return inst;
}

// Progress is refused in the STORY scene, for amounts of zero or less, and for an index without a
// row.
bool mission_repeat_info_mgr::add_value(index_t in_index, int in_value) {
  if (ns_seam::ask<ns_scene::scene_questions>().current_scene_type() == ns_scene::scene_enum::type::STORY)
    return false;
  if (in_value <= 0 || in_index == index_t::NONE) return false;
  // Checked before get_item, which would otherwise create a record for an index that has no row.
  if (!mission_repeat_mgr::instance().get_data(in_index)) return false;
  auto info = get_item(in_index, true);
  info->progress_value += in_value;
  request_save();
  mission_repeat_mgr::instance().dispatch_refresh(in_index);
  return true;
}

// Returns null for a negative index even when in_is_add is set; otherwise in_is_add decides
// whether a missing record is created or reported as null.
std::shared_ptr<mission_repeat_info> mission_repeat_info_mgr::get_item(index_t in_index, bool in_is_add) {
  if (static_cast<int>(in_index) < 0) return nullptr;
  auto info = items_.get_item(in_index);
  if (!info && in_is_add) {
    info = std::make_shared<mission_repeat_info>(in_index);
    items_.add(in_index, info);
  }
  return info;
}

int mission_repeat_info_mgr::get_complete_count(const mission_repeat_data* in_data,
                                                const mission_repeat_info* in_info) const {
  if (!in_data || !in_info) return -1;
  if (in_data->complete_value() <= 0) return 0;
  // Only whole completions count: progress 25 with a complete value of 10 gives 2.5, so 2. The
  // check above keeps the divisor positive.
  const float q = static_cast<float>(in_info->progress_value) / static_cast<float>(in_data->complete_value());
  return static_cast<int>(std::floor(q));
}

int mission_repeat_info_mgr::get_complete_count(const mission_repeat_info* in_info) const {
  if (!in_info) return -1;
  // The row may be null here, which the other overload answers with -1. The temporary shared
  // pointer keeps the row alive until that call returns.
  return get_complete_count(mission_repeat_mgr::instance().get_data(in_info->index()).get(), in_info);
}

// Counts missions, not completions: a mission with two completions ready adds 1. The -1 of a
// missing row is left out by the comparison.
int mission_repeat_info_mgr::take_enable_count() const {
  int n = 0;
  for (auto index : items_.index_list())
    if (get_complete_count(items_.get_item(index).get()) > 0) ++n;
  return n;
}

// A record starts at level 1, so a mission with progress but no take yet adds 1, while one without
// a record adds nothing.
int mission_repeat_info_mgr::total_lv() const {
  int n = 0;
  for (auto index : items_.index_list())
    if (index != index_t::NONE)
      if (auto i = items_.get_item(index)) n += i->level;
  return n;
}

// --- taking -------------------------------------------------------------------------------------

bool util_reward::show_fail_msg(result /*in_result*/) const { return show_take_fail(); }

bool util_reward::set_fail(result in_result) const {
  show_fail_msg(in_result);
  return false;
}

// Pays all ready completions at once. With progress 25, complete value 10 and a reward of 5, the
// count is 2: it pays 10, raises the level by 2 and leaves progress 5. Returns the paid reward, or
// null when nothing was given.
reward_ptr util_reward::take_reward_internal(const mission_repeat_data* in_data, mission_repeat_info* in_info,
                                             bool in_is_show_result, bool in_need_show_notice) const {
  auto& store = mission_repeat_info_mgr::instance();
  // Called ahead of the null checks on purpose of order: it accepts null arguments and answers -1,
  // which the condition below rejects.
  const int count = store.get_complete_count(in_data, in_info);
  if (!in_data || !in_info || in_data->index() != static_cast<int>(in_info->index()) || count <= 0 ||
      !in_data->reward_data()) {
    if (in_need_show_notice) set_fail(result::UNKNOWN);
    return nullptr;
  }
  // The multiplied value goes into a new object, because the row's own reward is shared and must
  // keep the amount for one completion.
  auto paid = std::make_shared<ns_reward::reward_data>(in_data->reward_data().get());
  paid->set_value(in_data->reward_data()->value() * static_cast<std::int64_t>(count));
  // The record is changed only after this succeeds, so a failed take leaves progress and level as
  // they were.
  if (!ns_reward::reward_mgr::instance().take(paid.get(), true, true, "mission_repeat")) {
    if (in_need_show_notice) ns_notice::notice_mgr::instance().show_error_notice(keys::MISSION_TAKE_FAIL);
    return nullptr;
  }
  in_info->level += count;
  in_info->progress_value -= count * in_data->complete_value();
  store.save(false, false);
  mission_repeat_mgr::instance().dispatch_refresh(in_info->index());
  if (in_is_show_result)
    ns_reward::reward_mgr::instance().show_take_result_popup(paid.get(), false, false);
  else
    ns_sound::sound_helper::instance().play_effect_reward();
  return paid;
}

// Visits indices 0 to 4, since END is excluded. Popups and failure notices are off for the single
// takes; the summary comes from take_reward_all_of. Missing records are skipped, not created.
bool util_reward::take_reward_all() const {
  return take_reward_all_of(index_t::END, [this](index_t in_index) -> reward_ptr {
    auto info = mission_repeat_info_mgr::instance().get_item(in_index, false);
    const auto d = mission_repeat_mgr::instance().get_data(in_index);
    return info && d ? take_reward_internal(d.get(), info.get(), false, false) : nullptr;
  });
}

// --- the facade ----------------------------------------------------------------------------------

mission_repeat_mgr& mission_repeat_mgr::instance() {
  static mission_repeat_mgr inst;
  return inst;
}

std::shared_ptr<mission_repeat_data> mission_repeat_mgr::get_data(index_t in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

bool mission_repeat_mgr::take_reward(const mission_repeat_data* in_data, mission_repeat_info* in_info) const {
  return util_reward_ && util_reward_->take_reward_internal(in_data, in_info, true, true) != nullptr;
}

reward_ptr mission_repeat_mgr::make_reward_data(const mission_repeat_data* in_data,
                                                const mission_repeat_info* in_info) const {
  const int count = mission_repeat_info_mgr::instance().get_complete_count(in_data, in_info);
  // A positive count already proves that in_data is not null, since get_complete_count answers -1
  // for a null row.
  if (count <= 0 || !in_data->reward_data()) return nullptr;
  auto r = std::make_shared<ns_reward::reward_data>(in_data->reward_data().get());
  r->set_value(in_data->reward_data()->value() * static_cast<std::int64_t>(count));
  return r;
}

bool mission_repeat_mgr::dispatch_refresh(index_t in_index) {
  return ns_mission::dispatch_refresh_next_frame(event_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_MISSION_REPEAT,
                                                 in_index);
}

}  // namespace ns_mission::repeat

CM_REGISTER_LOCAL_DATA(ns_mission::repeat::local_data)
