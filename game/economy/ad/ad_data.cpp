/*
 * Finds the rules of an ad kind, keeps its watch count and cool-down end, and runs a local
 * countdown beside that end. Records are made on demand, but only for kinds with a table row, so
 * the table has to be loaded first. After a watch, watch_complete counts it and set_cooltime
 * stores the end and starts the countdown. The stored end decides whether an ad may be watched; a
 * finished countdown just asks ad_mgr for a refresh. refresh_all sets the countdowns again from
 * the stored ends.
 */
#include "game/economy/ad/ad_data.h"

#include "game/core/convert/converters.h"
#include "game/core/game_mgr.h"
#include "game/core/json/json_helper.h"
#include "game/economy/ad/ad_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_ad {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "c", c);
  read_row_field(in_row, "ct", ct);
  read_row_field(in_row, "v", v);
}

// Uses the same four keys as from_json, so a written row reads back with the same values.
nlohmann::json json_data::to_json() const { return {{"i", i}, {"c", c}, {"ct", ct}, {"v", v}}; }

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::get_data_using_type(ad_enum::index in_index) const {
  if (in_index == ad_enum::index::NONE || !data()) return nullptr;
  // The list key is not taken to be the ad kind; the index inside each row is compared, so a
  // lookup walks the rows.
  for (const int k : data()->index_list())
    if (auto d = data()->get_item(k); d && d->index() == in_index) return d;
  return nullptr;
}

// --- records ----------------------------------------------------------------------------

bool ad_info::is_watch_count_ok() const {
  auto row = ad_data();
  // With a limit of 3, counts 0 to 2 pass and 3 fails. A kind without a row never passes.
  return row && watch_count_ < row->max_count();
}

bool ad_info::is_cooltime_ok() const {
  if (!ns_network::session::instance().is_online(false)) return false;
  auto& gm = game_mgr::instance();
  const std::int64_t now = gm.current_time_sec();
  // A second of 0 or less counts as no known time. With an end of 1000, 999 fails and 1000 passes;
  // a new record has end 0 and is ready at once.
  return now > 0 && now >= cooltime_end_sec_ && !gm.check_time_exception();
}

ad_info_mgr& ad_info_mgr::instance() {
  static ad_info_mgr inst;
  return inst;
}

// The virtual init() called here is this class's own, since the base part is already built.
ad_info_mgr::ad_info_mgr() : empty_record_store(SAVE_ID, ns_save_data::save_data_enum::type::AD) { init(); }

void ad_info_mgr::init() {
  // One functor type is passed twice because it holds both the equality test and the hash.
  items_ = std::make_unique<table>(ad_index_comparer{}, ad_index_comparer{});
  ad_watch_count_ = 0;
}

std::shared_ptr<ad_info> ad_info_mgr::add_item(ad_enum::index in_index) {
  if (!items_ || in_index == ad_enum::index::NONE) return nullptr;
  // An existing record is returned as it is, so a repeated call never clears its count.
  if (auto found = items_->get_item(in_index)) return found;
  if (!local_data::instance().get_data_using_type(in_index)) return nullptr;
  auto made = std::make_shared<ad_info>(in_index);
  items_->add(in_index, made);
  return made;
}

std::shared_ptr<ad_info> ad_info_mgr::get_item(ad_enum::index in_index, bool in_need_add) {
  if (!items_ || in_index == ad_enum::index::NONE) return nullptr;
  if (auto found = items_->get_item(in_index)) return found;
  return in_need_add ? add_item(in_index) : nullptr;
}

int ad_info_mgr::get_watch_count(ad_enum::index in_index) const {
  auto r = items_ ? items_->get_item(in_index) : nullptr;
  // -1 means no record, as opposed to 0 for a record without watches. The lookup creates nothing.
  return r ? r->watch_count() : -1;
}

std::int64_t ad_info_mgr::get_cooltime_end_sec(ad_enum::index in_index) const {
  auto r = items_ ? items_->get_item(in_index) : nullptr;
  return r ? r->cooltime_end_sec() : -1;
}

bool ad_info_mgr::is_watch_enable(ad_enum::index in_index) {
  auto r = get_item(in_index, true);
  return r && r->is_watch_enable();
}

bool ad_info_mgr::watch_complete(ad_enum::index in_index) {
  auto r = get_item(in_index, true);
  if (!r) return false;
  set_ad_watch_count(ad_watch_count_ + 1);
  r->set_watch_count(r->watch_count() + 1);
  // set_ad_watch_count asked for a save before the record changed, so another request follows the
  // change.
  request_save();
  return true;
}

bool ad_info_mgr::set_cooltime(ad_enum::index in_index) {
  if (in_index == ad_enum::index::NONE) return false;
  const std::int64_t now = game_mgr::instance().current_time_sec();
  if (now <= 0) return false;
  auto row = local_data::instance().get_data_using_type(in_index);
  auto r = row ? get_item(in_index, true) : nullptr;
  if (!r) return false;
  // The table holds minutes: 10 gives 600, so at second 1000000 the end is 1000600. Widening
  // before the multiplication keeps it out of int range limits.
  const std::int64_t sec = static_cast<std::int64_t>(row->cooltime()) * 60;
  r->set_cooltime_end_sec(now + sec);
  request_save();
  // The result is ignored because a kind without a timer type has no countdown, yet its stored end
  // still applies.
  ad_cooltime_mgr::instance().start_timer(in_index, static_cast<float>(sec));
  return true;
}

bool ad_info_mgr::reset_items() {
  if (!items_) return false;
  // Drops the per-kind records only; the total in ad_watch_count_ stays.
  items_->reset();
  save(true, false);
  return true;
}

void ad_info_mgr::set_ad_watch_count(int v) {
  ad_watch_count_ = v;
  request_save();
}

std::vector<ad_enum::index> ad_info_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<ad_enum::index>{};
}

// --- local cool-downs ------------------------------------------------------------------------

ad_cooltime_mgr& ad_cooltime_mgr::instance() {
  static ad_cooltime_mgr inst;
  return inst;
}

void ad_cooltime_mgr::init() {
  // Repeats the member's type without spelling it out. decltype does not evaluate *items_, so the
  // pointer may still be null here.
  items_ = std::make_unique<std::remove_reference_t<decltype(*items_)>>(ad_index_comparer{}, ad_index_comparer{});
}

bool ad_cooltime_mgr::reset() {
  if (!items_) return false;
  // Countdowns stop but their items stay in the table with their listeners, ready for another
  // start.
  for (const auto k : items_->index_list())
    if (auto i = items_->get_item(k)) i->stop_timer();
  return true;
}

ns_cooltime::cooltime_item* ad_cooltime_mgr::add_item(ad_enum::index in_index) {
  if (!items_) return nullptr;
  // The table owns the item and the caller gets a plain pointer. Returning early also keeps the
  // completion listener from being added twice.
  if (auto found = items_->get_item(in_index)) return found.get();
  const auto type = converter_ad_timer_mgr::instance().get_timer_type(in_index);
  if (type == ns_timer::timer_enum::type::NONE) return nullptr;
  auto made = std::make_shared<ns_cooltime::cooltime_item>(type, true);
  made->event_complete.add(this, [this](ns_timer::timer_enum::type t) { onComplete(t); });
  items_->add(in_index, made);
  return made.get();
}

ns_cooltime::cooltime_item* ad_cooltime_mgr::get_item(ad_enum::index in_index) const {
  auto found = items_ ? items_->get_item(in_index) : nullptr;
  return found.get();
}

bool ad_cooltime_mgr::start_timer(ad_enum::index in_index, float in_sec) {
  if (in_index == ad_enum::index::NONE || in_sec <= 0.0f) return false;
  auto* item = add_item(in_index);
  if (!item) return false;
  // Stopped first so that the new length replaces a countdown already running.
  item->stop_timer();
  return item->start_timer(in_sec);
}

bool ad_cooltime_mgr::stop_timer(ad_enum::index in_index) {
  auto* item = get_item(in_index);
  return item && item->stop_timer();
}

bool ad_cooltime_mgr::refresh_all() {
  auto& ads = ad_mgr::instance();
  // Numbers in the range that name no ad kind have no record, so they end in stop_timer, which
  // finds no item. The true flag also stops the countdown of a kind whose daily limit is used up.
  for (int k = 0; k < static_cast<int>(ad_enum::index::END); ++k) {
    const auto index = static_cast<ad_enum::index>(k);
    const std::int64_t remain = ads.get_cooltime_remain(index, true);
    if (remain > 0)
      start_timer(index, static_cast<float>(remain));
    else
      stop_timer(index);
  }
  return true;
}

void ad_cooltime_mgr::onComplete(ns_timer::timer_enum::type in_timer_type) {
  const int index = converter_ad_timer_mgr::instance().get_ad_index(in_timer_type);
  if (index == -1) return;
  ad_mgr::instance().dispatch_refresh(index);
}

std::vector<ad_enum::index> ad_cooltime_mgr::index_list() const {
  return items_ ? items_->index_list() : std::vector<ad_enum::index>{};
}

}  // namespace ns_ad

CM_REGISTER_LOCAL_DATA(ns_ad::local_data)
