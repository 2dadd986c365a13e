/*
 * Keeps the day's mission progress and pays out the rewards. Progress enters through add_value,
 * which makes a record on the first report and requests a save and a refresh event. Taking goes
 * from the facade to util_reward, which looks up the record and its table row, tests them with
 * is_take_enable, grants the reward and only then marks the record. A successful take feeds
 * add_value again for the clear-all mission, so the ninth goal moves on from the other takes.
 * Table rows hold the targets and rewards, while records hold only what changes during the day.
 */
#include "game/economy/mission/daily/mission_daily.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/economy/mission/mission_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_mission::daily {

namespace {
bool in_story() {
  return ns_seam::ask<ns_scene::scene_questions>().current_scene_type() == ns_scene::scene_enum::type::STORY;
}
}  // namespace

// The clear-all row ignores its c_c and uses 8, one for each of the indexes 0 to 7; any other row
// takes its target from c_c.
mission_daily_data::mission_daily_data(const json_data& in_row)
    : index_(in_row.i),
      name_lang_(in_row.n),
      // The last mission counts the other eight.
      complete_value_(in_row.i == static_cast<int>(index_t::MISSION_DAILY_CLEAR_ALL) ? 8 : in_row.c_c),
      reward_data_(std::make_shared<ns_reward::reward_data>(static_cast<ns_reward::reward_enum::type>(in_row.r_t),
                                                            in_row.r_i, static_cast<std::int64_t>(in_row.r_v), -1)) {
  // Must follow the initialisers, since the name is built from name_lang_ and complete_value_.
  reset_str();
}

// True means the row is unusable: no index, a target of 0 or less, or a reward that is absent or
// not valid.
bool mission_daily_data::check_exception() const {
  return index_ == -1 || complete_value_ <= 0 || !reward_data_ || !reward_data_->is_valid();
}

// Rebuilds the shown name from the language key, so it can be called again after the texts change.
// With a target of 8, "{0}" in the text is replaced by the formatted 8. An empty key skips the
// lookup and leaves an empty name.
bool mission_daily_data::reset_str() {
  const std::string s = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_);
  name_ = core_text::replace_all(s, "{0}", util_mgr::instance().str_num(complete_value_));
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<mission_daily_data>(in_data);
  d->check_exception();
  return d;
}

bool local_data::reset_str() {
  return reset_str_of_rows();
}

std::shared_ptr<mission_daily_data> mission_daily_info::data() const {
  return mission_daily_mgr::instance().get_data(index_);
}

// --- the store --------------------------------------------------------------------------------

mission_daily_info_mgr::mission_daily_info_mgr()
    : empty_record_store(SAVE_ID, ns_save_data::save_data_enum::type::MISSION_DAILY) {
  init();
}

mission_daily_info_mgr& mission_daily_info_mgr::instance() {
  static mission_daily_info_mgr inst;
  return inst;
}

// Drops the records and the take count in memory without requesting a save; the constructor uses
// it for the starting state.
void mission_daily_info_mgr::init() {
  items_.reset();
  record_take_count_ = 0;
}

// Unlike init, this requests a save and leaves record_take_count_ as it is.
bool mission_daily_info_mgr::reset_items() {
  items_.reset();
  request_save();
  return true;
}

bool mission_daily_info_mgr::add_value(index_t in_index, int in_value) {
  // Amounts of 0 or less are refused here, so progress can only grow between resets.
  if (in_value <= 0 || in_index == index_t::NONE || in_story()) return false;
  const auto d = mission_daily_mgr::instance().get_data(in_index);
  if (!d) return false;
  auto info = items_.get_item(in_index);
  // The first report of a mission makes its record; until then get_item gives null for it.
  if (!info) {
    info = std::make_shared<mission_daily_info>(in_index);
    items_.add(in_index, info);
  }
  // The limit is tested before adding, so the last step may overshoot: with a target of 3 and
  // progress 2, adding 5 gives 7, and the next call is refused.
  if (info->is_receive_reward || info->progress_value >= d->complete_value()) return false;
  info->progress_value += in_value;
  request_save();
  mission_daily_mgr::instance().dispatch_refresh(in_index);
  return true;
}

std::shared_ptr<mission_daily_info> mission_daily_info_mgr::get_item(index_t in_index) const {
  return in_index == index_t::NONE ? nullptr : items_.get_item(in_index);
}

// Walks the existing records only; a mission without one has no progress and cannot be taken.
int mission_daily_info_mgr::take_enable_count() const {
  int n = 0;
  for (auto index : items_.index_list())
    if (mission_daily_mgr::instance().is_take_enable(items_.get_item(index).get())) ++n;
  return n;
}

// --- taking ------------------------------------------------------------------------------------

bool util_reward::show_fail_msg(result /*in_result*/) const { return show_take_fail(); }

// Returns false in every case, so a failing take can show the message and leave in one statement.
bool util_reward::set_fail(result in_result) const {
  show_fail_msg(in_result);
  return false;
}

// Does not test whether the mission is complete or already taken; callers must ask is_take_enable
// first. A refused grant leaves the record untouched, so the take can be tried again.
bool util_reward::take_reward_internal(mission_daily_info* in_info, const ns_reward::reward_data* in_reward,
                                       bool in_is_show_result) const {
  if (!in_info || !in_reward) return set_fail(result::UNKNOWN);
  if (!ns_reward::reward_mgr::instance().take(in_reward, true, true, "mission_daily")) return set_fail(result::UNKNOWN);
  auto& store = mission_daily_info_mgr::instance();
  // Set before the count, whose setter requests the save, and before add_value below: when the
  // ninth mission itself is taken, this flag makes add_value refuse to count it.
  in_info->is_receive_reward = true;
  store.set_record_take_count(store.record_take_count() + 1);
  mission_daily_mgr::instance().dispatch_refresh(in_info->index());
  if (in_is_show_result)
    ns_reward::reward_mgr::instance().show_take_result_popup(in_reward, false, false);
  else
    ns_sound::sound_helper::instance().play_effect_reward();
  // Each take is one step for the ninth mission. With seven counted, the eighth take brings it
  // from 7 to 8 and makes it takable. Its refresh then replaces the one requested above if both
  // fall in the same frame.
  store.add_value(index_t::MISSION_DAILY_CLEAR_ALL, 1);
  return true;
}

bool util_reward::take_reward(index_t in_index) const {
  if (in_index == index_t::NONE) return set_fail(result::UNKNOWN);
  auto info = mission_daily_info_mgr::instance().get_item(in_index);
  const auto d = mission_daily_mgr::instance().get_data(in_index);
  if (!info || !d || !d->reward_data() || !mission_daily_mgr::instance().is_take_enable(info.get(), d.get()))
    return set_fail(result::UNKNOWN);
  return take_reward_internal(info.get(), d->reward_data().get(), true);
}

bool util_reward::take_reward_all() const {
  auto& mgr = mission_daily_mgr::instance();
  // The callback answers with the reward only when it was really granted, and null for a mission
  // that is skipped or fails. Passing false keeps each single take from opening its own popup.
  return take_reward_all_of(index_t::END, [&](index_t in_index) -> std::shared_ptr<ns_reward::reward_data> {
    auto info = mission_daily_info_mgr::instance().get_item(in_index);
    const auto d = mgr.get_data(in_index);
    if (!info || !d || !d->reward_data() || !mgr.is_take_enable(info.get(), d.get())) return nullptr;
    return take_reward_internal(info.get(), d->reward_data().get(), false) ? d->reward_data() : nullptr;
  });
}

// --- the facade ----------------------------------------------------------------------------------

mission_daily_mgr& mission_daily_mgr::instance() {
  static mission_daily_mgr inst;
  return inst;
}

std::shared_ptr<mission_daily_data> mission_daily_mgr::get_data(index_t in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

// The row returned by get_data stays alive until the full expression ends, so its raw pointer is
// valid during the inner call.
bool mission_daily_mgr::is_take_enable(const mission_daily_info* in_info) const {
  return in_info && is_take_enable(in_info, get_data(in_info->index()).get());
}

// The taken flag is tested first because progress stays at or above the target after a take and
// would otherwise allow a second one.
bool mission_daily_mgr::is_take_enable(const mission_daily_info* in_info, const mission_daily_data* in_data) const {
  if (!in_info || !in_data || in_info->is_receive_reward) return false;
  return in_info->progress_value >= in_data->complete_value();
}

bool mission_daily_mgr::dispatch_refresh(index_t in_index) {
  return dispatch_refresh_next_frame(event_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_MISSION_DAILY, in_index);
}

}  // namespace ns_mission::daily

CM_REGISTER_LOCAL_DATA(ns_mission::daily::local_data)
