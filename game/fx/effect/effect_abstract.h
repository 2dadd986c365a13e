// Typed effects (the explosions): made from "prefab/effect/{0}" by the
// effect list of the battle scene, placed at an anchor point of a
// rectangle, and pooled when their animation ends. The interface effect
// plays the animation "normal" of a skeletal graphic once and hides.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/motion/skeleton_renderer.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/geometry/lib_area.h"
#include "game/core/logic_enums.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/effect/effect_enum.h"
#include "game/fx/model/model_skeleton.h"

namespace ns_effect {

// A 2D box in a template that gives an effect its rectangle.
class box_collider_2d : public engine::component {
 public:
  // Both values are read once by effect_abstract::set_rect, after which the box is destroyed;
  // later changes have no effect on the rectangle.
  engine::vec2 offset{};
  engine::vec2 size{1.0f, 1.0f};
};

// Base of the pooled effects. It does not watch its own animation: the end arrives as a message or
// a direct call, and event_complete passes it on to whoever tracks the effect.
class effect_abstract : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "effect.effect_abstract";
  using delegate_complete = ns_event::event<effect_abstract*>;
  // Raised when a one-shot effect ends. Handlers stay attached through pooling and are dropped
  // only by dispose.
  delegate_complete event_complete;
  // Raised from on_destroy so that holders of raw pointers can forget this effect.
  ns_event::event<effect_abstract*> event_destroyed;

  // Set in the template.
  engine::ref<box_collider_2d> rect_collider_;
  // Also the key for the pool, so it must keep its value while the effect is pooled. The factory
  // overwrites the template's value, and dispose sets it back to NONE.
  effect_enum::type type_ = effect_enum::type::NONE;

  void awake() override { init(); }
  void on_destroy() override;

  // Compares the enum's number, so EXPLOSION_2 answers to index 1. effect_list pops with the same
  // cast.
  bool is_same_index(int in_index) const override { return static_cast<int>(type_) == in_index; }
  engine::game_object* get_game_obj() override { return &owner(); }
  virtual void dispose();
  virtual bool init();

  // Sets the loop flag anew on each use, so a reused effect does not inherit it from the last one.
  bool show(bool in_is_loop);
  bool hide();
  // Called by the template's animation at its end (an animation event).
  bool do_complete();
  bool play_ani(const std::string&, bool) { return true; }
  bool resume_ani() { return true; }
  bool stop_ani() { return true; }
  bool on_message(std::string_view in_name, const std::any& in_arg) override;

  effect_enum::type type() const { return type_; }
  // Meant for the time before the effect reaches a list; a change while it is pooled would file it
  // under another kind.
  void set_type(effect_enum::type t) { type_ = t; }
  const lib_area::rect_center& rect() const { return rect_; }
  bool is_loop() const { return is_loop_; }

 protected:
  bool dispatch_complete() { return event_complete.raise(this); }

 private:
  bool set_rect();
  // Keeps its default when the template has no box.
  lib_area::rect_center rect_;
  bool is_loop_ = false;
};

// An effect whose frame animation calls onAniEnd at its end.
class effect_ani : public effect_abstract {
 public:
  // Ends a one-shot effect and hides the object; ignored while the component is inactive.
  void onAniEnd();
  bool on_message(std::string_view in_name, const std::any& in_arg) override;
};

// An effect drawn by a skeletal animation (its completion event ends it).
class effect_skeleton : public effect_abstract {};

// Builds effects from templates. Its only link to the list is the callback given at construction,
// which receives each finished effect.
class effect_factory : public ns_factory::factory_abstract<effect_abstract*> {
 public:
  // Named apart from the virtual TAG(), since a class cannot have a constant and a function of the
  // same name.
  static constexpr const char* TAG_SPECIFIC = "ns_effect.effect_factory";
  static constexpr const char* PATH = "prefab/effect/";
  explicit effect_factory(complete_callback cb) : factory_abstract(std::move(cb)) {}
  const char* TAG() const override { return TAG_SPECIFIC; }

  bool make(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
            float in_height_half, logic::enums::ANCHOR_PRESET in_anchor, logic::enums::ANCHOR_PRESET in_show_pos,
            engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  // Public because effect_list::reuse places pooled effects with it too, so new and reused ones
  // follow the same rules. Returns false only for a null item.
  bool set_pos(effect_abstract* in_item, logic::enums::ANCHOR_PRESET in_show_pos, float in_center_x,
               float in_center_y, float in_width_half, float in_height_half, engine::vec2 in_scale,
               engine::game_object* in_parent) const;

 protected:
  // Second half of make: reads back the values packed there and finishes the effect.
  void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                      const obj_list& in_obj_list) override;
};

// Holds the effects of the scene. A running effect is in items_ and a finished one in pool_; the
// moves between the two go through the private methods below.
class effect_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_effect.effect_list";

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onMake(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
              float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  // NONE clears all kinds, any other value just that kind. Looping effects end this way, as they
  // raise no completion.
  void onRemove(effect_enum::type in_type);

  const std::vector<effect_abstract*>& items() const { return items_; }
  // Gives 0 before awake has made the pool.
  int pool_count() const { return pool_ ? pool_->count() : 0; }

 private:
  bool make_item(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
                 float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  bool reuse(effect_abstract* in_item, float in_center_x, float in_center_y, float in_width_half,
             float in_height_half, logic::enums::ANCHOR_PRESET in_pos_type, engine::vec2 in_scale,
             engine::game_object* in_parent, bool in_is_loop);
  // Called by the factory once per built effect; the one place where the list subscribes to it.
  void onMakeComplete(effect_abstract* in_item);
  void onComplete(effect_abstract* in_item);
  void onItemDestroyed(effect_abstract* in_item);
  bool reset_all();
  bool reset_using_type(effect_enum::type in_type);
  // Hides the effect and then pools it. Callers take it out of items_ first.
  void push_item(effect_abstract* in_item);

  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::unique_ptr<effect_factory> factory_;
  // Plain pointers that do not own the effects; onItemDestroyed drops one when its object dies.
  std::vector<effect_abstract*> items_;
};

// An interface effect: plays "normal" once when ready and hides.
class effect_ui : public engine::component {
 public:
  static constexpr const char* TAG = "ns_effect.effect_ui";
  static constexpr const char* ANI_NAME_NORMAL = "normal";
  // An upper limit on the wait for the rig, about 1.7 seconds at 60 frames per second.
  static constexpr int WAIT_FRAMES_MAX = 100;

  // Set in the template.
  engine::ref<engine::skeleton_graphic> model_obj_;
  // When true the effect plays as soon as its model is ready; otherwise it is hidden then and
  // waits for a call to show.
  bool auto_use_ = false;

  void awake() override;
  void on_destroy() override;
  bool show();
  bool hide();
  // Null until the rig has been found and the model set up, so callers must check it.
  ns_model::model_skeleton_ui* model() const { return model_.get(); }

 private:
  // Static, with the object passed in as self, so the routine reaches all its state through that
  // pointer.
  static engine::routine init_internal(effect_ui* self);
  bool init_model();
  void onAniComplete(const std::string& in_ani_name, bool in_is_loop);

  // Owned here and disposed in on_destroy, if it was ever made.
  std::unique_ptr<ns_model::model_skeleton_ui> model_;
};

}  // namespace ns_effect
