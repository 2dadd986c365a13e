/*
 * Shows held amounts, costs and rewards, and keeps the amounts current. The goods displays and the
 * overview popup add a handler to the refresh event of goods_mgr and redraw when a change concerns
 * them; slots, costs and rows have no handler of their own and change when other code calls them.
 * Slots and rows first store a kind and an index, then look up picture and amount with them, so
 * their setters must run before a redraw. In the overview a change passes from the popup to its
 * list, and from there to the matching rows.
 */
#include "game/economy/goods/goods_widgets.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/net_save/user/user_info_mgr.h"

namespace ns_goods {

namespace {
util_mgr& u() { return util_mgr::instance(); }
using reward_type = ns_reward::reward_enum::type;
constexpr const char* STR_COLOR_RED = "#FF0000";
}  // namespace

// --- goods display ---------------------------------------------------------------------------------

bool goods_abstract::init() {
  // The flag keeps the setup to one run, so calling init again after awake adds no second handler.
  if (did_init_) return false;
  did_init_ = true;
  set_dont_remove_when_disable();
  add_event();
  refresh();
  return true;
}

// The handler skips changes while the widget is inactive, so the amount is read again here to
// catch up.
void goods_abstract::on_enable() {
  SceneObjectCustomCallback::on_enable();
  refresh();
}

bool goods_abstract::add_event() {
  // The base class decides whether this is a real change of state; when it refuses, the handler is
  // not added. remove_event mirrors this, which keeps the two in step.
  if (!SceneObjectCustomCallback::add_event()) return false;
  goods_mgr::instance().event_goods_refresh.add(this, &goods_abstract::onGoodsRefresh);
  return true;
}

bool goods_abstract::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  goods_mgr::instance().event_goods_refresh.remove(this, &goods_abstract::onGoodsRefresh);
  return true;
}

void goods_abstract::onGoodsRefresh(int in_goods_type, goods_enum::refresh_type /*in_refresh_type*/) {
  if (!is_active_and_enabled()) return;
  // A type of -1 stands for a change of all goods types, so it redraws whatever this widget shows.
  if (in_goods_type == -1 || in_goods_type == goods_type_) refresh();
}

void goods_abstract::set_goods_type(int v) {
  // Setting the present type again does not redraw; a new type redraws at once, without waiting
  // for an event.
  if (v == goods_type_) return;
  goods_type_ = v;
  refresh();
}

bool goods_normal::refresh() {
  if (!txt_.get()) return false;
  return u().set_text(txt_.get(), u().str_num(ns_user::user_info_mgr::instance().get_goods(goods_type_)));
}

void goods_normal::onClick() { ns_reward::reward_mgr::instance().show_overview(reward_type::GOODS, goods_type_); }

// --- cost ---------------------------------------------------------------------------------------------------

bool goods_cost::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool goods_cost::set_info(const std::shared_ptr<ns_reward::reward_data>& in_cost) {
  // A null cost is refused and leaves the earlier cost and picture in place.
  if (!in_cost) return false;
  // Kept as a shared pointer because onClick needs the cost after this call has ended.
  cost_data_ = in_cost;
  u().set_img(img_pic_.get(), ns_reward::reward_mgr::instance().get_pic(in_cost.get()));
  u().set_text(txt_.get(), str_text(in_cost.get()));
  return true;
}

void goods_cost::onClick() {
  if (!cost_data_) return;
  game_mgr::instance().btn_click(true, false);
  ns_reward::reward_mgr::instance().show_overview(cost_data_);
}

// --- slots ----------------------------------------------------------------------------------------------------

bool slot_abstract::set_info_internal(reward_type in_type, int in_index) {
  // A refused kind or index leaves the slot as it was, and the set_info forms then skip the value
  // too.
  if (in_type == reward_type::NONE || in_index < 0) return false;
  type_ = in_type;
  index_ = in_index;
  u().set_img(img_pic_.get(), ns_reward::reward_mgr::instance().get_pic(in_type, in_index));
  return true;
}

bool slot_abstract::set_info(reward_type in_type, int in_index, int in_value) {
  // Type and index must be stored before set_value, because slot and slot3 use them to look up the
  // held amount. A variant that does not override this form of set_value keeps its text, yet the
  // result is still true.
  if (!set_info_internal(in_type, in_index)) return false;
  set_value(in_value);
  return true;
}

bool slot_abstract::set_info(reward_type in_type, int in_index, int in_value, bool in_is_mine) {
  // The type of the last argument picks the form: a bool lands here, an int in the range form
  // below.
  if (!set_info_internal(in_type, in_index)) return false;
  set_value(in_value, in_is_mine);
  return true;
}

bool slot_abstract::set_info(reward_type in_type, int in_index, int in_value_min, int in_value_max) {
  if (!set_info_internal(in_type, in_index)) return false;
  set_value(in_value_min, in_value_max);
  return true;
}

bool slot_abstract::set_value(const std::string& in_str) { return u().set_text(txt_value_.get(), in_str); }

bool slot_abstract::set_text_color(const engine::color& in_color) { return u().set_color(txt_value_.get(), in_color); }

void slot_abstract::onClick() { ns_reward::reward_mgr::instance().show_overview(type_, index_); }

bool slot::set_value(int in_value, bool in_is_mine) {
  slot_abstract::set_value(std::to_string(in_value));
  // Colour is set just when in_is_mine is false. For a need of 50, holding 50 gives white and
  // holding 49 gives red; a kind without an amount reads as -1 and so is red for a need of 0 or
  // more.
  if (!in_is_mine) {
    const bool enough = goods_mgr::instance().get_value(type_, index_) >= in_value;
    set_text_color(enough ? engine::color{1, 1, 1, 1} : engine::color{1, 0, 0, 1});
  }
  return true;
}

bool slot2::set_value(int in_value) { return slot_abstract::set_value(std::to_string(in_value)); }

bool slot2::set_value(int in_value_min, int in_value_max) {
  // Equal bounds collapse to one number: 5 and 5 give "5", while 3 and 7 give "3-7".
  if (in_value_min == in_value_max) return slot_abstract::set_value(std::to_string(in_value_min));
  return slot_abstract::set_value(std::to_string(in_value_min) + "-" + std::to_string(in_value_max));
}

bool slot3::set_value(int in_value) {
  const int owned = static_cast<int>(goods_mgr::instance().get_value(type_, index_));
  std::string held = std::to_string(owned);
  // The colour wraps the held part before the need is joined on, so with 3 held of 10 the "3" is
  // red and "/10" keeps the text's own colour. With 10 held nothing is wrapped.
  if (owned < in_value) held = u().str_color(held, STR_COLOR_RED);
  return slot_abstract::set_value(held + "/" + std::to_string(in_value));
}

void btn_goods_list::onClick() {
  // A press made while the screen scrolls is dropped, so dragging across the button does not open
  // the popup.
  if (game_info_mgr::instance().is_scrolling()) return;
  game_mgr::instance().btn_click(true, false);
  goods_mgr::instance().show_overview();
}

}  // namespace ns_goods

namespace ns_goods::overview {

namespace {
util_mgr& u() { return util_mgr::instance(); }
}  // namespace

bool list_goods::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool list_goods::set_info(reward_type in_type, int in_index) {
  if (in_type == reward_type::NONE || in_index < 0) return false;
  reward_type_ = in_type;
  reward_index_ = in_index;
  auto& r = ns_reward::reward_mgr::instance();
  u().set_img(img_pic_.get(), r.get_pic(in_type, in_index));
  u().set_text(txt_name_.get(), r.str_reward(in_type, in_index));
  return refresh();
}

bool list_goods::refresh() {
  // Until set_info has stored a kind and an index there is nothing to look up.
  if (reward_type_ == reward_type::NONE || reward_index_ < 0) return false;
  auto& g = goods_mgr::instance();
  u().set_text(txt_value_.get(), g.str_value(reward_type_, reward_index_));
  // A PICK_KEY row is hidden at an amount of 0, while a goods row stays and shows its amount. The
  // list calls refresh on hidden rows as well, so a row can come back once the amount rises.
  if (reward_type_ == reward_type::PICK_KEY) u().set_visible_obj(&owner(), g.get_value(reward_type_, reward_index_) > 0);
  return true;
}

void list_goods::onClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_reward::reward_mgr::instance().show_overview(reward_type_, reward_index_);
}

void list::awake() {
  // The other methods treat a missing vector as a list that is not ready and return false or null.
  items_ = std::make_unique<std::vector<list_goods*>>();
  if (auto* p = prefab_item_.get()) p->set_active(false);
}

bool list::make_items() {
  if (prefab_item_path_.empty() || !transform_parent_.get() || !items_) return false;
  // Old rows go first, so opening the popup again does not double them.
  dispose_items();
  // The order of these calls is the order of the rows from top to bottom.
  make_item(reward_type::GOODS, static_cast<int>(goods_enum::goods_type::GOLD));
  make_item(reward_type::GOODS, static_cast<int>(goods_enum::goods_type::RUBY));
  make_item(reward_type::GOODS, static_cast<int>(goods_enum::goods_type::PVP_COIN));
  return true;
}

list_goods* list::make_item(reward_type in_type, int in_index) {
  if (prefab_item_path_.empty() || !transform_parent_.get() || in_index < 0 || in_type == reward_type::NONE ||
      !items_)
    return nullptr;
  engine::game_object* o = rt().instantiate(prefab_item_path_, transform_parent_.get());
  list_goods* row = o ? o->get_component<list_goods>() : nullptr;
  if (!row) {
    // An instance without the row component could not be tracked in items_, so it is disposed of
    // at once.
    if (o) u().dispose(o);
    return nullptr;
  }
  o->set_active(true);
  row->init();
  // Kind and index were checked at the top, so set_info does not refuse them here.
  row->set_info(in_type, in_index);
  items_->push_back(row);
  return row;
}

bool list::refresh() {
  if (!items_ || items_->empty()) return false;
  for (auto* r : *items_)
    if (r) r->refresh();
  return true;
}

bool list::refresh(reward_type in_type, int in_index) {
  if (in_type == reward_type::NONE || in_index < 0 || !items_ || items_->empty()) return false;
  for (auto* r : *items_)
    if (r && r->get_reward_type() == in_type && r->reward_index() == in_index) r->refresh();
  // True means that the rows were searched, not that one matched.
  return true;
}

bool list::is_exist_item(reward_type in_type, int in_index) const {
  if (in_type == reward_type::NONE || in_index < 0 || !items_) return false;
  for (auto* r : *items_)
    if (r && r->get_reward_type() == in_type && r->reward_index() == in_index) return true;
  return false;
}

bool list::dispose_items() {
  if (!items_) return false;
  u().dispose_game_obj_list(items_.get(), false);
  return true;
}

bool goods_overview::init() { return true; }

bool goods_overview::add_event() {
  // As in goods_abstract, the handler follows the base class's answer, so adding and removing stay
  // paired.
  if (!popup::add_event()) return false;
  goods_mgr::instance().event_goods_refresh.add(this, &goods_overview::onGoodsRefresh);
  return true;
}

bool goods_overview::remove_event() {
  if (!popup::remove_event()) return false;
  goods_mgr::instance().event_goods_refresh.remove(this, &goods_overview::onGoodsRefresh);
  return true;
}

bool goods_overview::set_info(const obj_list& /*in_args*/) {
  // The rows are made here rather than in init; the arguments are not used.
  if (auto* l = list_.get()) l->make_items();
  return true;
}

bool goods_overview::refresh_list() {
  auto* l = list_.get();
  return l && l->refresh();
}

bool goods_overview::refresh_list(ns_reward::reward_enum::type in_type, int in_index) {
  auto* l = list_.get();
  return l && l->refresh(in_type, in_index);
}

void goods_overview::onGoodsRefresh(int in_goods_type, goods_enum::refresh_type /*in_refresh_type*/) {
  if (!is_active_and_enabled()) return;
  // -1 redraws all rows. Another value is matched as kind GOODS, so a change of RUBY redraws the
  // ruby row, and a type without a row changes nothing.
  if (in_goods_type == -1)
    refresh_list();
  else
    refresh_list(ns_reward::reward_enum::type::GOODS, in_goods_type);
}

}  // namespace ns_goods::overview
