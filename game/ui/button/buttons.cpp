/*
 * Runs the interface's buttons: what they show, when they answer a press, and which of their looks
 * is visible. A text button finds its widgets in init(), and settings made earlier wait in
 * reserved fields that init() then applies through the same setters. The held button moves between
 * idle and held on pointer events, while update() repeats the touch at a shrinking interval.
 * Buttons with several looks hide them all and then show the one for the current state. Goods
 * buttons get their pictures through the goods seam and ask for a layout refresh once their
 * contents have changed.
 */
#include "game/ui/button/buttons.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/goods/goods_questions.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/widget/widgets.h"

// --- text buttons ------------------------------------------------------------------------------

bool btn_common::init() {
  if (did_init_) return false;
  // Set before the setters below run: while it is false they only store their value, so the
  // reserved settings would never reach the widgets.
  did_init_ = true;
  btn_ = engine::ref<engine::ui::button>(owner().get_component<engine::ui::button>());
  // A picture wired in beforehand is kept; only an empty reference falls back to the image on the
  // button's own object.
  if (!img.get()) img = engine::ref<engine::ui::image>(owner().get_component<engine::ui::image>());
  init_text();
  set_text_after_init();
  // With nothing reserved this passes -1, which set_alpha() ignores, so the picture keeps the
  // alpha it came with.
  set_alpha(reserved_alpha_);
  set_interactable(reserved_interactable_);
  return true;
}

// Keeps a label that is already set; otherwise looks for a child named by text_child_name(), which
// is how btn_common_tmp finds its differently named label.
void btn_common::init_text() {
  if (txt.get()) return;
  txt = engine::ref<engine::ui::text>(util_mgr::instance().find_obj<engine::ui::text>(&transform(), text_child_name()));
}

void btn_common::set_text_after_init() {
  auto* t = txt.get();
  if (!t) return;
  // Text reserved before init wins over str_lang, and with neither the label is emptied. refresh()
  // makes the same choice again, so a new str_lang shows then if no text was reserved.
  t->set_text(!reserved_str_.empty() ? reserved_str_ : (str_lang.empty() ? "" : lang_mgr::instance().get_text(str_lang)));
  if (has_reserved_text_color_) t->set_color(reserved_text_color_);
}

std::string btn_common::text() const { return txt.get() ? txt->get_text() : std::string(); }

// Before init the text is only held. An empty string held this way counts as nothing reserved, so
// str_lang decides the label.
void btn_common::set_text(const std::string& in_str) {
  if (!did_init_) {
    reserved_str_ = in_str;
    return;
  }
  if (auto* t = txt.get()) t->set_text(in_str);
}

float btn_common::alpha() const { return img.get() ? img->alpha() : 0.0f; }

void btn_common::set_alpha(float in_alpha) {
  // Negative values mean "leave the alpha alone", which lets -1 stand for nothing reserved.
  if (in_alpha < 0.0f) return;
  if (!did_init_) {
    reserved_alpha_ = in_alpha;
    return;
  }
  if (auto* i = img.get()) i->set_alpha(in_alpha);
}

bool btn_common::interactable() const { return btn_.get() ? btn_->interactable() : false; }

void btn_common::set_interactable(bool in_value) {
  if (!did_init_) {
    reserved_interactable_ = in_value;
    return;
  }
  if (auto* b = btn_.get()) b->set_interactable(in_value);
}

engine::color btn_common::text_color() const { return txt.get() ? txt->color() : engine::color{1, 1, 1, 1}; }

void btn_common::set_text_color(const engine::color& in_color) {
  if (!did_init_) {
    reserved_text_color_ = in_color;
    has_reserved_text_color_ = true;
    return;
  }
  // Drops the colour reserved before init; otherwise the next refresh() would put it back over the
  // one set here.
  has_reserved_text_color_ = false;
  if (auto* t = txt.get()) t->set_color(in_color);
}

bool btn_common::refresh() {
  set_text_after_init();
  return true;
}

bool btn_common::show() {
  owner().set_active(true);
  return true;
}

bool btn_common::hide() {
  owner().set_active(false);
  return true;
}

bool btn_common::set_bg_normal() {
  auto* m = lib_material::material_mgr::instance();
  return m && img.get() ? m->set_default(img.get()) : false;
}

// Changes only the picture's material; whether the button can be pressed stays as it was. Returns
// false without a material manager or a picture.
bool btn_common::set_bg_gray() {
  auto* m = lib_material::material_mgr::instance();
  return m && img.get() ? m->set_gray(img.get()) : false;
}

void btn_common::onClick() {
  if (event_click.count() > 0) event_click.raise();
}

// Lets go of the widgets and listeners and returns to the state before init, so setters hold their
// values again and another init() looks the widgets up afresh. The reserved values themselves are
// kept.
void btn_common::dispose() {
  btn_ = {};
  img = {};
  txt = {};
  event_click.clear();
  did_init_ = false;
}

// --- held button --------------------------------------------------------------------------------

bool continuity_help::show() {
  // The object is switched on first because the test below needs it active. If it still isn't, say
  // under an inactive parent, no hide timer is started.
  owner().set_active(true);
  if (!is_active_and_enabled()) return false;
  // Each call replaces the running timer, so the bubble goes one second after the last show(), not
  // after the first.
  if (timer_) stop_routine(timer_);
  timer_ = start_routine(hide_timer(engine::ref<continuity_help>(this)));
  return true;
}

bool continuity_help::hide() {
  owner().set_active(false);
  return true;
}

// Takes a reference rather than a bare pointer, since the bubble may be gone when the wait ends.
// The id is cleared before hiding so that a later show() doesn't try to stop a finished routine.
engine::routine continuity_help::hide_timer(engine::ref<continuity_help> self) {
  co_await engine::wait_realtime(1.0);
  if (auto* s = self.get()) {
    s->timer_ = 0;
    s->hide();
  }
}

void btn_continuity::awake() {
  touch_interval_ = touch_interval_start;
  hide_continuity_help();
}

void btn_continuity::on_enable() {
  reset();
  hide_continuity_help();
}

// A button that vanishes under the finger may get no pointer up, so the hold and the shared touch
// flag are ended here as well.
void btn_continuity::on_disable() {
  reset();
  hide_continuity_help();
}

void btn_continuity::on_pointer_down(engine::ui::pointer_event_data&) { check_input_start(); }

void btn_continuity::on_pointer_up(engine::ui::pointer_event_data&) { reset(); }

// Starts a hold from idle (0) and fires the first touch at once, without waiting for an interval.
// A second press during a hold is ignored, so it can't restart the interval.
void btn_continuity::check_input_start() {
  if (state_ != 0) return;
  touch_interval_ = touch_interval_start;
  state_ = 1;
  game_info_mgr::instance().set_is_touch_continuity_ing(true);
  do_touch();
}

void btn_continuity::update() {
  // Scrolling ends the hold for good: the state returns to idle, and only a new press starts
  // repeating again.
  if (game_info_mgr::instance().is_scrolling()) {
    reset();
    return;
  }
  if (state_ == 1) check_input_continuity();
}

// Fires when the time gathered reaches the interval, then shortens the interval. With the
// defaults, the press fires at 0, the next touch follows after 0.2, the one after that 0.1 later,
// and from then on the interval is clamped to 0.01. Time beyond the interval is dropped, and one
// update fires at most once.
void btn_continuity::check_input_continuity() {
  current_time_ += game_mgr::instance().time_elapsed_origin();
  if (current_time_ < touch_interval_) return;
  // std::clamp needs touch_interval_min to be no greater than touch_interval_start; otherwise its
  // behaviour is undefined.
  touch_interval_ = std::clamp(touch_interval_ - touch_interval_sub, touch_interval_min, touch_interval_start);
  current_time_ = 0.0f;
  do_touch();
}

// Each touch also shows the bubble anew, which restarts its timer and keeps it up while touches
// come less than a second apart.
void btn_continuity::do_touch() {
  dispatch_touch();
  show_continuity_help();
}

// Does nothing when idle. The touch flag in game_info_mgr is shared, so a button that isn't held
// must not clear it for one that is.
bool btn_continuity::reset() {
  if (state_ == 0) return false;
  current_time_ = 0.0f;
  state_ = 0;
  game_info_mgr::instance().set_is_touch_continuity_ing(false);
  return true;
}

void btn_continuity::show_continuity_help() {
  if (auto* h = continuity_help_obj.get()) h->show();
}

void btn_continuity::hide_continuity_help() {
  if (auto* h = continuity_help_obj.get()) h->hide();
}

// --- check box ---------------------------------------------------------------------------------------

bool check_box::init() {
  if (did_init_) return false;
  did_init_ = true;
  // Shows the choice held by set_select() before init, or the unchecked look if there was none.
  apply(is_select_reserved_);
  return true;
}

void check_box::apply(bool in_value) {
  auto& u = util_mgr::instance();
  u.set_visible_obj(img_check_on.get(), in_value);
  u.set_visible_obj(img_check_off.get(), !in_value);
}

// The visible check picture is the state; no separate field holds it. A missing or inactive
// picture reads as unselected, and a value still waiting for init isn't seen here.
bool check_box::select() const {
  auto* on = img_check_on.get();
  return on && on->is_active_and_enabled();
}

void check_box::set_select(bool in_value) {
  if (!did_init_) {
    is_select_reserved_ = in_value;
    return;
  }
  apply(in_value);
}

bool check_box::set_info(int in_type, int in_sub_type, const std::string& in_str) {
  // Tested before anything is stored, so a refused call leaves both types and the label as they
  // were.
  if (in_str.empty()) return false;
  type_ = in_type;
  sub_type_ = in_sub_type;
  util_mgr::instance().set_text(txt.get(), in_str);
  return true;
}

void check_box::onClick() {
  // Worked out once and handed to the listeners as is, so they get the value asked for rather than
  // a second reading of the picture.
  const bool next = !select();
  set_select(next);
  game_mgr::instance().btn_click(true);
  event_select.raise(next);
}

// --- page number, side and sub-stage buttons ---------------------------------------------------------------

bool btn_page_number::set_info(int in_index) {
  // Indexes count from 0 and labels from 1: index 0 shows "1" on both looks. A negative index
  // changes nothing.
  if (in_index < 0) return false;
  index_ = in_index;
  auto& u = util_mgr::instance();
  u.set_text(txt_normal.get(), std::to_string(in_index + 1));
  u.set_text(txt_select.get(), std::to_string(in_index + 1));
  return true;
}

// The page that can't be pressed is the chosen one, so false brings up the select look. Only the
// looks change here, not the toolkit button.
void btn_page_number::set_interactable(bool in_value) {
  auto& u = util_mgr::instance();
  u.set_visible_obj(game_obj_normal.get(), false);
  u.set_visible_obj(game_obj_select.get(), false);
  u.set_visible_obj(in_value ? game_obj_normal.get() : game_obj_select.get(), true);
}

void btn_page_number::onClick() {
  game_mgr::instance().btn_click(true);
  dispatch_click();
}

void btn_side_button_item::set_text(const std::string& in_str) { util_mgr::instance().set_text(txt.get(), in_str); }

void btn_side_button::set_current_state(state in_state) {
  current_state_ = in_state;
  refresh_state();
}

bool btn_side_button::refresh_state() {
  auto& u = util_mgr::instance();
  u.set_visible_obj(item_normal.get(), false);
  u.set_visible_obj(item_disabled.get(), false);
  // Any state other than NORMAL shows the disabled item, so a state added later would look
  // disabled until it gets a case here.
  u.set_visible_obj(current_state_ != state::NORMAL ? item_disabled.get() : item_normal.get(), true);
  return true;
}

std::string btn_side_button::text() const { return item_normal.get() ? item_normal->text() : std::string(); }

// Both items get the text, so a change of state needs no new text and text() can read the normal
// item alone.
void btn_side_button::set_text(const std::string& in_str) {
  for (auto* i : {item_normal.get(), item_disabled.get()})
    if (i) i->set_text(in_str);
}

bool btn_sub_stage::init() {
  if (did_init_) return false;
  did_init_ = true;
  // Initialising puts the button in NORMAL, replacing a state set earlier; awake() gets here too,
  // so states belong after it.
  set_current_state(state::NORMAL);
  return true;
}

bool btn_sub_stage::set_current_state(state in_state) {
  current_state_ = in_state;
  return refresh_state();
}

bool btn_sub_stage::refresh_state() {
  auto& u = util_mgr::instance();
  // Indexed by the state's number, so this order must match the enum: NORMAL, SELECT, LOCK. LOCK
  // shows game_obj_unlock.
  engine::game_object* objs[] = {game_obj_normal.get(), game_obj_select.get(), game_obj_unlock.get()};
  for (auto* o : objs) u.set_visible_obj(o, false);
  const int s = static_cast<int>(current_state_);
  // A number outside 0 to 2 leaves all three looks hidden, though current_state_ already holds it.
  if (s < 0 || s > 2) return false;
  u.set_visible_obj(objs[s], true);
  return true;
}

std::string btn_sub_stage::text() const { return txt_normal.get() ? txt_normal->get_text() : std::string(); }

void btn_sub_stage::set_text(const std::string& in_str) {
  auto& u = util_mgr::instance();
  for (auto* t : {txt_normal.get(), txt_select.get(), txt_unlock.get()}) u.set_text(t, in_str);
}

// --- goods buttons -----------------------------------------------------------------------------------------------

namespace {
std::shared_ptr<const engine::sprite> goods_pic(int in_goods_type) {
  return ns_seam::ask<ns_goods::goods_questions>().get_goods_pic(in_goods_type);
}
}  // namespace

// Without an image or a sprite the old picture stays and false is returned. A size of 1 or more
// makes the picture a square of that side; a smaller one leaves its size alone.
bool btn_type2::set_img_internal(std::shared_ptr<const engine::sprite> in_sprite, float in_size) {
  auto* i = img.get();
  if (!i || !in_sprite) return false;
  i->set_sprite(std::move(in_sprite));
  if (in_size >= 1.0f) util_rect_transform::instance().set_size(&i->owner(), in_size, in_size);
  return true;
}

bool btn_type2::set_img(int in_goods_type) { return set_img_internal(goods_pic(in_goods_type), 37.0f); }

bool btn_type2::set_img_reward(int in_reward_type, int in_index) {
  // Reward type 0 is goods, so in_index is then a goods type; for other types it is passed on with
  // the reward type.
  if (in_reward_type == 0) return set_img_internal(goods_pic(in_index), 37.0f);
  return set_img_internal(ns_seam::ask<ns_goods::goods_questions>().get_reward_pic(
                              static_cast<ns_reward::reward_enum::type>(in_reward_type), in_index),
                          50.0f);
}

bool btn_type2::set_text(std::int64_t in_value) {
  if (in_value < 0 || !txt.get()) return false;
  return util_mgr::instance().set_text(txt.get(), util_mgr::instance().str_num(in_value));
}

// The amount is tested first, so a negative one leaves picture and label untouched. After that the
// result is true even if the picture couldn't be set.
bool btn_type2::set_info(int in_goods_type, int in_value) {
  if (in_value < 0) return false;
  set_img(in_goods_type);
  set_text(in_value);
  layout_refresh::dispatch_refresh();
  return true;
}

// Sets the picture only; the amount is left to set_text(). No layout refresh is sent when the
// picture wasn't set.
bool btn_type2::set_info_reward(int in_reward_type, int in_index) {
  const bool ok = set_img_reward(in_reward_type, in_index);
  if (ok) layout_refresh::dispatch_refresh();
  return ok;
}

// Unlike btn_type2, asks for no particular picture size.
bool btn_type3::set_img(int in_goods_type) { return util_mgr::instance().set_img(img.get(), goods_pic(in_goods_type)); }

bool btn_type3::set_text(int in_value) {
  if (in_value < 0 || !txt.get()) return false;
  return util_mgr::instance().set_text(txt.get(), util_mgr::instance().str_num(in_value));
}

bool btn_type3::set_info(int in_goods_type, int in_value) {
  if (in_value < 0) return false;
  set_img(in_goods_type);
  set_text(in_value);
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_type4::set_goods(int in_goods_type) {
  auto pic = goods_pic(in_goods_type);
  if (!img_goods.get() || !pic) return false;
  img_goods->set_sprite(std::move(pic));
  return true;
}

bool btn_type4::set_cost(int in_value) {
  if (in_value < 0 || !txt_cost.get()) return false;
  return util_mgr::instance().set_text(txt_cost.get(), util_mgr::instance().str_num(in_value));
}

bool btn_type4::set_info(int in_goods_type, int in_value) {
  if (in_value < 0) return false;
  set_goods(in_goods_type);
  set_cost(in_value);
  layout_refresh::dispatch_refresh();
  return true;
}

// Writes "have/need" into the label that set_cost() also uses, so the later call wins. With 3 of 5
// the 3 is red; with 5 of 5 nothing is coloured. A negative count shows as 0.
bool btn_type4::set_count(int in_have_count, int in_need_count) {
  auto& u = util_mgr::instance();
  std::string have = u.str_num(std::max(in_have_count, 0));
  if (in_have_count < in_need_count) have = u.str_color(have, "#FF0000");
  return u.set_text(txt_cost.get(), have + "/" + u.str_num(in_need_count));
}

void btn_type4::set_text(const std::string& in_str) { util_mgr::instance().set_text(txt_title.get(), in_str); }

void btn_arrow::set_text(const std::string& in_str) { util_mgr::instance().set_text(txt.get(), in_str); }

// Copies the five colours over those of the toolkit button. This happens at awake, so a colour
// field changed later needs another call to show.
bool btn_setting::reset_setting() {
  auto* b = owner().get_component<engine::ui::button>();
  if (!b) return false;
  b->colors.normal_color = normal_color;
  b->colors.highlighted_color = highlight_color;
  b->colors.pressed_color = pressed_color;
  b->colors.selected_color = selected_color;
  b->colors.disabled_color = disabled_color;
  return true;
}
