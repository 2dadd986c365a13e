/*
 * Prices purchases and level-ups and shows whether the wallet covers them. A buy button takes a
 * cost, sets its picture and lets the goods front's answer decide between the usable and the
 * disabled look. The level-up container always offers a single level; after a successful level-up,
 * the next set_btn_levelup() also offers bulk steps, which a timer hides again. The click handlers
 * pass the step stored in the pressed button to do_levelup(), whose success starts the next round
 * of offers.
 */
#include "game/ui/button/buy_buttons.h"

#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/goods/goods_questions.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/widget/widgets.h"

namespace {

ns_goods::goods_questions& goods_front() { return ns_seam::ask<ns_goods::goods_questions>(); }

// The wallet test of the goods front: costs without a positive amount never pass.
bool has_goods(const ns_button::cost_data& in_cost) {
  if (in_cost.amount <= 0) return false;
  return goods_front().has_goods(static_cast<ns_reward::reward_enum::type>(in_cost.type), in_cost.index,
                                 in_cost.amount);
}

// The index means a goods type for TYPE_GOODS and a reward's index otherwise, so each goes to its
// own lookup. The amount is not read.
std::shared_ptr<const engine::sprite> cost_pic(const ns_button::cost_data& in_cost) {
  if (in_cost.type == ns_button::cost_data::TYPE_GOODS) return goods_front().get_goods_pic(in_cost.index);
  return goods_front().get_reward_pic(static_cast<ns_reward::reward_enum::type>(in_cost.type), in_cost.index);
}

}  // namespace

// --- buy button ---------------------------------------------------------------------------

bool btn_buy_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (!btn_.get()) btn_ = engine::ref<engine::ui::button>(owner().get_component<engine::ui::button>());
  // Paints the starting look here because set_interactable() skips a value that hasn't changed,
  // and the first one often won't have.
  refresh_state();
  return true;
}

// Sets the picture and the usable state from the cost, then asks for a new layout. The amount
// isn't written here; set_cost_text() does that. An empty cost changes nothing.
bool btn_buy_abstract::set_info(const ns_button::cost& in_cost_data, bool) {
  if (!in_cost_data) return false;
  set_cost_img(cost_pic(*in_cost_data));
  check_shortage(in_cost_data);
  layout_refresh::dispatch_refresh();
  return true;
}

// Wraps a goods amount as a cost. An amount of 0 is accepted, but has_goods() refuses it, so the
// picture is set and the button shows as disabled.
bool btn_buy_abstract::set_info(int in_goods_type, std::int64_t in_value, bool in_is_show_current_value) {
  if (in_value < 0) return false;
  return set_info(ns_button::cost_data{ns_button::cost_data::TYPE_GOODS, in_goods_type, in_value},
                  in_is_show_current_value);
}

bool btn_buy_abstract::set_cost_img(int in_goods_type) {
  // The amount of 0 is only a filler: cost_pic() looks at the type and index alone.
  return set_cost_img(cost_pic(ns_button::cost_data{ns_button::cost_data::TYPE_GOODS, in_goods_type, 0}));
}

bool btn_buy_abstract::set_cost_img(std::shared_ptr<const engine::sprite> in_sprite) {
  if (!img_cost_.get()) return false;
  util_mgr::instance().set_img(img_cost_.get(), std::move(in_sprite));
  return true;
}

bool btn_buy_abstract::set_cost_text(const std::string& in_str) {
  if (!txt_cost_.get()) return false;
  util_mgr::instance().set_text(txt_cost_.get(), in_str);
  layout_refresh::dispatch_refresh();
  return true;
}

// Despite the name, the result says whether there was a cost to test, not whether goods are short;
// the answer to that goes into set_interactable().
bool btn_buy_abstract::check_shortage(const ns_button::cost& in_cost_data) {
  if (!in_cost_data) return false;
  set_interactable(has_goods(*in_cost_data));
  return true;
}

void btn_buy_abstract::set_interactable(bool in_value) {
  // An unchanged value doesn't repaint, so anything that alters the look by other means has to
  // call refresh_state().
  if (is_interactable_ == in_value) return;
  is_interactable_ = in_value;
  refresh_state();
}

bool btn_buy_abstract::refresh_state() {
  refresh_disable();
  refresh_color_text();
  return true;
}

bool btn_buy_abstract::refresh_disable() {
  if (!game_obj_disable_.get()) return false;
  // The object is the cover of the disabled look, so it is on exactly when the button is not
  // usable.
  game_obj_disable_->set_active(!is_interactable_);
  return true;
}

bool btn_buy_abstract::refresh_color_text() {
  auto* t = txt_cost_.get();
  if (!t) return false;
  // The disabled colour needs both an unusable button and is_color_change_; in the other cases the
  // price is white.
  if (is_interactable_ || !is_color_change_)
    t->set_color({1.0f, 1.0f, 1.0f, 1.0f});
  else
    util_mgr::instance().set_color(t, STR_COLOR_DISABLE);
  return true;
}

bool btn_buy_abstract::show() { return util_mgr::instance().set_visible_obj(&owner(), true); }
bool btn_buy_abstract::hide() { return util_mgr::instance().set_visible_obj(&owner(), false); }

void btn_buy_abstract::set_sprite(std::shared_ptr<const engine::sprite> in_sprite) {
  if (auto* i = img_btn_.get()) i->set_sprite(std::move(in_sprite));
}

bool btn_buy::init() {
  if (!btn_buy_abstract::init()) return false;
  // False has two meanings here: the button was already initialised, or it has no title label. It
  // is not a sure sign of failure.
  return txt_title_.get() != nullptr;
}

void btn_buy::set_title(const std::string& in_str) { util_mgr::instance().set_text(txt_title_.get(), in_str); }

// --- held buy button ------------------------------------------------------------------------------

void btn_buy_continuity_abstract::awake() {
  // The held button's own awake sets the first interval and hides the bubble; this override would
  // lose both without the call.
  btn_continuity::awake();
  init();
}

bool btn_buy_continuity_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool btn_buy_continuity_abstract::show() { return util_mgr::instance().set_visible_obj(&owner(), true); }

bool btn_buy_continuity_abstract::hide() {
  if (auto* h = continuity_help_obj.get()) h->hide();
  return util_mgr::instance().set_visible_obj(&owner(), false);
}

void btn_buy_continuity_abstract::set_title(const std::string& in_str) {
  util_mgr::instance().set_text(txt_title_.get(), in_str);
}

// Fades the whole button to 0.4 instead of using a cover and a text colour. There is no test for
// an unchanged value, so each call applies the alpha again.
void btn_buy_continuity_abstract::set_interactable(bool in_value) {
  is_interactable_ = in_value;
  util_mgr::instance().set_alpha_ui(&owner(), in_value ? 1.0f : 0.4f, true);
}

bool btn_buy_continuity::init() {
  if (!btn_buy_continuity_abstract::init()) return false;
  // As with btn_buy, false can mean a second call as well as a missing picture or label.
  return img_cost_.get() && txt_cost_.get();
}

bool btn_buy_continuity::set_info(int, std::int64_t in_value, bool) {
  if (in_value < 0) return false;
  layout_refresh::dispatch_refresh();
  return true;
}

bool btn_buy_continuity::set_cost_text(const std::string& in_str) {
  if (!txt_cost_.get()) return false;
  util_mgr::instance().set_text(txt_cost_.get(), in_str);
  layout_refresh::dispatch_refresh();
  return true;
}

// --- bulk level-up button ---------------------------------------------------------------------------

bool btn_levelup_multi::init() {
  if (did_init_) return false;
  did_init_ = true;
  // The inner buy button is initialised from here, so it has its toolkit button and starting look
  // before set_info() fills it.
  if (auto* b = btn_buy_.get()) b->init();
  return true;
}

bool btn_levelup_multi::set_info(int in_lv_add, const ns_button::cost& in_cost_data, int) {
  if (in_lv_add <= 0 || !in_cost_data) return false;
  // Kept for the container, whose click handlers read it back through lv_add() to know how many
  // levels this button buys.
  lv_add_ = in_lv_add;
  return set_btn_buy(in_lv_add, in_cost_data);
}

bool btn_levelup_multi::set_btn_buy(int in_lv_add, const ns_button::cost& in_cost_data) {
  auto* b = btn_buy_.get();
  if (in_lv_add <= 0 || !b) return false;
  // A step of 10 gives the title "+10".
  b->set_title(core_text::format("+{0}", {std::to_string(in_lv_add)}));
  b->set_info(in_cost_data, false);
  return true;
}

// --- level-up container -------------------------------------------------------------------------------

bool btn_container_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* b = btn_levelup_.get()) b->init();
  for (auto* m : {btn_levelup_10_.get(), btn_levelup_100_.get(), btn_levelup_max_.get()})
    if (m) m->init();
  // Comes after the buttons' own init, and leaves everything hidden until set_btn_levelup() has a
  // cost to show.
  hide_btn_levelup();
  return true;
}

bool btn_container_abstract::hide_btn_levelup() {
  if (auto* b = btn_levelup_.get()) b->hide();
  return hide_btn_multi();
}

bool btn_container_abstract::hide_btn_multi() {
  // Forgets the last level-up too, so the next set_btn_levelup() doesn't bring the bulk buttons
  // straight back.
  did_levelup_prev_ = false;
  auto& u = util_mgr::instance();
  for (auto* m : {btn_levelup_10_.get(), btn_levelup_100_.get(), btn_levelup_max_.get()})
    if (m) u.set_visible_obj(m, false);
  // Has to follow the loop, because it reads which buttons are still on.
  refresh_container_multi();
  stop_coroutine_btn_multi_hide();
  return true;
}

std::string btn_container_abstract::str_levelup() const { return lang_mgr::instance().get_text("LEVELUP"); }

// Shows the single-level button only once the cost was accepted; without a cost it is left as it
// was.
bool btn_container_abstract::set_btn_levelup_base(const ns_button::cost& in_cost_data) {
  auto* b = btn_levelup_.get();
  if (!b || !b->set_info(in_cost_data, false)) return false;
  b->set_title(str_levelup());
  b->show();
  return true;
}

// Shows the price of one level from in_lv and decides about the bulk buttons. Right after a
// successful do_levelup() they are offered and the timer starts. On later calls they stay while
// the timer runs, unless in_is_hide_multi asks for them to go. If one level has no cost, the call
// ends before any of this.
bool btn_container_abstract::set_btn_levelup(int in_lv, bool in_is_hide_multi) {
  if (!btn_levelup_.get()) return false;
  lv_ = in_lv;
  const ns_button::cost one = calc_levelup_cost(in_lv, 1);
  if (!one) return false;
  if (!set_btn_levelup_base(one)) return false;
  if (did_levelup_prev_) {
    const int max = calc_levelup_add_max();
    set_btn_levelup_multi(btn_levelup_10_.get(), in_lv, 10, max);
    set_btn_levelup_multi(btn_levelup_100_.get(), in_lv, 100, max);
    set_btn_levelup_multi(btn_levelup_max_.get(), in_lv, -1, max);
    start_coroutine_btn_multi_hide();
    refresh_container_multi();
    // Used up by this offer: another one needs another successful level-up.
    did_levelup_prev_ = false;
  } else if (in_is_hide_multi || !is_btn_multi_hide_timer_ing()) {
    hide_btn_multi();
  }
  return true;
}

// A positive step is offered only if more levels than that can be bought; -1 takes the maximum
// itself. With a maximum of 37, the 10 button shows +10, the 100 button is hidden and the max
// button shows +37. With exactly 10, only the max button shows, as both would buy the same.
bool btn_container_abstract::set_btn_levelup_multi(btn_levelup_multi* in_btn, int in_lv, int in_step,
                                                   int in_lv_add_max) {
  if (!in_btn) return false;
  int step = in_step;
  bool offer = true;
  if (step > 0)
    offer = in_lv_add_max > step;
  else
    step = in_lv_add_max;
  if (offer && step > 0) {
    const ns_button::cost price = calc_levelup_cost(in_lv, step);
    // A step without a price, or one the button refuses, falls through to the hiding below.
    if (price && in_btn->set_info(step, price, in_lv_add_max)) {
      util_mgr::instance().set_visible_obj(in_btn, true);
      return true;
    }
  }
  util_mgr::instance().set_visible_obj(in_btn, false);
  return false;
}

// The container is on while the 10 or the 100 button is; the max button doesn't count. The test
// reads each button's own flag, so a container that is off can be switched on again.
bool btn_container_abstract::refresh_container_multi() {
  auto* c = game_obj_container_multi_.get();
  if (!c) return false;
  auto on = [](btn_levelup_multi* m) { return m && m->owner().active_self(); };
  c->set_active(on(btn_levelup_10_.get()) || on(btn_levelup_100_.get()));
  return true;
}

// Stops the earlier timer first, or its end would hide offers that have only just appeared. An
// inactive container starts none and returns false.
bool btn_container_abstract::start_coroutine_btn_multi_hide() {
  stop_coroutine_btn_multi_hide();
  if (!is_active_and_enabled()) return false;
  coroutine_btn_multi_hide_ = start_routine(set_btn_levelup_multi_hide(engine::ref<btn_container_abstract>(this)));
  return coroutine_btn_multi_hide_ != 0;
}

bool btn_container_abstract::stop_coroutine_btn_multi_hide() {
  if (coroutine_btn_multi_hide_ == 0) return false;
  const engine::routine_id id = coroutine_btn_multi_hide_;
  coroutine_btn_multi_hide_ = 0;
  stop_routine(id);
  return true;
}

engine::routine btn_container_abstract::set_btn_levelup_multi_hide(engine::ref<btn_container_abstract> self) {
  co_await engine::wait_realtime(BTN_LEVELUP_MULTI_HIDE_TIME);
  if (auto* s = self.get()) {
    // Cleared before hide_btn_multi(), which stops a timer that still has an id; this routine
    // would otherwise stop itself while running.
    s->coroutine_btn_multi_hide_ = 0;
    s->hide_btn_multi();
  }
}

bool btn_container_abstract::do_levelup(int in_lv_add, bool in_is_max) {
  if (!do_levelup_internal(in_lv_add, in_is_max)) return false;
  // Set after do_levelup_internal() returns, so the bulk offer appears at the first
  // set_btn_levelup() after that. A failed level-up doesn't set it.
  did_levelup_prev_ = true;
  return true;
}

// A single level only waits for scrolling to end; the bulk handlers below also need
// is_process_enable().
void btn_container_abstract::onLevelupClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  do_levelup(1, false);
}

void btn_container_abstract::onLevelup10Click() {
  auto& info = game_info_mgr::instance();
  if (info.is_scrolling() || !info.is_process_enable()) return;
  game_mgr::instance().btn_click(true);
  // Buys the step the button was last filled with, not a fixed 10; -1 is passed when there is no
  // button.
  do_levelup(btn_levelup_10_.get() ? btn_levelup_10_->lv_add() : -1, false);
}

void btn_container_abstract::onLevelup100Click() {
  auto& info = game_info_mgr::instance();
  if (info.is_scrolling() || !info.is_process_enable()) return;
  game_mgr::instance().btn_click(true);
  do_levelup(btn_levelup_100_.get() ? btn_levelup_100_->lv_add() : -1, false);
}

void btn_container_abstract::onLevelupMaxClick() {
  auto& info = game_info_mgr::instance();
  if (info.is_scrolling() || !info.is_process_enable()) return;
  game_mgr::instance().btn_click(true);
  // The flag marks a purchase of the maximum, while the number is still the one shown on the
  // button.
  do_levelup(btn_levelup_max_.get() ? btn_levelup_max_->lv_add() : -1, true);
}

// --- level-up cost line and effect ------------------------------------------------------------------------

namespace ns_common_ui {

// With 3 of 5 the 3 is coloured; at 5 of 5 it isn't, since equal is enough.
std::string btn_levelup::str_cost(int in_need, int in_have) {
  auto& u = util_mgr::instance();
  std::string have = u.str_num(in_have);
  if (in_have < in_need) have = u.str_color(have, "#FF7070");
  return core_text::format("{0}/{1}", {have, u.str_num(in_need)});
}

bool btn_levelup::set_cost(int in_need, int in_have) {
  if (!txt_cost_.get()) return false;
  util_mgr::instance().set_text(txt_cost_.get(), str_cost(in_need, in_have));
  return true;
}

}  // namespace ns_common_ui

bool levelup_effect::init() {
  if (did_init_) return false;
  did_init_ = true;
  // The effect starts hidden, so it shows only when show() is called.
  hide();
  return true;
}

bool levelup_effect::show() {
  // Switched off first so that an effect still showing is activated afresh; switching on an object
  // that is already on would change nothing.
  owner().set_active(false);
  owner().set_active(true);
  return true;
}

bool levelup_effect::hide() {
  owner().set_active(false);
  return true;
}

bool levelup_effect::set_visible_levelup_effect(bool in_is_visible) { return in_is_visible ? show() : hide(); }
