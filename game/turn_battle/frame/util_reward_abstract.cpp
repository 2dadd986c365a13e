/*
 * Turns rewards into drop objects in the battle world. A request either reuses a pooled drop of
 * the same name or loads a template and finishes in onLoadComplete; both ways end in set_item,
 * which lists the drop and subscribes to its completion. A completed drop goes to the pool but
 * stays listed until a reset unlists it, so one drop can be in both places. Code that destroys
 * drops has to keep that in mind.
 */
#include "game/turn_battle/frame/util_reward_abstract.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/log_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/util_mgr.h"
#include "game/economy/reward/reward_obj.h"

namespace ns_scene_ingame {

namespace {

using reward_type = ns_reward::reward_enum::type;

bool is_gold(const ns_reward::reward_data& in_reward) {
  return in_reward.type() == reward_type::GOODS &&
         in_reward.index() == static_cast<int>(ns_goods::goods_enum::goods_type::GOLD);
}

// The arguments a template load carries to its completion.
enum arg : int { ARG_REWARD = 0, ARG_POS, ARG_DELAY, ARG_IS_AUTO, ARG_IS_SELL, ARG_COUNT };

}  // namespace

util_reward_abstract::util_reward_abstract() = default;

// Drops can outlive this helper, so its handler is taken off those still listed. Pooled ones lost
// theirs in push_item.
util_reward_abstract::~util_reward_abstract() {
  for (auto& d : items_)
    if (auto* drop = d.get()) drop->event_complete.remove(this);
}

void util_reward_abstract::init() {
  items_.clear();
  pool_.dispose();
}

// The name is both the template's file name and the key for reuse. An empty name means no drop:
// get_path then returns an empty path and pop_item returns null.
std::string util_reward_abstract::get_name(const ns_reward::reward_data* in_reward, bool in_is_sell) {
  if (!in_reward) return {};
  if (is_gold(*in_reward)) return in_is_sell ? NAME_GOLD_SELL : NAME_GOLD;
  return NAME_NORMAL;
}

std::string util_reward_abstract::get_path(const ns_reward::reward_data* in_reward, bool in_is_sell) {
  const std::string name = get_name(in_reward, in_is_sell);
  return name.empty() ? std::string() : PATH_FOLDER + name;
}

// The result says only that the list had entries; it stays true when entries are skipped or a
// single drop fails.
bool util_reward_abstract::make_reward_obj(const ns_reward::reward_data_list* in_list, engine::vec2 in_pos,
                                           bool in_is_boss, bool in_is_auto, bool in_is_sell) {
  if (!in_list || in_list->count() <= 0) return false;
  for (const auto& entry : in_list->items()) {
    if (!entry) continue;
    if (!is_gold(*entry)) {
      make_reward_obj(entry, in_pos, 0.0f, in_is_auto, in_is_sell);
      continue;
    }
    // This also guards the division below: with a value of at least 1 and at least 5 coins drawn,
    // count cannot be 0.
    if (entry->value() <= 0) continue;
    const int drawn = in_is_boss ? GOLD_COUNT_BOSS
                                 : util_mgr_random::instance().random_value(GOLD_COUNT_MIN, GOLD_COUNT_MAX, true);
    // The coins share the amount (the first ones take the remainder), so the
    // shower grants what the entry says; fewer coins than drawn when the
    // amount is smaller.
    const std::int64_t count = std::min<std::int64_t>(drawn, entry->value());
    // With a value of 23 and 5 coins, share is 4 and rest is 3, so the coins hold 5, 5, 5, 4 and 4
    // and start 0 to 0.04 seconds apart from the first. With a value of 3 and 7 drawn, count is 3
    // and each coin holds 1.
    const std::int64_t share = entry->value() / count;
    const std::int64_t rest = entry->value() % count;
    for (std::int64_t k = 0; k < count; ++k) {
      auto coin = std::make_shared<ns_reward::reward_data>(entry->type(), entry->index(), share + (k < rest ? 1 : 0));
      make_reward_obj(std::move(coin), in_pos, DELAY_STEP * static_cast<float>(k), in_is_auto, in_is_sell);
    }
  }
  return true;
}

bool util_reward_abstract::make_reward_obj(std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos,
                                           float in_delay, bool in_is_auto, bool in_is_sell) {
  if (!in_reward || !in_reward->is_valid()) return false;
  // The reward is moved only on this returning path, so the load below still has it.
  if (auto* drop = pop_item(in_reward.get(), in_is_sell)) return set_item(drop, std::move(in_reward), in_pos, in_delay, in_is_auto);
  const std::string path = get_path(in_reward.get(), in_is_sell);
  auto* loader = ns_loader::resource_loader::instance();
  if (path.empty() || !loader) return false;
  // The order must match the arg enum, since onLoadComplete reads the values by index. The list
  // also keeps the reward alive while the load is pending.
  obj_list args = std::make_shared<obj_arr>(obj_arr{obj(in_reward), obj(in_pos), obj(in_delay), obj(in_is_auto), obj(in_is_sell)});
  // The callback holds a raw this, so it first checks this weak pointer, which expires when the
  // helper and its life_ are destroyed.
  std::weak_ptr<int> alive = life_;
  return loader->load(
      path,
      [this, alive](const std::string& in_path, ns_loader::resource_loader::template_ptr in_item, const obj_list& in_args) {
        if (alive.lock()) onLoadComplete(in_path, in_item, in_args);
      },
      std::move(args));
}

bool util_reward_abstract::make_reward_obj(reward_type in_type, int in_index, engine::vec2 in_pos, float in_delay,
                                           bool in_is_auto, bool in_is_sell) {
  return make_reward_obj(std::make_shared<ns_reward::reward_data>(in_type, in_index, 1), in_pos, in_delay, in_is_auto,
                         in_is_sell);
}

void util_reward_abstract::onLoadComplete(const std::string& /*in_path*/,
                                          const std::shared_ptr<const engine::object_template>& in_template,
                                          const obj_list& in_args) {
  // A load that brought no template, or a list too short for the indexes below, makes no drop.
  if (!in_template || !in_args || in_args->size() < ARG_COUNT) return;
  auto& u = util_mgr::instance();
  auto reward = u.convert_to_type<std::shared_ptr<ns_reward::reward_data>>(in_args, ARG_REWARD, nullptr);
  if (!reward) return;
  const engine::vec2 pos = u.convert_to_type<engine::vec2>(in_args, ARG_POS, engine::vec2{});
  const float delay = u.convert_to_type<float>(in_args, ARG_DELAY, 0.0f);
  const bool is_auto = u.convert_to_type<bool>(in_args, ARG_IS_AUTO, false);
  const bool is_sell = u.convert_to_type<bool>(in_args, ARG_IS_SELL, false);
  auto* rt = engine::runtime::current_or_null();
  if (!rt) return;
  engine::game_object* obj = rt->instantiate(*in_template, ns_battle::battle_mgr::instance().transform_contents());
  auto* drop = obj ? obj->get_component<ns_reward::reward_obj>() : nullptr;
  if (!drop) {
    // The object was already created, so it is destroyed here; otherwise it would stay in the
    // scene with nothing listing it.
    if (obj) rt->destroy(obj);
    log_mgr::instance().log_error(TAG, "the drop template \"" + get_path(reward.get(), is_sell) + "\" holds no drop");
    return;
  }
  // pop_item compares this name, so a drop without it could not be found for reuse.
  obj->set_name(get_name(reward.get(), is_sell));
  set_item(drop, std::move(reward), pos, delay, is_auto);
}

// Shared end of the pooled and the loaded path. A drop whose set_info fails goes to the pool,
// neither listed nor subscribed.
bool util_reward_abstract::set_item(ns_reward::reward_obj* in_drop, std::shared_ptr<ns_reward::reward_data> in_reward,
                                    engine::vec2 in_pos, float in_delay, bool in_is_auto) {
  if (!in_drop) return false;
  in_drop->show();
  if (!in_drop->set_info(std::move(in_reward), in_pos, in_delay, in_is_auto)) {
    push_item(in_drop);
    return false;
  }
  // push_item removes this handler again, so a reused drop does not collect a second one.
  in_drop->event_complete.add(this, &util_reward_abstract::onItemComplete);
  items_.emplace_back(in_drop);
  return true;
}

bool util_reward_abstract::is_pooled(const ns_reward::reward_obj* in_drop) const {
  for (int i = 0; i < pool_.count(); ++i)
    if (pool_.get_item(i) == in_drop) return true;
  return false;
}

ns_reward::reward_obj* util_reward_abstract::pop_item(const ns_reward::reward_data* in_reward, bool in_is_sell) {
  const std::string name = get_name(in_reward, in_is_sell);
  if (name.empty()) return nullptr;
  for (int i = 0; i < pool_.count(); ++i) {
    auto* item = pool_.get_item(i);
    auto* o = item ? item->get_game_obj() : nullptr;
    // Sale gold and plain gold have different names, so neither is reused for the other. The cast
    // holds because push_item is the only place that fills the pool, and it takes only reward_obj.
    if (o && o->name() == name) return static_cast<ns_reward::reward_obj*>(pool_.pop_at(i));
  }
  return nullptr;
}

bool util_reward_abstract::push_item(ns_reward::reward_obj* in_drop) {
  if (!in_drop) return false;
  // The handler goes before the drop is hidden, so nothing hide() may raise comes back into this
  // method.
  in_drop->event_complete.remove(this);
  in_drop->hide();
  return pool_.push(in_drop);
}

// NONE, a negative index or an empty list is refused before the search.
bool util_reward_abstract::remove_item(reward_type in_type, int in_index) {
  if (in_type == reward_type::NONE || in_index < 0 || items_.empty()) return false;
  bool any = false;
  auto* rt = engine::runtime::current_or_null();
  for (auto it = items_.begin(); it != items_.end();) {
    auto* drop = it->get();
    if (!drop || drop->reward_type() != in_type || drop->reward_index() != in_index) {
      ++it;
      continue;
    }
    any = true;
    drop->take_reward();
    drop->event_complete.remove(this);
    // erase returns the next entry, so the loop does not step forward here. The drop itself is
    // still reachable through the local pointer.
    it = items_.erase(it);
    // Without a runtime the reward is still granted and the drop unlisted, but its object is not
    // destroyed.
    if (rt) rt->destroy(&drop->owner());
  }
  return any;
}

bool util_reward_abstract::reset() {
  did_take_clear_reward_ = false;
  auto* rt = engine::runtime::current_or_null();
  for (auto& d : items_) {
    auto* drop = d.get();
    // A finished drop listed until now is already pooled and stays so:
    // destroying it would leave the pool holding a dead drop.
    if (!drop || is_pooled(drop)) continue;
    drop->event_complete.remove(this);
    if (rt) rt->destroy(&drop->owner());
  }
  // Cleared only after the loop, so the entries stay valid while it runs. Pooled drops lose their
  // listing here too, but not their place in the pool.
  items_.clear();
  return true;
}

bool util_reward_abstract::reset_complete_items() {
  did_take_clear_reward_ = false;
  for (auto it = items_.begin(); it != items_.end();) {
    auto* drop = it->get();
    // An entry whose drop was destroyed elsewhere reads as null and is simply unlisted.
    if (!drop) {
      it = items_.erase(it);
      continue;
    }
    if (!drop->is_complete()) {
      ++it;
      continue;
    }
    // Finished drops were pooled when they completed; the pool refuses a
    // second copy.
    push_item(drop);
    it = items_.erase(it);
  }
  return true;
}

}  // namespace ns_scene_ingame
