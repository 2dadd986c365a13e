/*
 * Fills the reward widgets and builds rows of them. A list builder's make_items() copies a
 * template per reward, and fill_tile() hands the reward to the tile's set_info(), which picks
 * pictures, backgrounds and marks. A tile keeps the reward it was given, so a later click can open
 * the overview popup through reward_mgr. The init() methods run their body once, whether awake()
 * or an earlier explicit call gets there first. The amount slider and the gem row stand apart from
 * this path and only drive their own bound objects.
 */
#include "game/economy/reward/reward_widgets.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/widget/widgets.h"

namespace ns_item {

namespace {

util_mgr& u() { return util_mgr::instance(); }
bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }

// Shared by the item and portrait tiles. A tile without a reward, or a click while scrolling,
// returns before the button sound, so an ignored click stays silent.
void open_detail(const reward_ptr& in_reward) {
  if (!in_reward || is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  ns_reward::reward_mgr::instance().show_overview(in_reward);
}

}  // namespace

// --- item tile -------------------------------------------------------------------------------------

bool list_item::init() {
  // The flag matters because set_info() can run before awake(). Without it a late awake() would
  // switch the plain background back on over the one set_info() chose.
  if (did_init_) return false;
  did_init_ = true;
  u().set_visible_obj(img_bg_.get(), true);
  u().set_visible_obj(img_bg_event_.get(), false);
  return true;
}

bool list_item::set_info(const reward_ptr& in_reward, bool in_is_show_have, bool in_is_show_value, bool in_use_bg) {
  if (!in_reward) return false;
  init();
  reward_data_ = in_reward;
  // Both backgrounds go off first, so a refilled tile can't keep the earlier reward's one, and
  // with in_use_bg false the picture stands bare.
  u().set_visible_obj(img_bg_.get(), false);
  u().set_visible_obj(img_bg_event_.get(), false);
  if (in_use_bg) {
    // EVENT and EVENT_X2 take the event background; any other label, NONE included, takes the
    // plain one.
    const auto r = in_reward->receive_type();
    const bool is_event =
        r == ns_reward::reward_enum::receive_type::EVENT || r == ns_reward::reward_enum::receive_type::EVENT_X2;
    u().set_visible_obj(is_event ? img_bg_event_.get() : img_bg_.get(), true);
  }
  u().set_img(img_pic_.get(), ns_reward::reward_mgr::instance().get_pic(in_reward.get()));
  if (in_is_show_value) {
    u().set_text(txt_count_.get(), str_count(in_reward.get(), in_is_show_have));
    u().set_visible_obj(txt_count_.get(), true);
  } else {
    u().set_visible_obj(txt_count_.get(), false);
  }
  return true;
}

void list_item::onClick() { open_detail(reward_data_); }

// --- portrait tile ---------------------------------------------------------------------------------

bool list_portrait::init() {
  if (did_init_) return false;
  did_init_ = true;
  u().set_visible_obj(img_bg_.get(), true);
  return true;
}

bool list_portrait::set_info(const reward_ptr& in_reward, bool in_use_bg) {
  if (!in_reward) return false;
  init();
  reward_data_ = in_reward;
  // Has to come after init(), which turns the background on and would override a false in_use_bg.
  u().set_visible_obj(img_bg_.get(), in_use_bg);
  u().set_img(img_pic_.get(), ns_reward::reward_mgr::instance().get_pic(in_reward.get()));
  return true;
}

void list_portrait::onClick() { open_detail(reward_data_); }

// --- amount slider -------------------------------------------------------------------------------------

int amount_slider::value_min() const {
  // The three getters answer 0 when no slider is bound, and floor() rounds the slider's float
  // down, so 3.9 reads as 3.
  auto* s = slider_.get();
  return s ? static_cast<int>(std::floor(s->min_value())) : 0;
}

int amount_slider::value_max() const {
  auto* s = slider_.get();
  return s ? static_cast<int>(std::floor(s->max_value())) : 0;
}

int amount_slider::value_current() const {
  auto* s = slider_.get();
  return s ? static_cast<int>(std::floor(s->value())) : 0;
}

void amount_slider::set_value_current(int in_value) {
  auto* s = slider_.get();
  if (!s) return;
  // The bounds come from the slider itself, so they must be set before this is called. In a range
  // of 1..10, a request for 11 becomes 10 and one for 0 becomes 1.
  const int v = std::max(value_min(), std::min(value_max(), in_value));
  // At a bound nothing is written: minus at 1 in 1..10 asks for 0, is clamped to 1 and matches the
  // current value.
  if (v != value_current()) s->set_value(static_cast<float>(v));
}

bool amount_slider::set_info(int in_max) {
  if (in_max <= 0) return false;
  reset_slider(1, in_max);
  // Must follow reset_slider(), since the clamp reads the new bounds. With an old range of 1..5
  // still in place, a new maximum of 20 would be cut to 5.
  set_value_current(in_max);
  return true;
}

bool amount_slider::set_info(int in_min, int in_max) {
  // A minimum of 0 is accepted here, and equal bounds too; negative or reversed bounds leave the
  // slider as it was.
  if (in_min < 0 || in_max < in_min) return false;
  reset_slider(in_min, in_max);
  set_value_current(in_max);
  return true;
}

bool amount_slider::reset_slider(int in_min, int in_max) {
  auto* s = slider_.get();
  // Equal bounds get past this check and are widened downwards: 5..5 becomes 0..5, so value_min()
  // then answers 0 and the minus button can go below in_min.
  if (in_max < in_min || !s) return false;
  s->set_whole_numbers(true);
  // One choice still shows a slider that can be moved: from 0 to it.
  s->set_min_value(in_min < in_max ? static_cast<float>(in_min) : 0.0f);
  s->set_max_value(static_cast<float>(in_max));
  return true;
}

// Rounds the same way as value_current(), so listeners receive the number that getter would give
// for the same slider value.
void amount_slider::onValueChanged(float in_value) { event_value_changed.raise(static_cast<int>(std::floor(in_value))); }

void amount_slider::onMinClick() {
  game_mgr::instance().btn_click(true);
  set_value_current(value_min());
}

void amount_slider::onMaxClick() {
  game_mgr::instance().btn_click(true);
  set_value_current(value_max());
}

void amount_slider::onMinusClick() {
  game_mgr::instance().btn_click(true);
  // No bound check is needed in the step buttons, because set_value_current() clamps the result.
  set_value_current(value_current() - 1);
}

void amount_slider::onPlusClick() {
  game_mgr::instance().btn_click(true);
  set_value_current(value_current() + 1);
}

// --- gems --------------------------------------------------------------------------------------------------

bool gem_slot::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool gem_slot::set_info(bool in_visible) {
  u().set_visible_obj(game_obj_gem_.get(), in_visible);
  return true;
}

bool gem_list::init() {
  if (did_init_) return false;
  did_init_ = true;
  for (auto& s : items_)
    if (auto* g = s.get()) g->init();
  return true;
}

bool gem_list::reset() {
  if (items_.empty()) return false;
  for (auto& s : items_)
    if (auto* g = s.get()) g->set_info(false);
  return true;
}

bool gem_list::set_info(int in_count) {
  if (items_.empty()) return false;
  // Hiding the whole row first lets a smaller count work: going from 4 gems to 2 must turn the
  // third and fourth off.
  reset();
  // The count is cut to the row's length, and 0 or less shows none. An unbound slot is skipped but
  // still uses up its position, so it lowers the number of gems seen.
  for (int i = 0; i < in_count && i < static_cast<int>(items_.size()); ++i)
    if (auto* g = items_[static_cast<std::size_t>(i)].get()) g->set_info(true);
  return true;
}

gem_slot* gem_list::get_item(int in_position) const {
  if (in_position < 0 || in_position >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_position)].get();
}

}  // namespace ns_item

namespace ns_reward {

namespace {
util_mgr& u() { return util_mgr::instance(); }
using rt = reward_enum::receive_type;
}  // namespace

// --- marks -------------------------------------------------------------------------------------------------

bool reward_type_event_rebirth::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool reward_type_event_rebirth::set_ratio(float in_ratio) {
  if (!txt_event_.get()) return false;
  return u().set_text(txt_event_.get(), str_ratio(in_ratio));
}

std::string reward_type_event_rebirth::str_ratio(float in_ratio) const {
  // The empty text stands for "no bonus": a ratio of 0 gives an empty string, not "+0%".
  if (in_ratio <= 0.0f) return {};
  return std::string("+").append(u().str_percent(in_ratio, true));
}

bool reward_type_list::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = type_event_rebirth_.get()) r->init();
  reset();
  return true;
}

bool reward_type_list::reset() {
  for (auto* o : {game_obj_type_first_.get(), game_obj_type_confirmed_.get(), game_obj_type_clear_.get(),
                  game_obj_type_try_.get(), game_obj_type_prob_.get(), game_obj_type_event_.get(),
                  game_obj_type_x2_.get()})
    u().set_visible_obj(o, false);
  // Kept out of the loop because a braced list needs a single element type, and this is a
  // component pointer rather than a game object.
  u().set_visible_obj(type_event_rebirth_.get(), false);
  return true;
}

bool reward_type_list::set_info(reward_enum::receive_type in_receive_type) {
  // Returns before reset(), so NONE leaves the marks as they are. An unhandled label, by contrast,
  // reaches the default case with the marks already hidden.
  if (in_receive_type == rt::NONE) return false;
  reset();
  engine::game_object* mark = nullptr;
  switch (in_receive_type) {
    case rt::FIRST: mark = game_obj_type_first_.get(); break;
    case rt::CONFIRMED: mark = game_obj_type_confirmed_.get(); break;
    case rt::CLEAR: mark = game_obj_type_clear_.get(); break;
    case rt::TRY: mark = game_obj_type_try_.get(); break;
    case rt::PROB: mark = game_obj_type_prob_.get(); break;
    case rt::EVENT: mark = game_obj_type_event_.get(); break;
    case rt::EVENT_X2:
      // The double event uses two marks together: x2 is shown here and the event mark after the
      // switch.
      u().set_visible_obj(game_obj_type_x2_.get(), true);
      mark = game_obj_type_event_.get();
      break;
    default: return false;
  }
  u().set_visible_obj(mark, true);
  return true;
}

bool reward_type_list::set_event_rebirth(float in_ratio) {
  auto* r = type_event_rebirth_.get();
  if (!r) return false;
  // The rebirth mark replaces a receive-type mark instead of joining it. It is shown only when
  // set_ratio() reports success.
  reset();
  const bool ok = r->set_ratio(in_ratio);
  u().set_visible_obj(r, ok);
  return ok;
}

// --- reward tile ------------------------------------------------------------------------------------------------

bool list_reward::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* i = list_item_.get()) i->init();
  if (auto* p = list_portrait_.get()) p->init();
  // The marks' init() hides them, so it has to run before a mark is chosen. Doing it here also
  // turns a later awake() of the child into a no-op.
  if (auto* m = receive_type_list_.get()) m->init();
  return true;
}

void list_reward::set_use_receive_type(bool v) {
  use_receive_type_ = v;
  // Switching off hides the mark at once. Switching on shows nothing until the next set_info() or
  // set_receive_type_event_rebirth().
  if (!v) u().set_visible_obj(receive_type_list_.get(), false);
}

bool list_reward::show_mark(bool in_accepted) {
  auto* m = receive_type_list_.get();
  u().set_visible_obj(m, true);
  const bool shown = use_receive_type_ && m && in_accepted;
  if (!shown) u().set_visible_obj(m, false);
  return shown;
}

bool list_reward::set_info(const ns_item::reward_ptr& in_reward, bool in_is_show_have, bool in_is_show_value) {
  if (!in_reward) return false;
  init();
  reward_data_ = in_reward;
  u().set_visible_obj(list_item_.get(), false);
  u().set_visible_obj(list_portrait_.get(), false);
  u().set_visible_obj(receive_type_list_.get(), false);
  u().set_visible_obj(game_obj_complete_.get(), false);
  auto* marks = receive_type_list_.get();
  // The argument is evaluated before show_mark() runs, so the mark is picked while its holder is
  // still hidden. With use_receive_type_ off, the marks aren't touched.
  show_mark(use_receive_type_ && marks && marks->set_info(in_reward->receive_type()));

  // A treasure gets neither tile and answers false, but its reward is already stored, so
  // reward_type() and reward_index() still report it.
  if (in_reward->type() == reward_enum::type::TREASURE) return false;
  if (in_reward->type() == reward_enum::type::SOLDIER_COLLAB) {
    auto* p = list_portrait_.get();
    u().set_visible_obj(p, true);
    // The portrait has no count, so the two show flags don't reach it. A refusal hides it again,
    // leaving no half-filled tile.
    if (!p || !p->set_info(in_reward, use_bg_)) {
      u().set_visible_obj(p, false);
      return false;
    }
    return true;
  }
  auto* i = list_item_.get();
  u().set_visible_obj(i, true);
  if (!i || !i->set_info(in_reward, in_is_show_have, in_is_show_value, use_bg_)) {
    u().set_visible_obj(i, false);
    return false;
  }
  return true;
}

bool list_reward::set_complete(bool in_is_complete) { return u().set_visible_obj(game_obj_complete_.get(), in_is_complete); }

bool list_reward::set_receive_type_event_rebirth(float in_ratio) {
  auto* marks = receive_type_list_.get();
  // A false answer also hides the holder, so a receive-type mark shown before does not come back
  // until set_info() runs again.
  return show_mark(use_receive_type_ && marks && marks->set_event_rebirth(in_ratio));
}

void list_reward::onClick() {
  if (!is_active_and_enabled() || !reward_data_ || game_info_mgr::instance().is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  reward_mgr::instance().show_overview(reward_data_);
}

// --- list builders ------------------------------------------------------------------------------------------------

template <class Tile>
Tile* reward_list_base<Tile>::copy_tile() {
  engine::game_object* o = rt().instantiate(prefab_item_path_, transform_parent_.get());
  Tile* t = o ? o->get_component<Tile>() : nullptr;
  if (!t) {
    // A copy without the expected component would stay under the parent with no entry in items_,
    // so it is disposed here.
    if (o) u().dispose(o);
    return nullptr;
  }
  o->set_active(true);
  t->init();
  return t;
}

template <class Tile>
bool reward_list_base<Tile>::make_item(const ns_item::reward_ptr& in_reward, bool in_is_show_value) {
  if (!is_ready() || !in_reward) return false;
  Tile* t = copy_tile();
  if (!t) return false;
  // fill_tile() returns nothing, so the tile joins items_ even if its set_info() answered false.
  fill_tile(*t, in_reward, in_is_show_value);
  items_->push_back(t);
  return true;
}

template <class Tile>
bool reward_list_base<Tile>::make_items(const ns_item::reward_ptr& in_reward, bool in_is_show_value) {
  if (!is_ready()) return false;
  // Clearing comes before the reward is checked, so a null reward empties the row and returns
  // false.
  dispose_items();
  return make_item(in_reward, in_is_show_value);
}

template <class Tile>
bool reward_list_base<Tile>::make_items(const std::vector<ns_item::reward_ptr>* in_items, bool in_is_show_value) {
  if (!is_ready()) return false;
  dispose_items();
  if (!in_items || in_items->empty()) return false;
  // Null entries are skipped without leaving a gap: three entries with one null give two tiles.
  for (const auto& r : *in_items)
    if (r) make_item(r, in_is_show_value);
  return true;
}

// The member templates are defined in this source file, so other sources can link only against the
// tile types instantiated here. A new tile type needs its own line.
template class reward_list_base<ns_item::list_item>;
template class reward_list_base<list_reward>;

void reward_list::fill_tile(ns_item::list_item& in_tile, const ns_item::reward_ptr& in_reward, bool in_is_show_value) {
  in_tile.set_info(in_reward, false, in_is_show_value, true);
}

bool reward_list::make_items(const reward_data_list* in_list, bool in_is_show_value) {
  // A null list is passed on as a null vector, which still clears the present tiles before
  // returning false.
  return make_items(in_list ? &in_list->items() : nullptr, in_is_show_value);
}

void reward_list_v2::fill_tile(list_reward& in_tile, const ns_item::reward_ptr& in_reward, bool in_is_show_value) {
  in_tile.set_info(in_reward, false, in_is_show_value);
}

bool reward_list_v2::make_items(const reward_data_list* in_list, bool in_is_show_value, bool in_need_dispose) {
  if (!is_ready()) return false;
  // Without clearing, new tiles go after the old ones: 2 present and 3 rewards make 5. A null or
  // empty list stops after this step, before the layout refresh.
  if (in_need_dispose) dispose_items();
  if (!in_list || in_list->count() == 0) return false;
  for (const auto& r : in_list->items())
    if (r) make_item(r, in_is_show_value);
  // Sent once after the loop, so the layouts rebuild for the finished row and not for each tile.
  layout_refresh::dispatch_refresh();
  return true;
}

list_reward* reward_list_v2::get_item(reward_enum::type in_type, int in_index) const {
  // A tile without a reward reports type NONE and index -1, so refusing these values keeps it from
  // ever matching. If two tiles share type and index, the earlier one is returned.
  if (in_type == reward_enum::type::NONE || in_index < 0 || !items_) return nullptr;
  for (auto* t : *items_)
    if (t && t->reward_type() == in_type && t->reward_index() == in_index) return t;
  return nullptr;
}

bool reward_list_v2::set_receive_type_event_rebirth(reward_enum::type in_type, int in_index, float in_ratio) {
  auto* t = get_item(in_type, in_index);
  // False means no tile matched or its mark is not shown. Tiles start with use_receive_type_ off,
  // so it must be switched on for the mark to appear.
  return t && t->set_receive_type_event_rebirth(in_ratio);
}

}  // namespace ns_reward
