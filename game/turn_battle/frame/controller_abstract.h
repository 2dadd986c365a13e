// The event hub and rule keeper of a battle scene: unit deaths go to each
// side's rule, killed enemies are counted, clear and fail are decided, the
// back key asks whether to leave the game, and team-wide buffs are refreshed
// before a battle. One per battle scene, made by the scene's init_internal
// and disposed with the scene.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/reward_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/units/unit/unit_dead_data.h"

namespace ns_scene_ingame {

class scene_ingame_abstract;
class brain_abstract;
class game_data_abstract;
// The in-battle reward helper of the scenes that drop rewards.
class util_reward_abstract;

class controller_abstract : public ns_custom::callback::CustomCallback {
 public:
  using team_type = ns_team::team_enum::team_type;

  ~controller_abstract() override;

  scene_ingame_abstract* scene() const { return scene_; }
  brain_abstract* brain() const;
  game_data_abstract* game_data() const;
  bool is_revival_enable_state() const { return true; }
  virtual bool is_result_mode() const { return false; }
  virtual int enemy_kill_count() const { return enemy_kill_count_e_ ? *enemy_kill_count_e_ : -1; }
  virtual void set_enemy_kill_count(int v) { enemy_kill_count_e_ = v; }
  const std::optional<ns_unit::unit_dead_data>& enemy_unit_dead_data() const { return enemy_unit_dead_data_; }
  util_reward_abstract* util_reward() const { return util_reward_.get(); }
  std::string str_exit_title() const;
  std::string str_exit_desc() const;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  virtual void onGameStart() = 0;
  virtual void onGiveup() = 0;
  virtual void onTouchBackBtn();
  virtual void onExitYes();
  virtual bool reset();
  virtual bool my_unit_dead(const ns_unit::unit_dead_data* in_dead_data);
  virtual bool enemy_unit_dead(const ns_unit::unit_dead_data* in_dead_data);
  virtual bool take_dead_reward(const ns_unit::unit_dead_data*) { return false; }
  virtual bool set_clear() = 0;
  virtual bool set_fail() = 0;
  virtual bool is_clear(bool in_is_include_dead_ing_unit) const;
  virtual bool is_failed(bool) const { return false; }
  virtual bool refresh_global_buff(bool in_is_force);
  virtual const char* TAG() const = 0;

  void onExitNo();
  bool reset_reward();
  bool reset_complete_reward();
  bool refresh_game_data_after_global_buff_setting();
  bool reset_team(team_type in_team);
  bool check_clear();
  bool check_fail();
  bool refresh_global_buff_internal(team_type in_team);
  // The GAME scene's hunt counts; the maze and stage battles count nothing.
  bool add_mission_hunt(bool in_is_boss);

 protected:
  // init runs before the scene is stored, then the events are joined.
  explicit controller_abstract(scene_ingame_abstract* in_scene);
  // A derived class ends its constructor with this.
  void complete_construction(scene_ingame_abstract* in_scene);
  // A scene that drops rewards gives its helper in its init.
  void set_util_reward(std::unique_ptr<util_reward_abstract> in_util_reward);

 private:
  void onUnitDead(const ns_unit::unit_dead_data& in_dead_data);
  void onBattleRestart();
  void onRewardObjMake(ns_reward::reward_enum::type in_type, int in_index, engine::vec2 in_pos, bool in_is_auto);
  void onRewardObjRemove(ns_reward::reward_enum::type in_type, int in_index);
  void onRewardObjCollect();
  void onBgmSet();

  scene_ingame_abstract* scene_ = nullptr;
  std::unique_ptr<util_reward_abstract> util_reward_;
  std::optional<int> enemy_kill_count_e_;
  std::optional<ns_unit::unit_dead_data> enemy_unit_dead_data_;
};

}  // namespace ns_scene_ingame
