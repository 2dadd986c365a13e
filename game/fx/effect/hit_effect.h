// Hit effects of a clash (one per side at the clash point, by creature
// type) and the charge effect of a pet.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"

namespace ns_effect {

// The template file of a creature type: empty for -1, "normal_01" for any
// value outside the twelve types.
std::string effect_file_of_property(int in_property);

// Pooled by creature type: is_same_index compares property_, so changing property_ on a pooled
// item changes the index it answers to.
class hit_effect : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_effect.hit_effect";
  using delegate_complete = ns_event::event<hit_effect*>;
  // Raised through dispatch_complete with this item as the argument, so one listener can serve
  // several items and still tell which one finished.
  delegate_complete event_complete;
  ns_event::event<hit_effect*> event_destroyed;

  // Starts at -1, the value for which effect_file_of_property gives an empty name, so a fresh item
  // stands for no type yet.
  int property_ = -1;
  int team_ = -1;

  // The team plays no part in the match: an item of type 3 answers to index 3 whichever side used
  // it last.
  bool is_same_index(int in_index) const override { return property_ == in_index; }
  engine::game_object* get_game_obj() override { return &owner(); }
  virtual void init() {}
  virtual void dispose();
  void on_destroy() override;

  bool move(engine::vec3 in_pos_target, float in_duration);
  float offset_x() const;
  engine::vec3 position() const { return transform().position(); }
  // Drops the incoming z, so (1.5, 2, -7) is stored as (1.5, 2, 0) and effects stay on one plane.
  void set_position(engine::vec3 in_pos) { transform().set_position({in_pos.x, in_pos.y, 0.0f}); }
  int property() const { return property_; }
  int team() const { return team_; }
  void show();
  void hide();

 protected:
  bool dispatch_complete() { return event_complete.raise(this); }
};

class hit_effect_factory : public ns_factory::factory_abstract<hit_effect*> {
 public:
  static constexpr const char* PATH = "prefab/effect_hit/";
  explicit hit_effect_factory(complete_callback cb) : factory_abstract(std::move(cb)) {}
  const char* TAG() const override { return "ns_effect.hit_effect_factory"; }

  bool make(int in_property, int in_team, engine::vec3 in_pos);
  // This method and the two below are const because they work on the item passed in and leave the
  // factory's own state alone.
  bool set_info(hit_effect* in_item, int in_team, engine::vec3 in_pos) const;
  bool set_pos(hit_effect* in_item, engine::vec3 in_pos) const;
  bool refresh_dir(hit_effect* in_item, int in_team) const;

 protected:
  void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                      const obj_list& in_obj_list) override;
};

// Keeps at most one current effect for each side, beside the pool and the factory it owns.
class hit_effect_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_effect.hit_effect_list";

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onHitEffectMake(int in_team, int in_property, engine::vec3 in_pos);
  void onHitEffectMove(engine::vec3 in_pos_target, float in_time);
  void onHitEffectReset();
  void onHitEffectShow();
  void onHitEffectHide();

  hit_effect* item_my() const { return item_my_; }
  hit_effect* item_enemy() const { return item_enemy_; }
  // Gives 0 while no pool exists, so it can be asked at any time.
  int pool_count() const { return pool_ ? pool_->count() : 0; }

 private:
  bool make_item(int in_property, int in_team, engine::vec3 in_pos);
  void onMakeComplete(hit_effect* in_item);
  void onItemDestroyed(hit_effect* in_item);
  bool reset();

  // Members are destroyed in reverse order of declaration, so factory_ goes before pool_.
  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::unique_ptr<hit_effect_factory> factory_;
  // Neither pointer owns its item. An item destroyed elsewhere must be cleared from here, or
  // item_my and item_enemy would hand out a dangling pointer.
  hit_effect* item_my_ = nullptr;
  hit_effect* item_enemy_ = nullptr;
};

// Loads a pet's charge effect at once under a transform the pet gives.
class effect_factory_charge {
 public:
  static constexpr const char* TAG = "ns_effect.effect_factory_charge";
  static constexpr const char* PATH = "prefab/effect_charge/";
  engine::game_object* make(engine::game_object* in_transform_parent, int in_property);

 private:
  bool set_fail_log(const char* /*in_reason*/) { return false; }
};

}  // namespace ns_effect
