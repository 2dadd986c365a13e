// Five scenes whose whole job is a short frame-stepped routine and a scene
// change: the init scene (the first scene of the process, and the one the
// game restarts through after the orientation was switched: settings,
// orientation, server addresses, the phone or PC variant, then the login
// scene), the loading scene (the middle of a change through it), the
// data-load scene (back to the login scene when it is already current), the
// battle-delay scene (a battle scene loaded again) and the abusing-delay
// scene (the GAME scene loaded again).
//
// Where the GAME scene is the way out and the game has no GAME scene, or
// the change to it is refused, the way out is the login scene, so that no
// player is left in a pass-through scene.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/turn_battle/frame/scene_abstract.h"

namespace engine {
class runtime;
}

namespace ns_scene_init {

class scene_init : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_init.scene_init"; }
  void awake() override;
  bool is_mode_horizontal() const;

 private:
  bool set_orientation();
  bool set_ip_info();
  bool set_platform_type();
  static engine::routine init(engine::ref<scene_init> self);
};

}  // namespace ns_scene_init

namespace ns_scene_loading {
class scene_loading : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_loading.scene_loading"; }
  void awake() override;

 private:
  static engine::routine init(engine::ref<scene_loading> self);
};
}  // namespace ns_scene_loading

namespace ns_scene_data_load {
class scene_data_load : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_data_load.scene_data_load"; }
  void awake() override;

 private:
  static engine::routine init(engine::ref<scene_data_load> self);
};
}  // namespace ns_scene_data_load

namespace ns_scene_battle_delay {
class scene_battle_delay : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_battle_delay.scene_battle_delay"; }
  void awake() override;

 private:
  static engine::routine init(engine::ref<scene_battle_delay> self);
};
}  // namespace ns_scene_battle_delay

namespace ns_scene_abusing_delay {
class scene_abusing_delay : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_abusing_delay.scene_abusing_delay"; }
  void awake() override;

 private:
  static engine::routine init(engine::ref<scene_abusing_delay> self);
};
}  // namespace ns_scene_abusing_delay

namespace ns_scene {
// The five scenes join the runtime's scene list under their file names.
void register_pass_through_scenes(engine::runtime& rt);
// The GAME scene, or the login scene when there is no GAME scene or the
// change is refused; false when neither change started.
bool change_scene_to_game_or_login();
}  // namespace ns_scene
