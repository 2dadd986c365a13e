/*
 * Drives small interface widgets from broadcast events, user input and per-frame callbacks.
 * Widgets that listen to broadcasts join in add_event and leave in remove_event, going on only
 * when the base class call succeeds. Display widgets turn values into fill amounts, texts or
 * visibility through handles that may be empty, and many setters test theirs and return false when
 * it is absent. The slider reaches its value through virtual accessors, and the ability
 * description gets its wording from a seam.
 */
#include "game/ui/widget/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/services/contents_unlock_questions.h"
#include "game/ui/widget/ability_text_questions.h"

// --- click background --------------------------------------------------------------------

void click_bg::awake() {
  if (did_init_) return;
  did_init_ = true;
  // Listening must outlast deactivation: reset below switches this object off, and a later
  // visibility event has to reach it to switch it on again.
  set_dont_remove_when_disable();
  add_event();
  reset();
}

bool click_bg::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& ev = game_event_mgr::instance();
  ev.event_click_bg_visible.add(this, &click_bg::onSetVisible);
  ev.event_click_bg_reset.add(this, &click_bg::onReset);
  return true;
}

bool click_bg::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& ev = game_event_mgr::instance();
  ev.event_click_bg_visible.remove(this, &click_bg::onSetVisible);
  ev.event_click_bg_reset.remove(this, &click_bg::onReset);
  return true;
}

// A broadcast reaches every listening background, so each answers only while the component it
// belongs to is active; without a parent it ignores broadcasts. Direct calls to set_visible and
// reset skip this test.
bool click_bg::owner_ready() const {
  engine::component* p = obj_parent.get();
  return p && p->is_active_and_enabled();
}

void click_bg::onSetVisible(bool in_is_visible) {
  if (owner_ready()) set_visible(in_is_visible);
}

void click_bg::onReset() {
  if (owner_ready()) reset();
}

// Counts requests so that overlapping requesters can share one background. Show, show, hide, hide
// moves the count through 1, 2, 1, 0: the first show activates the object and the last hide
// deactivates it, and those two calls return true while the middle ones return false.
bool click_bg::set_visible(bool in_is_visible) {
  show_count_ += in_is_visible ? 1 : -1;
  if (show_count_ > 1) return false;
  if (show_count_ == 1) {
    // A count of one reached by a hide means one requester is left, so the object stays visible.
    if (!in_is_visible) return false;
    owner().set_active(true);
    return true;
  }
  // An extra hide gives -1 and also lands here; reset brings the count back to 0, so the next show
  // works at once instead of being used up.
  return reset();
}

bool click_bg::reset() {
  show_count_ = 0;
  owner().set_active(false);
  return true;
}

void click_bg::onClick() { game_event_mgr::instance().dispatch_click_bg_click(); }

// --- gauge ------------------------------------------------------------------------------------

bool gauge::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool gauge::show() {
  owner().set_active(true);
  return true;
}

bool gauge::hide() {
  owner().set_active(false);
  return true;
}

// The resting state is a full bar with no text. A missing image or text is tolerated, since both
// results are ignored.
bool gauge::reset() {
  set_gauge(1.0f);
  set_text(std::string());
  return true;
}

// Each two-value overload ends here, so the clamp covers them too: 150 of 100 gives 1.5 and fills
// the bar, and a negative value empties it.
bool gauge::set_gauge(float in_ratio) {
  auto* i = img_gauge.get();
  if (!i) return false;
  i->set_fill_amount(std::clamp(in_ratio, 0.0f, 1.0f));
  return true;
}

// A maximum of zero or less shows an empty bar and avoids the division; 30 of 120 gives 0.25.
bool gauge::set_gauge(float in_value_current, float in_value_max) {
  return set_gauge(in_value_max > 0.0f ? in_value_current / in_value_max : 0.0f);
}
// Both integers become float before dividing, because integer division would turn 30 of 120 into
// 0.
bool gauge::set_gauge(int in_value_current, int in_value_max) {
  return set_gauge(in_value_max > 0 ? static_cast<float>(in_value_current) / static_cast<float>(in_value_max) : 0.0f);
}
bool gauge::set_gauge(std::int64_t in_value_current, std::int64_t in_value_max) {
  return set_gauge(in_value_max > 0 ? static_cast<float>(in_value_current) / static_cast<float>(in_value_max) : 0.0f);
}
bool gauge::set_gauge(std::uint64_t in_value_current, std::uint64_t in_value_max) {
  return set_gauge(in_value_max > 0 ? static_cast<float>(in_value_current) / static_cast<float>(in_value_max) : 0.0f);
}

bool gauge::set_text(const std::string& in_str) {
  if (!txt.get()) return false;
  return util_mgr::instance().set_text(txt.get(), in_str);
}

bool gauge::set_text(std::int64_t in_value_current, std::int64_t in_value_max) {
  auto& u = util_mgr::instance();
  return set_text(u.str_num(in_value_current) + "/" + u.str_num(in_value_max));
}

// Drops the fraction from 1000 upward, each side judged on its own: 1234.7 is formatted as 1234,
// while 999.5 goes to str_num unchanged.
bool gauge::set_text(float in_value_current, float in_value_max) {
  auto& u = util_mgr::instance();
  auto fmt = [&u](float v) { return u.str_num(v >= 1000.0f ? std::floor(v) : v); };
  return set_text(fmt(in_value_current) + "/" + fmt(in_value_max));
}

bool gauge::set_sprite(std::shared_ptr<const engine::sprite> in_sprite) {
  return util_mgr::instance().set_img(img_gauge.get(), std::move(in_sprite));
}

bool gauge::set_text_alpha(float in_alpha) {
  auto* t = txt.get();
  if (!t) return false;
  t->set_alpha(in_alpha);
  return true;
}

// --- slider with toggle -----------------------------------------------------------------------------

void slider_obj::awake() { refresh(); }

// Also runs from awake, so a subclass must be able to answer current_value and refresh_value by
// then.
bool slider_obj::refresh() {
  refresh_btn();
  refresh_slider();
  refresh_value();
  return true;
}

bool slider_obj::refresh_btn() {
  const bool on = current_value() > 0.0f;
  auto& u = util_mgr::instance();
  u.set_visible_obj(game_obj_on.get(), on);
  u.set_visible_obj(game_obj_off.get(), !on);
  return true;
}

bool slider_obj::refresh_slider() {
  auto* s = slider.get();
  if (!s) return false;
  // Set without notification, as the change could otherwise come back through onSliderValueChanged
  // and be stored again as if the user had moved the slider.
  s->set_value_without_notify(current_value());
  return true;
}

// A positive value switches to 0, and zero or less switches to VALUE_DEFAULT. The earlier position
// is not remembered: 0.8 toggled twice ends at 0.5.
void slider_obj::onBtnClick() {
  game_mgr::instance().btn_click(true);
  set_current_value(current_value() > 0.0f ? 0.0f : VALUE_DEFAULT);
  refresh();
}

// The slider already shows the new value, so it is not written back; the on and off objects swap
// when the value crosses 0.
void slider_obj::onSliderValueChanged(float in_value) {
  set_current_value(in_value);
  refresh_btn();
}

// --- lock overlay and new badge ---------------------------------------------------------------------

void lock_obj::awake() {
  set_dont_remove_when_disable();
  init();
  add_event();
  refresh();
}

// Content may open while this object is inactive, so the state is read anew on each enable.
void lock_obj::on_enable() {
  SceneObjectCustomCallback::on_enable();
  refresh();
}

bool lock_obj::init() {
  if (did_Init_) return false;
  did_Init_ = true;
  return true;
}

// Switches game_obj_lock rather than the owner, showing it exactly while the content is closed.
bool lock_obj::refresh() {
  if (!game_obj_lock.get()) return false;
  game_obj_lock->set_active(!is_contents_open());
  return true;
}

void new_obj::awake() {
  set_dont_remove_when_disable();
  did_init_ = true;
  // Subscribes before the refresh, because refresh may deactivate this very object and the unlock
  // notice must still be able to turn the badge on later.
  add_event();
  refresh();
}

bool new_obj::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  // The callback captures a handle instead of the raw pointer, so a notice that arrives after the
  // object is gone finds null and does nothing.
  engine::ref<new_obj> self(this);
  ns_seam::ask<ns_ui::contents_unlock_questions>().join(this, [self] {
    if (auto* n = self.get()) n->onContentsUnlockSucc();
  });
  return true;
}

bool new_obj::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  // Leaves with the same key, this, that was given to join.
  ns_seam::ask<ns_ui::contents_unlock_questions>().leave(this);
  return true;
}

bool new_obj::refresh() {
  owner().set_active(is_new());
  return true;
}

// --- count with plus button ------------------------------------------------------------------------------

bool count_limit::set_info(int in_count, int in_inventory_count, int in_max_count) {
  // The maximum comes first because the inventory is clamped to it, and std::clamp needs an upper
  // bound no lower than the lower one. Count 5, inventory 30 and maximum 20 are stored as 5, 20
  // and 20. The count has no upper limit, so it may exceed the inventory.
  max_count_ = std::max(in_max_count, 0);
  current_count_ = std::max(in_count, 0);
  inventory_count_ = std::clamp(in_inventory_count, 0, max_count_);
  refresh_btn_plus();
  set_count();
  return true;
}

bool count_limit::refresh_btn_plus() {
  auto* b = btn_plus.get();
  if (!b) return false;
  // The button shows only while the inventory can still grow: visible at 15 of 20, hidden at 20 of
  // 20.
  b->owner().set_active(inventory_count_ < max_count_);
  return true;
}

bool count_limit::set_count() {
  auto* t = txt.get();
  if (!t) return false;
  auto& u = util_mgr::instance();
  std::string c = u.str_num(current_count_);
  // Reaching the limit already counts as full, so 20/20 and 0/0 colour the first number while
  // 19/20 stays plain.
  if (current_count_ >= inventory_count_) c = u.str_color(c, "#FF0000");
  return u.set_text(t, c + "/" + u.str_num(inventory_count_));
}

// Tests the limit itself instead of relying on the button being hidden; at the maximum neither
// btn_click nor event_click is reached.
void count_limit::onClick() {
  if (inventory_count_ >= max_count_) return;
  game_mgr::instance().btn_click(true);
  dispatch_click();
}

// --- layout refresh -----------------------------------------------------------------------------------------

bool layout_refresh::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  event_refresh.add(this, &layout_refresh::onRefresh);
  return true;
}

bool layout_refresh::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  event_refresh.remove(this, &layout_refresh::onRefresh);
  return true;
}

void layout_refresh::late_update() {
  if (!need_update_) return;
  // Cleared before the rebuild, so a request raised while it runs is kept for the next
  // late_update. An object without a rect drops its request and the count stays as it was.
  need_update_ = false;
  if (auto* r = engine::ui::rect_of(&owner())) {
    engine::ui::layout_rebuilder::force_rebuild(*r);
    ++rebuild_count_;
  }
}

// --- fixed aspect scaler and scrolling texture ----------------------------------------------------------------

bool scale_exception_p::check_exception() {
  if (resolution_x <= 0) return false;
  auto* r = engine::renderer::find(rt());
  if (!r) return false;
  const float w = static_cast<float>(r->width()), h = static_cast<float>(r->height());
  if (!(w > 0.0f)) return false;
  const float screen = h / w;
  const float design = static_cast<float>(resolution_y) / static_cast<float>(resolution_x);
  if (!(screen > 0.0f) || !(design > 0.0f) || screen == design) return false;
  const float s = design / screen;
  // Assigns the scale instead of multiplying the present one, so repeated calls on the same screen
  // give the same result.
  transform().set_local_scale({s, s, 1.0f});
  return true;
}

void scroll_mapping::init_material() {
  material_ = engine::ref<engine::sprite_renderer>(owner().get_component<engine::sprite_renderer>());
}

// The offset advances even while no renderer is attached, and it is not wrapped here; an elapsed
// time of 0.5 at the default speed adds 0.05.
bool scroll_mapping::update_offset() {
  Target_Offset += game_mgr::instance().time_elapsed() * ScrollSpeed;
  auto* m = material_.get();
  if (!m) return false;
  m->uv_offset = {Target_Offset, 0.0f};
  return true;
}

// --- ability description -----------------------------------------------------------------------------------------

namespace ns_ability_ui {

// Blanks the text on the first run only, so a text set before awake is replaced by the empty one.
void ability_desc::awake() {
  if (did_init_) return;
  did_init_ = true;
  set_desc_current(std::string());
}

bool ability_desc::set_desc_current(const std::string& in_str) {
  if (!txt_current.get()) return false;
  return util_mgr::instance().set_text(txt_current.get(), in_str);
}

bool ability_desc::set_info(const std::string& in_str_current) { return set_desc_current(in_str_current); }

bool ability_desc::set_info(const obj& in_ability_current, bool in_is_ratio_percent) {
  return set_desc_current(
      ns_seam::ask<ability_text_questions>().str_ability(in_ability_current, "#FFF999", in_is_ratio_percent));
}

// Writes one line per non-empty record, each with a leading space: A, an empty record and B give "
// A", a line break and " B". A null or empty list leaves the shown text alone, whereas a list of
// nothing but empty records clears it.
bool ability_desc::set_info(const std::vector<obj>* in_ability_list_current, bool in_is_ratio_percent) {
  if (!in_ability_list_current || in_ability_list_current->empty() || !txt_current.get()) return false;
  const auto& texts = ns_seam::ask<ability_text_questions>();
  std::string out;
  bool first = true;
  for (const obj& a : *in_ability_list_current) {
    if (a.is_empty()) continue;
    // Tracks the first written line, not the first position, so skipped records at the front leave
    // no blank line.
    if (!first) out += "\n";
    first = false;
    out.append(" ").append(texts.str_ability(a, "#FFF999", in_is_ratio_percent));
  }
  return set_desc_current(out);
}

}  // namespace ns_ability_ui
