// The process-wide record of the player's session and options, and the owner
// of the run state (normal, slowed, paused) and the game speed. It answers
// the questions that gate every action (error state, clicks, processing,
// scrolling) and is the saving manager of the game record "save_game".
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/lang/lang_enum.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/core/enums/chat_enum.h"

class game_info_mgr : public ns_save_data::saved_store<game_info_mgr> {
 public:
  static constexpr const char* TAG = "game_info_mgr";
  static constexpr const char* SAVE_ID = "save_game";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::GAME;
  static constexpr float GAME_SPEED_MAX = 2.0f;

  enum class game_state : int { NORMAL = 0, SLOW = 1, PAUSE = 2 };

  // The saved record: 19 fields in this order, with the record's own defaults.
  // The local file holds it in the versioned binary record format (type
  // "game_info_mgr.saved_data", version 1, the fields in this order); the
  // server copy holds its JSON form.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "game_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;

    std::string uid;
    std::string platform_id;
    int login_count = -1;
    std::string nickname;
    float sound_volume_bgm = 1.0f;
    float sound_volume_effect = 1.0f;
    bool use_effect = true;
    bool use_damage = true;
    bool use_low_spec = true;
    bool use_sleep_mode = false;
    lang_enum::lang_type lang_type = lang_enum::lang_type::NONE;
    ns_chat::chat_enum::channel chat_channel = ns_chat::chat_enum::channel::NONE;
    bool did_review_popup_confirm = false;
    bool is_chat_hidden = false;
    bool did_survey = false;
    int capsule_count = 0;
    bool did_show_advice_turn_1 = false;
    bool did_show_advice_wait = false;
    bool did_show_advice_capture = false;

    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;

    // JSON form: one object with the 19 keys in order.
    nlohmann::ordered_json to_json() const;
    // None (with the reason in out_why) when a field has the wrong kind; a
    // missing field keeps its default.
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  static game_info_mgr& instance();

  // --- saving manager ---------------------------------------------------------
  void init() override;
  bool reset() override;

  // The record of the state: uid, nickname, survey flag, capsule count,
  // the three advice flags and the chosen language; every other field keeps
  // the record's default.
  saved_data make_save_data() const;
  // Takes those fields back (a record without a language keeps the current
  // one); saves nothing and raises no event.
  bool load_from_save_data(const saved_data* in_save_data);
  bool reset_user_info();

  // --- run state and speed -------------------------------------------------------
  bool is_pause() const { return current_state_ == game_state::PAUSE; }
  void set_is_pause(bool in_value);
  void set_is_slow(bool in_value);
  game_state current_state() const { return current_state_; }
  game_state prev_state() const { return prev_state_; }
  bool refresh_time_scale();
  float game_speed() const { return game_speed_; }
  void set_game_speed(float in_value);
  bool game_speed_refresh();
  bool game_speed_reset();
  float calc_game_speed() const { return 1.0f; }
  float convert_game_speed(float in_speed_default = 1.0f) const;
  bool battle_start();
  bool battle_end();
  bool reset_daily() { return true; }

  // --- gates ---------------------------------------------------------------------
  bool is_process_enable() const;
  bool is_scrolling() const;
  void set_is_scrolling(bool v) { is_scrolling_ = v; }
  bool is_full_menu_show() const;
  bool is_tester() const;
  bool is_game_ing() const { return true; }

  // --- identity ----------------------------------------------------------------------
  const std::string& uid() const { return uid_; }
  void set_uid(const std::string& v);
  std::string uid_seperate() const;
  bool is_me(std::string_view in_uid) const { return in_uid == uid_; }
  const std::string& platform_id() const { return platform_id_; }
  void set_platform_id(const std::string& v);
  const std::string& platform_id_new() const { return platform_id_new_; }
  void set_platform_id_new(const std::string& v);
  int login_count() const { return login_count_; }
  void set_login_count(int v);
  int login_count_from_server() const { return login_count_from_server_; }
  void set_login_count_from_server(int v);
  bool is_guest() const { return platform_id_.empty(); }
  bool is_new_user() const { return uid_.empty(); }
  const std::string& nickname() const { return nickname_; }
  void set_nickname(const std::string& v);
  bool is_nickname_valid() const { return !nickname_.empty(); }
  // "{NICKNAME text} : {nickname}"; empty for an empty nickname.
  std::string str_nickname() const;
  std::string device_id() const;
  bool is_newbie() const;
  bool check_exception_lang_type(bool in_is_force);
  bool check_exception_chat_channel(bool in_is_force);

  // --- options ---------------------------------------------------------------------
  float sound_volume_bgm() const { return sound_volume_bgm_; }
  void set_sound_volume_bgm(float v);
  float sound_volume_effect() const { return sound_volume_effect_; }
  void set_sound_volume_effect(float v);
  bool use_effect() const { return use_effect_; }
  void set_use_effect(bool v);
  bool use_damage() const { return use_damage_; }
  void set_use_damage(bool v);
  // Whether effects and damage numbers are drawn now: their option is on and
  // the battle is not asleep (its sleep-mode popup is not open).
  bool is_effect_shown() const;
  bool is_damage_shown() const;
  bool use_low_spec() const { return use_low_spec_; }
  void set_use_low_spec(bool v);
  bool use_sleep_mode() const { return use_sleep_mode_; }
  void set_use_sleep_mode(bool v);
  lang_enum::lang_type lang_type() const { return lang_type_; }
  void set_lang_type(lang_enum::lang_type v);
  ns_chat::chat_enum::channel chat_channel() const { return chat_channel_; }
  void set_chat_channel(ns_chat::chat_enum::channel v);
  bool did_review_popup_confirm() const { return did_review_popup_confirm_; }
  void set_did_review_popup_confirm(bool v);
  bool is_chat_hidden() const { return is_chat_hidden_; }
  void set_is_chat_hidden(bool v);
  bool did_survey() const { return did_survey_; }
  void set_did_survey(bool v);
  int capsule_count() const { return capsule_count_; }
  void set_capsule_count(int v);
  bool did_show_advice_turn_1() const { return did_show_advice_turn_1_; }
  void set_did_show_advice_turn_1(bool v);
  bool did_show_advice_wait() const { return did_show_advice_wait_; }
  void set_did_show_advice_wait(bool v);
  bool did_show_advice_capture() const { return did_show_advice_capture_; }
  void set_did_show_advice_capture(bool v);

  // --- plain flags -----------------------------------------------------------------
  bool is_ios_judge_version() const { return false; }
  void set_is_ios_judge_version(bool v) { is_ios_judge_version_ = v; }
  bool is_battle_ing() const { return is_battle_ing_; }
  bool is_pause_but_time_passed() const { return is_pause_using_tuto_; }
  void set_is_pause_but_time_passed(bool v) { is_pause_using_tuto_ = v; }
  bool is_touch_continuity_ing() const { return is_touch_continuity_ing_; }
  void set_is_touch_continuity_ing(bool v) { is_touch_continuity_ing_ = v; }
  bool is_blink_ing() const { return is_blink_ing_; }
  void set_is_blink_ing(bool v) { is_blink_ing_ = v; }
  bool is_error() const { return is_error_; }
  void set_is_error(bool v) { is_error_ = v; }
  bool is_dropdown_show() const { return is_dropdown_show_; }
  void set_is_dropdown_show(bool v) { is_dropdown_show_ = v; }
  bool is_btn_click_enable() const { return is_btn_click_enable_; }
  void set_is_btn_click_enable(bool v) { is_btn_click_enable_ = v; }
  float input_time_last() const { return input_time_last_; }
  void set_input_time_last(float v) { input_time_last_ = v; }
  bool did_account_reset() const { return did_account_reset_; }
  void set_did_account_reset(bool v) { did_account_reset_ = v; }
  int login_scene_show_count() const { return login_scene_show_count_; }
  void set_login_scene_show_count(int v) { login_scene_show_count_ = v; }

 private:
  game_info_mgr();
  void set_current_state(game_state in_state);

  float game_speed_ = 1.0f;
  game_state current_state_ = game_state::NORMAL;
  game_state prev_state_ = game_state::NORMAL;
  std::string uid_;
  std::string platform_id_;
  std::string platform_id_new_;
  int login_count_ = -1;
  int login_count_from_server_ = -1;
  std::string nickname_;
  float sound_volume_bgm_ = 1.0f;
  float sound_volume_effect_ = 1.0f;
  bool use_effect_ = true;
  bool use_damage_ = true;
  bool use_low_spec_ = false;
  bool use_sleep_mode_ = false;
  lang_enum::lang_type lang_type_ = lang_enum::lang_type::NONE;
  ns_chat::chat_enum::channel chat_channel_ = ns_chat::chat_enum::channel::NONE;
  bool did_review_popup_confirm_ = false;
  bool is_chat_hidden_ = false;
  bool did_survey_ = false;
  bool is_ios_judge_version_ = false;
  bool is_battle_ing_ = false;
  bool is_pause_using_tuto_ = false;
  bool is_scrolling_ = false;
  bool is_touch_continuity_ing_ = false;
  bool is_blink_ing_ = false;
  bool is_error_ = false;
  bool is_dropdown_show_ = false;
  bool is_btn_click_enable_ = true;
  float input_time_last_ = 0.0f;
  bool did_account_reset_ = false;
  int login_scene_show_count_ = 0;
  int capsule_count_ = 0;
  bool did_show_advice_turn_1_ = false;
  bool did_show_advice_wait_ = false;
  bool did_show_advice_capture_ = false;
};
