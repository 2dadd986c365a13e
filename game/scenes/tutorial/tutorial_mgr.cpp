/*
 * Runs one tutorial at a time as a small state machine. start sets the tutorial pause and raises
 * the init event; the overlay's side answers through init_tutorial_ui_complete, which makes the
 * script and plays step 0. Later steps go from next_step through a timer to onNextStep, which
 * moves on by one, and a refused step ends the tutorial. end is the common exit: it drops the
 * timer, lifts the pause and clears the state before the script and the listeners hear of it.
 */
#include "game/scenes/tutorial/tutorial_mgr.h"

#include <algorithm>
#include <mutex>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/geometry/lib_area.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/seam/seam.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/trace/event_trace.h"
#include "game/scenes/startup/entry_questions.h"
#include "game/scenes/tutorial/tuto_types.h"
#include "game/scenes/tutorial/tutorial_info_mgr.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_tutorial {

namespace {
constexpr auto k_timer = static_cast<ns_timer::timer_enum::type>(tutorial_mgr::TIMER_TYPE);
}

// The lock covers the creation alone; calls on the returned manager run without it. The
// constructor is private, hence the plain new instead of make_unique.
tutorial_mgr& tutorial_mgr::instance() {
  static std::mutex lock;
  static std::unique_ptr<tutorial_mgr> inst;
  std::lock_guard<std::mutex> guard(lock);
  if (!inst) inst.reset(new tutorial_mgr());
  return *inst;
}

tutorial_mgr::tutorial_mgr() : tuto_type_factory_(std::make_unique<tuto_type_factory>()) {}
tutorial_mgr::~tutorial_mgr() = default;

// Disposes the script without calling its end and raises no end event. Listeners are dropped too,
// so an object that outlives this call has to join its events again.
void tutorial_mgr::reset_for_boot() {
  if (tuto_type_) tuto_type_->dispose();
  tuto_type_.reset();
  current_state_ = state::NONE;
  current_index_ = index::NONE;
  prev_index_ = index::NONE;
  current_step_ = -1;
  for (auto* e : {&event_tutorial_ui_init, &event_end}) e->clear();
  event_tutorial_ui_reset.clear();
  event_start.clear();
  event_mask_set.clear();
  event_mask_touch_enable.clear();
  event_talk_show.clear();
  event_guide_show.clear();
  event_talk_icon_show.clear();
  event_state_change.clear();
  event_unit_jump.clear();
  event_unit_move.clear();
  event_unit_layer_set.clear();
}

// NONE in the list stands for any tutorial, which is how is_playing_anything asks. Values pass
// through to_index, so an unknown one such as 50 matches the intro. While the overlay is still
// being built the index is NONE and the answer is false, so callers that care about that phase
// must look at the state as well.
bool tutorial_mgr::is_playing(const std::vector<int>& in_obj_arr) const {
  if (in_obj_arr.empty() || current_index_ == index::NONE) return false;
  return std::any_of(in_obj_arr.begin(), in_obj_arr.end(), [this](int v) {
    const index i = tutorial_enum::to_index(v);
    return i == index::NONE || i == current_index_;
  });
}

bool tutorial_mgr::start(index in_index, bool in_is_force) {
  if (is_playing_anything()) return false;
  if (in_index == index::NONE || (tutorial_info_mgr::instance().is_exist(static_cast<int>(in_index)) && !in_is_force)) {
    end(false);
    return false;
  }
  // Set before the event is raised, because the listener may answer within that call: by the time
  // it returns the state can already be PLAYING, or END after a failure.
  current_state_ = state::INIT_ING;
  game_info_mgr::instance().set_is_pause_but_time_passed(true);
  game_mgr::instance().hide_sleep_mode();
  loading_helper::instance().hide_when_ready(-1);
  // An overlay that could not be built has ended the tutorial already.
  if (dispatch_init_tutorial_ui(in_index, in_is_force)) return current_state_ != state::END;
  // No overlay in this scene: nothing would ever lift the pause, so the
  // start is undone and the tutorial ends (its listeners move on).
  // Its end carries the index asked for, so a battle waiting on that talk
  // moves on.
  log_mgr::instance().log(TAG, "no tutorial overlay listens; the tutorial ends at once");
  current_index_ = in_index;
  end(false);
  return false;
}

bool tutorial_mgr::init_tuto_type(index in_index) {
  tuto_type_ = tuto_type_factory_->make(in_index);
  return tuto_type_ != nullptr;
}

// Tests again whether the index may play, as it can be called apart from start. A refused index or
// a script that cannot be made goes through end, which also lifts the pause start has set.
bool tutorial_mgr::init_tutorial_ui_complete(index in_index, bool in_is_force) {
  if (is_playing_anything()) return false;
  const bool allowed = in_index != index::NONE &&
                       (in_is_force || !tutorial_info_mgr::instance().is_exist(static_cast<int>(in_index)));
  if (allowed && init_tuto_type(in_index)) {
    // State and index must be in place before show, which refuses to play a step in any state but
    // PLAYING.
    current_state_ = state::PLAYING;
    current_index_ = in_index;
    ns_trace::tutorial_started(static_cast<int>(in_index));
    dispatch_start(in_index);
    show(0, nullptr);
    return true;
  }
  if (allowed) log_mgr::instance().log(TAG, "tuto_type init fail");
  end(false);
  return false;
}

// Jumps straight to a step instead of advancing by one. A call refused by the first two checks
// changes nothing, but a step the script refuses ends the tutorial.
bool tutorial_mgr::show(int in_step, obj_list in_data) {
  if (in_step < 0 || !tuto_type_) return false;
  if (current_index_ == index::NONE || current_state_ != state::PLAYING) return false;
  const bool ok = set_step(in_step, std::move(in_data));
  if (!ok) end(false);
  return ok;
}

bool tutorial_mgr::set_step(int in_step, obj_list in_data) {
  // Stepping past the last step is the normal way to finish: with step_end() at 5, the advance
  // from step 4 asks for 5, gets false here, and the caller ends the tutorial.
  if (!tuto_type_ || in_step >= tuto_type_->step_end()) return false;
  current_step_ = in_step;
  // The overlay is cleared before the script plays the step; the other way round, the reset would
  // wipe the mask and talk the step has just asked for.
  dispatch_tutorial_ui_reset(tuto_type_->is_skip_enable());
  ns_unit::unit_mgr::instance().dispatch_talk_icon_hide();
  if (ns_trace::on())
    ns_trace::emit("tutorial_step", [&] {
      return engine::json::ordered{{"index", static_cast<int>(current_index_)}, {"step", in_step}};
    });
  return tuto_type_->set_step(in_step, std::move(in_data));
}

// The step number is worked out when the timer fires, not here. A second call during the delay at
// step 2 therefore first completes the move to 3, and its own timer then leads to 4. A negative
// delay counts as 0.
bool tutorial_mgr::next_step(float in_delay_sec, obj_list in_data) {
  auto& timers = ns_timer::timer_helper::instance();
  timers.complete_force(k_timer);
  const int id = timers.start_using_sec(
      k_timer, std::max(in_delay_sec, 0.0f), true,
      [this](const obj_list& in_list) { onNextStep(in_list); }, std::move(in_data), true);
  return id != 0;
}

void tutorial_mgr::onNextStep(const obj_list& in_data) {
  // Must come before set_step: the script may ask for its next advance while the step plays, and
  // removing the items afterwards would cancel that timer.
  ns_timer::timer_helper::instance().remove_items(k_timer);
  if (current_state_ != state::PLAYING || current_index_ == index::NONE) return;
  if (!set_step(current_step_ + 1, in_data)) end(false);
}

bool tutorial_mgr::next_step_if_playing(const std::vector<int>& in_obj_arr) {
  return next_step_if_playing(0.01f, in_obj_arr);
}

// Stops at the first match, so one call advances at most once even when several entries fit.
bool tutorial_mgr::next_step_if_playing(float in_delay, const std::vector<int>& in_obj_arr) {
  for (int v : in_obj_arr) {
    if (is_playing({static_cast<int>(tutorial_enum::to_index(v))})) return next_step(in_delay, nullptr);
  }
  return false;
}

bool tutorial_mgr::next_step_using_obj(engine::component* in_component, float in_offset) {
  if (!in_component) return false;
  return next_step_using_obj(&in_component->owner(), in_offset);
}

bool tutorial_mgr::next_step_using_obj(engine::component* in_component, float in_offset_x, float in_offset_y,
                                       float in_offset_w, float in_offset_h) {
  if (!in_component) return false;
  return next_step_using_obj(&in_component->owner(), in_offset_x, in_offset_y, in_offset_w, in_offset_h);
}

bool tutorial_mgr::next_step_using_obj(engine::game_object* in_game_obj, float in_offset) {
  // Shrinks the rectangle evenly on all sides: an offset of 10 moves the corner by 10 and takes 20
  // off width and height. A negative offset enlarges it in the same way.
  const float offset_w = in_offset != 0.0f ? in_offset * -2.0f : 0.0f;
  return next_step_using_obj(in_game_obj, in_offset, in_offset, offset_w, offset_w);
}

bool tutorial_mgr::next_step_using_obj(engine::game_object* in_game_obj, float in_offset_x, float in_offset_y,
                                       float in_offset_w, float in_offset_h) {
  if (!in_game_obj) return false;
  // Only UI objects carry a rect_transform; anything else is measured through its sprite renderer.
  if (in_game_obj->get_component<engine::ui::rect_transform>())
    return next_step_using_obj_ui(in_game_obj, in_offset_x, in_offset_y, in_offset_w, in_offset_h);
  return next_step_using_obj_normal(in_game_obj, in_offset_x, in_offset_y, in_offset_w, in_offset_h);
}

bool tutorial_mgr::next_step_using_obj_normal(engine::game_object* in_game_obj, float in_offset_x, float in_offset_y,
                                              float in_offset_w, float in_offset_h) {
  if (!in_game_obj) return false;
  auto* renderer = in_game_obj->get_component<engine::sprite_renderer>();
  if (!renderer) return false;
  const engine::vec3 pos = in_game_obj->transform().position();
  const engine::rect bounds = renderer->local_bounds();
  auto rect = util_transform::instance().make_rect_screen(pos.x + in_offset_x, pos.y + in_offset_y,
                                                           bounds.w + in_offset_w, bounds.h + in_offset_h);
  if (!rect) return false;
  return next_step(0.01f, std::make_shared<obj_arr>(obj_arr{obj(*rect)}));
}

bool tutorial_mgr::next_step_using_obj_ui(engine::game_object* in_game_obj, float in_offset_x, float in_offset_y,
                                          float in_offset_w, float in_offset_h) {
  if (!in_game_obj || !in_game_obj->active_in_hierarchy()) return false;
  auto& util = util_rect_transform::instance();
  auto* rt = util.get_rect_transform(in_game_obj);
  if (!rt) return false;
  const engine::vec2 pos = util.calc_pos_using_root(rt, {0, 0}, logic::enums::ANCHOR_PRESET::LEFT_TOP);
  const engine::vec2 size = util.calc_size(rt);
  // Turns the upward y of the UI into a distance down from the top, the form the mask expects.
  // With pos (100, -200), size 300 by 80 and offsets 10, 10, -20, -20 the result is x 110, y 210,
  // width 280, height 60.
  const lib_area::rect_xy rect(pos.x + in_offset_x, in_offset_y - pos.y, size.x + in_offset_w, size.y + in_offset_h);
  return next_step(0.01f, std::make_shared<obj_arr>(obj_arr{obj(rect)}));
}

bool tutorial_mgr::end(bool in_is_skip) {
  // Also stops re-entry: the state is END before the script and the listeners are called, so an
  // end from one of them returns here.
  if (current_state_ == state::END) return false;
  ns_timer::timer_helper::instance().remove_items(k_timer);
  game_info_mgr::instance().set_is_pause_but_time_passed(false);
  // Held in a local so the script lives until its own end has run, even if a new tutorial fills
  // the member meanwhile.
  std::unique_ptr<tuto_type_abstract> script = std::move(tuto_type_);
  const bool was_playing = current_state_ == state::PLAYING;
  prev_index_ = current_index_;
  current_index_ = index::NONE;
  current_step_ = -1;
  current_state_ = state::END;
  // Only a tutorial that reached PLAYING was traced as started, so the two trace events stay in
  // pairs.
  if (was_playing) ns_trace::tutorial_ended(static_cast<int>(prev_index_));
  // The script ends after the manager has let the tutorial go, so an intro
  // that leaves its scene finds no tutorial playing.
  if (script) {
    script->end(in_is_skip);
    script->dispose();
  }
  dispatch_end(prev_index_, in_is_skip);
  ns_unit::unit_mgr::instance().dispatch_talk_icon_dispose();
  ns_popup::popup_reserve_mgr::instance().check_start_timer(ns_popup::popup_enum::reserve_timer_type::FAST);
  return true;
}

bool tutorial_mgr::skip_confirm() {
  if (!tuto_type_ || !tuto_type_->is_skip_enable() || !is_playing_anything()) return false;
  auto& popups = ns_popup::popup_mgr::instance();
  // A second request while the question is open acts as a cancel: it lifts the pause and closes
  // the popup.
  if (popups.is_show(ns_popup::popup_enum::index::COMMON_POPUP)) {
    onSkipCancel();
    return popups.hide(ns_popup::popup_enum::index::COMMON_POPUP, true, false);
  }
  game_info_mgr::instance().set_is_pause(true);
  auto& lang = lang_mgr::instance();
  const bool shown = popups.show_common_popup(
      lang.get_text(tuto_type_->is_story() ? "STORY" : "TUTO"), lang.get_text("SKIP_CONFIRM"),
      [this](const obj_list&) { onSkipOk(); }, nullptr, [this](const obj_list&) { onSkipCancel(); }, nullptr, true,
      false);
  // Without a popup no button could lift the pause set above, so it is lifted here.
  if (!shown) onSkipCancel();
  return shown;
}

void tutorial_mgr::onSkipOk() {
  game_info_mgr::instance().set_is_pause(false);
  end(true);
}

void tutorial_mgr::onSkipCancel() { game_info_mgr::instance().set_is_pause(false); }

bool tutorial_mgr::is_intro_complete() const {
  return tutorial_info_mgr::instance().is_exist(static_cast<int>(index::INTRO));
}

// True even when the intro was recorded before; push_data then adds nothing and asks for no save.
bool tutorial_mgr::save_intro() {
  tutorial_info_mgr::instance().push_data(static_cast<int>(index::INTRO), true);
  return true;
}

bool tutorial_mgr::next_scene_after_intro_end() {
  save_intro();
  return ns_seam::ask<ns_scene_startup::entry_questions>().next_scene_after_intro_end();
}

}  // namespace ns_tutorial
