/*
 * Runs the battle HUD: both sides' panels, the command menu's visibility, the capture button,
 * cut-ins and the boss effect. hud_abstract subscribes to the game and battle events on awake and
 * resets a frame later; hud_control_abstract adds its own events and answers them by showing,
 * hiding or refreshing its parts. Panels keep no battle state but read the living unit of their
 * side on each refresh. Handlers mostly ignore events while the HUD is inactive, so a reset or
 * refresh is what brings it up to date. Each add_event needs its matching remove_event.
 */
#include "game/turn_battle/ui/hud.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/capsule/capsule_info_mgr.h"
#include "game/battle/capsule/capsule_mgr.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/collection/pet_view/pet_widgets.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/trace/event_trace.h"
#include "game/fx/camera/camera_split.h"
#include "game/fx/unit/gauges.h"
#include "game/turn_battle/ui/command/command_controller.h"
#include "game/turn_battle/ui/narration.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_ingame {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

// --- the HUD base ---------------------------------------------------------------------------------------------------

void hud_abstract::awake() {
  // Initialisation comes before the subscription, so no event handler meets parts that are not set
  // up yet.
  set_dont_remove_when_disable();
  init();
  add_event();
  start_routine(reset_after_delay());
}

engine::routine hud_abstract::reset_after_delay() {
  // The first reset waits a frame, because it dispatches events and reads units that other objects
  // may still be setting up in the current one.
  co_await engine::next_frame();
  reset();
}

bool hud_abstract::add_event() {
  // When the base refuses, nothing below is subscribed either, which keeps handlers from being
  // added on top of a refused registration. Each line here has its counterpart in remove_event; an
  // event added to one must be added to the other.
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_game_state_set.add(this, &hud_abstract::onGameStateSet);
  g.event_reset_ingame_info.add(this, &hud_abstract::onResetIngameInfo);
  g.event_text_show.add(this, &hud_abstract::onTextShow);
  g.event_battle_time_refresh.add(this, &hud_abstract::onBattleTimeRefresh);
  g.event_stage_name_show.add(this, &hud_abstract::onStageNameShow);
  g.event_hud_visible.add(this, &hud_abstract::onHudVisible);
  auto& b = ns_battle::battle_event_mgr::instance();
  b.event_cut_show.add(this, &hud_abstract::onBattleCutShow);
  b.event_capture_state_refresh.add(this, &hud_abstract::onCaptureStateRefresh);
  return true;
}

bool hud_abstract::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_game_state_set.remove(this, &hud_abstract::onGameStateSet);
  g.event_reset_ingame_info.remove(this, &hud_abstract::onResetIngameInfo);
  g.event_text_show.remove(this, &hud_abstract::onTextShow);
  g.event_battle_time_refresh.remove(this, &hud_abstract::onBattleTimeRefresh);
  g.event_stage_name_show.remove(this, &hud_abstract::onStageNameShow);
  g.event_hud_visible.remove(this, &hud_abstract::onHudVisible);
  auto& b = ns_battle::battle_event_mgr::instance();
  b.event_cut_show.remove(this, &hud_abstract::onBattleCutShow);
  b.event_capture_state_refresh.remove(this, &hud_abstract::onCaptureStateRefresh);
  return true;
}

bool hud_abstract::init() {
  // The false on a second call also stops a derived init that tests it, so the derived parts are
  // set up once as well.
  if (did_init_) return false;
  did_init_ = true;
  hide_game_text();
  return true;
}

// BATTLE prepares the HUD for the encounter and starts the move tween with true. Every other state
// goes through reset, which dispatches the same two events but starts the tween with false.
void hud_abstract::onGameStateSet(game_enum::state in_state) {
  if (in_state == game_enum::state::BATTLE) {
    set_battle_start();
    auto& g = game_event_mgr::instance();
    g.dispatch_move_tween_start(true, false);
    g.dispatch_click_bg_reset();
  } else {
    reset();
  }
}

// Hides whatever text is up and returns false: this base shows no text of its own.
bool hud_abstract::onTextShow(game_enum::text_type) {
  hide_game_text();
  return false;
}

bool hud_abstract::reset() {
  // Counts each pass through the base reset, including the one started from awake.
  ++reset_count_;
  auto& g = game_event_mgr::instance();
  g.dispatch_click_bg_reset();
  g.dispatch_move_tween_start(false, false);
  return true;
}

// --- capture button -----------------------------------------------------------------------------------------------

bool btn_capture::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_count();
  return true;
}

void btn_capture::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // Capsule events are ignored while the button is inactive, so the count is read again when it
  // comes back.
  set_count();
}

bool btn_capture::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  ns_capsule::capsule_mgr::instance().event_refresh.add(this, &btn_capture::onCapsuleRefresh);
  return true;
}

bool btn_capture::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  ns_capsule::capsule_mgr::instance().event_refresh.remove(this, &btn_capture::onCapsuleRefresh);
  return true;
}

void btn_capture::onClick() {
  // The turn first: a click outside the player's attack makes no sound.
  if (ns_battle::battle_info_mgr::instance().current_turn_team_type_attack != team_type::MY_TEAM) return;
  if (!game_mgr::instance().btn_click(true, false)) return;
  // use_capsule both asks and acts: its result decides whether the capture starts or the shortage
  // notice appears. It is therefore called last, after the turn and the click gate have let the
  // click through.
  if (ns_capsule::capsule_info_mgr::instance().use_capsule()) {
    ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(E::capture_state::START);
  } else {
    ns_notice::notice_mgr::instance().show_error_notice("CAPSULE_SHORTAGE");
  }
}

std::string btn_capture::str_count() {
  return util_mgr_format::instance().str_num(ns_capsule::capsule_info_mgr::instance().count());
}

bool btn_capture::set_count() {
  if (!txt_count_) return false;
  txt_count_->set_text(str_count());
  return true;
}

void btn_capture::onCapsuleRefresh() {
  // An inactive button skips the update; on_enable catches up later.
  if (is_active_and_enabled()) set_count();
}

// --- cut-in, fade, effects ------------------------------------------------------------------------------------

bool cut_obj::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// Empty text is refused and leaves the cut-in as it was. The result is the object's own active
// flag, read back after it was switched on.
bool cut_obj::show(const std::string& in_text) {
  if (in_text.empty()) return false;
  if (txt_) txt_->set_text(in_text);
  owner().set_active(true);
  return owner().active_self();
}

bool hud_tween::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool hud_tween::show_tween() {
  if (!canvas_group_) return false;
  // The tween outlives this call, so its two functions hold their own reference and test it each
  // time. If the canvas group is destroyed halfway, the getter gives 0 and the setter does
  // nothing.
  engine::ref<engine::ui::canvas_group> g(canvas_group_);
  engine::tween::to<float>(
      canvas_group_, [g]() { return g ? g->alpha : 0.0f; },
      [g](float a) {
        if (g) g->alpha = a;
      },
      1.0f, DURATION);
  return true;
}

void ui_effect::awake() {
  init();
  // The countdown starts as soon as the effect awakes, so creating the object is all that is
  // needed to show it for its duration.
  start_routine(hide_timer());
}

bool ui_effect::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

engine::routine ui_effect::hide_timer() {
  // Real time, so a slowed or halted game clock does not keep the effect on screen longer.
  co_await engine::wait_realtime(duration_);
  dispatch_hide();
}

// The effect does not destroy itself. It sends the hide event, and ui_effect_list, which holds the
// object, disposes of it on receiving that event.
void boss_appear::dispatch_hide() { game_event_mgr::instance().dispatch_effect_boss_appear_visible(false, false); }

bool ui_effect_list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_effect_boss_appear_visible.add(this, &ui_effect_list::onEffectBossAppearVisible);
  return true;
}

bool ui_effect_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_effect_boss_appear_visible.remove(this,
                                                                      &ui_effect_list::onEffectBossAppearVisible);
  return true;
}

// Serves both directions: the game's request to show the effect and the hide that the effect sends
// when its time is up.
void ui_effect_list::onEffectBossAppearVisible(bool in_is_visible, bool) {
  if (!is_active_and_enabled()) return;
  if (in_is_visible) {
    add_boss_appear();
  } else {
    dispose_boss_appear();
  }
}

bool ui_effect_list::add_boss_appear() {
  // One effect at a time: a second request while one is up returns false and leaves the first
  // running. An empty path or a missing root means there is nothing to create or nowhere to put
  // it.
  if (game_obj_boss_appear_ || path_boss_appear_.empty() || !transform_root_) return false;
  // Checked before instantiate, so a path that is not registered ends in a plain false.
  if (!rt().templates().has(path_boss_appear_)) return false;
  engine::game_object* o = rt().instantiate(path_boss_appear_, transform_root_);
  if (!o) return false;
  game_obj_boss_appear_ = o;
  ns_trace::emit("boss_appear", [] { return engine::json::ordered{{"visible", true}}; });
  return true;
}

bool ui_effect_list::dispose_boss_appear() {
  if (!game_obj_boss_appear_) return false;
  rt().destroy(game_obj_boss_appear_.get());
  // The handle is cleared after the destroy, because add_boss_appear takes a set handle to mean
  // that an effect is still up.
  game_obj_boss_appear_.reset();
  ns_trace::emit("boss_appear", [] { return engine::json::ordered{{"visible", false}}; });
  return true;
}

}  // namespace ns_scene_ingame

// --- a side's panel -----------------------------------------------------------------------------------------------

namespace ns_scene_control {

bool hud_team_info::init() {
  if (did_init_) return false;
  did_init_ = true;
  // Gauges, property mark and profile are initialised before the refresh at the end, which writes
  // to them. Each part is optional, and a panel without it skips that step.
  if (hp_gauge_) hp_gauge_->init();
  if (mp_gauge_) mp_gauge_->init();
  if (cut_obj_) {
    cut_obj_->init();
    cut_obj_->hide();
  }
  if (obj_property_) obj_property_->init();
  if (obj_profile_) obj_profile_->init();
  refresh();
  return true;
}

// False means that the side has no living unit, and then nothing on the panel has been changed;
// refresh_hud_team uses this to hide it. Missing parts do not count as failure: the results of the
// single setters are ignored.
bool hud_team_info::refresh() {
  const ns_unit::unit* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_));
  if (!u) return false;
  reset_hp_gauge();
  reset_mp_gauge();
  set_lv(u->lv());
  set_pet_name(u->unit_name());
  set_property(u->property());
  refresh_profile();
  return true;
}

bool hud_team_info::reset_hp_gauge() { return hp_gauge_ && hp_gauge_->reset(); }

bool hud_team_info::reset_mp_gauge() {
  if (!mp_gauge_) return false;
  // The enemy's MP is never shown.
  if (team_ == team_type::ENEMY_TEAM) {
    // Hiding the gauge is the wanted outcome for the enemy, so this returns true without resetting
    // it.
    mp_gauge_->owner().set_active(false);
    return true;
  }
  // Switched on before the reset, which undoes an earlier hide.
  mp_gauge_->owner().set_active(true);
  return mp_gauge_->reset();
}

bool hud_team_info::set_lv(int in_lv) {
  if (!txt_lv_) return false;
  txt_lv_->set_text(util_mgr_format::instance().str_num(in_lv));
  return true;
}

bool hud_team_info::set_pet_name(const std::string& in_name) {
  if (!txt_pet_name_) return false;
  txt_pet_name_->set_text(in_name);
  return true;
}

bool hud_team_info::set_property(int in_type) {
  if (!obj_property_) return false;
  // Shown before it is filled and hidden again if set_info refuses the type, so a type without a
  // mark leaves no old one standing.
  obj_property_->owner().set_active(true);
  if (obj_property_->set_info(in_type)) return true;
  obj_property_->owner().set_active(false);
  return false;
}

bool hud_team_info::refresh_profile() { return obj_profile_ && obj_profile_->refresh(); }

bool hud_team_info::show_cut(const std::string& in_text) {
  if (!cut_obj_ || in_text.empty()) return false;
  // The former cut-in is hidden first, so a new one that arrives while it is still up starts from
  // the hidden state. Empty text is refused above this, and so does not take a running cut-in
  // away.
  cut_obj_->hide();
  cut_obj_->show(in_text);
  return true;
}

void hud_team_info::hide_cut() {
  if (cut_obj_) cut_obj_->hide();
}

}  // namespace ns_scene_control

// --- the turn-battle HUD ---------------------------------------------------------------------------------------

namespace ns_scene_game_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

bool hud_control_abstract::add_event() {
  // The base events come first, and its refusal keeps this class from subscribing too.
  if (!hud_abstract::add_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_hud_team_visible.add(this, &hud_control_abstract::onHudTeamVisible);
  g.event_fps_print.add(this, &hud_control_abstract::onFpsPrint);
  g.event_debug.add(this, &hud_control_abstract::onDebug);
  auto& b = ns_battle::battle_event_mgr::instance();
  b.event_command_visible.add(this, &hud_control_abstract::onCommandVisible);
  b.event_pet_select_succ.add(this, &hud_control_abstract::onPetSelectSucc);
  b.event_pet_change_succ.add(this, &hud_control_abstract::onPetChangeSucc);
  ns_camera::camera_split_mgr::instance().event_view_target_visible.add(
      this, &hud_control_abstract::onCameraSplitViewTargetVisible);
  const engine::ref<hud_control_abstract> self(this);
  // This event is joined with a function instead of a method, so it returns a key that must be
  // kept for leaving. The function holds a reference and not this, so a call that comes after the
  // HUD is gone does nothing.
  key_pet_state_refresh_ = ns_unit::pet::pet_mgr::instance().event_state_refresh.join([self](int in_team) {
    if (self) self->onPetStateRefresh(in_team);
  });
  return true;
}

bool hud_control_abstract::remove_event() {
  if (!hud_abstract::remove_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_hud_team_visible.remove(this, &hud_control_abstract::onHudTeamVisible);
  g.event_fps_print.remove(this, &hud_control_abstract::onFpsPrint);
  g.event_debug.remove(this, &hud_control_abstract::onDebug);
  auto& b = ns_battle::battle_event_mgr::instance();
  b.event_command_visible.remove(this, &hud_control_abstract::onCommandVisible);
  b.event_pet_select_succ.remove(this, &hud_control_abstract::onPetSelectSucc);
  b.event_pet_change_succ.remove(this, &hud_control_abstract::onPetChangeSucc);
  ns_camera::camera_split_mgr::instance().event_view_target_visible.remove(
      this, &hud_control_abstract::onCameraSplitViewTargetVisible);
  // Leaving needs the key from add_event. It is set to -1 afterwards, so that an old key is not
  // kept once the subscription has ended.
  ns_unit::pet::pet_mgr::instance().event_state_refresh.leave(key_pet_state_refresh_);
  key_pet_state_refresh_ = -1;
  return true;
}

bool hud_control_abstract::init() {
  if (!hud_abstract::init()) return false;
  // The test and debug displays start hidden, and each may be absent from the template.
  for (engine::game_object* o : {game_obj_test_, txt_fps_, txt_test_mode_, txt_debug_})
    if (o) o->set_active(false);
  if (hud_team_my_) init_hud_team(hud_team_my_);
  if (hud_team_enemy_) init_hud_team(hud_team_enemy_);
  if (command_controller_) init_command_controller();
  if (btn_capture_) init_btn_capture();
  if (talk_advice_) init_talk_advice();
  return true;
}

bool hud_control_abstract::init_hud_team(ns_scene_control::hud_team_info* in_panel) {
  return in_panel && in_panel->init();
}

bool hud_control_abstract::init_command_controller() {
  using menu_type = ns_scene_control::command::command_controller;
  // The field holds the menu's game object, and the menu component may sit on a child of it, so it
  // is searched for. Without one the result is false.
  auto* menu = command_controller_ ? command_controller_->get_component_in_children<menu_type>(true) : nullptr;
  return menu && menu->init();
}

bool hud_control_abstract::init_btn_capture() { return btn_capture_ && btn_capture_->init(); }

bool hud_control_abstract::init_talk_advice() { return talk_advice_ && talk_advice_->init(); }

// START and SUCC take the menu and the capture button away, so no command can be given from them
// during a capture. Other states change nothing here and do not bring them back.
void hud_control_abstract::onCaptureStateRefresh(E::capture_state in_state) {
  if (!is_active_and_enabled()) return;
  if (in_state == E::capture_state::START || in_state == E::capture_state::SUCC) {
    set_command_controller_visible(false);
    set_btn_capture_visible(false);
  }
}

// Back to the state between fights: the panels are refreshed, while advice, menu, capture button
// and camera border are hidden. A panel whose side has no living unit is hidden by its refresh.
bool hud_control_abstract::reset() {
  hud_abstract::reset();
  hide_talk_advice();
  refresh_hud_team(hud_team_my_);
  refresh_hud_team(hud_team_enemy_);
  set_command_controller_visible(false);
  set_btn_capture_visible(false);
  set_camera_border_visible(false);
  return true;
}

bool hud_control_abstract::set_battle_start() {
  // A new encounter: Tolu's advice was about the last one.
  hide_talk_advice();
  refresh_hud_team(hud_team_my_);
  refresh_hud_team(hud_team_enemy_);
  return true;
}

bool hud_control_abstract::set_command_controller_visible(bool in_is_visible) {
  if (!command_controller_) return false;
  command_controller_->set_active(in_is_visible);
  return true;
}

bool hud_control_abstract::set_btn_capture_visible(bool in_is_visible) {
  if (!btn_capture_) return false;
  const auto& info = ns_battle::battle_info_mgr::instance();
  // Asking for the button is not enough: captures must be enabled and the attack turn must be the
  // player's. When the menu opens for a defence, a request with true still leaves the button
  // hidden. The return value says that a button exists, not that it is visible.
  const bool show =
      in_is_visible && info.is_capture_enable() && info.current_turn_team_type_attack == team_type::MY_TEAM;
  btn_capture_->owner().set_active(show);
  return true;
}

bool hud_control_abstract::set_visible_command_all(bool in_is_visible) {
  set_command_controller_visible(in_is_visible);
  set_btn_capture_visible(in_is_visible);
  return true;
}

bool hud_control_abstract::set_camera_border_visible(bool in_is_visible) {
  if (!game_obj_camera_border_) return false;
  game_obj_camera_border_->set_active(in_is_visible);
  return true;
}

bool hud_control_abstract::refresh_hud_team(ns_scene_control::hud_team_info* in_panel) {
  if (!in_panel) return false;
  // Switched on first, because an earlier refresh without a living unit or a hide event may have
  // switched the panel off. This is how a panel returns once its side has a unit again.
  in_panel->owner().set_active(true);
  if (in_panel->refresh()) return true;
  // No living fighter on that side.
  in_panel->owner().set_active(false);
  return false;
}

bool hud_control_abstract::refresh_hud_team() {
  refresh_hud_team(hud_team_my_);
  refresh_hud_team(hud_team_enemy_);
  return true;
}

void hud_control_abstract::onOptionClick() {
  if (!game_mgr::instance().btn_click(true, false)) return;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::OPTION, nullptr);
}

// Passes the click gate and does nothing more.
void hud_control_abstract::onTipClick() { game_mgr::instance().btn_click(true, false); }

void hud_control_abstract::onCommandVisible(bool in_is_visible) {
  if (!is_active_and_enabled()) return;
  set_command_controller_visible(in_is_visible);
  // The same flag goes to both, but the button applies its own conditions on top, so the menu can
  // be open without it.
  set_btn_capture_visible(in_is_visible);
  // Tolu's advice is about the command being chosen: it goes with the menu.
  if (!in_is_visible) hide_talk_advice();
}

bool hud_control_abstract::hide_talk_advice() {
  if (!talk_advice_) return false;
  talk_advice_->hide();
  return true;
}

// Null for a value that is neither side, and for a side whose panel is not set; callers must test
// for it.
ns_scene_control::hud_team_info* hud_control_abstract::panel_of(team_type in_team) const {
  if (in_team == team_type::MY_TEAM) return hud_team_my_;
  if (in_team == team_type::ENEMY_TEAM) return hud_team_enemy_;
  return nullptr;
}

void hud_control_abstract::onPetStateRefresh(int in_team) {
  if (!is_active_and_enabled()) return;
  // The event carries a plain number. If it names a side that has a panel, just that one is
  // refreshed and the advice stays; for any other number both are refreshed, as the change could
  // concern either.
  if (auto* p = panel_of(static_cast<team_type>(in_team))) {
    refresh_hud_team(p);
    return;
  }
  refresh_hud_team(hud_team_my_);
  refresh_hud_team(hud_team_enemy_);
}

// Unlike a state refresh, a selection for an unknown side changes nothing. For a known side the
// advice goes too, since it was given for the pet that was active before.
void hud_control_abstract::onPetSelectSucc(team_type in_team, int) {
  if (!is_active_and_enabled()) return;
  if (auto* p = panel_of(in_team)) {
    refresh_hud_team(p);
    hide_talk_advice();
  }
}

void hud_control_abstract::onPetChangeSucc(team_type in_team, bool) {
  if (!is_active_and_enabled()) return;
  if (auto* p = panel_of(in_team)) {
    // The refresh reads the unit that is alive now, so the new pet's name, level, type and gauges
    // replace the former ones in one step.
    refresh_hud_team(p);
    hide_talk_advice();
  }
}

void hud_control_abstract::onHudTeamVisible(bool in_is_visible) {
  if (!is_active_and_enabled()) return;
  // The panels go while a side is set up anew or the player runs.
  if (!in_is_visible) hide_talk_advice();
  // Only switches the panels on or off; what they show is left as the last refresh wrote it.
  for (auto* p : {hud_team_my_, hud_team_enemy_})
    if (p) p->owner().set_active(in_is_visible);
}

}  // namespace ns_scene_game_control
