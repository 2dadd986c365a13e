// Reward drops: a small sprite in the battle world that pops out of a spot,
// falls to rest, waits, then flies or floats away and grants its reward.
//
//   IDLE -> MOVE (falling, then resting) -> ARRIVED -> HIDE_ANI -> COMPLETE
//
// The battle scenes' drop utility makes them from the templates
// "prefab/reward/ingame/reward_obj_normal", ".../reward_obj_gold" and
// ".../reward_obj_gold_sell", starts them with set_info, and pools them when
// event_complete is raised. All times are scaled game time.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/event/event.h"
#include "game/core/reward/reward_data.h"
#include "game/core/scene_helpers/resource_loader.h"

namespace engine {
class runtime;
}

namespace ns_reward {

class reward_obj : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj";
  static constexpr float MOVE_TIME = 0.6f;
  static constexpr const char* PATH_NORMAL = "prefab/reward/ingame/reward_obj_normal";
  static constexpr const char* PATH_GOLD = "prefab/reward/ingame/reward_obj_gold";
  static constexpr const char* PATH_GOLD_SELL = "prefab/reward/ingame/reward_obj_gold_sell";

  enum class state : int { IDLE = 0, MOVE = 1, ARRIVED = 2, HIDE_ANI = 3, COMPLETE = 4 };

  // Raised once the drop has completed (granted or not), with the drop.
  ns_event::event<reward_obj*> event_complete;

  // Every pooled drop of the right template serves any reward.
  bool is_same_index(int /*in_index*/) const override { return true; }
  engine::game_object* get_game_obj() override { return &owner(); }

  virtual void dispose();
  virtual bool init();
  // A tap on a resting drop collects it at once.
  virtual bool do_click();
  // The per-frame fall check: a falling drop that reached its rest rests.
  virtual bool check_stop();
  // Starts the drop at a world position after a delay; false for no reward.
  virtual bool set_info(std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos, float in_delay,
                        bool in_is_auto);
  // Grants the reward once; whether it was granted now.
  virtual bool take_reward();
  virtual void alpha_reset() = 0;
  virtual void make_value_string() {}
  virtual float wait_sec() const { return 1.5f; }
  virtual engine::game_object* transform_model() { return &owner(); }

  bool show();
  bool hide();
  bool do_hide_ani(bool in_is_force);
  bool set_pos_camera_y_start();

  engine::vec2 pos() const;
  engine::vec2 local_pos() const;
  float y() const { return pos().y; }
  state current_state() const { return current_state_; }
  bool is_complete() const { return current_state_ == state::COMPLETE; }
  reward_enum::type reward_type() const { return reward_data_ ? reward_data_->type() : reward_enum::type::NONE; }
  int reward_index() const { return reward_data_ ? reward_data_->index() : -1; }
  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return reward_data_; }
  bool did_take_reward() const { return did_take_reward_; }
  float pos_y_arrived() const { return pos_y_arrived_; }
  float model_scale();
  void set_model_scale(float in_scale);
  // A new draw from [-0.2, 0.2] on every read.
  float hide_ani_time_offset() const;
  float camera_y_current() const;

 protected:
  void awake() override { init(); }
  void update() override { check_stop(); }
  void on_destroy() override { dispose(); }

  virtual engine::routine move_update();
  virtual engine::routine do_hide_ani_internal();
  bool set_complete();
  // After each step of a flight: the drop follows the camera's vertical move
  // since the flight began.
  void onMoveUpdate();
  void kill_tweens();
  engine::tween_ptr fly_along(std::vector<engine::vec3> in_points, float in_duration, engine::ease in_ease);

  state current_state_ = state::IDLE;
  std::shared_ptr<ns_reward::reward_data> reward_data_;
  bool did_take_reward_ = false;
  bool did_init_ = false;
  float pos_y_arrived_ = 0.0f;
  float pos_camera_y_start_ = 0.0f;

 private:
  engine::routine start_after_delay(engine::vec2 in_pos, float in_delay);
  void reset_at(engine::vec2 in_pos);
  void start_at(engine::vec2 in_pos);
  void do_move_ani(engine::vec2 in_pos);
};

// A drop showing the reward's in-battle picture.
class reward_obj_normal : public reward_obj {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj_normal";

  engine::sprite_renderer* sprite_renderer() const { return sprite_renderer_.get(); }
  void set_sprite_renderer(engine::sprite_renderer* in_sprite) { sprite_renderer_ = engine::ref(in_sprite); }

  bool init() override;
  bool set_info(std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos, float in_delay,
                bool in_is_auto) override;
  void alpha_reset() override;
  engine::game_object* transform_model() override;
  virtual bool set_sprite();
  // Equipment small, keys large, gold as the template has it, all else 1.
  virtual bool check_scale();

 protected:
  void kill_sprite_tweens();
  engine::ref<engine::sprite_renderer> sprite_renderer_;
};

// A gold coin: flies to the world origin, shows the gold number and plays the
// pick-up sound when granted.
class reward_obj_gold : public reward_obj_normal {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj_gold";
  static constexpr float HIDE_ANI_TIME = 1.5f;
  static constexpr const char* STR_COLOR = "#FFD961";

  bool set_sprite() override { return true; }
  bool check_scale() override { return true; }
  float wait_sec() const override;
  bool take_reward() override;
  void make_value_string() override;
  engine::vec3 calc_pos_gold() const { return {0.0f, 0.0f, 0.0f}; }
  engine::vec3 calc_pos_end() const { return {0.0f, 0.0f, 0.0f}; }
  engine::vec2 string_pos() const;

 protected:
  engine::routine do_hide_ani_internal() override;
  void hide_ani_pos(float in_time);
  void hide_ani_alpha();
};

// The coin of an equipment sale: floats up and fades; grants nothing.
class reward_obj_gold_sell : public reward_obj_normal {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj_gold_sell";
  static constexpr float HIDE_TIME = 0.3f;

  bool set_sprite() override { return true; }
  bool check_scale() override { return true; }
  float wait_sec() const override;
  bool take_reward() override { return true; }
  engine::vec3 calc_pos_gold() const { return {0.0f, 0.0f, 0.0f}; }
  engine::vec3 calc_pos_end() const { return {0.0f, 0.0f, 0.0f}; }
  engine::vec2 string_pos() const;

 protected:
  engine::routine do_hide_ani_internal() override;
};

// Registers the three drop templates.
void register_reward_obj_templates(engine::runtime& rt);

}  // namespace ns_reward
