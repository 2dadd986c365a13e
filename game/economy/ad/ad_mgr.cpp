/*
 * Decides whether an ad may be watched, runs one watch at a time and grants its reward.
 * ad_watch_start checks the request, stores the kind, reward list and message number in
 * ad_watch_mgr and starts a fallback timer. Then a network component reserves an ad, or the watch
 * completes at once. The component's state methods and update() lead to ad_watch_complete when a
 * reward is due and to ad_watch_end when not. ad_watch_end clears the stored watch, which is what
 * lets the next one begin.
 */
#include "game/economy/ad/ad_mgr.h"

#include "engine/core/runtime.h"
#include "game/core/game_enum.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/time/time_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/economy/mailbox_questions.h"
#include "game/economy/mission/daily/mission_daily.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/shop/shop_info_mgr.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/sound/sound_bgm_mgr.h"

namespace ns_ad {

namespace {

using index = ad_enum::index;
using reward_type = ns_reward::reward_enum::type;
constexpr const char* AD_PICK_ERROR_MAX = "AD_PICK_ERROR_MAX";
constexpr const char* AD_PICK_ERROR_COOLTIME = "AD_PICK_ERROR_COOLTIME";
constexpr float NOTICE_WAIT_SEC = 10.0f;
constexpr float NOTICE_ERROR_SEC = 1.5f;
constexpr float REFRESH_DELAY_SEC = 1.0f;

ns_notice::notice_mgr& notices() { return ns_notice::notice_mgr::instance(); }
bool is_online() { return ns_network::session::instance().is_online(false); }
std::int64_t now_sec() { return game_mgr::instance().current_time_sec(); }

// Returns false in both cases, so a check can refuse and report in a single return statement. The
// empty default key is used where no specific reason is given.
bool show_error(bool in_is_show, const char* in_key = "") {
  if (in_is_show) notices().show_error_notice(in_key);
  return false;
}

void pause_music() {
  // The music manager may be absent, in which case there is nothing to pause.
  if (auto* bgm = ns_sound::sound_bgm_mgr::instance()) bgm->pause();
}
void resume_music() {
  if (auto* bgm = ns_sound::sound_bgm_mgr::instance()) bgm->resume();
}

}  // namespace

// --- counts and texts ----------------------------------------------------------------------

bool util_ad::check_show_ad(index in_index) const { return check_show_ad(ad_mgr::instance().get_data(in_index).get()); }

bool util_ad::check_show_ad(const ad_data* in_data) const {
  if (!in_data || !game_info_mgr::instance().is_process_enable()) return false;
  // make_reward_list returns null for kinds outside its switch and ad_watch_start refuses a null
  // list, so only the kinds listed there can start this way. The -1 marks a watch that does not
  // come from a mail message.
  return ad_watch_mgr::instance().ad_watch_start(in_data->index(), make_reward_list(in_data), true, -1);
}

std::string util_ad::str_count(index in_index) const {
  auto row = ad_mgr::instance().get_data(in_index);
  if (!row || row->max_count() <= 0) return {};
  // The record is created if missing, so a kind not watched yet shows its full allowance. With a
  // limit of 3 and one watch the text is "2/3".
  auto record = ad_info_mgr::instance().get_item(in_index, true);
  const int count = record ? record->watch_count() : -1;
  if (count < 0) return {};
  auto& u = util_mgr::instance();
  return u.str_num(row->max_count() - count) + "/" + u.str_num(row->max_count());
}

int util_ad::get_count_remain(index in_index) const {
  auto row = ad_mgr::instance().get_data(in_index);
  if (!row || row->max_count() <= 0) return 0;
  return row->max_count() - ad_info_mgr::instance().get_watch_count(in_index);
}

// Returns the seconds left, or -1 whenever there is nothing to wait for: no record, an unknown
// time or an end already reached. With an end of 1000 and a time of 940 it returns 60. With the
// flag set, a kind whose daily limit is used up also gives -1, because waiting would not make it
// available.
std::int64_t util_ad::get_cooltime_remain(index in_index, bool in_is_check_watch_count) const {
  if (in_index == index::NONE) return -1;
  auto record = ad_info_mgr::instance().get_item(in_index, false);
  if (!record) return -1;
  if (in_is_check_watch_count && !record->is_watch_count_ok()) return -1;
  const std::int64_t end = record->cooltime_end_sec();
  const std::int64_t now = now_sec();
  if (end <= 0 || now <= 0 || now >= end) return -1;
  return end - now;
}

std::string util_ad::str_cooltime_remain(index in_index, bool in_is_check_watch_count) const {
  const std::int64_t remain = get_cooltime_remain(in_index, in_is_check_watch_count);
  if (remain <= 0) return {};
  return ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::NUM, remain);
}

reward_list_ptr util_ad::make_reward_list(const ad_data* in_data) const {
  if (!in_data) return nullptr;
  reward_type type = reward_type::NONE;
  int reward_index = 0;
  switch (in_data->index()) {
    case index::REBIRTH_REWARD_BUFF: type = reward_type::REBIRTH_BUFF_AD; break;
    case index::TROPHY_PICK_AGAIN: type = reward_type::TROPHY_PICK_AD; break;
    case index::BUFF_ATK:
    case index::BUFF_GOLD:
    case index::BUFF_GAME_SPEED:
      type = reward_type::BUFF_AD;
      // The ad kind doubles as the reward index, so one reward type can tell the three buffs
      // apart; BUFF_GOLD passes 15.
      reward_index = static_cast<int>(in_data->index());
      break;
    case index::IAP_FREE:
      type = reward_type::IAP;
      reward_index = static_cast<int>(ns_iap::iap_enum::index::FREE);
      break;
    // Other kinds have no fixed reward here; their callers give ad_watch_start a reward of their
    // own.
    default: return nullptr;
  }
  auto list = std::make_shared<ns_reward::reward_data_list>();
  list->add_item(type, reward_index, 1, true);
  return list;
}

// --- the manager -----------------------------------------------------------------------------

ad_mgr& ad_mgr::instance() {
  static ad_mgr inst;
  return inst;
}

int ad_mgr::get_count_max(index in_index) const {
  auto row = get_data(in_index);
  return row ? row->max_count() : 0;
}

// Raises the refresh event after REFRESH_DELAY_SEC instead of inside the caller, so ad_watch_end
// can call it while a watch is still being wound up. Without a listener no timer starts and the
// result is false.
bool ad_mgr::dispatch_refresh(int in_index) {
  if (!refresh.has_listener()) return false;
  return ns_timer::timer_helper::instance().start_using_sec(
             ns_timer::timer_enum::type::DELAY_REFRESH_AD, REFRESH_DELAY_SEC, true,
             [this](const obj_list& in_args) {
               // The ad kind travels in the timer's argument list and is read back here, with -1
               // standing for no kind.
               refresh.raise(util_mgr::instance().convert_to_type<int>(in_args, 0, -1));
               ns_timer::timer_helper::instance().remove_items(ns_timer::timer_enum::type::DELAY_REFRESH_AD);
             },
             util_mgr::instance().make_obj_list({obj(in_index)}), true) != 0;
}

// --- watching ----------------------------------------------------------------------------------

ad_watch_mgr& ad_watch_mgr::instance() {
  static ad_watch_mgr inst;
  return inst;
}

// Runs once until reset() is called. Where the platform is not mobile it returns false with
// did_init_ already set and both network flags off, so watches complete without an ad. The results
// of the two init_ads calls are not combined: one network can be enabled without the other.
bool ad_watch_mgr::init() {
  if (did_init_) return false;
  is_enable_network_1_ = false;
  is_enable_network_2_ = false;
  did_init_ = true;
  showing_ad_index_ = index::NONE;
  if (!ns_platform::platform_mgr::instance().is_mobile()) return false;
  init_ads(ad_enum::ad_type::AD_NETWORK_1);
  init_ads(ad_enum::ad_type::AD_NETWORK_2);
  return true;
}

// Only raises the network's flag, and only once the runtime holds an object tagged
// CONTENTS_FOREVER. The component that shows the ad is registered separately through set_network,
// and a watch needs both.
bool ad_watch_mgr::init_ads(ad_enum::ad_type in_type) {
  auto* rt = engine::runtime::current_or_null();
  if (!rt || !rt->find_with_tag(tag_enum::CONTENTS_FOREVER)) return false;
  switch (in_type) {
    case ad_enum::ad_type::AD_NETWORK_1: is_enable_network_1_ = true; return true;
    case ad_enum::ad_type::AD_NETWORK_2: is_enable_network_2_ = true; return true;
    default: return false;
  }
}

void ad_watch_mgr::reset() {
  // Stopped before the fields are cleared, so the forced end cannot fire for a watch that was
  // dropped. The registered network components are kept.
  stop_ad_complete_timer();
  did_init_ = false;
  showing_ad_index_ = index::NONE;
  reward_data_list_.reset();
  msg_no_ = -1;
  is_enable_network_1_ = false;
  is_enable_network_2_ = false;
}

bool ad_watch_mgr::ad_watch_start(index in_index, reward_type in_reward_type, int in_reward_index,
                                  std::int64_t in_reward_value, bool in_is_show_error) {
  // A reward index of 0 is valid, while an amount of 0 is not.
  if (in_reward_type == reward_type::NONE || in_reward_index < 0 || in_reward_value <= 0) return false;
  if (!game_info_mgr::instance().is_process_enable()) return false;
  auto list = std::make_shared<ns_reward::reward_data_list>();
  list->add_item(in_reward_type, in_reward_index, in_reward_value, true);
  return ad_watch_start(in_index, list, in_is_show_error, -1);
}

// Wraps a single reward in a list and passes the message number on. A number of 0 or more makes
// ad_watch_complete take that mail message instead of the reward list.
bool ad_watch_mgr::ad_watch_start(index in_index, const std::shared_ptr<ns_reward::reward_data>& in_reward,
                                  bool in_is_show_error, std::int64_t in_msg_no) {
  if (!in_reward || !game_info_mgr::instance().is_process_enable()) return false;
  auto list = std::make_shared<ns_reward::reward_data_list>();
  list->add_item(in_reward.get(), true);
  return ad_watch_start(in_index, list, in_is_show_error, in_msg_no);
}

bool ad_watch_mgr::ad_watch_start(index in_index, const reward_list_ptr& in_list, bool in_is_show_error,
                                  std::int64_t in_msg_no) {
  if (in_index == index::NONE || !in_list || !in_list->is_valid()) return false;
  if (!game_info_mgr::instance().is_process_enable()) return false;
  if (!is_online()) {
    // Being offline is handed to the session as a disconnect, not shown as an ordinary ad error.
    ns_network::session::instance().disconnect("ad_watch_start error. not online", true, false, "");
    return false;
  }
  if (!is_watch_enable(in_index, in_list, in_is_show_error)) {
    // Passing false keeps the error notice that the check may just have shown; true would hide it
    // at once.
    ad_watch_end(false);
    return false;
  }
  // All three fields must be set before a network is tried: ad_watch_complete reads them, and
  // without a network it runs inside this very call.
  showing_ad_index_ = in_index;
  reward_data_list_ = in_list;
  msg_no_ = in_msg_no;
  // Covers the stretch until the ad starts to play. set_state_playing cancels the timer, and so
  // does any completion or end of the watch.
  start_ad_complete_timer(AD_COMPLETE_FORCE_TIME);
  // A network shows the ad and reports back; without one the watch is done.
  if ((is_enable_network_1_ && ad_watch_network_1()) || (is_enable_network_2_ && ad_watch_network_2())) return true;
  return ad_watch_complete();
}

bool ad_watch_mgr::is_watch_enable(index in_index, const reward_list_ptr& in_list, bool in_is_show_error) {
  // A kind still stored in showing_ad_index_ means a watch is running, and a second one is
  // refused. The general conditions come first, then the daily limit, then the cool-down, so the
  // player sees the message of the first one that fails.
  if (!ns_platform::platform_mgr::instance().is_ad_enable() || in_index == index::NONE ||
      showing_ad_index_ != index::NONE || !in_list || !in_list->is_valid())
    return show_error(in_is_show_error);
  if (is_watch_count_max(in_index)) return show_error(in_is_show_error, AD_PICK_ERROR_MAX);
  return is_cooltime_ok(in_index, in_is_show_error);
}

bool ad_watch_mgr::is_watch_count_max(index in_index) {
  if (in_index == index::NONE) return false;
  auto record = ad_info_mgr::instance().get_item(in_index, true);
  // A kind without a table row gets no record and counts as used up.
  return !record || !record->is_watch_count_ok();
}

bool ad_watch_mgr::is_cooltime_ok(index in_index, bool in_is_show_error) {
  if (in_index == index::NONE || !is_online()) return show_error(in_is_show_error);
  const std::int64_t now = now_sec();
  // Without a known server time the cool-down cannot be judged. The time is requested and this
  // attempt is refused; a later one can pass once the time has arrived.
  if (now <= 0) {
    game_connect_mgr::instance().time_get(nullptr, nullptr);
    return show_error(in_is_show_error);
  }
  // Makes the record first, so a kind never watched reads an end of 0 and passes. A negative end
  // then remains only for a kind that could not get a record.
  ad_info_mgr::instance().get_item(in_index, true);
  const std::int64_t end = ad_info_mgr::instance().get_cooltime_end_sec(in_index);
  if (end < 0) return show_error(in_is_show_error);
  if (now >= end) return true;
  if (in_is_show_error) show_error_notice_cooltime(end);
  return false;
}

bool ad_watch_mgr::show_error_notice_cooltime(std::int64_t in_cooltime_end_sec) {
  const std::int64_t now = now_sec();
  // Checks the time again because it may be missing, or the end may have been reached; then there
  // is no waiting time to show.
  if (now <= 0 || in_cooltime_end_sec - now <= 0) return false;
  const std::string s = ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::BRIEF_LV_2,
                                                               in_cooltime_end_sec - now, AD_PICK_ERROR_COOLTIME);
  return notices().show_error_notice_using_str(s);
}

bool ad_watch_mgr::ad_watch_complete() {
  // The fallback timer goes first, so it cannot end the watch while the reward is being granted.
  stop_ad_complete_timer();
  notices().hide_notice();
  // A second completion of the same watch stops here, because ad_watch_end has already reset the
  // kind and the list. This keeps a reward from being granted twice.
  if (showing_ad_index_ == index::NONE || !reward_data_list_ || !reward_data_list_->is_valid()) return false;
  // Both values are copied now because ad_watch_end resets the fields, while the steps after it
  // still need them.
  const index watched = showing_ad_index_;
  const bool is_reward_watch = msg_no_ < 0;
  if (is_reward_watch) {
    bool ok = false;
    // This reward is sent to the mailbox as a message; the rewards of other kinds are taken
    // directly.
    if (watched == index::IAP_CONDITION) {
      ok = ns_seam::ask<ns_economy::mailbox_questions>().message_add(
          ns_economy::mailbox_questions::mail_type::IAP_CONDITION, reward_data_list_, -1);
    } else {
      ok = static_cast<bool>(ns_reward::reward_mgr::instance().take(reward_data_list_.get(), "ad"));
    }
    if (!ok) {
      // The watch ends before it is counted, so a reward that could not be given uses up neither
      // the daily limit nor a cool-down. Ending comes before the error notice because
      // ad_watch_end(true) hides the notice on screen.
      ad_watch_end(true);
      notices().show_error_notice("");
      return false;
    }
    const int k = static_cast<int>(watched);
    // The result popup appears for FAIRY_GOLD (5) and FAIRY_RUBY (6), but not for PICK_SKILL (0)
    // or kinds 7 to 25. It has to come before ad_watch_end, which releases the reward list.
    if ((k >= 1 && k <= 6) || k > 25) ns_reward::reward_mgr::instance().show_take_result_popup(reward_data_list_, false, false);
  } else {
    ns_seam::ask<ns_economy::mailbox_questions>().take(msg_no_);
  }
  ad_watch_end(true);
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto();
  ad_mgr::instance().dispatch_watch_complete(static_cast<int>(watched));
  ns_log::log_connect_mgr::instance().ad_watch_log(static_cast<int>(watched));
  ns_log::log_event_mgr::instance().send("fb_ad");
  // Counting and the cool-down apply only to reward watches; a watch for a mail message skips
  // both. Those changes come after save_auto and request their own save in ad_info_mgr.
  if (is_reward_watch) do_process_after_watch_complete(watched);
  return true;
}

bool ad_watch_mgr::ad_watch_end(bool in_is_hide_notice) {
  stop_ad_complete_timer();
  if (in_is_hide_notice) notices().hide_notice();
  // Kept for the refresh below, since the field is reset first. If no watch was running, the
  // refresh carries -1.
  const index was = showing_ad_index_;
  reward_data_list_.reset();
  showing_ad_index_ = index::NONE;
  msg_no_ = -1;
  ad_mgr::instance().dispatch_refresh(static_cast<int>(was));
  return true;
}

bool ad_watch_mgr::do_process_after_watch_complete(index in_index) {
  if (in_index == index::NONE) return false;
  // The count is raised straight away, while the cool-down may have to wait for the server's
  // answer further down.
  ad_info_mgr::instance().watch_complete(in_index);
  ns_mission::daily::mission_daily_info_mgr::instance().add_value(ns_mission::daily::index_t::AD_WATCH, 1);
  check_show_package_ad();
  check_show_package_fairy(in_index);
  // The cool-down end is a server second. If the offset to server time is in use it can be set
  // now; otherwise the time is fetched and the callback sets it.
  if (game_mgr::instance().use_server_time_offset()) {
    ad_info_mgr::instance().set_cooltime(in_index);
  } else {
    game_connect_mgr::instance().time_get(
        [](const obj_list& in_args) {
          // The kind is read from the argument list. A missing value becomes -1, which is NONE,
          // and set_cooltime refuses it.
          ad_info_mgr::instance().set_cooltime(
              static_cast<index>(util_mgr::instance().convert_to_type<int>(in_args, 0, -1)));
        },
        util_mgr::instance().make_obj_list({obj(static_cast<int>(in_index))}));
  }
  return true;
}

bool ad_watch_mgr::start_ad_complete_timer(float in_sec) {
  return ns_timer::timer_helper::instance().start_using_sec(
             ns_timer::timer_enum::type::AD_COMPLETE, in_sec, true, [this](const obj_list&) { on_force_time(); },
             nullptr, true) != 0;
}

bool ad_watch_mgr::stop_ad_complete_timer() {
  // True only if a timer was actually removed; callers here ignore the result, as having none is
  // normal.
  return ns_timer::timer_helper::instance().remove_items(ns_timer::timer_enum::type::AD_COMPLETE) > 0;
}

void ad_watch_mgr::on_force_time() {
  // A network that never showed its ad: the watch ends without a reward.
  // Without a network the watch completed when it started.
  auto* n1 = network(ad_enum::ad_type::AD_NETWORK_1);
  auto* n2 = network(ad_enum::ad_type::AD_NETWORK_2);
  if (n1 || n2) {
    // A component left in RESERVED would refuse the next watch, because set_state_reserved accepts
    // only IDLE. One in another state is left alone.
    for (auto* n : {n1, n2})
      if (n && n->state_current() == ad_obj_abstract::state::RESERVED) n->set_state_current(ad_obj_abstract::state::IDLE);
    ad_watch_end(true);
    return;
  }
  ad_watch_complete();
}

bool ad_watch_mgr::check_show_package_ad() {
  auto& shop = ns_shop::shop_info_mgr::instance();
  // Only a package in CONDITION_FAIL is moved to NEED_SHOW and gets a popup reserved; in other
  // states nothing happens.
  if (shop.package_state_ad() != ns_iap::iap_enum::package_show_state::CONDITION_FAIL) return false;
  const int ad_free = static_cast<int>(ns_iap::iap_enum::index::AD_FREE);
  ns_iap::iap_mgr::instance().set_package_show_state(ad_free, ns_iap::iap_enum::package_show_state::NEED_SHOW);
  ns_popup::popup_reserve_mgr::instance().add_data(std::make_shared<ns_popup::reserve_data_package_effect>(ad_free));
  return true;
}

bool ad_watch_mgr::check_show_package_fairy(index in_index) {
  // Only the two fairy ads can lead to the fairy package.
  if (in_index != index::FAIRY_GOLD && in_index != index::FAIRY_RUBY) return false;
  return ns_iap::iap_mgr::instance().check_show_package_fairy();
}

bool ad_watch_mgr::show_loading() {
  return notices().show_notice(lang_mgr::instance().get_text("WAIT_NOTICE"), 1.0f, 1.0f, 1.0f, 1.0f, NOTICE_WAIT_SEC,
                               true, false);
}

bool ad_watch_mgr::hide_loading() { return notices().hide_notice(); }

void ad_watch_mgr::set_network(ad_enum::ad_type in_type, ad_obj_abstract* in_obj) {
  if (in_type == ad_enum::ad_type::AD_NETWORK_1) network_1_ = engine::ref<ad_obj_abstract>(in_obj);
  if (in_type == ad_enum::ad_type::AD_NETWORK_2) network_2_ = engine::ref<ad_obj_abstract>(in_obj);
}

ad_obj_abstract* ad_watch_mgr::network(ad_enum::ad_type in_type) const {
  if (in_type == ad_enum::ad_type::AD_NETWORK_1) return network_1_.get();
  if (in_type == ad_enum::ad_type::AD_NETWORK_2) return network_2_.get();
  return nullptr;
}

bool ad_watch_mgr::ad_watch_network_1() {
  auto* n = network(ad_enum::ad_type::AD_NETWORK_1);
  // False when the component is missing, not initialised or not idle. ad_watch_start then tries
  // the second network and, failing that, completes the watch directly.
  return n && n->did_init() && n->set_state_reserved();
}

bool ad_watch_mgr::ad_watch_network_2() {
  auto* n = network(ad_enum::ad_type::AD_NETWORK_2);
  return n && n->did_init() && n->set_state_reserved();
}

// --- an ad network's component ----------------------------------------------------------------------

bool ad_obj_abstract::init() {
  // True only for the first call, so a derived component can tell whether its own setup is still
  // due.
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool ad_obj_abstract::set_state_reserved() {
  if (state_ != state::IDLE) return false;
  // The state changes before make_rewarded_ad, so a result that arrives during that call already
  // finds RESERVED.
  state_ = state::RESERVED;
  ad_watch_mgr::instance().show_loading();
  make_rewarded_ad();
  return true;
}

bool ad_obj_abstract::set_state_playing() {
  state_ = state::PLAYING;
  // Music stays paused until set_fail, set_closed or the AD_CLOSED step of update() resumes it.
  pause_music();
  notices().hide_notice();
  // The ad is on screen: its end or failure finishes the watch, however long it plays.
  ad_watch_mgr::instance().stop_ad_complete_timer();
  return true;
}

// Only notes that a reward was earned; update() grants it later, outside the call that reported
// it. A repeated report finds the state changed and returns false.
bool ad_obj_abstract::set_state_reward_reserved() {
  if (state_ != state::PLAYING) return false;
  state_ = state::REWARD_RESERVED;
  return true;
}

bool ad_obj_abstract::set_fail(const std::string& in_message) {
  log_debug(in_message);
  set_ad_disable();
  resume_music();
  // A failed ad was not watched: no reward, whether it failed before or while playing.
  ad_watch_mgr::instance().ad_watch_end(true);
  // Back to IDLE so that another watch can reserve this component. Unlike set_closed, no new ad is
  // requested here.
  state_ = state::IDLE;
  return true;
}

bool ad_obj_abstract::set_closed() {
  // A close that arrives in REWARD_RESERVED or AD_CLOSED is refused and left to update(). Handling
  // it here would release the reward list before the reward was taken.
  if (state_ != state::PLAYING && state_ != state::RESERVED) return false;
  resume_music();
  ad_watch_mgr::instance().ad_watch_end(true);
  state_ = state::IDLE;
  // Requests the next ad only after the watch has ended and the state is IDLE.
  make_rewarded_ad();
  return true;
}

// Finishes a rewarded ad over two calls: the first grants the reward, the next resumes the music
// and prepares another ad. The other states need no work here.
void ad_obj_abstract::update() {
  switch (state_) {
    case state::REWARD_RESERVED:
      // Moved on before the reward is granted, so each earned reward is attempted once, whether or
      // not it succeeds.
      state_ = state::AD_CLOSED;
      ad_watch_mgr::instance().ad_watch_complete();
      break;
    case state::AD_CLOSED:
      state_ = state::IDLE;
      resume_music();
      // A normal completion has already ended the watch; this also clears one whose completion
      // stopped early on an invalid reward list.
      ad_watch_mgr::instance().ad_watch_end(true);
      make_rewarded_ad();
      break;
    default: break;
  }
}

}  // namespace ns_ad
