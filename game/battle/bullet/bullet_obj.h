// The projectile objects: an image projectile flies from the attacker to
// its aim point along a straight line or a curve (turning to face its way
// on a curve); a skeletal projectile stays where it is and plays its
// "attack" animation, whose event applies the hit. On arrival a projectile
// applies its hit once through the projectile manager and raises complete.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "game/battle/bullet/bullet_mgr.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/model/model_skeleton.h"

namespace ns_bullet {

class bullet_abstract;

// A flight: its two ends, its time at a speed, and the tween that makes it.
class bullet_move_abstract {
 public:
  virtual ~bullet_move_abstract() = default;
  // Stores the ends and the flight time (whole-unit distance over the
  // speed, at least time_min); false, changing nothing, for a speed of 0
  // or less.
  bool set_info(int in_bullet_index, engine::vec3 in_from, engine::vec3 in_to, float in_speed);
  virtual bool start_move(engine::game_object* in_obj, std::function<void()> in_update,
                          std::function<void()> in_complete) {
    (void)in_obj;
    (void)in_update;
    (void)in_complete;
    return false;
  }
  virtual float time_min() const = 0;

  float time() const { return time_; }
  engine::vec3 pos_from() const { return pos_from_; }
  engine::vec3 pos_to() const { return pos_to_; }
  int bullet_index() const { return bullet_index_; }
  bullet_abstract* bullet_obj = nullptr;

 protected:
  engine::vec3 pos_from_{};
  engine::vec3 pos_to_{};
  float time_ = 0.0f;
  int bullet_index_ = -1;
};

class bullet_move_linear : public bullet_move_abstract {
 public:
  bool start_move(engine::game_object* in_obj, std::function<void()> in_update,
                  std::function<void()> in_complete) override;
  float time_min() const override { return 0.3f; }
};

// Through a point 1 unit above the higher end, half-way across.
class bullet_move_curve : public bullet_move_abstract {
 public:
  bool start_move(engine::game_object* in_obj, std::function<void()> in_update,
                  std::function<void()> in_complete) override;
  float time_min() const override { return 0.5f; }
};

class bullet_abstract : public ns_custom::callback::SceneObjectCustomCallback, public ns_pool::pool_item {
 public:
  ns_event::event<bullet_abstract*> complete;
  // Told when the object is destroyed (the list forgets it).
  ns_event::event<bullet_abstract*> event_destroyed;

  void on_destroy() override;
  void dispose() override;
  bool is_same_index(int in_bullet_index) const override { return in_bullet_index == bullet_index_; }
  engine::game_object* get_game_obj() override { return &owner(); }
  engine::game_object* game_obj() { return &owner(); }
  virtual bool init(request_ptr in_request);
  virtual bool set_data(request_ptr in_request);
  virtual void reset();
  virtual const char* TAG() const = 0;

  bool set_bullet_obj_data(request_ptr in_request);
  void stop_tween();
  void show();
  void hide();
  void reset_hurt() { did_hurt_ = false; }
  void set_hurt() { did_hurt_ = true; }
  // The hit, once: false when already applied (or barred).
  bool do_hurt();
  bool hurt_sound() const;
  bool dispatch_complete();
  bool set_dest_pos();
  void set_pos_camera_y_start();
  void update_move_using_camera();

  int index() const { return index_; }
  void set_index(int v) { index_ = v; }
  int bullet_index() const { return bullet_index_; }
  bullet_enum::item_type type() const { return type_; }
  bool is_from_boss() const;
  const bullet_obj_data* bullet_obj_data_ptr() const { return bullet_obj_data_.get(); }
  engine::vec3 pos_dest() const { return pos_dest_; }
  bool did_hurt() const { return did_hurt_; }
  bool did_start() const { return did_start_; }

 protected:
  // Each kind's own start of the flight.
  virtual bool start_move() = 0;
  // The flight starts now when `in_now`, else after the request's delay (a
  // running tween stopped first); false without a request or once started.
  bool start_now_or_after_delay(bool in_now);

  int index_ = -1;
  int bullet_index_ = -1;
  request_ptr bullet_obj_data_;
  bullet_enum::item_type type_ = bullet_enum::item_type::NONE;
  engine::vec3 pos_dest_{};
  float pos_camera_y_start_ = 0.0f;
  bool did_hurt_ = false;
  bool did_start_ = false;
  engine::routine_id start_routine_id_{};
  bool has_start_routine_ = false;

 private:
  static engine::routine start_after(bullet_abstract* self, float in_delay);
};

class bullet_img : public bullet_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_bullet.bullet_img";
  const char* TAG() const override { return TAG_SPECIFIC; }

  bool init(request_ptr in_request) override;
  bool set_data(request_ptr in_request) override;
  void reset() override;
  void dispose() override;
  bool set_info(const bullet_data* in_row);
  // Starts now, or after the request's delay (the engine's own start is
  // the component's first frame, hence the name).
  bool start_bullet();
  bool start_move() override;
  bool show_effect() const { return false; }
  static bool check_rotation(const bullet_data* in_row);

  const bullet_move_abstract* bullet_move() const { return bullet_move_.get(); }
  bool need_rotation() const { return need_rotation_; }

 private:
  void init_bullet_move(int in_move_type);
  bool set_start_pos();
  void set_rotation();
  void set_rotation(engine::vec3 in_from, engine::vec3 in_to);
  void set_scale();
  bool set_move_info(float in_speed);
  void onUpdated();
  void onArrived();

  std::unique_ptr<bullet_move_abstract> bullet_move_;
  engine::vec3 prev_pos_{};
  bool need_rotation_ = false;
};

class bullet_skeleton : public bullet_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_bullet.bullet_skeleton";
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* EVENT_ATTACK = "attack";
  const char* TAG() const override { return TAG_SPECIFIC; }

  bool init(request_ptr in_request) override;
  bool set_data(request_ptr in_request) override;
  bool set_info(const bullet_data* in_row);
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  bool set_pos();
  bool set_scale() { return true; }
  // Starts now, or after the request's delay (the engine's own start is
  // the component's first frame, hence the name).
  bool start_bullet();
  bool start_move() override;

 private:
  bool init_model();
  void onEvent(const std::string& in_name, int in_value);
  void onComplete(const std::string& in_name, bool in_is_loop);
  void onArrived();

  std::unique_ptr<ns_model::model_skeleton> model_;
};

}  // namespace ns_bullet
