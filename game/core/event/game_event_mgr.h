// The global event bus: 84 named events between the features of the game.
// Each event has its listener type (delegate_<name>), its listener list
// (event_<name>, joined and left by the listeners) and its raising operation
// (dispatch_<name>), which reports whether anyone listened. Seven raises are
// deferred: a new request while one is pending restarts the wait (and takes
// the newest argument), so a burst gives one call after the last request.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/event/event.h"
#include "game/core/game_enum.h"
#include "game/core/obj_list.h"
#include "game/core/enums/reward_enum.h"
#include "game/core/enums/bg_enum.h"

class game_event_mgr {
 public:
  static constexpr const char* TAG = "game_event_mgr";
  static game_event_mgr& instance();

  // Delay keys of the deferred raises.
  static constexpr const char* DELAY_KEY_HUD_VISIBLE = "dispatch_hud_visible";
  static constexpr const char* DELAY_KEY_HUD_TEAM_VISIBLE = "dispatch_hud_team_visible";
  static constexpr const char* DELAY_KEY_RECORD_REFRESH = "record_refresh";
  static constexpr const char* DELAY_KEY_PLAY_TIME_REFRESH = "play_time_refresh";

  // 1
  using delegate_game_state_set = std::function<void(game_enum::state)>;
  ns_event::event<game_enum::state> event_game_state_set;
  bool dispatch_game_state_set(game_enum::state in_state);
  // 2
  using delegate_game_start = std::function<void()>;
  ns_event::event<> event_game_start;
  bool dispatch_game_start();
  // 3
  using delegate_game_speed_refresh = std::function<void()>;
  ns_event::event<> event_game_speed_refresh;
  bool dispatch_game_speed_refresh();
  // 4
  using delegate_boss_battle_auto_refresh = std::function<void()>;
  ns_event::event<> event_boss_battle_auto_refresh;
  bool dispatch_boss_battle_auto_refresh();
  // 5
  using delegate_lang_loaded = std::function<void()>;
  ns_event::event<> event_lang_loaded;
  bool dispatch_lang_loaded();
  // 6
  using delegate_fps_print = std::function<void(int)>;
  ns_event::event<int> event_fps_print;
  bool dispatch_fps_print(int in_fps);
  // 7
  using delegate_giveup = std::function<void()>;
  ns_event::event<> event_giveup;
  bool dispatch_giveup();
  // 8
  using delegate_text_show = std::function<void(game_enum::text_type)>;
  ns_event::event<game_enum::text_type> event_text_show;
  bool dispatch_text_show(game_enum::text_type in_type);
  // 9
  using delegate_battle_time_refresh = std::function<void(float)>;
  ns_event::event<float> event_battle_time_refresh;
  bool dispatch_battle_time_refresh(float in_remain_time);
  // 10
  using delegate_battle_time_refresh2 = std::function<void(float, float)>;
  ns_event::event<float, float> event_battle_time_refresh2;
  bool dispatch_battle_time_refresh2(float in_remain_time, float in_total_time);
  // 11
  using delegate_click_bg_click = std::function<void()>;
  ns_event::event<> event_click_bg_click;
  bool dispatch_click_bg_click();
  // 12
  using delegate_click_bg_visible = std::function<void(bool)>;
  ns_event::event<bool> event_click_bg_visible;
  bool dispatch_click_bg_visible(bool in_is_visible);
  // 13
  using delegate_click_bg_reset = std::function<void()>;
  ns_event::event<> event_click_bg_reset;
  bool dispatch_click_bg_reset();
  // 14
  using delegate_resource_load_succ = std::function<void()>;
  ns_event::event<> event_resource_load_succ;
  bool dispatch_resource_load_succ();
  // 15
  using delegate_sound_load_succ = std::function<void()>;
  ns_event::event<> event_sound_load_succ;
  bool dispatch_sound_load_succ();
  // 16
  using delegate_data_load_succ = std::function<void()>;
  ns_event::event<> event_data_load_succ;
  bool dispatch_data_load_succ();
  // 17
  using delegate_lang_load_succ = std::function<void()>;
  ns_event::event<> event_lang_load_succ;
  bool dispatch_lang_load_succ();
  // 18
  using delegate_save_data_load_succ = std::function<void()>;
  ns_event::event<> event_save_data_load_succ;
  bool dispatch_save_data_load_succ();
  // 19
  using delegate_pre_process_succ = std::function<void()>;
  ns_event::event<> event_pre_process_succ;
  bool dispatch_pre_process_succ();
  // 20
  using delegate_save_data_load_offline_succ = std::function<void()>;
  ns_event::event<> event_save_data_load_offline_succ;
  bool dispatch_save_data_load_offline_succ();
  // 21
  using delegate_touch_back_btn = std::function<void()>;
  ns_event::event<> event_touch_back_btn;
  bool dispatch_touch_back_btn();
  // 22
  using delegate_hud_visible = std::function<void(bool)>;
  ns_event::event<bool> event_hud_visible;
  bool dispatch_hud_visible(bool in_is_visible, bool in_is_direct = false);
  // 23
  using delegate_hud_team_visible = std::function<void(bool)>;
  ns_event::event<bool> event_hud_team_visible;
  bool dispatch_hud_team_visible(bool in_is_visible, bool in_is_direct = false);
  // 24
  using delegate_platform_login = std::function<void()>;
  ns_event::event<> event_platform_login;
  bool dispatch_platform_login();
  // 25
  using delegate_debug = std::function<void(const std::string&)>;
  ns_event::event<const std::string&> event_debug;
  bool dispatch_debug(const std::string& in_str);
  // 26
  using delegate_debug_basic_info = std::function<void()>;
  ns_event::event<> event_debug_basic_info;
  bool dispatch_debug_basic_info();
  // 27
  using delegate_debug_damage = std::function<void(const std::string&)>;
  ns_event::event<const std::string&> event_debug_damage;
  bool dispatch_debug_damage(const std::string& in_str);
  // 28
  using delegate_loading_progress = std::function<void(int)>;
  ns_event::event<int> event_loading_progress;
  bool dispatch_loading_progress(int in_percent);
  // 29
  using delegate_loading_gauge_visible = std::function<void(bool)>;
  ns_event::event<bool> event_loading_gauge_visible;
  bool dispatch_loading_gauge_visible(bool in_is_visible);
  // 30
  using delegate_login_title_visible = std::function<void(bool)>;
  ns_event::event<bool> event_login_title_visible;
  bool dispatch_login_title_visible(bool in_is_visible);
  // 31
  using delegate_stage_text_visible = std::function<void(bool)>;
  ns_event::event<bool> event_stage_text_visible;
  bool dispatch_stage_text_visible(bool in_is_visible);
  // 32
  using delegate_fade = std::function<void(engine::color, float, float, float, bool, bool)>;
  ns_event::event<engine::color, float, float, float, bool, bool> event_fade;
  bool dispatch_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha, bool in_is_hide_after_complete, bool in_is_ping_pong);
  // 33
  using delegate_move_tween_start = std::function<void(bool, bool)>;
  ns_event::event<bool, bool> event_move_tween_start;
  bool dispatch_move_tween_start(bool in_is_show, bool in_is_direct);
  // 34
  using delegate_click_reset = std::function<void()>;
  ns_event::event<> event_click_reset;
  bool dispatch_click_reset();
  // 35
  using delegate_auto_set_complete = std::function<void()>;
  ns_event::event<> event_auto_set_complete;
  bool dispatch_auto_set_complete();
  // 36
  using delegate_skip_confirm = std::function<void()>;
  ns_event::event<> event_skip_confirm;
  bool dispatch_skip_confirm();
  // 37
  using delegate_press_key_text_visible = std::function<void(bool)>;
  ns_event::event<bool> event_press_key_text_visible;
  bool dispatch_press_key_text_visible(bool in_is_visible);
  // 38
  using delegate_tween_default_pos_refresh = std::function<void()>;
  ns_event::event<> event_tween_default_pos_refresh;
  bool dispatch_tween_default_pos_refresh();
  // 39
  using delegate_effect_use_refresh = std::function<void()>;
  ns_event::event<> event_effect_use_refresh;
  bool dispatch_effect_use_refresh();
  // 40
  using delegate_damage_use_refresh = std::function<void()>;
  ns_event::event<> event_damage_use_refresh;
  bool dispatch_damage_use_refresh();
  // 41
  using delegate_low_spec_use_refresh = std::function<void()>;
  ns_event::event<> event_low_spec_use_refresh;
  bool dispatch_low_spec_use_refresh();
  // 42
  using delegate_sleep_mode_use_refresh = std::function<void()>;
  ns_event::event<> event_sleep_mode_use_refresh;
  bool dispatch_sleep_mode_use_refresh();
  // 43
  using delegate_offline_mode_refresh = std::function<void()>;
  ns_event::event<> event_offline_mode_refresh;
  bool dispatch_offline_mode_refresh();
  // 44
  using delegate_save_data_basic_load_succ = std::function<void()>;
  ns_event::event<> event_save_data_basic_load_succ;
  bool dispatch_save_data_basic_load_succ();
  // 45
  using delegate_asset_load_succ = std::function<void()>;
  ns_event::event<> event_asset_load_succ;
  bool dispatch_asset_load_succ();
  // 46
  using delegate_stage_name_show = std::function<void()>;
  ns_event::event<> event_stage_name_show;
  bool dispatch_stage_name_show();
  // 47
  using delegate_save_to_server_succ = std::function<void()>;
  ns_event::event<> event_save_to_server_succ;
  bool dispatch_save_to_server_succ();
  // 48
  using delegate_unit_attack = std::function<void()>;
  ns_event::event<> event_unit_attack;
  bool dispatch_unit_attack();
  // 49
  using delegate_record_refresh = std::function<void()>;
  ns_event::event<> event_record_refresh;
  bool dispatch_record_refresh();
  // 50
  using delegate_play_time_refresh = std::function<void()>;
  ns_event::event<> event_play_time_refresh;
  bool dispatch_play_time_refresh();
  // 51
  using delegate_review_show = std::function<void()>;
  ns_event::event<> event_review_show;
  bool dispatch_review_show();
  // 52
  using delegate_remove_event_check = std::function<void()>;
  ns_event::event<> event_remove_event_check;
  bool dispatch_remove_event_check();
  // 53
  using delegate_part_menu_hide = std::function<void()>;
  ns_event::event<> event_part_menu_hide;
  bool dispatch_part_menu_hide();
  // 54
  using delegate_part_menu_changed = std::function<void()>;
  ns_event::event<> event_part_menu_changed;
  bool dispatch_part_menu_changed();
  // 55
  using delegate_skill_ingame_visible = std::function<void(bool)>;
  ns_event::event<bool> event_skill_ingame_visible;
  bool dispatch_skill_ingame_visible(bool in_is_visible);
  // 56
  using delegate_kill_count_refresh = std::function<void(int)>;
  ns_event::event<int> event_kill_count_refresh;
  bool dispatch_kill_count_refresh(int in_count);
  // 57
  using delegate_bg_block_visible = std::function<void(bool)>;
  ns_event::event<bool> event_bg_block_visible;
  bool dispatch_bg_block_visible(bool in_is_visible);
  // 58
  using delegate_reset_ingame_info = std::function<void()>;
  ns_event::event<> event_reset_ingame_info;
  bool dispatch_reset_ingame_info();
  // 59
  using delegate_nickname_refresh = std::function<void()>;
  ns_event::event<> event_nickname_refresh;
  bool dispatch_nickname_refresh();
  // 60
  using delegate_nickname_make_succ = std::function<void()>;
  ns_event::event<> event_nickname_make_succ;
  bool dispatch_nickname_make_succ();
  // 61
  using delegate_reward_obj_make = std::function<void(ns_reward::reward_enum::type, int, engine::vec2, bool)>;
  ns_event::event<ns_reward::reward_enum::type, int, engine::vec2, bool> event_reward_obj_make;
  bool dispatch_reward_obj_make(ns_reward::reward_enum::type in_type, int in_index, engine::vec2 in_pos, bool in_is_auto);
  // 62
  using delegate_reward_obj_remove = std::function<void(ns_reward::reward_enum::type, int)>;
  ns_event::event<ns_reward::reward_enum::type, int> event_reward_obj_remove;
  bool dispatch_reward_obj_remove(ns_reward::reward_enum::type in_type, int in_index);
  // 63
  using delegate_reward_obj_collect = std::function<void()>;
  ns_event::event<> event_reward_obj_collect;
  bool dispatch_reward_obj_collect();
  // 64
  using delegate_gc_collect_did = std::function<void()>;
  ns_event::event<> event_gc_collect_did;
  bool dispatch_gc_collect_did();
  // 65
  using delegate_stage_reset = std::function<void()>;
  ns_event::event<> event_stage_reset;
  bool dispatch_stage_reset();
  // 66
  using delegate_alarm_menu_refresh = std::function<void()>;
  ns_event::event<> event_alarm_menu_refresh;
  bool dispatch_alarm_menu_refresh();
  // 67
  using delegate_bgm_set = std::function<void()>;
  ns_event::event<> event_bgm_set;
  bool dispatch_bgm_set();
  // 68
  using delegate_do_action = std::function<void()>;
  ns_event::event<> event_do_action;
  bool dispatch_do_action();
  // 69
  using delegate_test_bg_set = std::function<void(ns_bg::bg_enum::index)>;
  ns_event::event<ns_bg::bg_enum::index> event_test_bg_set;
  bool dispatch_test_bg_set(ns_bg::bg_enum::index in_bg_index);
  // 70
  using delegate_effect_boss_appear_visible = std::function<void(bool, bool)>;
  ns_event::event<bool, bool> event_effect_boss_appear_visible;
  bool dispatch_effect_boss_appear_visible(bool in_is_visible, bool in_is_hard);
  // 71
  using delegate_effect_dps_change_visible = std::function<void(bool, const std::string&, const std::string&)>;
  ns_event::event<bool, const std::string&, const std::string&> event_effect_dps_change_visible;
  bool dispatch_effect_dps_change_visible(bool in_is_visible, const std::string& in_str_value, const std::string& in_str_diff);
  // 72
  using delegate_camera_refresh = std::function<void()>;
  ns_event::event<> event_camera_refresh;
  bool dipsatch_camera_refresh();
  // 73
  using delegate_tooltip_show = std::function<void(const std::string&)>;
  ns_event::event<const std::string&> event_tooltip_show;
  bool dispatch_tooltip_show(const std::string& in_str);
  // 74
  using delegate_dungeon_dps_help_alarm_refresh = std::function<void()>;
  ns_event::event<> event_dungeon_dps_help_alarm_refresh;
  bool dispatch_dungeon_dps_help_alarm_refresh();
  // 75
  using delegate_gold_get = std::function<void()>;
  ns_event::event<> event_gold_get;
  bool dispatch_gold_get();
  // 76
  using delegate_battle_scene_enter_start = std::function<void()>;
  ns_event::event<> event_battle_scene_enter_start;
  bool dispatch_battle_scene_enter_start();
  // 77
  using delegate_input_ready = std::function<void()>;
  ns_event::event<> event_input_ready;
  bool dispatch_input_ready();
  // 78
  using delegate_title_ani_start = std::function<void()>;
  ns_event::event<> event_title_ani_start;
  bool dispatch_title_ani_start();
  // 79
  using delegate_title_ani_complete = std::function<void()>;
  ns_event::event<> event_title_ani_complete;
  bool dispatch_title_ani_complete();
  // 80
  using delegate_login_skip_click = std::function<void()>;
  ns_event::event<> event_login_skip_click;
  bool dispatch_login_skip_click();
  // 81
  using delegate_hud_talk_show = std::function<void(ns_battle::battle_enum::end_result)>;
  ns_event::event<ns_battle::battle_enum::end_result> event_hud_talk_show;
  bool dispatch_hud_talk_show(ns_battle::battle_enum::end_result in_end_result);
  // 82
  using delegate_reward_select_succ = std::function<void()>;
  ns_event::event<> event_reward_select_succ;
  bool dispatch_reward_select_succ();
  // 83
  using delegate_action_reset = std::function<void()>;
  ns_event::event<> event_action_reset;
  bool dispatch_action_reset();
  // 84
  using delegate_orientation_refresh = std::function<void()>;
  ns_event::event<> event_orientation_refresh;
  bool dispatch_orientation_refresh();

 private:
  game_event_mgr() = default;

  void on_hud_visible(const obj_list& in_obj_list);
  void on_hud_team_visible(const obj_list& in_obj_list);
};
