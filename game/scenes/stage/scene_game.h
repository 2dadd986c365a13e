// The GAME scene: a real-time stage loop with no turns and no command menu.
// It builds both sides, lets the units fight on their own inside the frame's
// game update, and after a cleared stage goes on to the next; every 100
// stages it frees the pooled units, and after 500 stages with an idle player
// it reloads itself through the abusing-delay scene. The game reaches it only
// on error paths (a battle without a living enemy, a scene that could not be
// opened); inside it no stage is ever cleared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/state/state.h"
#include "game/turn_battle/frame/controller_abstract.h"
#include "game/turn_battle/frame/scene_ingame.h"
#include "game/turn_battle/frame/util_reward_abstract.h"
#include "game/turn_battle/ui/hud.h"

namespace engine {
class runtime;
}

namespace ns_scene_game {

struct enums {
  enum class state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    MAKE_MY_TEAM = 2,
    MAKE_ENEMY_TEAM = 3,
    MAKE_ETC = 4,
    RESET_MY_TEAM = 5,
    RESET_STAT_MY_TEAM = 6,
    READY = 7,
    BATTLE = 8,
    CLEAR = 9,
    SETTING = 10,
    STAGE_CHANGE = 11,
    END = 12,
  };
  static const char* state_name(int in_type);
};
using state_type = enums::state_type;
constexpr int to_int(state_type in_type) { return static_cast<int>(in_type); }

using state_owner = ns_scene_ingame::scene_ingame_abstract;
using state_game = state<state_owner>;

class scene_game;
class controller;

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.game_data";
  game_data() { init(); }
};

class brain : public ns_scene_ingame::brain_abstract {
 public:
  using helper_type = state_helper<state_owner>;
  static constexpr const char* TRACE_MACHINE = "game";
  ~brain() override;
  const char* TAG() const override { return "ns_scene_game.brain"; }
  // Nothing unless the scene is a GAME scene.
  bool init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
  bool init_state();
  // A new state of that type; none outside 0 to 11.
  static std::unique_ptr<state_game> make_state(int in_type);
  bool update_state(float in_time_elapsed) override;
  bool change_state(int in_type, int in_check_current_type);
  state_game* get_state(int in_type) const;
  state_game* current_state() const;
  int current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }
  int prev_state_type() const { return state_helper_ ? state_helper_->prev_type() : -1; }
  // Only while the units fight.
  bool is_battle_mode() const override { return current_state_type() == to_int(state_type::BATTLE); }

 private:
  std::unique_ptr<helper_type> state_helper_;
};

class scene_game : public ns_scene_ingame::scene_ingame_abstract {
 public:
  static constexpr int GC_COLLECT_STAGE_COUNT = 100;
  static constexpr int SCENE_RELOAD_STAGE_COUNT = 500;
  // Real seconds without input before an idle player's scene may reload.
  static constexpr float SCENE_RELOAD_IDLE_TIME = 30.0f;
  const char* TAG() const override { return "ns_scene_game.scene_game"; }

  void dispose() override;
  bool check_show_loading_indicator() override { return true; }
  bool init_internal() override;
  void onServerTimeGetAns(const obj_list& in_answer) override;
  bool reset(bool in_use_reset_time) override;
  bool set_state_after_reset(bool in_use_reset_time) override;
  // The next stage in this scene, or the scene loaded again through the
  // abusing-delay scene when asked or when it is due.
  bool next_stage(bool in_is_change_scene, bool in_is_reset_enemy) override;
  bool refresh_sound() override;

  bool refresh(bool in_is_init);
  bool set_after_scene_change();
  bool refresh_bg();
  bool change_state(int in_type, int in_check_current_type = -1);
  bool change_state(state_type in_type, state_type in_check = state_type::NONE) {
    return change_state(to_int(in_type), to_int(in_check));
  }
  state_game* get_state(int in_type) const;
  bool set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time);
  bool check_scene_reload();
  bool gc_collect_check();
  bool do_memory_optimize();
  bool did_gc_collect();
  int current_state_type() const;

  int gc_collect_check_count() const { return gc_collect_check_count_; }
  void set_gc_collect_check_count(int v) { gc_collect_check_count_ = v; }
  int scene_reload_check_count() const { return scene_reload_check_count_; }
  void set_scene_reload_check_count(int v) { scene_reload_check_count_ = v; }

  ns_scene_game::controller* controller_concrete() const;
  ns_scene_game::brain* brain_concrete() const;
  ns_scene_game::game_data* game_data_concrete() const;

 private:
  int gc_collect_check_count_ = 0;
  int scene_reload_check_count_ = 0;
};

class controller : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_scene_game.controller";
  // The delay after a defeated enemy before the next one would be made.
  static constexpr const char* DELAY_KEY_MAKE_ENEMY_BASE = "make_enemy_base";
  explicit controller(scene_game* in_scene);
  ~controller() override = default;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void onGameStart() override;
  void onGiveup() override;
  bool enemy_unit_dead(const ns_unit::unit_dead_data* in_dead_data) override;
  bool take_dead_reward(const ns_unit::unit_dead_data* in_dead_data) override;
  bool set_clear() override;
  bool set_fail() override { return false; }
  // Nothing in this scene clears a stage.
  bool is_clear(bool) const override { return false; }
  const char* TAG() const override { return TAG_SPECIFIC; }

  bool take_clear_reward();
  void onStageReset();
  void onGcCollectDid();
  bool check_tuto() { return false; }
  bool add_record_hunt(const ns_unit::unit_dead_data*) { return false; }
  bool make_enemy_base() { return false; }
  void onTestBgSet(int) {}
  int current_state_type() const;
  float battle_time() const { return battle_time_; }
  void set_battle_time(float v) { battle_time_ = v; }
  scene_game* scene_concrete() const;

 private:
  static void onMakeEnemyBase() {}
  float battle_time_ = 0.0f;
};

// The GAME scene's drops: nothing for a defeated creature or a cleared
// stage; an equipment sale showers ten coins in the sale look.
class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.util_reward";
  static constexpr int SELL_COIN_COUNT = 10;
  static constexpr std::int64_t CLEAR_GOLD = 100;
  util_reward() { init(); }
  const char* TAG_NAME() const override { return TAG; }

  bool take_dead_reward(engine::vec2, engine::vec2, int, int) override { return false; }
  bool take_clear_reward(engine::vec2, engine::vec2, int, int, float) override { return true; }
  bool take_equipment_sell_reward(engine::vec2 in_center) override;
  // Nothing here hands out a reward list.
  std::shared_ptr<ns_reward::reward_data_list> make_reward_list() const { return nullptr; }
  // Adds the clear gold to the list (merging with an equal entry); false.
  bool make_reward_gold(ns_reward::reward_data_list* io_list) const;
};

class hud : public ns_scene_ingame::hud_abstract {
 public:
  engine::ref<engine::game_object> txt_fps_;
  engine::ref<engine::game_object> txt_test_mode_;
  engine::ref<engine::game_object> txt_debug_;

  bool add_event() override;
  bool remove_event() override;
  bool init() override;
  void onStageNameShow() override {}
  bool reset() override;
  bool hide_game_text() override { return true; }
  bool set_battle_start() override { return true; }
  bool set_battle_time(float) override { return true; }
  const char* TAG() const override { return "ns_scene_game.hud"; }

  bool set_stage_info() { return false; }
  bool refresh_battle(bool) { return true; }
  void onTestClick();
  void onOptionClick();
  void onTipClick();
  // A description of the device, kept for diagnostics.
  const std::string& device_desc() const { return device_desc_; }

 private:
  void check_device();
  void onFpsPrint(int) {}
  void onDebug(const std::string&) {}
  bool did_init_hud_ = false;
  std::string device_desc_;
};

// The scene names of the two layouts.
inline constexpr const char* SCENE_NAME_M = "game_m";
inline constexpr const char* SCENE_NAME_P = "game_p";

void register_scenes(engine::runtime& rt);

}  // namespace ns_scene_game
