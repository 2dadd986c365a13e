// The brain of a turn-battle scene: the game data, the state helper with one
// state of every row of the turn battle's table (brain_control.cpp), and the
// step of the machine. A concrete scene adds a state of its own mode through
// add_state in its add_states.
#pragma once

#include <memory>
#include <string>

#include "game/core/state/state.h"
#include "game/turn_battle/frame/enums_control.h"
#include "game/turn_battle/frame/scene_ingame.h"

namespace ns_scene_control {

class brain_control : public ns_scene_ingame::brain_abstract {
 public:
  using owner_type = ns_scene_ingame::scene_ingame_abstract;
  using helper_type = state_helper<owner_type>;

  ~brain_control() override;

  // Makes the game data and the helper with every state; false the second time.
  bool init(owner_type* in_scene) override;
  bool update_state(float in_time_elapsed) override;
  const char* TAG() const override { return "ns_scene_control.brain_control"; }
  // The clash or a capture is on screen.
  bool is_battle_mode() const override;

  bool change_state(int in_type, int in_check_current_type);
  int current_type() const { return helper_ ? helper_->current_type() : -1; }
  int prev_type() const { return helper_ ? helper_->prev_type() : -1; }
  helper_type* helper() const { return helper_.get(); }
  bool add_state(state_type in_type, std::unique_ptr<state<owner_type>> in_state);
  // A new state of the turn battle's class for that type; none for any other type.
  static std::unique_ptr<state<owner_type>> make_state(state_type in_type);
  // The machine's name in the event trace.
  static constexpr const char* TRACE_MACHINE = "battle";

 protected:
  virtual std::unique_ptr<ns_scene_ingame::game_data_abstract> make_game_data();
  // Every state of the turn battle this subsystem builds.
  virtual void add_states();

 private:
  std::unique_ptr<helper_type> helper_;
};

}  // namespace ns_scene_control
