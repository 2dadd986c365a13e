/*
 * Switches the game from one scene to another and answers questions about scenes from the scene
 * table. A change is checked and prepared in change_scene, may wait in the transition coroutine,
 * and ends in change_scene_internal, which resets the services of the old scene and asks the
 * engine for one load. With a loading scene the path runs twice: the first pass loads that scene
 * and stores the target, and change_scene_from_loading makes the second. The current index moves
 * only when the target itself is requested. The queries need the table that awake creates, and
 * answer NONE, empty or null without it.
 */
#include "game/scenes/core/scene_mgr.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/trace/event_trace.h"
#include "game/economy/ad/ad_data.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/ui/loading/loading.h"
#include "game/ui/sound/sound_effect_mgr.h"

namespace ns_scene {

// The first instance wins; a later one destroys its own object and returns before it registers
// anything, so its on_destroy has nothing to undo.
void scene_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
  util_scene_info_ = std::make_unique<util_scene_info>();
  battle_scene_type_list_.clear();
  for (int t = 0; t <= 8; ++t)
    if (is_battle_scene(static_cast<scene_enum::type>(t))) battle_scene_type_list_.push_back(static_cast<scene_enum::type>(t));
  // Every engine scene load goes to the event trace with its table index.
  engine::ref<scene_mgr> self(this);
  // The listener holds a ref instead of a raw pointer, so a call after this object is gone traces
  // NONE rather than reading a dead object.
  scene_listener_id_ = rt().add_scene_listener([self](const std::string& in_file) {
    if (!ns_trace::on()) return;
    const scene_mgr* m = self.get();
    const auto index = m ? m->get_scene_index_using_filename(in_file) : scene_enum::index::NONE;
    ns_trace::scene_loaded(in_file, static_cast<int>(index));
  });
}

void scene_mgr::on_destroy() {
  if (scene_listener_id_ != 0) rt().remove_scene_listener(scene_listener_id_);
  scene_listener_id_ = 0;
  // Only the registered instance clears the pointer; a destroyed duplicate must leave the real one
  // in place.
  if (instance_.get() == this) instance_.reset();
}

// --- queries ---------------------------------------------------------------------------------

std::shared_ptr<scene_info> scene_mgr::get_scene_info(scene_enum::index in_index) const {
  return util_scene_info_ ? util_scene_info_->get_item(in_index) : nullptr;
}

std::shared_ptr<scene_info> scene_mgr::get_scene_info(scene_enum::type in_type) const {
  return util_scene_info_ ? util_scene_info_->get_item(in_type, platform_type_) : nullptr;
}

scene_enum::index scene_mgr::get_scene_index_using_filename(const std::string& in_filename) const {
  auto row = util_scene_info_ ? util_scene_info_->get_item_using_filename(in_filename, platform_type_) : nullptr;
  return row ? row->index() : scene_enum::index::NONE;
}

scene_enum::type scene_mgr::get_scene_type(scene_enum::index in_index) const {
  auto row = get_scene_info(in_index);
  return row ? row->type() : scene_enum::type::NONE;
}

scene_enum::index scene_mgr::get_scene_index(scene_enum::type in_type) const {
  auto row = get_scene_info(in_type);
  return row ? row->index() : scene_enum::index::NONE;
}

std::string scene_mgr::get_scene_filename(scene_enum::index in_index) const {
  auto row = get_scene_info(in_index);
  return row ? row->filename() : std::string();
}

// -1 means the index has no row. change_scene asks only after has_engine_scene has found a file
// name, which already proves the row is there.
float scene_mgr::get_transition_time(scene_enum::index in_index) const {
  auto row = get_scene_info(in_index);
  return row ? row->transition_time() : -1.0f;
}

scene_enum::type scene_mgr::current_battle_scene_type() const {
  const scene_enum::type t = current_scene_type();
  return is_battle_scene(t) ? t : scene_enum::type::GAME;
}

bool scene_mgr::is_battle_scene(scene_enum::type in_type) const {
  return in_type == scene_enum::type::GAME || in_type == scene_enum::type::GAME_CONTROL ||
         in_type == scene_enum::type::DUNGEON_MAZE;
}

bool scene_mgr::is_normal_scene(scene_enum::index in_index) const {
  return get_scene_type(in_index) == scene_enum::type::GAME;
}

bool scene_mgr::is_normal_control_scene(scene_enum::index in_index) const {
  return get_scene_type(in_index) == scene_enum::type::GAME_CONTROL;
}

bool scene_mgr::is_dungeon(scene_enum::index in_index) const {
  return get_scene_type(in_index) == scene_enum::type::DUNGEON_MAZE;
}

bool scene_mgr::is_story_scene(scene_enum::index in_index) const {
  return get_scene_type(in_index) == scene_enum::type::STORY;
}

bool scene_mgr::is_scene_control(scene_enum::index in_index) const {
  const scene_enum::type t = get_scene_type(in_index);
  return t == scene_enum::type::GAME_CONTROL || t == scene_enum::type::DUNGEON_MAZE;
}

std::string scene_mgr::str_name(scene_enum::type in_type) const {
  switch (in_type) {
    case scene_enum::type::DUNGEON_MAZE: return lang_mgr::instance().get_text("DUNGEON_MAZE");
    case scene_enum::type::GAME: return lang_mgr::instance().get_text("STORY_DUNGEON");
    default: return {};
  }
}

scene_enum::index scene_mgr::find_next_scene_index(scene_enum::index in_index) const {
  // A reservation wins over the target, and it affects only which loading screen is shown, not
  // which scene is loaded.
  return scene_index_reserved_ != scene_enum::index::NONE ? scene_index_reserved_ : in_index;
}

// Started at 100.0 and read at 100.4 this gives 1.1; read at 102.0 it gives -0.5, so callers must
// accept a negative result as no wait left. The start is then set to 0, so a second read does not
// repeat the answer.
float scene_mgr::wait_delay() {
  const double now = game_mgr::instance().realtime_since_startup();
  const float out = static_cast<float>(loading_start_time_ + MIN_LOADING_TIME - now);
  loading_start_time_ = 0.0;
  return out;
}

// Forgets the previous scene and ends the changing state. Both reserved indices are left as they
// are.
bool scene_mgr::reset_scene(scene_enum::index in_index) {
  scene_index_current_ = in_index;
  scene_index_prev_ = scene_enum::index::NONE;
  is_changing_ = false;
  return true;
}

bool scene_mgr::reset_scene(scene_enum::type in_type) { return reset_scene(get_scene_index(in_type)); }

// Needs both a file name in the table and a scene of that name in the engine.
bool scene_mgr::has_engine_scene(scene_enum::index in_index) const {
  const std::string file = get_scene_filename(in_index);
  return !file.empty() && rt().has_scene(file);
}

// --- changes -------------------------------------------------------------------------------------

bool scene_mgr::change_scene(scene_enum::type in_type, bool in_use_loading_scene, bool in_use_transition_tween,
                             bool in_is_init_load_time, bool in_use_loading) {
  return change_scene(get_scene_index(in_type), in_use_loading_scene, in_use_transition_tween, in_is_init_load_time,
                      in_use_loading);
}

// True means the change was accepted, not that the scene is loaded: with a transition the load is
// requested only after the wait. The refusals come before any state is touched, so a refused call
// leaves pause, speed and the flags alone.
bool scene_mgr::change_scene(scene_enum::index in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                             bool in_is_init_load_time, bool in_use_loading) {
  auto& info = game_info_mgr::instance();
  if (info.is_error() || in_index == scene_index_current_ || game_mgr::instance().did_quit()) return false;
  // A scene that the game does not have is refused like one without a row.
  if (!has_engine_scene(in_index)) return false;

  // Stays set through the transition wait and the loading scene; change_scene_internal clears it
  // when it requests the target.
  is_changing_ = true;
  info.set_is_pause(false);
  info.game_speed_reset();
  // Only ever raised here, never lowered, so whoever restores the sleep screen has to clear it
  // through the setter.
  if (ns_battle::battle_mgr::instance().is_sleep_ing()) sleep_mode_reserved_ = true;
  // The second pass from the loading scene passes false here, so the minimum loading time keeps
  // counting from the first pass.
  if (in_is_init_load_time) loading_start_time_ = game_mgr::instance().realtime_since_startup();

  if (in_use_transition_tween) {
    const float time = get_transition_time(in_index);
    // Shown before the wait, with a gauge as long as the wait, so that the screen covers the old
    // scene while it still runs.
    show_loading(in_index, time);
    start_routine(transition(engine::ref<scene_mgr>(this), in_index, in_use_loading_scene, time));
    return true;
  }
  if (in_use_loading) show_loading(in_index, LOADING_GAUGE_TIME);
  if (!change_scene_internal(in_index, in_use_loading_scene)) {
    set_error(std::string("change_scene fail. index : ") + scene_enum::index_name(in_index));
    return false;
  }
  return true;
}

// Static, with a ref to the manager, because the manager may be destroyed during the wait.
engine::routine scene_mgr::transition(engine::ref<scene_mgr> self, scene_enum::index in_index,
                                      bool in_use_loading_scene, float in_time) {
  co_await engine::wait_realtime(in_time);
  // Another change may have reached the same target meanwhile; then this one ends quietly instead
  // of reporting an error.
  if (!self || in_index == self->scene_index_current_) co_return;
  if (!self->change_scene_internal(in_index, in_use_loading_scene))
    self->set_error(std::string("transition_ready fail. index : ") + scene_enum::index_name(in_index));
}

// Passes false for the loading scene, or the target would be sent back to it again and again. The
// first pass left the current index on the old scene, so the target is not refused as already
// current.
bool scene_mgr::change_scene_from_loading() {
  return change_scene(scene_index_reserved_after_loading_scene_, false, false, false, false);
}

// Runs on every pass, so twice for a change through the loading scene. The services fetched as
// pointers may not exist and are skipped when null.
void scene_mgr::reset_scene_services() {
  game_info_mgr::instance().battle_end();
  if (auto* sounds = ns_sound::sound_effect_mgr::instance()) sounds->stop_effect();
  // The back key's entries belong to the scene that is left.
  if (auto* keys = ns_input_checker::esc_input_checker::instance()) keys->reset();
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto_timer_stop();
  reset_daily_cooltime_mgr::instance().stop_timer();
  reset_weekly_cooltime_mgr::instance().stop_timer();
  reset_monthly_cooltime_mgr::instance().stop_timer();
  ns_seam::ask<ns_chat::chat_questions>().reset_for_scene_change();
  // The ads' countdowns start again from their saved ends in the next GAME scene.
  ns_ad::ad_cooltime_mgr::instance().reset();
}

bool scene_mgr::change_scene_internal(scene_enum::index in_index, bool in_use_loading_scene) {
  const std::string file = get_scene_filename(in_index);
  if (in_index == scene_index_current_ || file.empty()) return false;
  // Does nothing when the screen for this target is already up, so a gauge started by the
  // transition keeps its own time.
  show_loading(in_index, LOADING_GAUGE_TIME);
  reset_scene_services();
  if (in_use_loading_scene) {
    const std::string loading = get_scene_filename(scene_enum::index::LOADING_M);
    // If the loading scene is not available, the code falls through and loads the target directly.
    if (!loading.empty() && rt().has_scene(loading)) {
      // Kept for change_scene_from_loading. The current index and the changing flag stay untouched
      // until that second pass.
      scene_index_reserved_after_loading_scene_ = in_index;
      return scene_load(loading);
    }
  }
  game_mgr::instance().gc_collect(true);
  // The previous index must be taken before the current one is overwritten. Since the engine
  // switches at the end of the frame, code that runs later in this frame already sees the new
  // index while the old scene is still loaded.
  scene_index_prev_ = scene_index_current_;
  scene_index_current_ = in_index;
  scene_index_reserved_after_loading_scene_ = scene_enum::index::NONE;
  is_changing_ = false;
  return scene_load(file);
}

bool scene_mgr::scene_load(const std::string& in_str_scene) {
  if (in_str_scene.empty()) {
    set_error("scene_load. str_scene null");
    return false;
  }
  // The switch happens at the end of this frame.
  return rt().load_scene(in_str_scene);
}

// The index is resolved first, so the visibility check and the screen shown agree on a reserved
// scene. Returns false when that screen is already visible.
bool scene_mgr::show_loading(scene_enum::index in_index, float in_duration) {
  auto& loading = loading_helper::instance();
  const int index = static_cast<int>(find_next_scene_index(in_index));
  if (loading.is_loading_visible(index)) return false;
  // The tween takes 0.5 s when leaving the login scene and 0.3 s from any other.
  const float tween_time = scene_index_current_ == scene_enum::index::LOGIN_M ? 0.5f : 0.3f;
  return loading.show_loading_tween(index, in_duration, tween_time);
}

// Ignored once the game is in the error state, so a follow-up failure does not disconnect a second
// time. The loading screens are hidden because the change that would have replaced them has
// failed.
bool scene_mgr::set_error(const std::string& in_reason) {
  if (game_info_mgr::instance().is_error()) return false;
  ns_network::session::instance().disconnect(in_reason, true, false, "");
  loading_helper::instance().hide_all();
  return true;
}

}  // namespace ns_scene
