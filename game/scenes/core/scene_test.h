// The controller of a developer's network test scene. The scene is not in
// the scene table, so nothing opens it; its tests send nothing. It counts the
// answers it is handed and keeps whether a test should repeat.
#pragma once

#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/util_convert.h"

namespace ns_scene_test {

class scene_test : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_test.scene_test";
  static constexpr const char* LOG_TAG = "onMaintenanceGetAns";

  int packet_recieve_count = -1;
  bool is_again = false;

  // The three buttons: one run, stop, and repeat.
  void on1timeClick() { is_again = false; }
  void onStopClick() { is_again = false; }
  void onAgainClick() { is_again = true; }

  // Answers of the HTTP channel: each counts one.
  void onGetPacketAns(const str_arr& in_fields);
  void onGetPacket3Ans(const str_arr& in_fields);

  // Waits one second of game time.
  static engine::routine waiting();

 private:
  bool init_monster() { return true; }
  bool send_packet() { return false; }
  bool network_test1() { return false; }
  bool network_test2() { return false; }
  bool network_test3() { return false; }
  bool network_test3_new() { return true; }
  void count_answer();
};

}  // namespace ns_scene_test
