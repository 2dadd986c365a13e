// The game manager: the per-frame clock, the server-corrected wall clock,
// the click gate, quitting and relogin, and a few screen services.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "game/core/game_enum.h"
#include "game/core/enums/popup_enum.h"

namespace local_json_data {
class local_data_base;
}

class game_mgr {
 public:
  static constexpr const char* TAG = "game_mgr";
  // A server clock that moves by more than this between two checks has jumped.
  static constexpr std::int64_t TIME_JUMP_TICKS = 300'000'000;
  static constexpr float ACTION_INTERVAL = 0.2f;

  static game_mgr& instance();

  // --- clock ------------------------------------------------------------------
  // Per-frame step: the unscaled frame time (one frame at the target rate
  // while the time scale is about 0), then the clock-jump check. Always true.
  bool time_update();
  // True when the server-corrected clock moved by more than 30 s since the
  // last check (and the server time was requested again).
  bool check_time_exception();
  bool reset_time_prev();
  float time_elapsed_origin() const { return time_elapsed_origin_; }
  // The engine's scaled frame time.
  float time_elapsed() const;
  // Seconds of real time since the game started, paused or not (waits that
  // the player's pace or the network measure).
  double realtime_since_startup() const;
  // The local wall clock in ticks of 100 ns since the start of year 1.
  std::int64_t client_time() const;
  std::int64_t client_time_sec() const { return client_time() / game_enum::TICK_SEC_GAP; }
  std::int64_t server_time_offset() const { return server_time_offset_; }
  void set_server_time_offset(std::int64_t v) { server_time_offset_ = v; }
  // True only while the session is online and the offset was set.
  bool use_server_time_offset() const;
  void set_use_server_time_offset(bool v) { use_server_time_offset_ = v; }
  // Client time plus the server offset; -1 without a server clock.
  std::int64_t current_time() const;
  std::int64_t current_time_sec() const;
  std::int64_t time_prev() const { return time_prev_; }
  // The request that asks the server for its time again; by default the time
  // packet (game_connect_mgr.time_get without callback); the clock-jump
  // check calls it.
  void set_server_time_request(std::function<bool()> in_request) { server_time_request_ = std::move(in_request); }

  // --- gate, quit, relogin --------------------------------------------------------
  // The gate every click handler passes: refused while scrolling, while clicks
  // are disabled and, unless forced, while processing is disabled.
  bool btn_click(bool in_need_sound = true, bool in_is_force = false);
  // Quits the application once: records waiting for their delayed write are
  // written first.
  bool quit();
  // Back through the login scene; without one (tools, sample screens) the
  // current scene starts again in the settings' language; else the game quits.
  bool relogin(bool in_need_reset, const std::string& in_uid_new);
  bool restart_current_scene();
  // The current scene entered afresh, with every record's waiting write on
  // disk first; false without a scene.
  bool enter_current_scene_again();
  bool reset_save_data(const std::string& in_uid_new);
  bool reset_str();
  bool gc_collect(bool in_is_direct = true);
  bool refresh_framerate();
  bool reset_after_scene_init();
  bool check_action_time();

  // --- screens ------------------------------------------------------------------
  bool show_coming_soon_popup(const std::string& in_str_title = "");
  bool show_not_enable_popup(const std::string& in_str_title = "");
  bool show_sleep_mode();
  bool hide_sleep_mode();
  bool show_inquiry_popup(ns_popup::popup_enum::layer in_layer = ns_popup::popup_enum::layer::NONE);
  bool show_test_manage() { return false; }
  bool send_mail(const std::string& in_subject);
  bool send_report(const std::string& in_to_uid);
  // URL escaping; a space becomes "%20".
  std::string escape_url(std::string_view in_url) const;
  // Opens a link (a mail link included) through the opener; the default
  // hands it to the platform, which opens only http, https and mailto links.
  bool open_url(const std::string& in_url) { return url_opener_ && url_opener_(in_url); }
  // Opens links (mail links included); the default hands them to the system.
  void set_url_opener(std::function<bool(const std::string&)> in_opener) { url_opener_ = std::move(in_opener); }

  bool load_json_data_addr(local_json_data::local_data_base* in_data,
                           const std::map<std::string, std::shared_ptr<engine::text_asset>>* in_text_assets);

  // --- facts ----------------------------------------------------------------------
  std::string str_utc() const;
  bool is_mode_horizontal() const;
  bool is_mobile() const;
  bool is_web() const { return false; }
  bool is_client_only() const { return true; }
  game_enum::server_type server_type() const { return game_enum::server_type::KR; }
  bool did_quit() const { return did_quit_; }
  bool did_load_json_data_dungeon() const { return did_load_json_data_dungeon_; }
  void set_did_load_json_data_dungeon(bool v) { did_load_json_data_dungeon_ = v; }
  bool need_reset_str() const { return need_reset_str_; }
  void set_need_reset_str(bool v) { need_reset_str_ = v; }

 private:
  game_mgr();
  void gc_collect_now();
  std::string mail_body(bool in_is_report, const std::string& in_to_uid) const;
  bool open_mail(const std::string& in_to, const std::string& in_subject, const std::string& in_body);

  float time_elapsed_origin_ = 0.0f;
  float last_action_time_ = 0.0f;
  bool did_quit_ = false;
  bool did_load_json_data_dungeon_ = false;
  bool need_reset_str_ = false;
  std::int64_t server_time_offset_ = -1;
  bool use_server_time_offset_ = false;
  std::int64_t time_prev_ = 0;
  std::function<bool()> server_time_request_;
  std::function<bool(const std::string&)> url_opener_;
};
