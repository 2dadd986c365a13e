// Diagnostic and event logs sent to the server on the direct channel,
// without an answer: a log never blocks or fails play. The debug log goes to
// the diagnostics address (the main server when none is set); the other
// logs take the next main-server address like a game request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ns_log {

struct log_enum {
  static constexpr int TYPE_HERO_AWAKENING = 100;
  static constexpr int LOG_RESERVE_COUNT_LIMIT = 10;
  static constexpr float TIMER_SEC = 60.0f;
  // Analytics event names handed to log_event_mgr::send.
  static constexpr const char* START_APP = "start_app";
  static constexpr const char* START_PLUGIN_INIT_START = "start_plugin_init_start";
  static constexpr const char* START_PLUGIN_INIT_END = "start_plugin_init_end";
  static constexpr const char* APP_TITLE_MAIN_START = "app_title_main_start";
  static constexpr const char* APP_SOCIAL_PLATFORM_AUTH_START = "app_social_platform_auth_start";
  static constexpr const char* APP_SOCIAL_PLATFORM_AUTH_END = "app_social_platform_auth_end";
  static constexpr const char* APP_LOCALE_INIT_START = "app_locale_init_start";
  static constexpr const char* APP_LOCALE_INIT_END = "app_locale_init_end";
  static constexpr const char* APP_GAME_SERVER_LOGIN_START = "app_game_server_login_start";
  static constexpr const char* APP_GAME_SERVER_LOGIN_END = "app_game_server_login_end";
  static constexpr const char* APP_GAME_MODEL_INIT_START = "app_game_model_init_start";
  static constexpr const char* APP_GAME_MODEL_INIT_END = "app_game_model_init_end";
  static constexpr const char* APP_PLAYER_DATA_INIT_START = "app_player_data_init_start";
  static constexpr const char* APP_PLAYER_DATA_INIT_END = "app_player_data_init_end";
  static constexpr const char* START_LOGO = "start_logo";
  static constexpr const char* START_NICK = "start_nick";
  static constexpr const char* START_INTRO = "start_intro";
  static constexpr const char* FB_AD = "fb_ad";
  static constexpr const char* FB_PURCHASE = "fb_purchase";
  // "guide_N" and "stage_N" names: the guide steps 1-11, 13, 16, 18, 19,
  // 23, 26, 28, 32, 34, 38, 43, 45-50, 72, 73 and the stages 150, 200, 250,
  // 300, 400-1000 by 100, 1500, 2000, 2500, 3000.
  static std::string str_guide(int in_step) { return "guide_" + std::to_string(in_step); }
  static std::string str_stage(int in_stage) { return "stage_" + std::to_string(in_stage); }
};

class log_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_log.log_connect_mgr";
  static constexpr const char* PACKET_DEBUG = "log_debug_req";
  static constexpr const char* PACKET_AD_WATCH = "log_ad_watch_req";
  static constexpr const char* PACKET_QUEST_CLEAR = "log_quest_clear_req";
  static constexpr const char* PACKET_REWARD_CHEST = "log_reward_chest_req";
  static constexpr const char* PACKET_EQUIPMENT_COUNT = "log_equipment_count_req";
  static constexpr const char* PACKET_GOODS = "log_goods_req";
  static log_connect_mgr& instance();
  void init() {}

  // False for an empty text or when nothing could be queued.
  bool debug_log(const std::string& in_text);
  bool ad_watch_log(int in_ad_index);
  bool quest_clear_log(int in_index);
  // A reward as the log carries it: its type and index (negative: invalid)
  // and its value as text.
  bool log_reward_chest(int in_ad_index, int in_reward_type, int in_reward_index, const std::string& in_str_value);
  bool equipment_count_log(int in_equipment_index, std::int64_t in_value, int in_result, int in_lv);
  bool goods_log(const std::string& in_str_param);
  // Called on every change of a currency: sends nothing.
  bool goods_log(int, int, std::int64_t, int, const std::string&) { return false; }
  // Checks its arguments and sends nothing.
  bool goods_log(int in_type, int in_index, std::int64_t in_value, int in_result, int in_detail);
  bool stage_clear_log(int) { return false; }
  static bool is_log_enable_stage(int in_stage);

 private:
  log_connect_mgr() = default;
  // Queues a log on the direct channel at the next main-server address.
  bool send_main(const char* in_packet, std::initializer_list<std::pair<const char*, std::string>> in_fields);
};

// The front of an analytics service; this build sends nothing.
class log_event_mgr {
 public:
  static constexpr const char* TAG = "ns_log.log_connect_mgr";
  static log_event_mgr& instance();
  void init() {}
  bool send(std::string_view) { return false; }
  bool send_quest_clear(int) { return false; }
  bool send_stage_clear(int) { return false; }
  bool send_iap_purchase(std::string_view in_product_id) { return !in_product_id.empty(); }
  bool is_enable() const { return false; }

 private:
  log_event_mgr() = default;
  bool did_init_first_ = false;
  bool did_init_second_ = false;
};

}  // namespace ns_log
