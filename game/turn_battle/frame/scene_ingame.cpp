/*
 * Runs the life of a battle scene: awake starts a coroutine that waits out the loading time, lets
 * the concrete scene make its brain and controller, and does the first reset; from then on update
 * steps the brain. Background loads are asynchronous and numbered, so an answer or a timeout that
 * belongs to an older request is ignored. Coroutines and callbacks hold an engine::ref to the
 * scene and test it after each wait, because the scene may be gone by then. dispose takes effect
 * once and also ends the battle in the shared managers.
 */
#include "game/turn_battle/frame/scene_ingame.h"

#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_icon.h"
#include "game/battle/bullet/bullet_mgr.h"
#include "game/battle/team/team.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/seam/seam.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/net_save/session/session.h"
#include "game/turn_battle/frame/battle_trace.h"
#include "game/turn_battle/frame/controller_abstract.h"
#include "game/turn_battle/frame/scene_questions.h"
#include "game/ui/bg/bg.h"
#include "game/ui/loading/loading.h"
#include "game/units/unit/unit_list.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_ingame {

// --- small utilities -------------------------------------------------------------------------------

bool util_game_end_checker::update(float in_time_elapsed, controller_abstract* in_controller) {
  if (in_time_elapsed <= 0.0f || !in_controller) return false;
  time_ += in_time_elapsed;
  if (time_ < TARGET_TIME) return false;
  // The timer restarts at zero and drops the remainder: with steps of 2 s the checks come at 6 s
  // and 12 s, not at 5 s and 10 s.
  time_ = 0.0f;
  // Fail is asked first, so when both conditions hold at the same poll the battle is lost and
  // check_clear is not called.
  if (in_controller->check_fail()) return true;
  return in_controller->check_clear();
}

bool util_battle_time::reset(bool in_is_pause_before_attack, float in_time) {
  // A refused time leaves the running clock and its pause flag as they were, and no refresh is
  // sent.
  if (in_time < 1.0f) return false;
  time_e_ = in_time;
  total_time_e_ = in_time;
  if (is_pause_e_ != in_is_pause_before_attack) is_pause_e_ = in_is_pause_before_attack;
  dispatch_refresh();
  return true;
}

bool util_battle_time::update(float in_time_elapsed) {
  if (in_time_elapsed <= 0.0f || is_pause_e_) return false;
  time_e_ -= in_time_elapsed;
  dispatch_refresh();
  // The time left is not clamped: with 0.02 s left, a step of 0.05 s sends out -0.03 and returns
  // true. Later steps return true again until reset, so the caller must act on the first one.
  return time_e_ <= 0.0f;
}

bool util_battle_time::dispatch_refresh() const {
  return game_event_mgr::instance().dispatch_battle_time_refresh(time_e_);
}

// --- the scene frame ---------------------------------------------------------------------------------

scene_ingame_abstract::~scene_ingame_abstract() = default;

void scene_ingame_abstract::set_brain(std::unique_ptr<brain_abstract> in_brain) { brain_ = std::move(in_brain); }

void scene_ingame_abstract::set_controller(std::unique_ptr<controller_abstract> in_controller) {
  controller_ = std::move(in_controller);
}

void scene_ingame_abstract::awake() {
  check_show_loading_indicator();
  start_routine(start_up(engine::ref<scene_ingame_abstract>(this)));
}

engine::routine scene_ingame_abstract::start_up(engine::ref<scene_ingame_abstract> self) {
  // The loading screen stays at least 1.5 s of real time from the start of the change.
  const float wait = ns_seam::ask<ns_scene::scene_frame_questions>().wait_delay();
  // Zero or a negative value means the minimum time has already passed, so the wait is skipped.
  if (wait > 0.0f) co_await engine::wait_realtime(wait);
  if (!self) co_return;
  if (!self->transform_bg_parent_) log_mgr::instance().log_error(self->TAG(), "transform_bg_parent is missing");
  co_await engine::next_frame();
  if (!self) co_return;
  game_mgr::instance().reset_after_scene_init();
  co_await engine::next_frame();
  if (!self) co_return;
  self->check_exception();
  self->init_internal();
  auto& frame = ns_seam::ask<ns_scene::scene_frame_questions>();
  if (frame.sleep_mode_reserved()) {
    frame.set_sleep_mode_reserved(false);
    game_mgr::instance().show_sleep_mode();
  }
  // Set before the reset, so code that runs inside the first reset already sees did_start_up() as
  // true.
  self->did_start_up_ = true;
  self->reset(false);
}

void scene_ingame_abstract::update() {
  ns_scene::scene_abstract::update();
  do_update();
}

bool scene_ingame_abstract::do_update() {
  if (!brain_ || !controller_) return false;
  auto& info = game_info_mgr::instance();
  if (!info.is_process_enable() || info.is_pause_but_time_passed()) return false;
  if (info.is_pause()) {
    // Brain steps stop by themselves during a pause, but a running camera tween has to be stopped
    // explicitly. The tutorial hold above returns earlier and leaves tweens running.
    ns_camera::camera_mgr::instance().stop_tween();
    return false;
  }
  const float elapsed = game_mgr::instance().time_elapsed();
  if (elapsed <= 0.0f) return false;
  brain_->update_state(elapsed);
  return true;
}

bool scene_ingame_abstract::update_game(float in_time_elapsed, bool in_need_update_cooltime) {
  auto& mgr = ns_battle::battle_mgr::instance();
  if (auto* my = mgr.team_my()) my->update(in_time_elapsed, in_need_update_cooltime);
  if (auto* enemy = mgr.team_enemy()) enemy->update(in_time_elapsed, in_need_update_cooltime);
  // Tells only that a controller exists; a missing side is skipped without changing the result.
  return controller_ != nullptr;
}

bool scene_ingame_abstract::update_team(ns_team::team_enum::team_type in_team, float in_time_elapsed,
                                        bool in_need_update_cooltime) {
  auto* team = ns_battle::battle_mgr::instance().get_team(in_team);
  return team && team->update(in_time_elapsed, in_need_update_cooltime);
}

float scene_ingame_abstract::wait_delay() {
  const double now = game_mgr::instance().realtime_since_startup();
  // A reset at 100.0 read at 100.4 gives 1.1 s to wait. The start time is then cleared, so a
  // second read at 100.5 gives -99.0, which means no wait. The subtraction stays in double because
  // a float loses fractions of a second once the clock is large.
  const float out = static_cast<float>(reset_start_time_ + MIN_RESET_TIME - now);
  reset_start_time_ = 0.0;
  return out;
}

bool scene_ingame_abstract::reset(bool in_use_reset_time) {
  // Nothing is dispatched or cleared unless the brain, its game data and the controller all exist.
  if (!controller_ || !reset_basic_info(true)) return false;
  game_event_mgr::instance().dispatch_game_state_set(game_enum::state::INTRO);
  ns_bullet::bullet_mgr::instance().dispatch_reset();
  ns_particle::particle_mgr::instance().dispatch_reset(-1);
  auto& effects = ns_effect::effect_mgr::instance();
  effects.dispatch_remove(ns_effect::effect_enum::type::NONE);
  effects.dispatch_reset_damage_string();
  if (in_use_reset_time) {
    reset_start_time_ = game_mgr::instance().realtime_since_startup();
    loading_helper::instance().show_indicator();
  } else {
    reset_start_time_ = 0.0;
  }
  refresh_sound();
  // Comes last, because it may enter a state at once and that state must find the data, bullets
  // and effects already reset. Its result is not passed on: true from reset means the data was
  // reset, not that a state started.
  set_state_after_reset(in_use_reset_time);
  return true;
}

bool scene_ingame_abstract::reset_basic_info(bool in_is_reset_all) {
  if (!controller_ || !brain_ || !game_data()) return false;
  // Without in_is_reset_all the game data survives, while the controller is still reset and the
  // reset still counted.
  if (in_is_reset_all) game_data()->reset();
  controller_->reset();
  ns_unit::unit_mgr::instance().set_need_check_tuto_after_attack(true);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  // is_first_game_in_this_session compares this with 2, so the start-up reset still counts as the
  // first game and the next one does not.
  ++reset_count_;
  return true;
}

// --- background ----------------------------------------------------------------------------------------

bool scene_ingame_abstract::is_bg_exist(int in_bg_index) const {
  return game_obj_bg_ && bg_index_current_ == in_bg_index;
}

bool scene_ingame_abstract::refresh_bg_internal(int in_bg_index) {
  if (in_bg_index < 0) return false;
  // A background that already stands is reported as loaded inside this call, so whatever an
  // override of set_bg_load_succ does happens before the caller continues.
  if (is_bg_exist(in_bg_index)) return set_bg_load_succ();
  bg_index_current_ = in_bg_index;
  is_bg_loading_ = true;
  // Each load takes a new number. If request 1 is still open when request 2 starts, the answer to
  // 1 finds bg_request_ at 2 and is dropped.
  const int request = ++bg_request_;
  engine::ref<scene_ingame_abstract> self(this);
  const bool started = ns_bg::bg_mgr::instance().load_bg(
      static_cast<ns_bg::bg_enum::index>(in_bg_index),
      [self, in_bg_index, request](const std::string&, ns_loader::resource_loader::template_ptr in_item, const obj_list&) {
        if (!self || self->bg_request_ != request) return;
        self->onBgLoadComplete(in_bg_index, in_item);
      });
  if (started) start_routine(watch_bg_load(self, in_bg_index, request));
  return started;
}

engine::routine scene_ingame_abstract::watch_bg_load(engine::ref<scene_ingame_abstract> self, int in_bg_index,
                                                     int in_request) {
  // Real time, so a paused or slowed game clock cannot stretch the limit.
  co_await engine::wait_realtime(BG_LOAD_TIMEOUT);
  if (!self || self->bg_request_ != in_request || !self->is_bg_loading_) co_return;
  // The answer that never came is dropped if it arrives later.
  ++self->bg_request_;
  self->onBgLoadTimeout(in_bg_index);
}

void scene_ingame_abstract::onBgLoadTimeout(int in_bg_index) {
  trace_wait_timeout(TAG(), "background " + std::to_string(in_bg_index));
  is_bg_loading_ = false;
}

void scene_ingame_abstract::onBgLoadComplete(int in_bg_index,
                                             const std::shared_ptr<const engine::object_template>& in_template) {
  if (!transform_bg_parent_ || !in_template) {
    // Without a place or a template there is nothing to show; the battle goes on.
    log_mgr::instance().log_error(TAG(), "background " + std::to_string(in_bg_index) + " did not load");
    // A failed load takes the same path as a late one. That clears is_bg_loading_, so the watcher
    // still waiting for this request ends without reporting it again.
    onBgLoadTimeout(in_bg_index);
    return;
  }
  // The old background goes only when the new template is in hand, so it stays visible during the
  // load and remains if the load fails.
  dispose_bg();
  game_obj_bg_ = rt().instantiate(*in_template, transform_bg_parent_.get());
  // If no object was made, is_bg_loading_ stays set and the watcher later takes the timeout path.
  if (game_obj_bg_) set_bg_load_succ();
}

bool scene_ingame_abstract::set_bg_load_succ() {
  is_bg_loading_ = false;
  if (game_obj_bg_) layer_mgr::instance().set_layer_recursive(game_obj_bg_.get(), "bg");
  return true;
}

bool scene_ingame_abstract::dispose_bg() {
  if (!game_obj_bg_) return false;
  // Destroyed immediately, so the old and the new background do not stand under the parent
  // together.
  rt().destroy_immediate(game_obj_bg_.get());
  game_obj_bg_.reset();
  return true;
}

// --- resume and teardown ------------------------------------------------------------------------------------

void scene_ingame_abstract::on_application_pause(bool in_paused) {
  // Only the return to the foreground matters; the session is checked and the server time asked
  // for again, since time went by in between.
  if (in_paused) return;
  ns_network::session::instance().check_exception("application_pause", nullptr, nullptr, false, false);
  engine::ref<scene_ingame_abstract> self(this);
  game_connect_mgr::instance().time_get(
      [self](const obj_list& in_list) {
        if (self) self->onServerTimeGetAns(in_list);
      },
      nullptr);
}

void scene_ingame_abstract::dispose() {
  if (did_dispose_) return;
  // Set before the teardown starts, so a second call, even one made from inside it, stops at the
  // guard.
  did_dispose_ = true;
  ns_scene::scene_abstract::dispose();
  dispose_bg();
  if (controller_) {
    // The controller is disposed and destroyed before the unit and buff pools are emptied. The
    // brain is kept until the scene object itself is destroyed, but do_update no longer steps it
    // without a controller.
    controller_->dispose();
    controller_.reset();
  }
  ns_camera::camera_mgr::instance().reset();
  ns_buff::buff_pool::instance().dispose();
  ns_unit::unit_pool::instance().dispose();
  game_info_mgr::instance().battle_end();
}

}  // namespace ns_scene_ingame
