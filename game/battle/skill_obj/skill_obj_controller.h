// One battle side's skill objects: the battle object of the current
// exchange (at most one) and the status objects that show the side's running
// buffs. The controller makes them from the templates under "prefab/skill/"
// through its factory, places them on the caster, layers them and flies the
// battle object along the line between the two sides' skill positions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/battle/skill_obj/skill_obj_data.h"
#include "game/battle/skill_obj/skill_obj_item.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/base/fx_skill_obj.h"

namespace ns_skill_obj {

// Makes the items from their templates under the battle contents.
class skill_obj_item_factory : public ns_factory::factory_abstract<skill_obj_item_abstract*> {
 public:
  static constexpr const char* PATH = "prefab/skill/";
  // Told of every request that ends without an item.
  using failure_callback = std::function<void(const skill_obj_data_ptr& in_data)>;

  skill_obj_item_factory(complete_callback in_complete_callback, failure_callback in_failure_callback);
  const char* TAG() const override { return "ns_skill_obj.skill_obj_item_factory"; }

  // Refuses missing data, a missing row or an empty object file name; else
  // starts loading "prefab/skill/" + the row's object file.
  bool make(const skill_obj_data_ptr& in_data, int in_buff_id);
  static std::string get_path(const skill_obj_data& in_data);
  // Requests whose template is still loading.
  int count_loading() const { return static_cast<int>(pending_.size()); }

 protected:
  void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                      const obj_list& in_obj_list) override;
  void onLoadFailed(const std::string& in_path, const std::string& in_reason) override;

 private:
  bool set_info_status(skill_obj_item_abstract* in_item, int in_buff_id) const;
  int find_buff_id(const skill_obj_item_abstract* in_item, int in_buff_id) const;
  void forget_pending(const skill_obj_data* in_data);
  void fail(const skill_obj_data_ptr& in_data);

  failure_callback failure_callback_;
  // (path, request) of every load under way, oldest first.
  std::vector<std::pair<std::string, skill_obj_data_ptr>> pending_;
};

class skill_obj_controller : public ns_fx::fx_skill_obj {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_controller";
  using delegate_item_make_complete = ns_event::event<skill_obj_controller*>;

  explicit skill_obj_controller(int in_team);
  ~skill_obj_controller() override;
  skill_obj_controller(const skill_obj_controller&) = delete;
  skill_obj_controller& operator=(const skill_obj_controller&) = delete;

  // Raised after any item of this controller has been made and placed.
  delegate_item_make_complete event_item_make_complete;
  // Raised once when the awaited request (make_item_request) has ended: its
  // item is made and placed, or it could not be made.
  delegate_item_make_complete event_item_request_complete;

  bool make_item(const skill_obj_data_ptr& in_data, int in_buff_id);
  // make_item(data, -1) as the request the battle waits for; false (and no
  // event) when it is refused at once.
  bool make_item_request(const skill_obj_data_ptr& in_data);
  bool dispose_item_battle();
  bool reset_item_buff();
  bool refresh_item_buff();
  bool remove_item_buff(int in_buff_id);
  bool do_ready_after_start(float in_duration);
  bool do_battle(float in_duration);
  bool move_ratio(float in_ratio, float in_duration, bool in_is_battle_move);
  bool move_item(engine::vec3 in_target, float in_duration, bool in_is_battle_move);
  engine::vec3 calc_move_pos(float in_ratio) const;
  bool do_lose();
  bool set_layer_skill_item_battle();
  void dispose();

  int team() const { return team_; }
  skill_obj_item_abstract* item_battle() const { return item_battle_.get(); }
  std::vector<skill_obj_item_status*> items_status() const;
  skill_obj_data_ptr skill_obj_data_battle() const;
  ns_skill::skill_info* skill_info_battle() const;
  int skill_index_battle() const;
  int team_target_battle() const;
  ns_unit::unit* unit_target_battle() const;
  engine::vec3 position_battle() const;
  engine::vec3 position_target_battle() const;
  bool is_valid_battle() const;
  int property_battle() const;
  ns_unit::unit* unit() const;
  bool has_item_battle() const { return static_cast<bool>(item_battle_); }
  int style_battle() const;
  bool is_style_unit_battle() const;
  int obj_type_battle() const;
  float get_move_offset() const;
  const skill_obj_item_factory* factory() const { return factory_.get(); }

  // The effects' view of the battle object.
  bool fx_is_valid_battle() const override { return is_valid_battle(); }
  int fx_team() const override { return team_; }
  engine::vec3 fx_position_target_battle() const override { return position_target_battle(); }

 private:
  void init();
  void onItemMakeComplete(skill_obj_item_abstract* in_item);
  void onItemMakeFailed(const skill_obj_data_ptr& in_data);
  void do_after_make(skill_obj_item_abstract* in_item);
  bool reset_pos(skill_obj_item_abstract* in_item);
  bool reset_pos(skill_obj_item_abstract* in_item, engine::vec3 in_position);
  bool set_layer(skill_obj_item_abstract* in_item, const std::string& in_layer) const;
  void finish_request(const skill_obj_data* in_data);
  static void destroy_item(skill_obj_item_abstract* in_item);

  int team_ = -1;
  engine::ref<skill_obj_item_abstract> item_battle_;
  std::vector<engine::ref<skill_obj_item_status>> items_status_;
  std::unique_ptr<skill_obj_item_factory> factory_;
  bool did_init_ = false;
  // The request the battle waits for, until its item arrives or it fails.
  skill_obj_data_ptr request_;
  // The last battle request: an older one arriving late is dropped.
  skill_obj_data_ptr battle_latest_;
};

}  // namespace ns_skill_obj
