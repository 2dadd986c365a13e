// The frame of every battle scene: the scene object starts up after the
// loading screen's minimum time, owns the scene's brain (its state machine
// and game data) and its controller (event handlers, clear and fail rules),
// steps the brain every frame on the scaled clock, resets the battle between
// stages, loads the chapter's background and tears everything down when the
// scene goes. The battle HUD is a scene object of its own that only listens.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/core/enums/team_enum.h"
#include "game/core/obj_list.h"
#include "game/turn_battle/frame/scene_abstract.h"

namespace engine {
class game_object;
class object_template;
}  // namespace engine

namespace ns_scene_ingame {

class scene_ingame_abstract;
class controller_abstract;

// The per-scene data holder.
class game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.game_data_abstract";
  game_data_abstract() = default;
  virtual ~game_data_abstract() = default;
  virtual void init() {}
  virtual bool reset() { return true; }
  virtual bool refresh_after_global_buff_setting() { return true; }
  void dispose() {}
};

// The scene's state machine and game data. A concrete brain makes its game
// data, its state helper and every state in init.
class brain_abstract {
 public:
  virtual ~brain_abstract() = default;
  virtual bool init(scene_ingame_abstract* in_scene) = 0;
  // One step of the machine with the frame time the scene passes.
  virtual bool update_state(float in_time_elapsed) = 0;
  virtual const char* TAG() const = 0;
  // The clash or the capture is on screen.
  virtual bool is_battle_mode() const { return false; }
  game_data_abstract* game_data() const { return game_data_.get(); }

 protected:
  brain_abstract() = default;
  std::unique_ptr<game_data_abstract> game_data_;
};

// The GAME scene's clear and fail poll: once every 5 s of the time it is given.
class util_game_end_checker {
 public:
  static constexpr float TARGET_TIME = 5.0f;
  bool reset() {
    time_ = 0.0f;
    return true;
  }
  bool update(float in_time_elapsed, controller_abstract* in_controller);
  float time() const { return time_; }

 private:
  float time_ = 0.0f;
};

// A turn clock; the turn battle does not run one.
class util_battle_time {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.util_battle_time";
  // Refused below one second.
  bool reset(bool in_is_pause_before_attack, float in_time);
  // True once the time has run out; nothing while paused.
  bool update(float in_time_elapsed);
  bool battle_start() {
    is_pause_e_ = false;
    return true;
  }
  bool dispatch_refresh() const;
  float time_left() const { return time_e_; }
  float total_time() const { return total_time_e_; }
  bool is_pause() const { return is_pause_e_; }

 private:
  float total_time_e_ = 0.0f;
  float time_e_ = 0.0f;
  bool is_pause_e_ = false;
};

class scene_ingame_abstract : public ns_scene::scene_abstract {
 public:
  static constexpr float MIN_RESET_TIME = 1.5f;
  // The real seconds a background template may take before the battle goes
  // on without it.
  static constexpr float BG_LOAD_TIMEOUT = 10.0f;

  ~scene_ingame_abstract() override;

  // The parent of the background; set by the scene's template.
  engine::game_object* transform_bg_parent() const { return transform_bg_parent_.get(); }
  void set_transform_bg_parent(engine::game_object* in_parent) { transform_bg_parent_ = in_parent; }

  brain_abstract* brain() const { return brain_.get(); }
  controller_abstract* controller() const { return controller_.get(); }
  game_data_abstract* game_data() const { return brain_ ? brain_->game_data() : nullptr; }
  int bg_index_current() const { return bg_index_current_; }
  bool is_bg_loading() const { return is_bg_loading_; }
  engine::game_object* game_obj_bg() const { return game_obj_bg_.get(); }
  int reset_count() const { return reset_count_; }
  bool did_stage_change() const { return did_stage_change_; }
  void set_did_stage_change(bool v) { did_stage_change_ = v; }
  // reset_start_time + 1.5 − the real time now; consumes the start time.
  float wait_delay();
  virtual bool is_first_game_in_this_session() const { return reset_count_ < 2; }
  virtual bool is_time_end() const { return false; }
  // The start-up routine has run init_internal and the first reset.
  bool did_start_up() const { return did_start_up_; }

  void awake() override;
  void update() override;
  void on_application_pause(bool in_paused) override;
  void dispose() override;

  virtual bool check_show_loading_indicator() { return false; }
  // The concrete scene makes its brain and its controller.
  virtual bool init_internal() = 0;
  virtual void onServerTimeGetAns(const obj_list&) {}
  // Steps the brain on the scaled frame time, unless paused, held by a
  // tutorial, without brain or controller, or while processing is off.
  virtual bool do_update();
  // Steps both sides (the GAME scene's states only).
  virtual bool update_game(float in_time_elapsed, bool in_need_update_cooltime);
  virtual bool reset(bool in_use_reset_time);
  virtual bool set_state_after_reset(bool in_use_reset_time) = 0;
  virtual bool next_stage(bool in_is_change_scene, bool in_is_reset_enemy) = 0;
  virtual bool refresh_sound() = 0;
  virtual bool set_bg_load_succ();

  bool update_team(ns_team::team_enum::team_type in_team, float in_time_elapsed, bool in_need_update_cooltime);
  void update_fps() {}
  bool reset_basic_info(bool in_is_reset_all);
  bool refresh_bg_internal(int in_bg_index);
  bool is_bg_exist(int in_bg_index) const;
  bool dispose_bg();

 protected:
  void set_brain(std::unique_ptr<brain_abstract> in_brain);
  void set_controller(std::unique_ptr<controller_abstract> in_controller);
  // The background of a load: the old one goes, a copy of the template stands under the parent.
  void onBgLoadComplete(int in_bg_index, const std::shared_ptr<const engine::object_template>& in_template);
  // A background load that did not arrive in time: the battle goes on without it.
  virtual void onBgLoadTimeout(int in_bg_index);

 private:
  static engine::routine start_up(engine::ref<scene_ingame_abstract> self);
  static engine::routine watch_bg_load(engine::ref<scene_ingame_abstract> self, int in_bg_index, int in_request);

  engine::ref<engine::game_object> transform_bg_parent_;
  std::unique_ptr<brain_abstract> brain_;
  std::unique_ptr<controller_abstract> controller_;
  engine::ref<engine::game_object> game_obj_bg_;
  int bg_index_current_ = -1;
  bool is_bg_loading_ = false;
  int bg_request_ = 0;
  double reset_start_time_ = 0.0;
  int reset_count_ = 0;
  bool did_stage_change_ = false;
  bool did_start_up_ = false;
  bool did_dispose_ = false;
};

}  // namespace ns_scene_ingame
