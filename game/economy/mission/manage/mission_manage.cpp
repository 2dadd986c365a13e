/*
 * Drives the mission popup with its daily, repeat and achievement tabs, and the badges that count
 * rewards ready to take. Opening it picks a tab, whose part builds ranked entries from table rows
 * and records and makes one row object per entry. A take click travels from the row widget through
 * an event to the row, which calls the family's manager. The display is not changed there: the
 * manager's refresh event leads the part to rebuild its list. A hidden part only notes that it is
 * out of date and rebuilds when it is next refreshed.
 */
#include "game/economy/mission/manage/mission_manage.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/time/time_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/economy/mission/mission_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_mission::manage {

namespace {

util_mgr& u() { return util_mgr::instance(); }
using ns_ui::parts::txt;
bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }

// The entries of a family's table in table order, each row with its record,
// ranked for the screen; none when there are none.
template <class Entry, class Table, class GetData, class GetInfo>
std::unique_ptr<std::vector<Entry>> make_entries(const Table& in_table, GetData in_get_data, GetInfo in_get_info) {
  // This is a pointer, so a table may have no list at all; that ends like an empty one, with null.
  const auto* positions = in_table.index_list();
  if (!positions) return nullptr;
  auto out = std::make_unique<std::vector<Entry>>();
  for (int pos : *positions) {
    if (pos < 0) continue;
    auto d = in_get_data(pos);
    if (!d) continue;
    // The record may be null here, as it is for a daily mission without progress, so Entry and its
    // rank must cope with that.
    out->emplace_back(d, in_get_info(pos));
  }
  if (out->empty()) return nullptr;
  // Lower ranks come first, and the stable sort keeps table order within a rank: rows A, B, C, D
  // with ranks 2, 0, 2, 0 become B, D, A, C.
  std::stable_sort(out->begin(), out->end(), [](const Entry& a, const Entry& b) { return a.rank() < b.rank(); });
  return out;
}

// Callers pass the take itself as in_ok. It runs while the arguments are evaluated, so the reward
// is taken whether or not the payload lambda is ever called.
void trace_take(const char* in_family, int in_index, bool in_ok) {
  ns_trace::emit("mission_take", [&] {
    return engine::json::ordered{{"family", in_family}, {"index", in_index}, {"result", in_ok ? "succ" : "fail"}};
  });
}

}  // namespace

// --- the row widget -----------------------------------------------------------------------------------

bool list_quest_mission::init() {
  // A repeated call returns false and does nothing. Missing parts are logged but do not stop the
  // widget; the setters test their parts again before use.
  if (did_init_) return false;
  did_init_ = true;
  if (!txt_title_.get()) log_mgr::instance().log_error(TAG, "txt_title is missing");
  if (!progress_gauge_.get()) log_mgr::instance().log_error(TAG, "progress_gauge is missing");
  if (!reward_item_.get()) log_mgr::instance().log_error(TAG, "reward_item is missing");
  if (!game_obj_btn_take_.get()) log_mgr::instance().log_error(TAG, "game_obj_btn_take is missing");
  if (!game_obj_complete_.get()) log_mgr::instance().log_error(TAG, "game_obj_complete is missing");
  set_visible_test_complete(false);
  return true;
}

// The argument is ignored, so the test button stays hidden whatever the caller passes.
bool list_quest_mission::set_visible_test_complete(bool /*in_is_visible*/) {
  u().set_visible_obj(game_obj_btn_test_complete_.get(), false);
  return true;
}

void list_quest_mission::onTakeClick() {
  // Without a listener there is nothing to take, so the click sound is not given either; a tap
  // during scrolling is dropped in the same way.
  if (!event_take_click.has_listener() || is_scrolling()) return;
  // The gate gives the click sound and the input time; the take goes on.
  game_mgr::instance().btn_click(true);
  event_take_click.raise(this);
}

bool list_quest_mission::set_title(const std::string& in_str) {
  auto* t = txt_title_.get();
  if (!t) return false;
  t->set_text(in_str);
  return true;
}

// The icon and the amount appear or vanish together. If the item widget is missing or refuses the
// reward, the amount is hidden too, and false is returned.
bool list_quest_mission::set_reward_item(const std::shared_ptr<ns_reward::reward_data>& in_reward_data) {
  auto* item = reward_item_.get();
  const bool filled = item && item->set_info(in_reward_data, false, true, true);
  if (item) u().set_visible_obj(item, filled);
  if (auto* v = txt_reward_value_.get()) {
    u().set_visible_obj(v, filled);
    // The reward is read only after the item has accepted it. A value of 50 is shown as "x"
    // followed by the formatted 50.
    if (filled) v->set_text(std::string("x").append(u().str_num(in_reward_data->value())));
  }
  return filled;
}

// A maximum of 0 or less is refused, leaving the gauge as it was. Negative counts are raised to 0
// but high ones are not cut: -2 of 5 reads "0/5", and 7 of 5 reads "7/5".
bool list_quest_mission::set_progress(int in_count, int in_count_max) {
  auto* g = progress_gauge_.get();
  if (in_count_max <= 0 || !g) return false;
  const int value = std::max(in_count, 0);
  g->set_text(u().str_num(value) + "/" + u().str_num(in_count_max));
  g->set_gauge(value, in_count_max);
  g->show();
  return true;
}

// Exactly one look is on at a time: ING shows the gauge, COMPLETE the gauge and the take button,
// RECEIVED the completed mark, and STRANGE none of them. Rows call set_progress afterwards only
// for the two states with a gauge, since it shows the gauge again.
bool list_quest_mission::set_state(state in_state) {
  state_ = in_state;
  const bool gauge_on = in_state == state::ING || in_state == state::COMPLETE;
  if (auto* g = progress_gauge_.get()) u().set_visible_obj(g, gauge_on);
  u().set_visible_obj(game_obj_btn_take_.get(), in_state == state::COMPLETE);
  u().set_visible_obj(game_obj_complete_.get(), in_state == state::RECEIVED);
  set_visible_test_complete(false);
  return true;
}

// Drops the listeners, which hold references to the row that owns this widget.
void list_quest_mission::on_destroy() {
  event_take_click.clear();
  event_test_complete_click.clear();
}

// --- the widgets without callers ------------------------------------------------------------------------

bool mission_progress::set_info(int in_value_current, int in_value_target) {
  auto* t = txt_.get();
  if (!t) return false;
  t->set_text(u().str_num(in_value_current) + " / " + u().str_num(in_value_target));
  return true;
}

bool mission_progress::set_receive() {
  auto* t = txt_.get();
  if (!t) return false;
  t->set_text(txt("TAKE_COMPLETE"));
  return true;
}

bool btn_take::set_info(const std::shared_ptr<ns_reward::reward_data>& in_reward_data) {
  if (!in_reward_data || !img_cost_.get()) return false;
  u().set_img(img_cost_.get(), ns_reward::reward_mgr::instance().get_pic(in_reward_data.get()));
  return true;
}

// --- rows and lists ----------------------------------------------------------------------------------------

bool list_item_abstract::init() {
  // The flag is set before the work, so the listeners in init_item are added once and a click
  // cannot reach the row twice.
  if (did_init_) return false;
  did_init_ = true;
  if (!item_.get()) {
    log_mgr::instance().log_error("ns_mission.manage.list_item", "item is missing");
    // The row counts as initialised even without its widget; the later setters and can_take test
    // item_ themselves.
    return true;
  }
  return init_item();
}

bool list_item_abstract::init_item() {
  auto* w = item_.get();
  if (!w) return false;
  w->init();
  // The listeners go through this reference rather than a bare this, and skip the call when it
  // yields null.
  engine::ref<list_item_abstract> self(this);
  w->event_take_click.add(this, [self](list_quest_mission* in_item) {
    if (auto* r = self.get()) r->onTakeClick(in_item);
  });
  w->event_test_complete_click.add(this, [self](list_quest_mission* in_item) {
    if (auto* r = self.get()) r->onTestCompleteClick(in_item);
  });
  return true;
}

// Tests scrolling again, although the widget did so before raising the event, so that each take
// handler has the same guard whatever calls it.
bool list_item_abstract::can_take(const list_quest_mission* in_item) const {
  return in_item && item_.get() && !is_scrolling();
}

bool list_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  items_.clear();
  // Rows are copied from prefab_path_, so the sample object in the scene is only hidden.
  u().set_visible_obj(prefab_item_.get(), false);
  return true;
}

bool list_abstract::dispose_items() {
  // An entry may already yield null if its object has gone; it is skipped, and the list is emptied
  // afterwards in any case.
  for (auto& r : items_)
    if (auto* row = r.get()) rt().destroy_immediate(row->get_game_obj());
  items_.clear();
  return true;
}

// Positions outside the list give null, and so does a row whose object no longer exists.
list_item_abstract* list_abstract::get_item(int in_pos) const {
  if (in_pos < 0 || in_pos >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_pos)].get();
}

// Rebuilds the whole list and does not reuse rows, so pointers from get_item are stale after this
// call.
bool list_abstract::make_items() {
  init();
  auto* parent = transform_parent_.get();
  if (!prefab_item_.get() || !parent || prefab_path_.empty()) return false;
  // Old rows go before the count is known, so a family that has become empty ends with a cleared
  // list and a false result, not with its former rows.
  dispose_items();
  const int n = make_data_count();
  if (n <= 0) return false;
  for (int pos = 0; pos < n; ++pos) {
    engine::game_object* copy = rt().instantiate(prefab_path_, parent);
    auto* row = copy ? copy->get_component<list_item_abstract>() : nullptr;
    // A copy without the row component is destroyed at once and the build stops. Rows made before
    // it stay in items_, where the next dispose_items finds them.
    if (!row) {
      if (copy) rt().destroy_immediate(copy);
      return false;
    }
    copy->set_active(true);
    // Each copy is made visible and has its clicks connected before set_item gives it data, and it
    // joins items_ last.
    row->init();
    set_item(row, pos);
    items_.emplace_back(row);
  }
  return true;
}

// --- tab parts ----------------------------------------------------------------------------------------------

void part_mission_abstract::init() {
  if (auto* l = list_base()) l->init();
  else log_mgr::instance().log_error(tag(), "list is missing");
}

// Builds the list once and then returns false until on_family_refresh lowers the flag, so
// switching back to an unchanged tab costs nothing. after_refresh comes last, when the rows are
// already in place.
bool part_mission_abstract::refresh(const obj_list& /*in_obj_list*/) {
  if (did_refresh()) return false;
  set_did_refresh(true);
  make_list();
  if (is_first_refresh()) set_is_first_refresh(false);
  after_refresh();
  return true;
}

void part_mission_abstract::on_family_refresh() {
  // For example, a reward taken while the part is hidden lowers the flag, and the next refresh
  // builds the list. A visible part rebuilds at once and leaves its flag raised.
  if (!is_active_and_enabled()) {
    set_did_refresh(false);
    return;
  }
  make_list();
}

namespace daily {

namespace model = ::ns_mission::daily;

// Takable missions come first, then those without a record, then those under way, and taken ones
// last. A mission at 2 of 3 therefore stands below one that was never reported.
int sort_data::rank() const {
  if (model::mission_daily_mgr::instance().is_take_enable(info_.get(), data_.get())) return 0;
  if (!info_) return 1;
  return info_->is_receive_reward ? 3 : 2;
}

// A null row is refused before anything changes, so the widget keeps showing its former mission.
bool list_item_daily::set_info(const std::shared_ptr<mission_daily_data>& in_mission_daily_data) {
  if (!in_mission_daily_data) return false;
  mission_daily_data_ = in_mission_daily_data;
  set_title();
  set_reward();
  set_state();
  return true;
}

bool list_item_daily::set_title() {
  return item_.get() && mission_daily_data_ && item_->set_title(mission_daily_data_->name());
}

bool list_item_daily::set_reward() {
  return item_.get() && mission_daily_data_ && item_->set_reward_item(mission_daily_data_->reward_data());
}

bool list_item_daily::set_state() {
  auto* w = item_.get();
  if (!w || !mission_daily_data_) return false;
  const auto index = static_cast<model::index_t>(mission_daily_data_->index());
  const auto info = model::mission_daily_info_mgr::instance().get_item(index);
  // Tested before the counts because progress stays at its target after the take: 3 of 3 would
  // otherwise show the take button again.
  if (info && info->is_receive_reward) return w->set_state(list_quest_mission::state::RECEIVED);
  // A mission without a record is shown as 0 of its target.
  const int count = info ? info->progress_value : 0;
  const int max = mission_daily_data_->complete_value();
  w->set_state(count < max ? list_quest_mission::state::ING : list_quest_mission::state::COMPLETE);
  w->set_progress(count, max);
  return true;
}

void list_item_daily::onTakeClick(list_quest_mission* in_item) {
  if (!can_take(in_item) || !mission_daily_data_) return;
  // Taken into a local first, so the trace does not depend on this row. The daily manager sends
  // its refresh in the next frame, and the list therefore does not destroy the row while its click
  // is still being handled.
  const int index = mission_daily_data_->index();
  trace_take("daily", index,
             model::mission_daily_mgr::instance().take_reward(static_cast<model::index_t>(index)));
}

// The null records it lets through are handled later: rank sorts them as 1 and set_state counts
// them as 0.
std::unique_ptr<std::vector<sort_data>> list::make_data_list() const {
  // A record is looked up, not made: a mission not reported today has none.
  return make_entries<sort_data>(
      model::local_data::instance(),
      [](int in_pos) { return model::mission_daily_mgr::instance().get_data(static_cast<model::index_t>(in_pos)); },
      [](int in_pos) { return model::mission_daily_info_mgr::instance().get_item(static_cast<model::index_t>(in_pos)); });
}

void part_daily::init() {
  part_mission_abstract::init();
  // The time text stays hidden until the first countdown event brings a value.
  if (auto* t = txt_time_.get()) u().set_visible_obj(t, false);
  else log_mgr::instance().log_error(TAG_NAME, "txt_time is missing");
}

bool part_daily::add_event() {
  // The result of the base call keeps adding and removing in step: the countdown listener is added
  // only when the family listener was.
  if (!part_family::add_event()) return false;
  reset_daily_cooltime_mgr::instance().cooltime_refresh.add(this, &part_daily::onResetDailyTimeRefresh);
  return true;
}

bool part_daily::remove_event() {
  if (!part_family::remove_event()) return false;
  reset_daily_cooltime_mgr::instance().cooltime_refresh.remove(this, &part_daily::onResetDailyTimeRefresh);
  return true;
}

// The event that leads this part to rebuild; the daily badge listens to the same one, so the two
// change together.
ns_event::event<model::index_t>& part_daily::family_event() const {
  return model::mission_daily_mgr::instance().event_refresh;
}

// Whether the day has turned; nothing is sent while the countdown runs.
void part_daily::after_refresh() { game_connect_mgr::instance().reset_daily_refresh(false); }

void part_daily::onResetDailyTimeRefresh(float in_remain_sec) {
  auto* t = txt_time_.get();
  // A hidden tab ignores the tick, and the next one after it is shown sets the text.
  if (!t || !is_active_and_enabled()) return;
  // The cast drops the fraction, so 59.9 seconds are formatted as 59.
  const auto sec = static_cast<std::int64_t>(in_remain_sec);
  const std::string s = ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::NUM, sec, "RESET_COOLTIME");
  // An empty result hides the text instead of leaving the last time standing.
  u().set_visible_obj(t, !s.empty());
  if (!s.empty()) t->set_text(s);
}

}  // namespace daily

namespace repeat {

namespace model = ::ns_mission::repeat;

// There are two groups only, since a repeat mission has no taken state: those with at least one
// completion to collect, and the rest.
int sort_data::rank() const {
  return model::mission_repeat_info_mgr::instance().get_complete_count(data_.get(), info_.get()) > 0 ? 0 : 1;
}

// Both parts are required here, unlike in the daily row, as the reward and the state depend on the
// record.
bool list_item_repeat::set_info(const std::shared_ptr<mission_repeat_data>& in_mission_repeat_data,
                                const std::shared_ptr<mission_repeat_info>& in_mission_repeat_info) {
  if (!in_mission_repeat_data || !in_mission_repeat_info) return false;
  mission_repeat_data_ = in_mission_repeat_data;
  mission_repeat_info_ = in_mission_repeat_info;
  set_title();
  set_reward();
  set_state();
  return true;
}

// Prefers the reward computed from the current record and falls back on the table row's own when
// none is made. Null therefore means that neither exists.
std::shared_ptr<ns_reward::reward_data> list_item_repeat::reward_shown() const {
  if (!mission_repeat_data_) return nullptr;
  auto r = model::mission_repeat_mgr::instance().make_reward_data(mission_repeat_data_.get(), mission_repeat_info_.get());
  return r ? r : mission_repeat_data_->reward_data();
}

bool list_item_repeat::set_title() {
  return item_.get() && mission_repeat_data_ && item_->set_title(mission_repeat_data_->name());
}

bool list_item_repeat::set_reward() { return item_.get() && item_->set_reward_item(reward_shown()); }

bool list_item_repeat::set_state() {
  auto* w = item_.get();
  if (!w || !mission_repeat_data_ || !mission_repeat_info_) return false;
  // Without a reward there is nothing to offer, so the gauge and the take button both stay hidden,
  // even if the target is reached.
  if (!reward_shown()) return w->set_state(list_quest_mission::state::STRANGE);
  const int progress = mission_repeat_info_->progress_value;
  const int max = mission_repeat_data_->complete_value();
  // Progress may pass the target and is shown uncut: with a target of 10, a total of 25 reads
  // "25/10" and can be taken.
  w->set_state(progress < max ? list_quest_mission::state::ING : list_quest_mission::state::COMPLETE);
  w->set_progress(progress, max);
  return true;
}

std::string list_item_repeat::str_title(const std::string& in_str, int in_lv) const {
  if (in_str.empty()) return {};
  return in_str + " " + ns_unit::unit_mgr::str_lv(in_lv);
}

void list_item_repeat::onTakeClick(list_quest_mission* in_item) {
  if (!can_take(in_item) || !mission_repeat_data_ || !mission_repeat_info_) return;
  trace_take("repeat", mission_repeat_data_->index(),
             model::mission_repeat_mgr::instance().take_reward(mission_repeat_data_.get(), mission_repeat_info_.get()));
}

std::unique_ptr<std::vector<sort_data>> list::make_data_list() const {
  return make_entries<sort_data>(
      model::local_data::instance(),
      [](int in_pos) { return model::mission_repeat_mgr::instance().get_data(static_cast<model::index_t>(in_pos)); },
      [](int in_pos) {
        // The true matters because set_info refuses a row without a record; the daily list can do
        // without it.
        return model::mission_repeat_info_mgr::instance().get_item(static_cast<model::index_t>(in_pos), true);
      });
}

ns_event::event<model::index_t>& part_repeat::family_event() const {
  return model::mission_repeat_mgr::instance().event_refresh;
}

}  // namespace repeat

namespace achievement {

namespace model = ::ns_achievement;

// Takable levels come first, then achievements still under way, and finished ones last. A missing
// record counts as under way.
int sort_data::rank() const {
  if (model::achievement_mgr::instance().is_take_enable(data_.get(), info_.get())) return 0;
  return info_ && info_->did_complete() ? 2 : 1;
}

bool list_item_achievement::set_info(const std::shared_ptr<achievement_data>& in_achievement_data,
                                     const std::shared_ptr<achievement_info>& in_achievement_info) {
  if (!in_achievement_data || !in_achievement_info) return false;
  achievement_data_ = in_achievement_data;
  achievement_info_ = in_achievement_info;
  // An achievement without any level has nothing to show, so the row stops before it touches the
  // widget.
  if (!detail_shown()) return false;
  set_title();
  set_reward();
  set_state();
  return true;
}

// Picks the level to display. After the top level is taken, the record's level points past the
// ladder: with five levels it becomes 6, no such row exists, and the fifth is shown instead. Null
// is left for an empty ladder or a row without data.
model::detail_ptr list_item_achievement::detail_shown() const {
  if (!achievement_data_ || !achievement_info_) return nullptr;
  auto d = achievement_data_->get_detail_data(achievement_info_->level);
  return d ? d : achievement_data_->last_detail_data();
}

bool list_item_achievement::set_title() {
  const auto d = detail_shown();
  // Uses the level of the detail shown and not the record's, which may lie beyond the ladder once
  // all is taken.
  return item_.get() && d &&
         item_->set_title(model::achievement_mgr::instance().str_desc(achievement_data_.get(), d->level()));
}

bool list_item_achievement::set_reward() {
  const auto d = detail_shown();
  return item_.get() && d && item_->set_reward_item(d->reward_data());
}

bool list_item_achievement::set_state() {
  auto* w = item_.get();
  const auto d = detail_shown();
  if (!w || !d) return false;
  if (!d->reward_data()) return w->set_state(list_quest_mission::state::STRANGE);
  // Separates a level still to be taken from a finished ladder. At level 3 the detail is 3, and 3
  // >= 3 leads to the gauge. After five of five the record says 6 while the detail stays at 5, so
  // the row is shown as received. The record is not null here, because detail_shown found a level.
  if (d->level() >= achievement_info_->level) {
    // The total runs on across levels, so the same number is compared with each level's own
    // threshold. A total of 120 can complete a threshold of 100 and then stand as 120 of 200 on
    // the next.
    const int progress = achievement_info_->progress_value;
    w->set_state(progress < d->complete_value() ? list_quest_mission::state::ING
                                                : list_quest_mission::state::COMPLETE);
    w->set_progress(progress, d->complete_value());
    return true;
  }
  return w->set_state(list_quest_mission::state::RECEIVED);
}

void list_item_achievement::onTakeClick(list_quest_mission* in_item) {
  if (!can_take(in_item)) return;
  const int index = achievement_data_ ? achievement_data_->index() : -1;
  trace_take("achievement", index,
             model::achievement_mgr::instance().take_reward(achievement_data_.get(), achievement_info_.get()));
}

std::unique_ptr<std::vector<sort_data>> list::make_data_list() const {
  return make_entries<sort_data>(
      model::local_data::instance(),
      [](int in_pos) { return model::achievement_mgr::instance().get_data(static_cast<model::index_t>(in_pos)); },
      [](int in_pos) {
        // As with repeat missions, the record is needed even at progress 0, or set_info would
        // refuse the row.
        return model::achievement_info_mgr::instance().get_item(static_cast<model::index_t>(in_pos), true);
      });
}

ns_event::event<model::index_t>& part_achievement::family_event() const {
  return model::achievement_mgr::instance().event_refresh;
}

}  // namespace achievement

// --- the popup --------------------------------------------------------------------------------------------------

bool mission_manage::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::ref<mission_manage> self(this);
  // Makes a click handler for one tab. It keeps the type by value and the popup by reference
  // object, so it holds nothing of this function's stack and does nothing once the reference
  // yields null.
  auto tab = [self](type in_type) {
    return [self, in_type] {
      if (auto* p = self.get()) p->onTabClick(in_type);
    };
  };
  if (auto* tabs = transform_tab_list_.get()) {
    part_base_->add_tab(type::DAILY, tabs, "tabDaily", tab(type::DAILY), txt("MISSION_DAILY"));
    part_base_->add_tab(type::REPEAT, tabs, "tabRepeat", tab(type::REPEAT), txt("MISSION_REPEAT"));
    part_base_->add_tab(type::ACHIEVEMENT, tabs, "tabAchievement", tab(type::ACHIEVEMENT), txt("ACHIEVEMENT"));
  } else {
    log_mgr::instance().log_error(TAG, "transform_tab_list is missing");
  }
  // Each type used for a tab is used for a part too; a new tab needs both entries. A missing
  // parent is logged, and the popup still opens with what remains.
  if (auto* parts = transform_part_.get()) {
    part_base_->add_part(type::DAILY, parts, "partDaily");
    part_base_->add_part(type::REPEAT, parts, "partRepeat");
    part_base_->add_part(type::ACHIEVEMENT, parts, "partAchievement");
  } else {
    log_mgr::instance().log_error(TAG, "transform_part is missing");
  }
  return true;
}

namespace {
// Names the tab for the trace; DAILY falls under the default, as would any value added without its
// own case.
const char* str_type(mission_manage::type in_type) {
  switch (in_type) {
    case mission_manage::type::REPEAT: return "repeat";
    case mission_manage::type::ACHIEVEMENT: return "achievement";
    default: return "daily";
  }
}
}  // namespace

// The caller's arguments are not used: which tab opens depends only on the rewards waiting.
bool mission_manage::set_info(const obj_list& /*in_obj_list*/) { return set_part(find_type_init()); }

bool mission_manage::show_complete() {
  popup::show_complete();
  ns_trace::emit("mission_screen", [&] { return engine::json::ordered{{"tab", str_type(current_type())}}; });
  return true;
}

// The listeners go first so that no event reaches parts being taken down. The parts are disposed
// of before their owner is released, and the base class comes last.
void mission_manage::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  part_base_.reset();
  ns_popup::popup::dispose();
}

// The first family with something to take wins, in tab order. With counts of 0 daily, 2 repeat and
// 5 achievement it opens REPEAT, since the size of a count does not matter. With nothing to take
// it opens DAILY.
mission_manage::type mission_manage::find_type_init() const {
  if (::ns_mission::daily::mission_daily_info_mgr::instance().take_enable_count() > 0) return type::DAILY;
  if (::ns_mission::repeat::mission_repeat_info_mgr::instance().take_enable_count() > 0) return type::REPEAT;
  if (::ns_achievement::achievement_info_mgr::instance().take_enable_count() > 0) return type::ACHIEVEMENT;
  return type::DAILY;
}

bool mission_manage::set_part(type in_type) {
  // Covers calls before init and after dispose, when there are no parts to switch.
  if (!part_base_) return false;
  // The type must be set before the refresh, which works on the current part.
  part_base_->set_type(in_type, false, true);
  const bool refreshed = part_base_->refresh_current_part();
  ns_trace::emit("mission_tab", [&] { return engine::json::ordered{{"tab", str_type(in_type)}}; });
  return refreshed;
}

void mission_manage::onTabClick(type in_type) {
  // The did_click gate comes before the sound and the switch, so a refused click has no effect at
  // all.
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  set_part(in_type);
}

void mission_manage::onTakeAllClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  bool ok = false;
  // Starts as the daily name, which is why the first case sets only the result while the other two
  // set both.
  const char* family = "daily";
  switch (current_type()) {
    case type::DAILY: ok = ::ns_mission::daily::mission_daily_mgr::instance().take_reward_all(); break;
    case type::REPEAT:
      family = "repeat";
      ok = ::ns_mission::repeat::mission_repeat_mgr::instance().take_reward_all();
      break;
    case type::ACHIEVEMENT:
      family = "achievement";
      ok = ::ns_achievement::achievement_mgr::instance().take_reward_all();
      break;
  }
  // The index -1 marks a take of the whole family, as no single mission applies. The list is not
  // touched here; it follows the family's refresh event.
  trace_take(family, -1, ok);
}

// --- badges -----------------------------------------------------------------------------------------------------

ns_event::event<::ns_mission::daily::index_t>& alarm_daily::family_event() const {
  return ::ns_mission::daily::mission_daily_mgr::instance().event_refresh;
}
// Badges count rewards and not missions under way, with the same functions that choose the opening
// tab, so a lit badge and that choice agree.
int alarm_daily::take_enable_count() const {
  return ::ns_mission::daily::mission_daily_info_mgr::instance().take_enable_count();
}

// Each badge is tied to its own family's event, so a change in one family does not cause a recount
// in the others.
ns_event::event<::ns_mission::repeat::index_t>& alarm_repeat::family_event() const {
  return ::ns_mission::repeat::mission_repeat_mgr::instance().event_refresh;
}
int alarm_repeat::take_enable_count() const {
  return ::ns_mission::repeat::mission_repeat_info_mgr::instance().take_enable_count();
}

ns_event::event<::ns_achievement::index_t>& alarm_achievement::family_event() const {
  return ::ns_achievement::achievement_mgr::instance().event_refresh;
}
// Read afresh from the store on each call; the badge code here keeps no count of its own that
// could grow stale.
int alarm_achievement::take_enable_count() const {
  return ::ns_achievement::achievement_info_mgr::instance().take_enable_count();
}

}  // namespace ns_mission::manage
