// The reward drops of a battle scene: the small coins and pictures that pop
// out in the battle world, rest, fly off and grant their reward. The helper
// keeps the drops it made in a list (in the order made), reuses finished
// drops through a pool keyed by the drop's object name, loads a drop's
// template only when no pooled drop of that kind is free, and spreads gold
// over a shower of coins.
//
// A drop's object name is also its template's name under
// "prefab/reward/ingame/": gold is "reward_obj_gold" (the sale look
// "reward_obj_gold_sell"), every other reward "reward_obj_normal".
//
// A scene that drops rewards makes a subclass in its controller's init; the
// controller forwards the drop events and its reward resets here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/templates.h"
#include "game/core/obj_list.h"
#include "game/core/reward/reward_data.h"
#include "game/core/scene_helpers/resource_loader.h"

namespace ns_reward {
class reward_obj;
class reward_data_list;
}  // namespace ns_reward

namespace ns_scene_ingame {

class util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.util_reward_abstract";
  static constexpr const char* PATH_FOLDER = "prefab/reward/ingame/";
  static constexpr const char* NAME_GOLD = "reward_obj_gold";
  static constexpr const char* NAME_GOLD_SELL = "reward_obj_gold_sell";
  static constexpr const char* NAME_NORMAL = "reward_obj_normal";
  // Coins of a boss's gold; other gold draws 5 to 10.
  static constexpr int GOLD_COUNT_BOSS = 30;
  static constexpr int GOLD_COUNT_MIN = 5;
  static constexpr int GOLD_COUNT_MAX = 10;
  // Each further drop of one entry starts this much later.
  static constexpr float DELAY_STEP = 0.01f;

  virtual ~util_reward_abstract();

  // Reward for a defeated creature; positions in world coordinates.
  virtual bool take_dead_reward(engine::vec2 in_center, engine::vec2 in_pos, int in_unit_type, int in_unit_index) = 0;
  virtual bool take_clear_reward(engine::vec2 in_center, engine::vec2 in_pos, int in_unit_type, int in_unit_index,
                                 float in_clear_time) = 0;
  virtual bool take_equipment_sell_reward(engine::vec2 /*in_center*/) { return false; }
  virtual const char* TAG_NAME() const { return TAG; }

  int item_count() const { return static_cast<int>(items_.size()); }
  // The drops now listed, in the order made (a destroyed one reads as empty).
  const std::vector<engine::ref<ns_reward::reward_obj>>& items() const { return items_; }
  int pool_count() const { return pool_.count(); }
  bool did_take_clear_reward() const { return did_take_clear_reward_; }

  // The drop's object (and template) name for a reward; empty for none.
  static std::string get_name(const ns_reward::reward_data* in_reward, bool in_is_sell);
  static std::string get_path(const ns_reward::reward_data* in_reward, bool in_is_sell);

  // One drop of the reward after the delay; false for a missing or invalid
  // reward. A free pooled drop of that kind is reused at once, else the
  // template is loaded and the drop made when it arrives (a later frame).
  bool make_reward_obj(std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos, float in_delay,
                       bool in_is_auto, bool in_is_sell);
  // One drop of amount 1 of that type and index.
  bool make_reward_obj(ns_reward::reward_enum::type in_type, int in_index, engine::vec2 in_pos, float in_delay,
                       bool in_is_auto, bool in_is_sell);

  bool set_item(ns_reward::reward_obj* in_drop, std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos,
                float in_delay, bool in_is_auto);
  // The first pooled drop of the reward's kind, out of the pool; none else.
  ns_reward::reward_obj* pop_item(const ns_reward::reward_data* in_reward, bool in_is_sell);
  // Hides the drop (clearing its reward) and pools it.
  bool push_item(ns_reward::reward_obj* in_drop);
  void onItemComplete(ns_reward::reward_obj* in_drop) { push_item(in_drop); }
  void onLoadComplete(const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_template,
                      const obj_list& in_args);

  // Every listed drop of that type and index grants now and is destroyed
  // (not pooled); false when there is none.
  bool remove_item(ns_reward::reward_enum::type in_type, int in_index);
  bool collect_all() { return false; }
  // Destroys the listed drops still in play and empties the list; pooled
  // drops stay pooled.
  bool reset();
  // Unlists the finished drops (they are pooled); unfinished ones stay.
  bool reset_complete_items();

 protected:
  util_reward_abstract();
  // Called by the subclass's constructor.
  void init();
  // The drops of each entry of the list in order; true once the list had an
  // entry. Gold becomes a shower of coins sharing its amount.
  bool make_reward_obj(const ns_reward::reward_data_list* in_list, engine::vec2 in_pos, bool in_is_boss,
                       bool in_is_auto, bool in_is_sell);

  bool did_take_clear_reward_ = false;

 private:
  bool is_pooled(const ns_reward::reward_obj* in_drop) const;

  std::vector<engine::ref<ns_reward::reward_obj>> items_;
  ns_pool::pool_abstract pool_;
  // Read by template loads that arrive after this helper has gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ns_scene_ingame
