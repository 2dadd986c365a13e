/*
 * Fills the two reward popups from loosely typed argument lists. For the take result, set_info
 * hands the rewards to list::make_items, which makes one line per valid reward from a template and
 * staggers their animations, while a routine refuses the closing tap for a time that grows with
 * the count. The detail popup shows a single reward through its tile and title.
 */
#include "game/economy/reward/reward_popups.h"

#include "engine/core/runtime.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/reward/reward_keys.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/ui/tween/tween_alpha.h"
#include "game/ui/widget/widgets.h"

namespace ns_reward::take_result {

namespace {
util_mgr& u() { return util_mgr::instance(); }
}  // namespace

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = reward_item_.get()) r->init();
  return true;
}

bool item::tween_start() {
  auto* t = tween_.get();
  return t && ns_tween::tween_mgr::instance().ani_play(t);
}

bool item::tween_stop() {
  auto* t = tween_.get();
  return t && ns_tween::tween_mgr::instance().ani_stop(t);
}

engine::routine item::play_after(float in_delay) {
  tween_stop();
  co_await engine::wait_realtime(in_delay);
  tween_start();
}

// The first line arrives with delay 0 and plays at once; a later one goes through play_after,
// which stops the animation and then waits. A tile that refuses the reward plays nothing.
bool item::set_info(const std::shared_ptr<reward_data>& in_reward, float in_delay) {
  auto* tile = reward_item_.get();
  if (!tile || !tile->set_info(in_reward, false, true)) return false;
  if (in_delay > 0.0f)
    start_routine(play_after(in_delay));
  else
    tween_start();
  return true;
}

bool list::init() {
  if (did_init_) return false;
  did_init_ = true;
  items_ = std::make_unique<std::vector<item*>>();
  if (auto* p = prefab_item_.get()) p->set_active(false);
  return true;
}

bool list::dispose_items() {
  if (!items_) return false;
  u().dispose_game_obj_list(items_.get(), false);
  return true;
}

// Calls init itself, as a fill may come before awake; a second init does nothing. The old lines go
// before the empty check, so an empty list clears the display and returns false.
bool list::make_items(const reward_data_list* in_list) {
  init();
  if (prefab_item_path_.empty() || !transform_parent_.get() || !items_) return false;
  dispose_items();
  if (!in_list || in_list->count() == 0) return false;
  float delay = 0.0f;
  for (const auto& r : in_list->items()) {
    // A skipped reward takes no place in the timing: valid, invalid, valid gives delays of 0.0 and
    // 0.1.
    if (!r || !r->is_valid()) continue;
    engine::game_object* o = rt().instantiate(prefab_item_path_, transform_parent_.get());
    item* line = o ? o->get_component<item>() : nullptr;
    if (!line) {
      if (o) u().dispose(o);
      return false;
    }
    o->set_active(true);
    line->init();
    line->set_info(r, delay);
    items_->push_back(line);
    delay += LINE_DELAY;
  }
  return true;
}

bool reward_take_result::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 3) return false;
  auto list = u().convert_to_type<std::shared_ptr<reward_data_list>>(in_args, 0, nullptr);
  is_msg_box_ = u().convert_to_type<bool>(in_args, 1, false);
  need_review_show_ = u().convert_to_type<bool>(in_args, 2, false);
  if (!list || !list->is_valid()) return false;
  if (auto* l = list_.get()) l->make_items(list.get());
  u().set_visible_obj(txt_help_.get(), is_msg_box_);
  // 16 entries stand still, 17 scroll. The background catches raycasts on the same condition, so
  // it takes no touches when there is nothing to scroll.
  const bool scrolls = list->count() > SCROLL_COUNT_MIN;
  if (auto* s = scroll_.get()) {
    s->set_enabled(scrolls);
    s->set_vertical_normalized_position(1.0f);
  }
  if (auto* bg = img_scroll_bg_.get()) bg->raycast_target = scrolls;
  ns_sound::sound_helper::instance().play_effect_reward();
  start_routine(close_enable_after_delay(list->count()));
  return true;
}

engine::routine reward_take_result::close_enable_after_delay(int in_count) {
  set_is_hide_when_click_dark_layer(false);
  u().set_visible_obj(game_obj_close_msg_.get(), false);
  // Ten lines give 2.0 seconds; the last one starts at 0.9 and pops for 0.2, so the lines are in
  // place before a tap can close the popup. Three lines give 0.5 against 0.4.
  co_await engine::wait_realtime(close_guard_sec(in_count));
  set_is_hide_when_click_dark_layer(true);
  u().set_visible_obj(game_obj_close_msg_.get(), true);
}

}  // namespace ns_reward::take_result

namespace ns_reward::overview {

namespace {
util_mgr& u() { return util_mgr::instance(); }
}  // namespace

bool reward_overview::init() {
  if (auto* r = list_reward_.get()) r->init();
  u().set_visible_obj(game_obj_btn_take_.get(), false);
  return true;
}

bool reward_overview::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  auto reward = u().convert_to_type<std::shared_ptr<reward_data>>(in_args, 0, nullptr);
  if (!reward) return false;
  reward_type_ = reward->type();
  reward_index_ = reward->index();
  if (auto* tile = list_reward_.get()) tile->set_info(reward, false, reward->value() != 1);
  u().set_text(txt_title_.get(), reward_mgr::instance().str_reward(reward_type_, reward_index_));
  set_desc(reward_type_, reward_index_);
  u().set_visible_obj(game_obj_btn_take_.get(), false);
  // Sent last, when the tile and the title already have their new content.
  layout_refresh::dispatch_refresh();
  return true;
}

void reward_overview::onTakeClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
}

std::string reward_overview::str_have(reward_enum::type in_type, int in_index) const {
  if (in_type == reward_enum::type::TREASURE) return {};
  std::string s = lang_mgr::instance().get_text(keys::INGREDIENT_HAVE);
  const std::string value = ns_goods::goods_mgr::instance().str_value(in_type, in_index);
  // Replaces the first {0}, three characters long: "Owned: {0}" with 25 becomes "Owned: 25". A
  // text without the mark is returned as it is.
  if (const auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, value);
  return s;
}

}  // namespace ns_reward::overview
