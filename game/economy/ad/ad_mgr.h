// Watching a rewarded ad: the tests a watch must pass (online, ads allowed,
// nothing else showing, the daily limit, the cool-down), the grant (or the
// mail) when it completes, the counts and cool-downs after it, and the
// texts of both. An ad network, where a build has one, is a component
// derived from ad_obj_abstract that shows the ad and reports back; with none
// a watch that passes its tests completes at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/handle.h"
#include "game/core/event/event.h"
#include "game/core/reward/reward_data_list.h"
#include "game/economy/ad/ad_data.h"

namespace ns_ad {

using reward_list_ptr = std::shared_ptr<ns_reward::reward_data_list>;

class util_ad {
 public:
  static constexpr const char* TAG = "ns_ad.util_ad";
  bool check_show_ad(ad_enum::index in_index) const;
  bool check_show_ad(const ad_data* in_data) const;
  // "left/most" of today's watches; empty without a limit.
  std::string str_count(ad_enum::index in_index) const;
  int get_count_remain(ad_enum::index in_index) const;
  // Seconds of cool-down left on the server clock; -1 when none.
  std::int64_t get_cooltime_remain(ad_enum::index in_index, bool in_is_check_watch_count) const;
  std::string str_cooltime_remain(ad_enum::index in_index, bool in_is_check_watch_count) const;
  // The one reward an ad kind gives; none for the kinds a caller rewards.
  reward_list_ptr make_reward_list(const ad_data* in_data) const;
};

class ad_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_mgr";
  static ad_mgr& instance();

  ns_event::event<int> refresh;
  ns_event::event<float> reset_time_refresh;
  ns_event::event<int> watch_complete;
  ns_event::event<> stamp_refresh;
  ns_event::event<> stamp_daily_refresh;

  std::shared_ptr<ad_data> get_data(ad_enum::index in_index) const {
    return local_data::instance().get_data_using_type(in_index);
  }
  int get_count_max(ad_enum::index in_index) const;
  bool check_show_ad(ad_enum::index in_index) const { return util_ad_ && util_ad_->check_show_ad(in_index); }
  bool check_show_ad(const ad_data* in_data) const { return util_ad_ && util_ad_->check_show_ad(in_data); }
  bool show_overview(const ad_data* /*in_data*/) const { return false; }
  std::string str_count(ad_enum::index in_index) const { return util_ad_ ? util_ad_->str_count(in_index) : ""; }
  int get_count_remain(ad_enum::index in_index) const { return util_ad_ ? util_ad_->get_count_remain(in_index) : 0; }
  std::int64_t get_cooltime_remain(ad_enum::index in_index, bool in_is_check_watch_count) const {
    return util_ad_ ? util_ad_->get_cooltime_remain(in_index, in_is_check_watch_count) : -1;
  }
  std::string str_cooltime_remain(ad_enum::index in_index, bool in_is_check_watch_count) const {
    return util_ad_ ? util_ad_->str_cooltime_remain(in_index, in_is_check_watch_count) : "";
  }
  bool is_ad_enable_platform() const { return true; }

  // The refresh one second (unscaled) after the latest request.
  bool dispatch_refresh(int in_index);
  bool dispatch_reset_time_refresh(float in_remain_sec) { return reset_time_refresh.raise(in_remain_sec); }
  bool dispatch_watch_complete(int in_index) { return in_index != -1 && watch_complete.raise(in_index); }
  bool dispatch_stamp_refresh() { return stamp_refresh.raise(); }
  bool dispatch_stamp_daily_refresh() { return stamp_daily_refresh.raise(); }

 private:
  ad_mgr() : util_ad_(std::make_unique<util_ad>()) {}
  std::unique_ptr<util_ad> util_ad_;
};

class ad_obj_abstract;

class ad_watch_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_watch_mgr";
  // A watch that no network finishes ends after this long.
  static constexpr float AD_COMPLETE_FORCE_TIME = 15.0f;
  static ad_watch_mgr& instance();

  bool init();
  bool init_att() { return true; }
  bool init_ads(ad_enum::ad_type in_type);

  bool ad_watch_start(ad_enum::index in_index, ns_reward::reward_enum::type in_reward_type, int in_reward_index,
                      std::int64_t in_reward_value, bool in_is_show_error);
  bool ad_watch_start(ad_enum::index in_index, const std::shared_ptr<ns_reward::reward_data>& in_reward,
                      bool in_is_show_error, std::int64_t in_msg_no);
  bool ad_watch_start(ad_enum::index in_index, const reward_list_ptr& in_list, bool in_is_show_error,
                      std::int64_t in_msg_no);
  bool is_watch_enable(ad_enum::index in_index, const reward_list_ptr& in_list, bool in_is_show_error);
  bool is_watch_count_max(ad_enum::index in_index);
  bool is_cooltime_ok(ad_enum::index in_index, bool in_is_show_error);
  // Grants the watch's reward (or takes its mail), counts it and starts
  // the cool-down. Reached only by an ad that played to its end, or at once
  // when no network shows ads.
  bool ad_watch_complete();
  bool ad_watch_end(bool in_is_hide_notice);
  bool do_process_after_watch_complete(ad_enum::index in_index);
  bool start_ad_complete_timer(float in_sec);
  bool stop_ad_complete_timer();
  bool check_show_package_ad();
  bool check_show_package_fairy(ad_enum::index in_index);
  bool show_error_notice_cooltime(std::int64_t in_cooltime_end_sec);
  bool show_loading();
  bool hide_loading();
  // Hands the watch to that network's component; false without one.
  bool ad_watch_network_1();
  bool ad_watch_network_2();

  // The network components report here when they start and stop.
  void set_network(ad_enum::ad_type in_type, ad_obj_abstract* in_obj);
  ad_obj_abstract* network(ad_enum::ad_type in_type) const;

  bool did_init() const { return did_init_; }
  ad_enum::index showing_ad_index() const { return showing_ad_index_; }
  void set_showing_ad_index(ad_enum::index v) { showing_ad_index_ = v; }
  bool is_enable_network_1() const { return is_enable_network_1_; }
  void set_is_enable_network_1(bool v) { is_enable_network_1_ = v; }
  bool is_enable_network_2() const { return is_enable_network_2_; }
  void set_is_enable_network_2(bool v) { is_enable_network_2_ = v; }
  bool is_playing() const { return showing_ad_index_ != ad_enum::index::NONE; }
  std::int64_t msg_no() const { return msg_no_; }
  // Back to the state before the login's set-up (tests that boot again).
  void reset();

 private:
  ad_watch_mgr() = default;
  void on_force_time();

  bool did_init_ = false;
  ad_enum::index showing_ad_index_ = ad_enum::index::NONE;
  reward_list_ptr reward_data_list_;
  std::int64_t msg_no_ = -1;
  bool is_enable_network_1_ = false;
  bool is_enable_network_2_ = false;
  engine::ref<ad_obj_abstract> network_1_;
  engine::ref<ad_obj_abstract> network_2_;
};

// One ad network's component: prepares the next ad, shows it and moves
// through its states as the network reports.
class ad_obj_abstract : public engine::component {
 public:
  enum class state : int { IDLE = 0, RESERVED = 1, PLAYING = 2, REWARD_RESERVED = 3, AD_CLOSED = 4 };

  virtual bool init();
  bool set_state_reserved();
  bool set_state_playing();
  bool set_state_reward_reserved();
  // The ad failed: the network's ad is turned off, the music comes back and
  // the watch ends without its reward, whatever state it was in.
  bool set_fail(const std::string& in_message);
  // The ad was closed before it finished: the watch ends without its reward.
  bool set_closed();
  void update() override;
  bool log_debug(const std::string&) const { return false; }

  bool did_init() const { return did_init_; }
  state state_current() const { return state_; }
  void set_state_current(state v) { state_ = v; }
  bool is_log_enable() const { return false; }
  virtual const char* TAG() const = 0;

 protected:
  virtual void make_rewarded_ad() = 0;
  virtual void set_ad_disable() = 0;

 private:
  bool did_init_ = false;
  state state_ = state::IDLE;
};

}  // namespace ns_ad
