/*
 * Turns requests from game features into calls on the matching listener lists. Plain raises go
 * straight through and return what raise reports, while guarded ones first turn away arguments
 * that name nothing to act on. Deferred ones check for a listener, then hand a callback to
 * delay_timer_helper (string keys) or timer_helper (enum keys), and the listeners run when that
 * callback does. The bool from a deferred raise therefore comes from the helper that starts the
 * wait, before any listener has been called. The callbacks capture the one shared instance, which
 * holds the event lists as members.
 */
#include "game/core/event/game_event_mgr.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"

namespace {

using ns_timer::timer_enum;

// Wait in seconds shared by four deferred raises: the two HUD ones, the alarm menu and do_action.
// The other three wait one frame instead. At 60 frames a second this is about 6 frames, so
// listeners of these four events see a request clearly later than listeners of the frame-based
// ones.
constexpr float k_deferred_sec = 0.1f;

}  // namespace

// The instance is built on the first call and lives until static objects are destroyed at exit.
// The deferred callbacks keep a plain pointer to it, so they rely on this long life. Code that
// runs during static destruction must not count on the bus still being there.
game_event_mgr& game_event_mgr::instance() {
  static game_event_mgr inst;
  return inst;
}

// --- plain raises ---------------------------------------------------------------

bool game_event_mgr::dispatch_game_state_set(game_enum::state in_state) { return event_game_state_set.raise(in_state); }
bool game_event_mgr::dispatch_game_start() { return event_game_start.raise(); }
bool game_event_mgr::dispatch_game_speed_refresh() { return event_game_speed_refresh.raise(); }
bool game_event_mgr::dispatch_boss_battle_auto_refresh() { return event_boss_battle_auto_refresh.raise(); }
bool game_event_mgr::dispatch_lang_loaded() { return event_lang_loaded.raise(); }
bool game_event_mgr::dispatch_fps_print(int in_fps) { return event_fps_print.raise(in_fps); }
bool game_event_mgr::dispatch_giveup() { return event_giveup.raise(); }
bool game_event_mgr::dispatch_text_show(game_enum::text_type in_type) { return event_text_show.raise(in_type); }
bool game_event_mgr::dispatch_battle_time_refresh(float in_remain_time) { return event_battle_time_refresh.raise(in_remain_time); }
// Uses a different listener list from dispatch_battle_time_refresh. Raising one does not reach
// listeners of the other, so a caller that has to serve both kinds must make both calls.
bool game_event_mgr::dispatch_battle_time_refresh2(float in_remain_time, float in_total_time) { return event_battle_time_refresh2.raise(in_remain_time, in_total_time); }
bool game_event_mgr::dispatch_click_bg_click() { return event_click_bg_click.raise(); }
bool game_event_mgr::dispatch_click_bg_visible(bool in_is_visible) { return event_click_bg_visible.raise(in_is_visible); }
bool game_event_mgr::dispatch_click_bg_reset() { return event_click_bg_reset.raise(); }
bool game_event_mgr::dispatch_resource_load_succ() { return event_resource_load_succ.raise(); }
bool game_event_mgr::dispatch_sound_load_succ() { return event_sound_load_succ.raise(); }
bool game_event_mgr::dispatch_data_load_succ() { return event_data_load_succ.raise(); }
bool game_event_mgr::dispatch_lang_load_succ() { return event_lang_load_succ.raise(); }
bool game_event_mgr::dispatch_save_data_load_succ() { return event_save_data_load_succ.raise(); }
bool game_event_mgr::dispatch_pre_process_succ() { return event_pre_process_succ.raise(); }
bool game_event_mgr::dispatch_save_data_load_offline_succ() { return event_save_data_load_offline_succ.raise(); }
bool game_event_mgr::dispatch_touch_back_btn() { return event_touch_back_btn.raise(); }
bool game_event_mgr::dispatch_platform_login() { return event_platform_login.raise(); }
// Passes a reference to the caller's string. A listener that needs the text after it returns has
// to make its own copy.
bool game_event_mgr::dispatch_debug(const std::string& in_str) { return event_debug.raise(in_str); }
bool game_event_mgr::dispatch_debug_basic_info() { return event_debug_basic_info.raise(); }
bool game_event_mgr::dispatch_debug_damage(const std::string& in_str) { return event_debug_damage.raise(in_str); }
bool game_event_mgr::dispatch_loading_progress(int in_percent) {
  // Traced before the raise and outside any listener check, so the progress is recorded even when
  // nobody listens, and it comes ahead of whatever the listeners do in response.
  ns_trace::loading_progress(in_percent);
  return event_loading_progress.raise(in_percent);
}
bool game_event_mgr::dispatch_loading_gauge_visible(bool in_is_visible) { return event_loading_gauge_visible.raise(in_is_visible); }
bool game_event_mgr::dispatch_login_title_visible(bool in_is_visible) { return event_login_title_visible.raise(in_is_visible); }
bool game_event_mgr::dispatch_stage_text_visible(bool in_is_visible) { return event_stage_text_visible.raise(in_is_visible); }
// The arguments are forwarded by position. The three floats (duration, source alpha, target alpha)
// share one type, as do the two flags, so the compiler does not notice a swapped pair. Keep this
// order the same in the header, here and in the listeners.
bool game_event_mgr::dispatch_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha, bool in_is_hide_after_complete, bool in_is_ping_pong) { return event_fade.raise(in_color, in_duration, in_src_alpha, in_dest_alpha, in_is_hide_after_complete, in_is_ping_pong); }
bool game_event_mgr::dispatch_move_tween_start(bool in_is_show, bool in_is_direct) { return event_move_tween_start.raise(in_is_show, in_is_direct); }
bool game_event_mgr::dispatch_click_reset() { return event_click_reset.raise(); }
bool game_event_mgr::dispatch_auto_set_complete() { return event_auto_set_complete.raise(); }
bool game_event_mgr::dispatch_skip_confirm() { return event_skip_confirm.raise(); }
bool game_event_mgr::dispatch_press_key_text_visible(bool in_is_visible) { return event_press_key_text_visible.raise(in_is_visible); }
bool game_event_mgr::dispatch_tween_default_pos_refresh() { return event_tween_default_pos_refresh.raise(); }
bool game_event_mgr::dispatch_effect_use_refresh() { return event_effect_use_refresh.raise(); }
bool game_event_mgr::dispatch_damage_use_refresh() { return event_damage_use_refresh.raise(); }
bool game_event_mgr::dispatch_low_spec_use_refresh() { return event_low_spec_use_refresh.raise(); }
bool game_event_mgr::dispatch_sleep_mode_use_refresh() { return event_sleep_mode_use_refresh.raise(); }
bool game_event_mgr::dispatch_offline_mode_refresh() { return event_offline_mode_refresh.raise(); }
bool game_event_mgr::dispatch_save_data_basic_load_succ() { return event_save_data_basic_load_succ.raise(); }
bool game_event_mgr::dispatch_asset_load_succ() { return event_asset_load_succ.raise(); }
bool game_event_mgr::dispatch_stage_name_show() { return event_stage_name_show.raise(); }
bool game_event_mgr::dispatch_save_to_server_succ() { return event_save_to_server_succ.raise(); }
bool game_event_mgr::dispatch_unit_attack() { return event_unit_attack.raise(); }
bool game_event_mgr::dispatch_review_show() { return event_review_show.raise(); }
bool game_event_mgr::dispatch_remove_event_check() { return event_remove_event_check.raise(); }
bool game_event_mgr::dispatch_part_menu_hide() { return event_part_menu_hide.raise(); }
bool game_event_mgr::dispatch_part_menu_changed() { return event_part_menu_changed.raise(); }
bool game_event_mgr::dispatch_skill_ingame_visible(bool in_is_visible) { return event_skill_ingame_visible.raise(in_is_visible); }
bool game_event_mgr::dispatch_kill_count_refresh(int in_count) { return event_kill_count_refresh.raise(in_count); }
bool game_event_mgr::dispatch_bg_block_visible(bool in_is_visible) { return event_bg_block_visible.raise(in_is_visible); }
bool game_event_mgr::dispatch_reset_ingame_info() { return event_reset_ingame_info.raise(); }
bool game_event_mgr::dispatch_nickname_refresh() { return event_nickname_refresh.raise(); }
bool game_event_mgr::dispatch_nickname_make_succ() { return event_nickname_make_succ.raise(); }
bool game_event_mgr::dispatch_reward_obj_collect() { return event_reward_obj_collect.raise(); }
bool game_event_mgr::dispatch_gc_collect_did() { return event_gc_collect_did.raise(); }
bool game_event_mgr::dispatch_stage_reset() { return event_stage_reset.raise(); }
// Both flags are bools, so their order is the only thing that tells visible from hard.
bool game_event_mgr::dispatch_effect_boss_appear_visible(bool in_is_visible, bool in_is_hard) { return event_effect_boss_appear_visible.raise(in_is_visible, in_is_hard); }
bool game_event_mgr::dispatch_effect_dps_change_visible(bool in_is_visible, const std::string& in_str_value, const std::string& in_str_diff) { return event_effect_dps_change_visible.raise(in_is_visible, in_str_value, in_str_diff); }
bool game_event_mgr::dipsatch_camera_refresh() { return event_camera_refresh.raise(); }
bool game_event_mgr::dispatch_dungeon_dps_help_alarm_refresh() { return event_dungeon_dps_help_alarm_refresh.raise(); }
bool game_event_mgr::dispatch_gold_get() { return event_gold_get.raise(); }
bool game_event_mgr::dispatch_battle_scene_enter_start() { return event_battle_scene_enter_start.raise(); }
bool game_event_mgr::dispatch_input_ready() { return event_input_ready.raise(); }
bool game_event_mgr::dispatch_title_ani_start() { return event_title_ani_start.raise(); }
bool game_event_mgr::dispatch_title_ani_complete() { return event_title_ani_complete.raise(); }
bool game_event_mgr::dispatch_login_skip_click() { return event_login_skip_click.raise(); }
bool game_event_mgr::dispatch_hud_talk_show(ns_battle::battle_enum::end_result in_end_result) { return event_hud_talk_show.raise(in_end_result); }
bool game_event_mgr::dispatch_reward_select_succ() { return event_reward_select_succ.raise(); }
bool game_event_mgr::dispatch_action_reset() { return event_action_reset.raise(); }
bool game_event_mgr::dispatch_orientation_refresh() { return event_orientation_refresh.raise(); }

// --- guarded raises ---------------------------------------------------------------

bool game_event_mgr::dispatch_reward_obj_make(ns_reward::reward_enum::type in_type, int in_index, engine::vec2 in_pos,
                                              bool in_is_auto) {
  // Type NONE or a negative index stops here, before any listener sees it. Index 0 is valid and
  // passes, -1 does not. The caller gets the same false as for an event without listeners, so the
  // result alone does not tell a refused argument from an absent listener.
  if (in_type == ns_reward::reward_enum::type::NONE || in_index < 0) return false;
  return event_reward_obj_make.raise(in_type, in_index, in_pos, in_is_auto);
}

bool game_event_mgr::dispatch_reward_obj_remove(ns_reward::reward_enum::type in_type, int in_index) {
  // Same test as in dispatch_reward_obj_make, so a type and index pair refused for making is
  // refused for removing too. Change both tests together.
  if (in_type == ns_reward::reward_enum::type::NONE || in_index < 0) return false;
  return event_reward_obj_remove.raise(in_type, in_index);
}

bool game_event_mgr::dispatch_tooltip_show(const std::string& in_str) {
  // An empty text raises nothing. The test looks at length only, so a text of one space still
  // reaches the listeners.
  if (in_str.empty()) return false;
  return event_tooltip_show.raise(in_str);
}

// Never calls its listeners.
bool game_event_mgr::dispatch_test_bg_set(ns_bg::bg_enum::index /*in_bg_index*/) { return false; }

// --- deferred raises ----------------------------------------------------------------

bool game_event_mgr::dispatch_hud_visible(bool in_is_visible, bool in_is_direct) {
  // Listeners are checked when the request is made, not when the wait ends. With an empty list no
  // timer is started, so a listener that joins 0.05 seconds after the request hears nothing of it.
  if (!event_hud_visible.has_listener()) return false;
  // The direct path calls the listeners before this method returns, for callers that cannot wait
  // for the timer.
  if (in_is_direct) {
    event_hud_visible.raise(in_is_visible);
    // The check above already found a listener, so the result of raise is not needed.
    return true;
  }
  // The callback takes an obj_list, so the flag travels as its single element. For example, a call
  // with true starts a 0.1 second wait with the list {true}; then on_hud_visible reads position 0
  // and raises the event with true.
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY_HUD_VISIBLE, k_deferred_sec, true, [this](const obj_list& l) { on_hud_visible(l); },
      util_mgr::instance().make_obj_list({in_is_visible}), true);
}

// End of the deferred path; the direct path does not come through here. Position 0 must stay in
// step with the list built in dispatch_hud_visible.
void game_event_mgr::on_hud_visible(const obj_list& in_obj_list) {
  // Without a list there is no flag to pass on, so nothing is raised rather than a guessed value.
  if (!in_obj_list) return;
  event_hud_visible.raise(util_mgr::instance().convert_to_type<bool>(in_obj_list, 0, false));
}

bool game_event_mgr::dispatch_hud_team_visible(bool in_is_visible, bool in_is_direct) {
  // Same early exit as for the HUD event, but it looks at the team list only. A listener on
  // event_hud_visible does not count here.
  if (!event_hud_team_visible.has_listener()) return false;
  if (in_is_direct) {
    event_hud_team_visible.raise(in_is_visible);
    return true;
  }
  // Runs under its own key, which keeps this wait apart from the one of dispatch_hud_visible. Both
  // can be pending at the same time, each with its own flag.
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY_HUD_TEAM_VISIBLE, k_deferred_sec, true, [this](const obj_list& l) { on_hud_team_visible(l); },
      util_mgr::instance().make_obj_list({in_is_visible}), true);
}

void game_event_mgr::on_hud_team_visible(const obj_list& in_obj_list) {
  // The flag is the whole message of this event, so a null list ends the callback without a raise.
  if (!in_obj_list) return;
  event_hud_team_visible.raise(util_mgr::instance().convert_to_type<bool>(in_obj_list, 0, false));
}

// Waits one frame instead of a time in seconds, so its delay follows the frame rate. The event has
// no arguments: a null list is passed and the callback ignores it, which is why no null test is
// needed as in on_hud_visible.
bool game_event_mgr::dispatch_record_refresh() {
  if (!event_record_refresh.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      DELAY_KEY_RECORD_REFRESH, 1, [this](const obj_list&) { event_record_refresh.raise(); }, nullptr, true);
}

bool game_event_mgr::dispatch_play_time_refresh() {
  if (!event_play_time_refresh.has_listener()) return false;
  // The key differs from that of the record refresh, so the two refreshes can be pending in the
  // same frame.
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      DELAY_KEY_PLAY_TIME_REFRESH, 1, [this](const obj_list&) { event_play_time_refresh.raise(); }, nullptr, true);
}

bool game_event_mgr::dispatch_alarm_menu_refresh() {
  if (!event_alarm_menu_refresh.has_listener()) return false;
  // timer_helper answers with a number where delay_timer_helper gives a value returned directly as
  // bool. The comparison at the end makes true of exactly 1; a result of 0 or 2 gives false.
  return ns_timer::timer_helper::instance().start_using_sec(
             timer_enum::type::DISAPTCH_ALARM_MENU_REFRESH, k_deferred_sec, true,
             [this](const obj_list&) {
               // The item is removed before the listeners run. If a listener asks for another
               // refresh during the raise, that request gets a timer of its own; with the removal
               // placed after the raise, the new timer would be removed along with the old.
               ns_timer::timer_helper::instance().remove_items(timer_enum::type::DISAPTCH_ALARM_MENU_REFRESH);
               event_alarm_menu_refresh.raise();
             },
             nullptr, true) == 1;
}

bool game_event_mgr::dispatch_bgm_set() {
  if (!event_bgm_set.has_listener()) return false;
  // Counts one frame rather than 0.1 seconds, unlike the other two raises that go through
  // timer_helper.
  return ns_timer::timer_helper::instance().start_using_frame(
             timer_enum::type::DELAY_BGM_SET, 1,
             [this](const obj_list&) {
               // Must stay ahead of the raise, so that a listener asking for the music again does
               // not have its new timer removed.
               ns_timer::timer_helper::instance().remove_items(timer_enum::type::DELAY_BGM_SET);
               event_bgm_set.raise();
             },
             nullptr, true) == 1;
}

bool game_event_mgr::dispatch_do_action() {
  if (!event_do_action.has_listener()) return false;
  return ns_timer::timer_helper::instance().start_using_sec(
             timer_enum::type::DISPATCH_DO_ACTION, k_deferred_sec, true,
             [this](const obj_list&) {
               // Cleared first for the same reason as in the alarm refresh: an action that
               // requests the next action from inside its listener must keep the timer it has just
               // started.
               ns_timer::timer_helper::instance().remove_items(timer_enum::type::DISPATCH_DO_ACTION);
               event_do_action.raise();
             },
             nullptr, true) == 1;
}
