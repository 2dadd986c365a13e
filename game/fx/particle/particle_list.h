// The particle effects of a scene: makes them from templates when the
// particle manager asks, places them, and pools finished ones by type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/particle/particle_enum.h"
#include "game/fx/particle/particle_item.h"

namespace ns_particle {

// Builds items from loaded templates and places them. make packs a request into a value list, and
// onLoadComplete unpacks it once the template has arrived.
class particle_factory : public ns_factory::factory_abstract<particle_item*> {
 public:
  // Depth of effects not parented to a unit; the zero below keeps parented ones at the unit's own
  // depth.
  static constexpr float POS_Z = -7.0f;
  static constexpr float POS_Z_UNIT = 0.0f;

  // The callback receives only items that were built and placed successfully.
  explicit particle_factory(complete_callback in_callback) : factory_abstract(std::move(in_callback)) {}
  const char* TAG() const override { return "ns_particle.particle_factory"; }

  bool make(particle_enum::type in_type, float in_x, float in_y, engine::vec3 in_scale, ns_fx::fx_unit* in_unit,
            engine::game_object* in_parent, bool in_use_parent);
  // Does not activate the item; a pooled one stays off until the list switches it on.
  bool set_info(particle_item* in_item, float in_x, float in_y, engine::vec3 in_scale, ns_fx::fx_unit* in_unit,
                engine::game_object* in_parent, bool in_use_parent) const;
  static particle_enum::pos_type get_pos_type(particle_enum::type in_type);

 private:
  // Particles keep their own scale: no size follows from the unit.
  static engine::vec3 calc_scale_using_unit(particle_enum::type, const ns_fx::fx_unit*) { return {}; }

 protected:
  void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                      const obj_list& in_obj_list) override;
};

// Keeps a finished item for reuse by its type. Once built, an item is moved between items_ and
// pool_, so it should never stand in both.
class particle_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_particle.particle_list";

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  // The parameters must match delegate_make in particle_mgr, as this is subscribed to event_make
  // directly.
  void onItemMake(particle_enum::type in_type, float in_x, float in_y, engine::vec3 in_scale, ns_fx::fx_unit* in_unit,
                  engine::game_object* in_parent, bool in_use_parent);
  void onItemHide(particle_enum::type in_type, ns_fx::fx_unit* in_unit);
  void onReset(int in_unit_id);

  // True can also mean that a template load was requested, with the item not yet in items().
  bool make_item(particle_enum::type in_type, float in_x, float in_y, engine::vec3 in_scale, ns_fx::fx_unit* in_unit,
                 engine::game_object* in_parent, bool in_use_parent);

  // The effects shown, in order of showing.
  const std::vector<particle_item*>& items() const { return items_; }
  int pool_count() const { return pool_ ? pool_->count() : 0; }

 private:
  void init();
  void onItemMakeComplete(particle_item* in_item);
  void onComplete(particle_item* in_item);
  void onItemDestroyed(particle_item* in_item);
  void push_item(particle_item* in_item);

  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::unique_ptr<particle_factory> factory_;
  // Plain pointers that own nothing: the objects belong to the engine, and event_destroyed takes
  // out those that die.
  std::vector<particle_item*> items_;
};

}  // namespace ns_particle
