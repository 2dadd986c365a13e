/*
 * Runs the life of a single popup and keeps the table of popup rows. A row has to be registered
 * before the manager can open its popup, since the template path and default layer come from it.
 * Once awake has prepared the popup, show and hide each run a fade or skip it, ending in
 * show_complete or hide_internal, and the latter has the popup destroyed through the manager. The
 * did_click_ flag is shared by both paths and by the click handlers, which ignore clicks while it
 * is set.
 */
#include "game/ui/popup/popup.h"

#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/render/renderer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/screen/resolution.h"

namespace ns_popup {

bool is_pc_layout() {
  // The layout the screens are drawn in: the window's shape, which a window
  // turned by the player changes while the scene manager keeps the platform
  // it started on; without a window, the scene manager's PC platform.
  engine::runtime* rt = engine::runtime::current_or_null();
  if (auto* r = rt ? engine::renderer::find(*rt) : nullptr)
    return r->layout() == engine::window_layout::landscape;
  return ns_seam::ask<ns_scene::scene_questions>().is_pc();
}

// Chosen anew on each call, so turning the window between two calls can change the answer. Both
// names have a template registered, so either one can be loaded.
const std::string& popup_info::filename() const { return is_pc_layout() ? filename_pc_ : filename_mobile_; }

// --- table ---------------------------------------------------------------------------

namespace {

using table = data_struct<popup_enum::index, std::shared_ptr<popup_info>>;

// Every row declared in this process.
table& registered_rows() {
  // Built on the first call, so a registration that runs early in start-up still finds a table.
  static table rows;
  return rows;
}

}  // namespace

bool register_popup(engine::runtime& rt, const popup_row& in_row, popup_builder in_build_pc,
                    popup_builder in_build_mobile) {
  const int i = static_cast<int>(in_row.index);
  if (i < 0 || i >= static_cast<int>(popup_enum::index::END)) return false;
  // The null tests stand before the dereferences, so a null name is refused without being read. A
  // missing portrait builder is allowed.
  if (!in_row.path || !in_row.filename_pc || !in_row.filename_mobile || !*in_row.path || !*in_row.filename_pc ||
      !*in_row.filename_mobile || !in_build_pc)
    return false;
  const std::string path = in_row.path;
  const std::string pc = in_row.filename_pc;
  const std::string mobile = in_row.filename_mobile;
  // With one shared file name the landscape builder is used, and a portrait builder passed along
  // with it is ignored.
  if (pc == mobile) {
    rt.templates().add(path + "/" + pc, std::move(in_build_pc));
  } else {
    // The portrait template has to be added first: it may copy in_build_pc, which the next line
    // moves away. With path "ui/a" and files "a_pc" and "a_m", the keys become "ui/a/a_m" and
    // "ui/a/a_pc".
    rt.templates().add(path + "/" + mobile, in_build_mobile ? std::move(in_build_mobile) : in_build_pc);
    rt.templates().add(path + "/" + pc, std::move(in_build_pc));
  }
  registered_rows().add(in_row.index, std::make_shared<popup_info>(path, pc, mobile, in_row.layer, in_row.is_real_popup,
                                                                   in_row.is_showing_index_list_add_enable));
  return true;
}

const table& util_popup_info::items() const { return registered_rows(); }

const popup_info* util_popup_info::get_item(popup_enum::index in_index) const {
  if (in_index == popup_enum::index::NONE) return nullptr;
  // The table owns the row, so the pointer is good only until the index is declared again. An
  // undeclared index gives null, which the getters below turn into an empty string, the POPUP
  // layer or false.
  return registered_rows().get_item(in_index).get();
}

std::string util_popup_info::get_path(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r ? r->path() : std::string();
}

std::string util_popup_info::get_filename(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r ? r->filename() : std::string();
}

popup_enum::layer util_popup_info::get_layer(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r ? r->layer() : popup_enum::layer::POPUP;
}

bool util_popup_info::is_real_popup(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r && r->is_real_popup();
}

bool util_popup_info::is_showing_index_list_add_enable(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r && r->is_showing_index_list_add_enable();
}

// --- popup base ------------------------------------------------------------------------

void popup::awake() {
  // Runs before the fade is looked at, so an init that calls set_tween keeps its own; the default
  // fade is added only when none is set.
  init();
  if (!tween_.get()) {
    auto* t = owner().add_component<ns_tween::tween_alpha_ui>();
    tween_ = engine::ref<ns_tween::tween_alpha_ui>(t);
    t->init(true);
  }
  add_event();
  reset();
  auto* rs = lib_resolution_checker::resolution_setting::instance();
  if (rs && rs->is_resolution_low()) {
    if (is_pc_layout())
      owner().add_component<lib_resolution_checker::ui_resizer_resolution_low>();
    else
      owner().add_component<lib_resolution_checker::ui_resizer_resolution_low_portrait>();
  }
}

// True only for the call that flips the flag, so an override can use the result to subscribe once.
// remove_event mirrors it.
bool popup::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool popup::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  return true;
}

bool popup::show(bool in_use_tween) {
  // Blocks the click handlers until show_complete clears it, so a popup that is still fading in
  // cannot be closed by a click.
  did_click_ = true;
  is_bg_click_ = false;
  auto* t = tween_.get();
  if (t) t->stop();
  if (!in_use_tween || game_info_mgr::instance().is_pause() || !t) {
    show_complete();
    return true;
  }
  // The fade can outlive the popup, so the callback holds a handle and tests it instead of using a
  // bare this.
  engine::ref<popup> self(this);
  const bool started = t->do_start(0.0f, 1.0f, TWEEN_DURATION, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, [self] {
    if (auto* s = self.get()) s->show_complete();
  });
  // No callback will come to clear the flag when the fade did not start, and the popup would
  // otherwise ignore every click.
  if (!started) did_click_ = false;
  return true;
}

bool popup::show_complete() {
  did_click_ = false;
  if (auto* t = tween_.get())
    if (auto* cg = t->canvas_group()) cg->alpha = 1.0f;
  util_mgr::instance().set_alpha_ui_renderer(&owner(), 1.0f, true);
  return true;
}

bool popup::hide(bool in_use_tween, bool /*in_use_esc*/) {
  // Nothing on the hiding path clears this again, so a second click cannot start another hide.
  // Only a new show makes the popup clickable again.
  did_click_ = true;
  auto* t = tween_.get();
  if (t) t->stop();
  if (!in_use_tween || game_info_mgr::instance().is_pause() || !t) {
    hide_internal();
    return true;
  }
  engine::ref<popup> self(this);
  const bool started = t->do_start(1.0f, 0.0f, TWEEN_DURATION, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, [self] {
    if (auto* s = self.get()) s->hide_internal();
  });
  if (!started) hide_internal();
  return true;
}

bool popup::hide_internal() {
  // The manager disposes of a popup it tracks and returns true. False means it had no live popup
  // under this index, so the popup disposes of its own object.
  if (!popup_mgr::instance().remove_item(popup_index_)) util_mgr::instance().dispose(&owner());
  popup_reserve_mgr::instance().check_start_timer(popup_enum::reserve_timer_type::DIRECT);
  return true;
}

void popup::onCloseClick() {
  if (did_click_) return;
  // A click on the background skips btn_click(true); onBgClick has already asked with false.
  if (!is_bg_click_ && !game_mgr::instance().btn_click(true)) return;
  hide(true, false);
}

void popup::onHomeClick() {
  if (did_click_ || !game_mgr::instance().btn_click(true)) return;
  // Copied first, because a hide without a fade, as during a pause, can finish at once and dispose
  // resets popup_index_ to NONE. The copy keeps hide_all from hiding this popup a second time.
  const popup_enum::index own = popup_index_;
  hide(true, false);
  popup_mgr::instance().hide_all(true, true, own);
}

void popup::onBgClick() {
  if (did_click_ || !is_hide_when_click_dark_layer_) return;
  if (!game_mgr::instance().btn_click(false)) return;
  is_bg_click_ = true;
  onCloseClick();
}

void popup::on_pointer_click(engine::ui::pointer_event_data& e) {
  if (did_click_ || !is_hide_when_click_dark_layer_) return;
  // Only a press and a release both on the dark background itself close it;
  // a press on a child element dragged out onto the background does not.
  if (e.raw_pointer_press.get() != &owner() || e.pointer_current_raycast.object != &owner()) return;
  is_bg_click_ = true;
  onCloseClick();
}

void popup::on_destroy() {
  // Must come before dispose, which clears the index. A popup that never received one is not
  // reported.
  if (popup_index_ != popup_enum::index::NONE) ns_trace::popup_hidden(static_cast<int>(popup_index_));
  dispose();
}

void popup::set_base_info(popup_enum::index in_index, popup_enum::layer in_layer) {
  popup_index_ = in_index;
  layer_ = in_layer;
}

void popup::dispose() {
  remove_event();
  if (auto* t = tween_.get()) t->stop();
  popup_index_ = popup_enum::index::NONE;
}

}  // namespace ns_popup
