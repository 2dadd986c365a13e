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

// Each feature raises or listens through this class without knowing the other side. The event
// lists are public, so listeners join and leave them directly, while raising is meant to go
// through the dispatch methods: calling raise on a list from outside would skip the argument
// tests, the waits and the progress trace. Adding an event means adding an alias, a list and a
// method here, and the method's body in the source file.
class game_event_mgr {
 public:
  // Not used by the methods of this class.
  static constexpr const char* TAG = "game_event_mgr";
  // Returns a reference to the same object on each call. The default constructor is private, so
  // this is the way for other code to reach the bus.
  static game_event_mgr& instance();

  // Delay keys of the deferred raises.
  static constexpr const char* DELAY_KEY_HUD_VISIBLE = "dispatch_hud_visible";
  // The strings must differ from each other, because the key is what tells one pending raise from
  // another. Two raises with the same key would no longer have separate waits.
  static constexpr const char* DELAY_KEY_HUD_TEAM_VISIBLE = "dispatch_hud_team_visible";
  // Used with a wait of one frame, while the two HUD keys above go with a wait in seconds.
  static constexpr const char* DELAY_KEY_RECORD_REFRESH = "record_refresh";
  // The remaining three deferred raises have no string here; they are keyed by timer_enum::type
  // values.
  static constexpr const char* DELAY_KEY_PLAY_TIME_REFRESH = "play_time_refresh";

  using delegate_game_state_set = std::function<void(game_enum::state)>;
  // The argument types are written three times: in the alias, in this list and in the dispatch
  // method. The list is not built from the alias, so a change to one does not carry over to the
  // others and has to be made in all three places.
  ns_event::event<game_enum::state> event_game_state_set;
  bool dispatch_game_state_set(game_enum::state in_state);

  using delegate_game_start = std::function<void()>;
  // An empty argument list makes an event that is a bare signal. Listeners that need details have
  // to read them from elsewhere.
  ns_event::event<> event_game_start;
  bool dispatch_game_start();

  using delegate_game_speed_refresh = std::function<void()>;
  ns_event::event<> event_game_speed_refresh;
  bool dispatch_game_speed_refresh();

  using delegate_boss_battle_auto_refresh = std::function<void()>;
  ns_event::event<> event_boss_battle_auto_refresh;
  bool dispatch_boss_battle_auto_refresh();

  using delegate_lang_loaded = std::function<void()>;
  // Separate from event_lang_load_succ further down. Each has its own list, and raising one does
  // not raise the other, so check which one a feature has joined before moving a raise.
  ns_event::event<> event_lang_loaded;
  bool dispatch_lang_loaded();

  using delegate_fps_print = std::function<void(int)>;
  // The number is passed on as given, with no range test.
  ns_event::event<int> event_fps_print;
  bool dispatch_fps_print(int in_fps);

  using delegate_giveup = std::function<void()>;
  ns_event::event<> event_giveup;
  bool dispatch_giveup();

  using delegate_text_show = std::function<void(game_enum::text_type)>;
  ns_event::event<game_enum::text_type> event_text_show;
  bool dispatch_text_show(game_enum::text_type in_type);

  using delegate_battle_time_refresh = std::function<void(float)>;
  // Carries the remaining time only. A listener that also needs the total, for example to draw a
  // share such as 15 of 60 seconds, has to join event_battle_time_refresh2.
  ns_event::event<float> event_battle_time_refresh;
  bool dispatch_battle_time_refresh(float in_remain_time);

  using delegate_battle_time_refresh2 = std::function<void(float, float)>;
  // The first value is the remaining time and the second the total. Both are floats, so a listener
  // that takes them the other way round still compiles.
  ns_event::event<float, float> event_battle_time_refresh2;
  bool dispatch_battle_time_refresh2(float in_remain_time, float in_total_time);

  using delegate_click_bg_click = std::function<void()>;
  ns_event::event<> event_click_bg_click;
  bool dispatch_click_bg_click();

  using delegate_click_bg_visible = std::function<void(bool)>;
  ns_event::event<bool> event_click_bg_visible;
  bool dispatch_click_bg_visible(bool in_is_visible);

  using delegate_click_bg_reset = std::function<void()>;
  ns_event::event<> event_click_bg_reset;
  bool dispatch_click_bg_reset();

  using delegate_resource_load_succ = std::function<void()>;
  // The load events that follow are independent signals. The bus does not gather them or remember
  // that one was raised, so code that needs several of them to be finished must keep its own
  // record, and must join before they are raised.
  ns_event::event<> event_resource_load_succ;
  bool dispatch_resource_load_succ();

  using delegate_sound_load_succ = std::function<void()>;
  ns_event::event<> event_sound_load_succ;
  bool dispatch_sound_load_succ();

  using delegate_data_load_succ = std::function<void()>;
  ns_event::event<> event_data_load_succ;
  bool dispatch_data_load_succ();

  using delegate_lang_load_succ = std::function<void()>;
  ns_event::event<> event_lang_load_succ;
  bool dispatch_lang_load_succ();

  using delegate_save_data_load_succ = std::function<void()>;
  // One of three save data signals, next to the offline and the basic one. They share no list, so
  // a listener interested in more than one must join each.
  ns_event::event<> event_save_data_load_succ;
  bool dispatch_save_data_load_succ();

  using delegate_pre_process_succ = std::function<void()>;
  ns_event::event<> event_pre_process_succ;
  bool dispatch_pre_process_succ();

  using delegate_save_data_load_offline_succ = std::function<void()>;
  ns_event::event<> event_save_data_load_offline_succ;
  bool dispatch_save_data_load_offline_succ();

  using delegate_touch_back_btn = std::function<void()>;
  ns_event::event<> event_touch_back_btn;
  bool dispatch_touch_back_btn();

  using delegate_hud_visible = std::function<void(bool)>;
  // Can be raised from two places: at once by the direct path, or later by on_hud_visible. A
  // listener therefore cannot assume that it runs inside the caller's dispatch.
  ns_event::event<bool> event_hud_visible;
  // The default is the deferred path. Pass true as the second argument when the listeners must
  // have run by the time the call returns.
  bool dispatch_hud_visible(bool in_is_visible, bool in_is_direct = false);

  using delegate_hud_team_visible = std::function<void(bool)>;
  ns_event::event<bool> event_hud_team_visible;
  // Takes the same two flags as the HUD version but drives its own list and its own wait, so
  // showing or hiding both needs two calls.
  bool dispatch_hud_team_visible(bool in_is_visible, bool in_is_direct = false);

  using delegate_platform_login = std::function<void()>;
  ns_event::event<> event_platform_login;
  bool dispatch_platform_login();

  using delegate_debug = std::function<void(const std::string&)>;
  // The argument is a const reference, so each listener sees the caller's string itself. Listeners
  // must not keep the reference beyond the call.
  ns_event::event<const std::string&> event_debug;
  bool dispatch_debug(const std::string& in_str);

  using delegate_debug_basic_info = std::function<void()>;
  ns_event::event<> event_debug_basic_info;
  bool dispatch_debug_basic_info();

  using delegate_debug_damage = std::function<void(const std::string&)>;
  ns_event::event<const std::string&> event_debug_damage;
  bool dispatch_debug_damage(const std::string& in_str);

  using delegate_loading_progress = std::function<void(int)>;
  ns_event::event<int> event_loading_progress;
  // Also writes a trace entry, whether or not anyone has joined. The value is not clamped or
  // checked here, so keeping it a percentage is up to the caller.
  bool dispatch_loading_progress(int in_percent);

  using delegate_loading_gauge_visible = std::function<void(bool)>;
  ns_event::event<bool> event_loading_gauge_visible;
  bool dispatch_loading_gauge_visible(bool in_is_visible);

  using delegate_login_title_visible = std::function<void(bool)>;
  ns_event::event<bool> event_login_title_visible;
  bool dispatch_login_title_visible(bool in_is_visible);

  using delegate_stage_text_visible = std::function<void(bool)>;
  ns_event::event<bool> event_stage_text_visible;
  bool dispatch_stage_text_visible(bool in_is_visible);

  using delegate_fade = std::function<void(engine::color, float, float, float, bool, bool)>;
  // Six arguments in a fixed order: color, duration, source alpha, target alpha, hide after
  // completion, ping-pong. For example, an alpha pair of 0 and 1 goes from transparent to opaque,
  // and 1 and 0 the other way.
  ns_event::event<engine::color, float, float, float, bool, bool> event_fade;
  bool dispatch_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha, bool in_is_hide_after_complete, bool in_is_ping_pong);

  using delegate_move_tween_start = std::function<void(bool, bool)>;
  // Here the second flag is handed to the listeners. In dispatch_hud_visible a flag of the same
  // name picks the path inside the bus and is not passed on.
  ns_event::event<bool, bool> event_move_tween_start;
  bool dispatch_move_tween_start(bool in_is_show, bool in_is_direct);

  using delegate_click_reset = std::function<void()>;
  ns_event::event<> event_click_reset;
  bool dispatch_click_reset();

  using delegate_auto_set_complete = std::function<void()>;
  ns_event::event<> event_auto_set_complete;
  bool dispatch_auto_set_complete();

  using delegate_skip_confirm = std::function<void()>;
  ns_event::event<> event_skip_confirm;
  bool dispatch_skip_confirm();

  using delegate_press_key_text_visible = std::function<void(bool)>;
  ns_event::event<bool> event_press_key_text_visible;
  bool dispatch_press_key_text_visible(bool in_is_visible);

  using delegate_tween_default_pos_refresh = std::function<void()>;
  ns_event::event<> event_tween_default_pos_refresh;
  bool dispatch_tween_default_pos_refresh();

  using delegate_effect_use_refresh = std::function<void()>;
  ns_event::event<> event_effect_use_refresh;
  bool dispatch_effect_use_refresh();

  using delegate_damage_use_refresh = std::function<void()>;
  ns_event::event<> event_damage_use_refresh;
  bool dispatch_damage_use_refresh();

  using delegate_low_spec_use_refresh = std::function<void()>;
  ns_event::event<> event_low_spec_use_refresh;
  bool dispatch_low_spec_use_refresh();

  using delegate_sleep_mode_use_refresh = std::function<void()>;
  ns_event::event<> event_sleep_mode_use_refresh;
  bool dispatch_sleep_mode_use_refresh();

  using delegate_offline_mode_refresh = std::function<void()>;
  ns_event::event<> event_offline_mode_refresh;
  bool dispatch_offline_mode_refresh();

  using delegate_save_data_basic_load_succ = std::function<void()>;
  ns_event::event<> event_save_data_basic_load_succ;
  bool dispatch_save_data_basic_load_succ();

  using delegate_asset_load_succ = std::function<void()>;
  ns_event::event<> event_asset_load_succ;
  bool dispatch_asset_load_succ();

  using delegate_stage_name_show = std::function<void()>;
  ns_event::event<> event_stage_name_show;
  bool dispatch_stage_name_show();

  using delegate_save_to_server_succ = std::function<void()>;
  ns_event::event<> event_save_to_server_succ;
  bool dispatch_save_to_server_succ();

  using delegate_unit_attack = std::function<void()>;
  ns_event::event<> event_unit_attack;
  bool dispatch_unit_attack();

  using delegate_record_refresh = std::function<void()>;
  // Deferred by one frame, so values read by a listener are those at the time of the raise, not at
  // the time of the request.
  ns_event::event<> event_record_refresh;
  bool dispatch_record_refresh();

  using delegate_play_time_refresh = std::function<void()>;
  // Also waits one frame, under a key of its own.
  ns_event::event<> event_play_time_refresh;
  bool dispatch_play_time_refresh();

  using delegate_review_show = std::function<void()>;
  ns_event::event<> event_review_show;
  bool dispatch_review_show();

  using delegate_remove_event_check = std::function<void()>;
  ns_event::event<> event_remove_event_check;
  bool dispatch_remove_event_check();

  using delegate_part_menu_hide = std::function<void()>;
  ns_event::event<> event_part_menu_hide;
  bool dispatch_part_menu_hide();

  using delegate_part_menu_changed = std::function<void()>;
  ns_event::event<> event_part_menu_changed;
  bool dispatch_part_menu_changed();

  using delegate_skill_ingame_visible = std::function<void(bool)>;
  ns_event::event<bool> event_skill_ingame_visible;
  bool dispatch_skill_ingame_visible(bool in_is_visible);

  using delegate_kill_count_refresh = std::function<void(int)>;
  ns_event::event<int> event_kill_count_refresh;
  bool dispatch_kill_count_refresh(int in_count);

  using delegate_bg_block_visible = std::function<void(bool)>;
  ns_event::event<bool> event_bg_block_visible;
  bool dispatch_bg_block_visible(bool in_is_visible);

  using delegate_reset_ingame_info = std::function<void()>;
  ns_event::event<> event_reset_ingame_info;
  bool dispatch_reset_ingame_info();

  using delegate_nickname_refresh = std::function<void()>;
  ns_event::event<> event_nickname_refresh;
  bool dispatch_nickname_refresh();

  using delegate_nickname_make_succ = std::function<void()>;
  ns_event::event<> event_nickname_make_succ;
  bool dispatch_nickname_make_succ();

  using delegate_reward_obj_make = std::function<void(ns_reward::reward_enum::type, int, engine::vec2, bool)>;
  // Type, index, position and an auto flag. Listeners reached through the dispatch method can rely
  // on a type other than NONE and an index of 0 or more.
  ns_event::event<ns_reward::reward_enum::type, int, engine::vec2, bool> event_reward_obj_make;
  // Returns false for a refused argument as well as for an event without listeners.
  bool dispatch_reward_obj_make(ns_reward::reward_enum::type in_type, int in_index, engine::vec2 in_pos, bool in_is_auto);

  using delegate_reward_obj_remove = std::function<void(ns_reward::reward_enum::type, int)>;
  // Identifies the object by the same type and index as event_reward_obj_make, without the
  // position and the auto flag.
  ns_event::event<ns_reward::reward_enum::type, int> event_reward_obj_remove;
  bool dispatch_reward_obj_remove(ns_reward::reward_enum::type in_type, int in_index);

  using delegate_reward_obj_collect = std::function<void()>;
  ns_event::event<> event_reward_obj_collect;
  bool dispatch_reward_obj_collect();

  using delegate_gc_collect_did = std::function<void()>;
  ns_event::event<> event_gc_collect_did;
  bool dispatch_gc_collect_did();

  using delegate_stage_reset = std::function<void()>;
  ns_event::event<> event_stage_reset;
  bool dispatch_stage_reset();

  using delegate_alarm_menu_refresh = std::function<void()>;
  // Raised from a timer callback after 0.1 seconds. The caller must not expect the alarm state to
  // be updated when dispatch_alarm_menu_refresh returns.
  ns_event::event<> event_alarm_menu_refresh;
  bool dispatch_alarm_menu_refresh();

  using delegate_bgm_set = std::function<void()>;
  // Deferred by one frame through timer_helper. The event carries no track, so a listener has to
  // find out for itself what to play when it is called.
  ns_event::event<> event_bgm_set;
  bool dispatch_bgm_set();

  using delegate_do_action = std::function<void()>;
  // Listeners run 0.1 seconds after the request and may request the next action from inside the
  // call, since the finished timer is removed before they run.
  ns_event::event<> event_do_action;
  bool dispatch_do_action();

  using delegate_test_bg_set = std::function<void(ns_bg::bg_enum::index)>;
  ns_event::event<ns_bg::bg_enum::index> event_test_bg_set;
  bool dispatch_test_bg_set(ns_bg::bg_enum::index in_bg_index);

  using delegate_effect_boss_appear_visible = std::function<void(bool, bool)>;
  // The first flag is visibility, the second the hard variant.
  ns_event::event<bool, bool> event_effect_boss_appear_visible;
  bool dispatch_effect_boss_appear_visible(bool in_is_visible, bool in_is_hard);

  using delegate_effect_dps_change_visible = std::function<void(bool, const std::string&, const std::string&)>;
  // The two strings are const references to the caller's text, first the value and then the
  // difference, already formatted by the caller.
  ns_event::event<bool, const std::string&, const std::string&> event_effect_dps_change_visible;
  bool dispatch_effect_dps_change_visible(bool in_is_visible, const std::string& in_str_value, const std::string& in_str_diff);

  using delegate_camera_refresh = std::function<void()>;
  ns_event::event<> event_camera_refresh;
  bool dipsatch_camera_refresh();

  using delegate_tooltip_show = std::function<void(const std::string&)>;
  // Listeners reached through dispatch_tooltip_show do not get an empty text, because that is
  // filtered out before the raise. An empty string is thus no way to hide a tooltip.
  ns_event::event<const std::string&> event_tooltip_show;
  bool dispatch_tooltip_show(const std::string& in_str);

  using delegate_dungeon_dps_help_alarm_refresh = std::function<void()>;
  ns_event::event<> event_dungeon_dps_help_alarm_refresh;
  bool dispatch_dungeon_dps_help_alarm_refresh();

  using delegate_gold_get = std::function<void()>;
  ns_event::event<> event_gold_get;
  bool dispatch_gold_get();

  using delegate_battle_scene_enter_start = std::function<void()>;
  ns_event::event<> event_battle_scene_enter_start;
  bool dispatch_battle_scene_enter_start();

  using delegate_input_ready = std::function<void()>;
  ns_event::event<> event_input_ready;
  bool dispatch_input_ready();

  using delegate_title_ani_start = std::function<void()>;
  ns_event::event<> event_title_ani_start;
  bool dispatch_title_ani_start();

  using delegate_title_ani_complete = std::function<void()>;
  ns_event::event<> event_title_ani_complete;
  bool dispatch_title_ani_complete();

  using delegate_login_skip_click = std::function<void()>;
  ns_event::event<> event_login_skip_click;
  bool dispatch_login_skip_click();

  using delegate_hud_talk_show = std::function<void(ns_battle::battle_enum::end_result)>;
  // Carries the end result of the battle, so listeners can choose by outcome without asking the
  // battle code.
  ns_event::event<ns_battle::battle_enum::end_result> event_hud_talk_show;
  bool dispatch_hud_talk_show(ns_battle::battle_enum::end_result in_end_result);

  using delegate_reward_select_succ = std::function<void()>;
  ns_event::event<> event_reward_select_succ;
  bool dispatch_reward_select_succ();

  using delegate_action_reset = std::function<void()>;
  ns_event::event<> event_action_reset;
  bool dispatch_action_reset();

  using delegate_orientation_refresh = std::function<void()>;
  ns_event::event<> event_orientation_refresh;
  bool dispatch_orientation_refresh();

 private:
  // Private, so that a second bus is not made by mistake: listeners joined to one object would
  // hear nothing of raises on another.
  game_event_mgr() = default;

  // Timer callbacks that unpack the flag from position 0 of the list. They are private because a
  // call from outside would bypass the listener check and the wait.
  void on_hud_visible(const obj_list& in_obj_list);
  // Takes the same kind of list as on_hud_visible but raises the team event.
  void on_hud_team_visible(const obj_list& in_obj_list);
};
