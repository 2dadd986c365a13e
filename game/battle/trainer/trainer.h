// The trainer standing behind a side's creature on the battle field: a
// figure made from the trainer row's template (the trainer's rig, see
// trainer_enum for its animations), turned to face the other side and
// walked in and out by the side's utility, playing its walk while it moves.
// The side only holds and destroys it.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/battle/trainer/trainer_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/game_enum.h"

namespace engine {
class runtime;
}

namespace ns_trainer {

class trainer : public engine::component {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer";
  using team_type = ns_team::team_enum::team_type;

  const char* tag() const { return TAG; }

  // Binds side and trainer index once; later calls change nothing.
  bool init(team_type in_team, int in_trainer_index);
  bool did_init() const { return did_init_; }

  bool show();
  bool hide();
  // UP and DOWN are no facing (false); otherwise the model is mirrored when
  // the facing differs from the one it is drawn with.
  bool set_dir(game_enum::dir in_dir);
  // The row's facing; RIGHT without a row.
  game_enum::dir dir_default() const;
  // Mirrors the model root's horizontal scale, keeping its magnitude.
  bool set_model_dir(bool in_is_flip);
  // Placed at the start, earlier moves stopped, then a linear move to the
  // target after the delay; the figure walks on the way and stands idle
  // when it arrives.
  bool move(engine::vec3 in_pos_start, engine::vec3 in_pos_target, float in_duration, float in_delay);
  // Plays one of the figure's animations (trainer_enum::ANI_*); false
  // without a rigged figure or when it has no such animation. A one-off
  // animation other than lose goes back to idle when it ends.
  bool play_ani(const std::string& in_name, bool in_loop);
  // The animation playing now; empty without a rigged figure.
  std::string current_ani() const;

  team_type team() const { return team_; }
  int trainer_index() const { return trainer_index_; }
  engine::vec3 position_world() const;
  void set_position_world(engine::vec3 in_pos);

  void set_game_obj_parent(engine::game_object* in_obj) { game_obj_parent_ = in_obj; }
  engine::game_object* game_obj_parent() const { return game_obj_parent_.get(); }

 private:
  engine::ref<engine::game_object> game_obj_parent_;
  team_type team_ = team_type::NONE;
  int trainer_index_ = -1;
  bool did_init_ = false;
};

// Makes trainer figures from "prefab/unit/trainer/normal/{file}" under the
// side's unit parent.
class trainer_factory {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_factory";
  static constexpr const char* PATH = "prefab/unit/trainer/normal/";
  // Where the figures' rigs are baked: "rig/trainer/{file}".
  static constexpr const char* RIG_PATH = "rig/trainer/";
  using team_type = ns_team::team_enum::team_type;

  // The new figure, or null: side NONE, no row, no file name, no template
  // ("prefab null. path : {path}" to the diagnostic log) or no trainer
  // component on it.
  trainer* make(team_type in_team, int in_trainer_index) const;
  static std::string get_path(const std::string& in_file_name);
  bool set_fail_log(const std::string&) const { return false; }
};

// The figure's resting state. No machine holds it.
template <class OWNER>
class state_idle {
 public:
  static constexpr const char* TAG = "ns_trainer.state_idle";
  void enter(OWNER*) {}
  void execute(OWNER*, float) {}
  void exit(OWNER*) {}
  void dispose() {}
};

// Registers the figure template of one trainer row: a root with the
// trainer component and a "model" child playing the trainer's rig
// ("rig/trainer/{file}", idle at the start). Without the rig the model
// shows the trainer's portrait ("profile_trainer_{index}" of the common
// atlas) 2.4 units tall instead, and play_ani answers false.
void register_trainer_template(engine::runtime& rt, const std::string& in_file_name, int in_trainer_index);

}  // namespace ns_trainer
