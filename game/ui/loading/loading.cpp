/*
 * Shows and hides the loading screens and the busy indicator. Calls enter through the
 * loading_helper facade, which finds the live loading_controller; the controller picks a screen by
 * scene index and forwards the request. A screen being shown sets its title and runs a per-frame
 * routine that fills its gauge over the given duration. Hiding stops that routine and deactivates
 * the object. The controller survives scene changes, and the facade answers false while there is
 * none.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/ui/loading/loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/ui/bg/backdrop.h"
#include "game/ui/bg/bg.h"
#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/numbers/util_math.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/util_mgr.h"
#include "game/ui/font/font_mgr.h"

// --- gauge -----------------------------------------------------------------------------------------------

bool gauge_loading::init() {
  // True only for the first call; a later false means already initialised, not failed.
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// The ratio is clamped to 0..1, so an elapsed time past the end still reads as full: 3 of 4
// seconds gives 0.75 and 75 percent, 5 of 4 gives 100. A duration of zero or less gives 0 instead
// of dividing by it.
bool gauge_loading::set_info(float in_time, float in_duration) {
  if (!img_fill && !txt_value) return false;
  ratio_ = in_duration > 0.0f ? std::clamp(in_time / in_duration, 0.0f, 1.0f) : 0.0f;
  if (img_fill) img_fill->set_fill_amount(ratio_);
  // The ratio is shown as a whole percent (half-way reads "50%").
  const float percent = std::floor(ratio_ * 100.0f);
  util_mgr::instance().set_text(txt_value, util_mgr::instance().str_percent(percent, true), "");
  return true;
}

// --- tips --------------------------------------------------------------------------------------------------

bool tip_loading::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// Picks a random tip other than the current one, so the same tip never comes up twice running.
// With tip 2 current, the candidates start 0, 1, 3, so slot 2 yields tip 3, whose text key is
// TIP_LOADING_4 because keys count from 1. At least one other tip must exist, and the random upper
// bound must be exclusive for the slot to stay in range.
bool tip_loading::refresh() {
  auto& lm = lang_mgr::instance();
  auto& u = util_mgr::instance();
  u.set_text(txt_title, lm.get_text("TIP"), "");
  std::vector<int> candidates;
  for (int i = 0; i < INDEX_MAX; ++i)
    if (i != index_current_) candidates.push_back(i);
  const int pick = candidates[static_cast<std::size_t>(u.random_value(0, static_cast<int>(candidates.size())))];
  index_current_ = pick;
  const std::string desc = lm.get_text("TIP_LOADING_" + std::to_string(pick + 1));
  // A tip without text leaves the previous description on display, though the current index has
  // already moved on.
  if (!desc.empty()) u.set_text(txt_desc, desc, "");
  if (auto* fonts = lib_font::font_auto_mgr::instance()) fonts->dispatch_refresh(false);
  return true;
}

// --- indicator -----------------------------------------------------------------------------------------------

void loading_indicator::update() {
  if (!contents_transform) return;
  // Scaling by elapsed time keeps the spin independent of frame rate: speed 90 over 0.5 lowers the
  // rotation by 45.
  const float turn = speed * game_mgr::instance().time_elapsed();
  contents_transform->set_local_rotation(contents_transform->local_rotation() - turn);
}

// --- screens ----------------------------------------------------------------------------------------------------

void loading_screen_base::awake() { origin_time_ = time_; }

// Immediate hide. The zero target lets a later show_tween get past its already-shown test, and
// stopping the routines ends a gauge still filling.
bool loading_screen_base::hide() {
  target_alpha_ = 0.0f;
  stop_all_routines();
  owner().set_active(false);
  return true;
}

void loading_screen_base::start_gauge(float in_duration) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative
  // durations.
  if (!(in_duration > 0.0f)) return;
  // The screen and duration are passed as parameters, not captured: parameters are kept in the
  // coroutine's own frame, while captures would die with the temporary lambda at the first
  // suspension. The ref is tested again after each frame, ending the loop once it is empty.
  start_routine([](engine::ref<loading_screen_base> self, float duration) -> engine::routine {
    float elapsed = 0.0f;
    while (self) {
      if (elapsed < duration) {
        elapsed += game_mgr::instance().time_elapsed_origin();
        if (self->gauge) self->gauge->set_info(elapsed, duration);
        co_await engine::next_frame();
        continue;
      }
      // Finishes on an exact full gauge. With a duration of 1 and frames of 0.4, elapsed runs 0.4,
      // 0.8, 1.2, and the next frame lands here. The screen stays up until something hides it.
      if (self->gauge) self->gauge->set_info(duration, duration);
      co_return;
    }
  }(engine::ref<loading_screen_base>(this), in_duration));
}

void loading::set_title() { util_mgr::instance().set_text(txt_title, lang_mgr::instance().get_text("GAME_TITLE"), ""); }

bool loading::show_tween(int in_scene_next_index, float in_duration, float /*in_tween_time*/) {
  // A repeated request while already showing must not restart the gauge or change the tip.
  if (is_visible() && target_alpha_ == 1.0f) return false;
  owner().set_active(true);
  target_alpha_ = 1.0f;
  set_title();
  const auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
  const auto next = static_cast<ns_scene::scene_enum::index>(in_scene_next_index);
  std::string line;
  // Only battle scenes get a destination line, with the scene name put in place of the first {0}.
  // For other scenes the line stays empty, which clears text left from an earlier show.
  if (scenes.is_battle_scene(next)) {
    line = lang_mgr::instance().get_text("LOADING_SCENE_NEXT");
    const auto at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, scenes.str_name(next));
  }
  util_mgr::instance().set_text(txt_scene, line, "");
  if (tip) tip->owner().set_active(tip->refresh());
  // Scene index 0 shows the screen without its contents object.
  if (game_obj_contents) game_obj_contents->set_active(in_scene_next_index != 0);
  // An earlier gauge routine has to end before the new one starts, or both would write to the same
  // gauge.
  stop_all_routines();
  start_gauge(in_duration);
  if (auto* fonts = lib_font::font_auto_mgr::instance()) fonts->dispatch_refresh(false);
  return false;
}

// Takes effect at once, as the tween time is unused; hide() sets the zero target that the first
// test looks for.
bool loading::hide_tween(float /*in_tween_time*/) {
  if (is_visible() && target_alpha_ == 0.0f) return false;
  owner().set_active(true);
  set_title();
  util_mgr::instance().set_text(txt_scene, "", "");
  hide();
  return false;
}

bool loading_dungeon::init() { return true; }

void loading_dungeon::set_title() {
  if (!txt_title) return;
  using L = lang_enum::lang_type;
  const L lang = game_info_mgr::instance().lang_type();
  // Both Chinese variants and Japanese share one font, Vietnamese has its own, and all other
  // languages use the normal one. An empty font name leaves the text's font unchanged.
  const std::string& f = (lang == L::ZH_CN || lang == L::ZH_TW || lang == L::JP) ? font_noto
                         : lang == L::VIET                                       ? font_vietnam
                                                                                 : font_normal;
  if (!f.empty()) txt_title->set_language(f);
  util_mgr::instance().set_text(txt_title, lang_mgr::instance().get_text("DUNGEON_CN_ENG"), "");
}

bool loading_dungeon::set_chapter(int in_chapter) {
  if (!backdrop) return false;
  backdrop->set_picture(ns_bg::tier_picture_name(in_chapter));
  return true;
}

// Same sequence as loading::show_tween, but with no scene line, tip or contents to set, so the
// scene index is unused.
bool loading_dungeon::show_tween(int /*in_scene_next_index*/, float in_duration, float /*in_tween_time*/) {
  if (is_visible() && target_alpha_ == 1.0f) return false;
  owner().set_active(true);
  target_alpha_ = 1.0f;
  set_title();
  stop_all_routines();
  start_gauge(in_duration);
  return false;
}

bool loading_dungeon::hide_tween(float /*in_tween_time*/) {
  if (is_visible() && target_alpha_ == 0.0f) return false;
  owner().set_active(true);
  set_title();
  hide();
  return false;
}

bool loading_fishing::init() { return loading_dungeon::init(); }

void loading_fishing::set_title() {
  if (!img_title) return;
  auto pic = loading_helper::instance().get_pic_title();
  // Without a picture the title object is switched off; it is switched on again below when a later
  // call finds one.
  if (!pic) {
    img_title->owner().set_active(false);
    return;
  }
  img_title->owner().set_active(true);
  util_mgr::instance().set_img(img_title, pic);
}

// --- controller ------------------------------------------------------------------------------------------------

void loading_controller::awake() {
  // The first controller wins. A duplicate destroys its own object and returns before it registers
  // for events or touches the screens.
  if (instance_ && instance_.get() != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = this;
  rt().dont_destroy_on_load(&owner());
  // Order matters: the first screen added is the fallback in get_item, so the general one goes in
  // ahead of the other.
  items_.clear();
  if (loading_) items_.push_back(loading_);
  if (loading_dungeon_fishing) items_.push_back(loading_dungeon_fishing);
  if (indicator) indicator->hide();
  for (auto* s : items_) s->hide();
  if (txt_debug) txt_debug->owner().set_active(false);
  add_event();
}

void loading_controller::on_destroy() {
  SceneObjectCustomCallback::on_destroy();
  // A duplicate being destroyed must not clear the reference to the surviving controller.
  if (instance_.get() == this) instance_.reset();
}

bool loading_controller::add_event() {
  // Subscribes only when the base accepts the registration; remove_event mirrors this so the two
  // stay paired.
  if (!SceneObjectCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_debug.add(this, &loading_controller::on_debug);
  return true;
}

bool loading_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_debug.remove(this, &loading_controller::on_debug);
  return true;
}

void loading_controller::on_debug(const std::string&) {
  if (txt_debug) txt_debug->owner().set_active(false);
}

// An index that no screen claims falls back to the first screen, so null comes back only when
// there are no screens. Hiding by an unclaimed index therefore acts on that fallback too.
loading_interface* loading_controller::get_item(int in_scene_index) const {
  for (auto* s : items_)
    if (s->get_scene_index() == in_scene_index) return s;
  return items_.empty() ? nullptr : items_.front();
}

bool loading_controller::show_indicator() {
  if (!indicator) return false;
  indicator->show();
  return true;
}
bool loading_controller::hide_indicator() {
  if (!indicator) return false;
  indicator->hide();
  return true;
}
bool loading_controller::is_indicator_visible() const { return indicator && indicator->owner().active_self(); }
bool loading_controller::hide_all() {
  hide_indicator();
  for (auto* s : items_) s->hide();
  return true;
}
bool loading_controller::show_loading_tween(int in_scene_next_index, float in_duration, float in_time) {
  loading_interface* s = get_item(in_scene_next_index);
  return s ? s->show_tween(in_scene_next_index, in_duration, in_time) : false;
}
// The result tells only whether an indicator exists, not whether a loading screen was hidden.
bool loading_controller::hide_when_ready(int in_scene_index) {
  hide_loading_tween(in_scene_index, 0.5f);
  return hide_indicator();
}
bool loading_controller::hide_loading(int in_scene_index) {
  loading_interface* s = get_item(in_scene_index);
  return s ? s->hide() : false;
}
bool loading_controller::hide_loading_tween(int in_scene_index, float in_time) {
  loading_interface* s = get_item(in_scene_index);
  return s ? s->hide_tween(in_time) : false;
}
bool loading_controller::is_loading_visible(int in_scene_index) const {
  loading_interface* s = get_item(in_scene_index);
  return s ? s->is_visible() : false;
}

// --- facade -------------------------------------------------------------------------------------------------------

loading_helper& loading_helper::instance() {
  static loading_helper inst;
  return inst;
}

// Looked up again whenever the cached reference is empty, so calls made before a controller exists
// return false and later ones find it.
loading_controller* loading_helper::controller() {
  if (!controller_) controller_ = loading_controller::instance();
  return controller_.get();
}

bool loading_helper::show_indicator() {
  auto* c = controller();
  return c ? c->show_indicator() : false;
}
bool loading_helper::hide_indicator() {
  auto* c = controller();
  return c ? c->hide_indicator() : false;
}
bool loading_helper::hide_all() {
  auto* c = controller();
  return c ? c->hide_all() : false;
}
bool loading_helper::show_loading_tween(int in_scene_next_index, float in_duration, float in_time) {
  auto* c = controller();
  return c ? c->show_loading_tween(in_scene_next_index, in_duration, in_time) : false;
}
bool loading_helper::hide_when_ready(int in_scene_index) {
  auto* c = controller();
  return c ? c->hide_when_ready(in_scene_index) : false;
}
bool loading_helper::hide_loading(int in_scene_index) {
  auto* c = controller();
  return c ? c->hide_loading(in_scene_index) : false;
}
bool loading_helper::hide_loading_tween(int in_scene_index, float in_time) {
  auto* c = controller();
  return c ? c->hide_loading_tween(in_scene_index, in_time) : false;
}
bool loading_helper::is_loading_visible(int in_scene_index) {
  auto* c = controller();
  return c ? c->is_loading_visible(in_scene_index) : false;
}

std::shared_ptr<engine::sprite> loading_helper::get_pic_title() const {
  using L = lang_enum::lang_type;
  using names = ns_atlas::sprite_name_common;
  // English is the default for every language without a case below. The sprite may be null, which
  // loading_fishing::set_title handles by hiding the title.
  const char* name = names::TITLE_EN;
  switch (game_info_mgr::instance().lang_type()) {
    case L::ZH_CN: name = names::TITLE_CHINESE_SIMPLIFY; break;
    case L::ZH_TW: name = names::TITLE_CHINESE; break;
    case L::JP: name = names::TITLE_JAPANESE; break;
    case L::THAI: name = names::TITLE_THAI; break;
    default: break;
  }
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, name);
}
