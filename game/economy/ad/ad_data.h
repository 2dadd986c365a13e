// Rewarded ads: the ad kinds, the table "data_ad" (a daily limit and a
// cool-down per kind), the per-kind watch records and the local cool-down
// countdowns that stand for the server-second cool-downs on screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/battle/cooltime/countdown.h"
#include "game/core/data_struct.h"
#include "game/core/json/local_data_abstract.h"
#include "game/economy/store/empty_record_store.h"

namespace ns_ad {

struct ad_enum {
  enum class index : int {
    NONE = -1,
    PICK_SKILL = 0,
    FAIRY_GOLD = 5,
    FAIRY_RUBY = 6,
    KEY_DUNGEON_DAY = 7,
    KEY_DUNGEON_AWAKENING = 8,
    KEY_DUNGEON_CN = 9,
    ROULETTE_TYPE_1 = 10,
    ROULETTE_TYPE_2 = 11,
    REBIRTH_REWARD_BUFF = 12,
    TROPHY_PICK_AGAIN = 13,
    BUFF_ATK = 14,
    BUFF_GOLD = 15,
    BUFF_GAME_SPEED = 16,
    IAP_FREE = 17,
    IAP_CONDITION = 18,
    KEY_FISHING = 19,
    KEY_DUNGEON_ORDEAL = 20,
    PICK_RELIC = 21,
    KEY_DUNGEON_COLLAB = 22,
    ATTENDNACE_COLLAB_TAKE_ALL = 23,
    ATTENDNACE_EVENT_TAKE_ALL = 24,
    PICK_SOLDIER_SKIN = 25,
    END = 26,
  };
  // The two outside ad networks a build can set up.
  enum class ad_type : int { NONE = 0, AD_NETWORK_1 = 1, AD_NETWORK_2 = 2 };
  enum class watch_type : int { NONE = 0, VIDEO = 1 };
  static constexpr int STAMP_COUNT_MAX = 30;
  static constexpr int STAMP_COUNT_DAILY_MAX = 10;
  static constexpr int STAMP_REWARD_RUBY_DEFAULT = 8000;
};

struct ad_index_comparer {
  bool operator()(ad_enum::index a, ad_enum::index b) const { return a == b; }
  std::size_t operator()(ad_enum::index a) const { return static_cast<std::size_t>(static_cast<int>(a)); }
};

// One row of "data_ad" as written; every field -1 when absent.
class json_data {
 public:
  int i = -1;
  int c = -1;
  int ct = -1;
  int v = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class ad_data {
 public:
  explicit ad_data(const json_data& in_row) : index_(static_cast<ad_enum::index>(in_row.i)), max_count_(in_row.c),
                                               cooltime_(in_row.ct), value_(in_row.v) {}
  ad_enum::index index() const { return index_; }
  // Watches a day.
  int max_count() const { return max_count_; }
  // Minutes between two watches.
  int cooltime() const { return cooltime_; }
  int value() const { return value_; }
  bool check_exception() const { return max_count_ <= 0 || cooltime_ < 0 || value_ <= 0; }

 private:
  ad_enum::index index_;
  int max_count_;
  int cooltime_;
  int value_;
};

class local_data : public local_json_data::local_data_abstract<ad_data, json_data> {
 public:
  static local_data& instance();
  const char* TAG() const override { return "ns_ad.local_data"; }
  // The first row of that ad kind; none for -1.
  data_ptr get_data_using_type(ad_enum::index in_index) const;

 protected:
  data_ptr make_data(const json_data& in_row) override { return std::make_shared<ad_data>(in_row); }

 private:
  local_data() : local_data_abstract("data_ad") {}
};

// The watches of one ad kind since the daily reset and when its cool-down ends.
class ad_info {
 public:
  explicit ad_info(ad_enum::index in_index) : index_(in_index) {}
  ad_enum::index index() const { return index_; }
  int watch_count() const { return watch_count_; }
  void set_watch_count(int v) { watch_count_ = v; }
  // The server second at which the cool-down ends.
  std::int64_t cooltime_end_sec() const { return cooltime_end_sec_; }
  void set_cooltime_end_sec(std::int64_t v) { cooltime_end_sec_ = v; }
  std::shared_ptr<ns_ad::ad_data> ad_data() const { return local_data::instance().get_data_using_type(index_); }
  bool is_watch_count_ok() const;
  // Online, with a server second at or past the end and no clock jump.
  bool is_cooltime_ok() const;
  bool is_watch_enable() const { return is_watch_count_ok() && is_cooltime_ok(); }

 private:
  ad_enum::index index_;
  int watch_count_ = 0;
  std::int64_t cooltime_end_sec_ = 0;
};

struct ad_saved_data {
  static constexpr const char* CONVERTER_TAG = "ad_info_mgr.saved_data_converter";
  std::vector<std::pair<int, std::int64_t>> items;
  int stamp_count = 0;
  int stamp_count_daily = 0;
  int ad_watch_count = 0;
};

class ad_info_mgr : public ns_economy::empty_record_store<ad_saved_data> {
 public:
  static constexpr const char* TAG = "ns_ad.ad_info_mgr";
  static constexpr const char* SAVE_ID = "save_ad";
  using table = data_struct<ad_enum::index, std::shared_ptr<ad_info>, ad_index_comparer, ad_index_comparer>;
  static ad_info_mgr& instance();

  void init() override;
  // The record of an ad kind with a row, made when missing.
  std::shared_ptr<ad_info> add_item(ad_enum::index in_index);
  std::shared_ptr<ad_info> get_item(ad_enum::index in_index, bool in_need_add);
  int get_watch_count(ad_enum::index in_index) const;
  std::int64_t get_cooltime_end_sec(ad_enum::index in_index) const;
  bool is_watch_enable(ad_enum::index in_index);
  // One watch more of the kind and in total.
  bool watch_complete(ad_enum::index in_index);
  // The cool-down from now on the server clock, and its local countdown.
  bool set_cooltime(ad_enum::index in_index);
  // Every record gone (the daily reset), saved at once.
  bool reset_items();
  int ad_watch_count() const { return ad_watch_count_; }
  void set_ad_watch_count(int v);
  std::vector<ad_enum::index> index_list() const;

 private:
  ad_info_mgr();
  std::unique_ptr<table> items_;
  int ad_watch_count_ = 0;
};

// The local countdowns of the ad kinds that have a cool-down timer type;
// each raises the ad refresh when it ends.
class ad_cooltime_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_cooltime_mgr";
  static ad_cooltime_mgr& instance();

  void init();
  bool reset();
  ns_cooltime::cooltime_item* add_item(ad_enum::index in_index);
  ns_cooltime::cooltime_item* get_item(ad_enum::index in_index) const;
  bool start_timer(ad_enum::index in_index, float in_sec);
  bool stop_timer(ad_enum::index in_index);
  // Each kind's countdown from its cool-down end on the server clock.
  bool refresh_all();
  void onComplete(ns_timer::timer_enum::type in_timer_type);
  void dispose() {}
  std::vector<ad_enum::index> index_list() const;

 private:
  ad_cooltime_mgr() { init(); }
  std::unique_ptr<data_struct<ad_enum::index, std::shared_ptr<ns_cooltime::cooltime_item>, ad_index_comparer,
                              ad_index_comparer>>
      items_;
};

}  // namespace ns_ad
