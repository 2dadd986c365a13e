// Damage numbers: shown above a hurt unit for one second of game time,
// jittered, pooled by kind, and cleared at once by a reset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/effect/effect_enum.h"
#include "game/fx/effect/world_text.h"

namespace ns_effect {

class damage_effect_abstract : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_effect.damage_effect_abstract";
  using delegate_complete = ns_event::event<damage_effect_abstract*>;
  delegate_complete event_complete;
  ns_event::event<damage_effect_abstract*> event_destroyed;

  // Set in the template.
  effect_enum::damage_effect_type type_ = effect_enum::damage_effect_type::NONE;
  engine::ref<world_text> txt_;
  // The registered template this object is built from (the engine copies
  // templates, not live objects, so a scene's template names its source).
  std::string template_path_;

  void awake() override { init(); }
  void on_destroy() override;

  bool is_same_index(int in_index) const override { return static_cast<int>(type_) == in_index; }
  engine::game_object* get_game_obj() override { return &owner(); }
  virtual void init();
  virtual bool show(engine::vec2 in_pos, engine::color in_color, int in_value);
  virtual bool show(int in_unit_id, engine::vec2 in_pos, const std::string& in_str_value);
  virtual void dispose();
  bool hide();

  int unit_id() const { return unit_id_; }
  effect_enum::damage_effect_type type() const { return type_; }

 protected:
  bool dispatch_complete() { return event_complete.raise(this); }
  int unit_id_ = -1;
};

class damage_effect : public damage_effect_abstract {
 public:
  static constexpr const char* TAG = "ns_effect.damage_effect";
  static constexpr float TOTAL_TIME = 1.0f;

  void update() override;
  bool show(int in_unit_id, engine::vec2 in_pos, const std::string& in_str_value) override;
  using damage_effect_abstract::show;

  float time() const { return time_; }
  bool did_complete() const { return did_complete_; }

 private:
  bool reset(engine::vec2 in_pos);
  bool set_complete();

  float time_ = 0.0f;
  bool did_complete_ = false;
};

class damage_effect_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_effect.damage_effect_list";
  // The jitter added to each number on x and y.
  static constexpr float RANDOM_RANGE = 0.3f;
  // Above the unit's rectangle when its template has no marker.
  static constexpr float HEAD_OFFSET = 0.7f;

  // Set in the scene: the first template of each kind is copied.
  std::vector<engine::ref<damage_effect_abstract>> template_list_;

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onMake(int in_from_unit_type, ns_fx::fx_unit* in_unit, effect_enum::damage_effect_type in_type,
              const std::string& in_str);
  void onMake2(int in_from_unit_type, engine::vec3 in_pos, effect_enum::damage_effect_type in_type,
               const std::string& in_str);
  void onReset();

  const std::vector<damage_effect_abstract*>& items() const { return items_; }
  int item_count() const { return static_cast<int>(items_.size()); }
  int pool_count() const { return pool_ ? pool_->count() : 0; }

 private:
  bool show_item(int in_from_unit_type, effect_enum::damage_effect_type in_type, ns_fx::fx_unit* in_unit,
                 const std::string& in_str_value);
  bool show_item(int in_from_unit_type, effect_enum::damage_effect_type in_type, engine::vec3 in_pos,
                 const std::string& in_str_value);
  bool show_at(effect_enum::damage_effect_type in_type, int in_unit_id, engine::vec2 in_point,
               const std::string& in_str_value);
  damage_effect_abstract* make_item(effect_enum::damage_effect_type in_type);
  damage_effect_abstract* get_template(effect_enum::damage_effect_type in_type) const;
  damage_effect_abstract* pop_item(effect_enum::damage_effect_type in_type);
  void onComplete(damage_effect_abstract* in_item);
  void onItemDestroyed(damage_effect_abstract* in_item);
  bool reset();

  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::vector<damage_effect_abstract*> items_;
};

}  // namespace ns_effect
