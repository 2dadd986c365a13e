// The wrappers through which every skeletal animation of the game plays: one
// way to play a named animation on track 0 with optional mixing, change the
// speed, flip, tint and sort a model, and hear about completions and
// skeleton events.
//
// model_skeleton wraps a world model (an object with a skeleton_renderer);
// model_skeleton_ui wraps an interface skeleton_graphic. The mono bases are
// scene components that own exactly one such model.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/motion/skeleton_renderer.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/atlas_material.h"

namespace ns_model {

class model_skeleton {
 public:
  static constexpr const char* TAG = "ns_model.model_skeleton";
  static constexpr float TIME_SCALE_MAX = 5.0f;
  static constexpr float MIX_DURATION = 0.1f;

  using delegate_event = ns_event::event<const std::string&, int>;
  using delegate_complete = ns_event::event<const std::string&, bool>;

  model_skeleton() = default;
  virtual ~model_skeleton();
  model_skeleton(const model_skeleton&) = delete;
  model_skeleton& operator=(const model_skeleton&) = delete;

  // (event name, integer value) of the current entry.
  delegate_event event_event;
  // (animation name, is loop) of the current entry.
  delegate_complete event_complete;

  bool init(engine::game_object* in_game_obj);
  bool play(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani);
  float get_time(const std::string& in_name, bool in_is_origin) const;
  bool set_flip(bool in_is_flip);
  bool resume();
  bool pause();
  bool stop();
  bool set_speed(float in_speed);
  bool has_ani(const std::string& in_name) const;
  const engine::event_data* find_event(const std::string& in_name) const;
  // Index of the bone in the skeleton, or -1.
  int find_bone(const std::string& in_name) const;
  virtual void dispose();

  bool is_bound() const { return static_cast<bool>(animation_); }
  std::string current_ani_name() const;
  engine::skeleton* skeleton() const;
  engine::skeleton_renderer* animation() const { return animation_.get(); }
  engine::node_transform* animation_transform() const;
  engine::animation_state* ani_state() const;
  engine::track_entry* track_entry() const { return track_entry_.get(); }
  engine::color color() const;
  void set_color(engine::color c);
  float alpha() const;
  void set_alpha(float a);
  std::string sorting_layer() const;
  void set_sorting_layer(const std::string& in_name);
  int sorting_order() const;
  void set_sorting_order(int in_order);
  float time_scale() const { return time_scale_; }
  const std::string& last_ani_name() const { return last_ani_name_; }
  // World position of a bone, or none.
  std::optional<engine::vec2> bone_world_position(const std::string& in_bone) const;

 private:
  bool set_ani_time_scale(float in_value);
  bool dispose_tracks();
  void onEvent(engine::track_entry& in_entry, const engine::skeleton_event& in_event);
  void onComplete(engine::track_entry& in_entry);

  engine::ref<engine::skeleton_renderer> animation_;
  const engine::skeleton_data* skeleton_data_ = nullptr;
  engine::track_entry_ptr track_entry_;
  float time_scale_ = 1.0f;
  std::string last_ani_name_;
};

// Switches the renderer's costly features off on every model object.
class model_skeleton_setting : public engine::component {
 public:
  static constexpr const char* TAG = "ns_model.model_skeleton_setting";
  void awake() override { reset_renderer_setting(); }
  bool reset_renderer_setting();
  // The object's skeletal renderer draws with the loader's normal skeletal
  // shader.
  bool is_proper_shader() const;
};

// A world object that owns one skeletal model.
class model_skeleton_mono : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_model.model_skeleton_mono";

  // Set in the template: the object holding the skeleton_renderer.
  engine::ref<engine::game_object> game_obj_model_;

  void awake() override;
  void on_destroy() override;

  bool add_default_setting_component();
  bool set_flip(bool in_is_flip);
  bool set_speed(float in_speed);
  engine::game_object* game_obj_model() const { return game_obj_model_.get(); }
  engine::skeleton_renderer* skeleton_animation() const { return model_ ? model_->animation() : nullptr; }
  model_skeleton* model() const { return model_.get(); }
  bool did_init() const { return did_init_; }

  virtual bool init();
  virtual bool init_model();
  virtual bool refresh() = 0;
  virtual bool play_ani(const std::string& in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani);
  bool stop_ani();
  std::string current_ani_name() const { return model_ ? model_->current_ani_name() : std::string(); }
  // A routine that waits one frame, then runs init, add_event and refresh.
  static engine::routine set_after_awake(model_skeleton_mono* self);

 protected:
  std::unique_ptr<model_skeleton> model_;
  bool did_init_ = false;
};

class model_skeleton_ui {
 public:
  static constexpr const char* TAG = "ns_model.model_skeleton_ui";
  using delegate_event = ns_event::event<const std::string&, int>;
  using delegate_complete = ns_event::event<const std::string&, bool>;

  model_skeleton_ui() = default;
  virtual ~model_skeleton_ui();
  model_skeleton_ui(const model_skeleton_ui&) = delete;
  model_skeleton_ui& operator=(const model_skeleton_ui&) = delete;

  delegate_event event_event;
  delegate_complete event_complete;

  bool init(engine::skeleton_graphic* in_graphic);
  bool play(const std::string& in_name, bool in_is_loop);
  bool stop();
  bool resume();
  bool pause();
  bool set_flip(bool in_is_flip);
  const engine::event_data* find_event(const std::string& in_name) const;
  int find_bone(const std::string& in_name) const;
  virtual void dispose();

  std::string current_ani_name() const;
  engine::node_transform* animation_transform() const;
  engine::skeleton_graphic* graphic() const { return skeleton_graphic_.get(); }
  engine::skeleton* skeleton() const;
  engine::animation_state* ani_state() const;
  engine::color color() const;
  void set_color(engine::color c);
  float alpha() const;
  void set_alpha(float a);
  bool raycast_target() const;
  void set_raycast_target(bool v);
  float speed() const;
  void set_speed(float v);

 private:
  void onEvent(engine::track_entry& in_entry, const engine::skeleton_event& in_event);
  void onComplete(engine::track_entry& in_entry);

  engine::ref<engine::skeleton_graphic> skeleton_graphic_;
  const engine::skeleton_data* skeleton_data_ = nullptr;
  engine::track_entry_ptr track_entry_;
};

// An interface object that owns one skeletal graphic and can keep its pace
// whatever the game speed.
class model_skeleton_ui_mono : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_model.model_skeleton_ui_mono";

  // Set in the template.
  engine::ref<engine::skeleton_graphic> skeleton_graphic_;
  bool use_speed_origin_ = false;

  void awake() override;
  void on_enable() override;
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;

  bool check_init();
  virtual bool init();
  virtual bool refresh();
  bool refresh_speed();
  std::string current_ani_name() const { return model_ ? model_->current_ani_name() : std::string(); }
  float speed() const;
  engine::skeleton_graphic* graphic() const { return skeleton_graphic_.get(); }
  engine::skeleton* skeleton() const;
  model_skeleton_ui* model() const { return model_.get(); }
  bool did_init() const { return did_init_; }
  const std::shared_ptr<lib_material::material>& material() const { return material_; }

 protected:
  bool play_ani(const std::string& in_name, bool in_is_loop, bool in_use_blending);
  bool stop_ani();
  bool set_shader(const std::shared_ptr<const lib_material::material>& in_shader);
  bool set_material_color(const std::string& in_property_name, engine::color in_color);
  bool set_flip(bool in_is_flip) { return model_ ? model_->set_flip(in_is_flip) : false; }
  void onGameSpeedRefresh();

  std::unique_ptr<model_skeleton_ui> model_;
  bool did_init_ = false;

 private:
  static engine::routine set_after_awake(model_skeleton_ui_mono* self);
  bool init_model();
  std::shared_ptr<lib_material::material> material_;
};

}  // namespace ns_model
