// The capture capsule on the field: a skeletal capsule that flies in an arc
// to its target, opens, closes, shows whether the capture held and
// disappears. Its animation ends tell the battle when it has closed and when
// the capture animation is over.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/fx/model/model_skeleton.h"

namespace ns_capsule {

class capsule : public ns_model::model_skeleton_mono {
 public:
  static constexpr const char* TAG = "ns_capsule.capsule";
  static constexpr const char* ANI_NAME_CLOSE_IDLE = "close_idle";
  static constexpr const char* ANI_NAME_CLOSE_TO_OPEN = "close_ani_open";
  static constexpr const char* ANI_NAME_CLOSE_DISAPPEAR = "close_disappear";
  static constexpr const char* ANI_NAME_OPEN_IDLE = "open_idle";
  static constexpr const char* ANI_NAME_OPEN_TO_CLOSE = "open_ani_close";
  static constexpr const char* ANI_NAME_CAPTURE_SUCC = "capture_success";
  static constexpr const char* ANI_NAME_CAPTURE_FAIL = "capture_fail";
  static constexpr float DURATION_UNIT_MOVE = 1.0f;
  static constexpr float DURATION_STEP_UNIT_CAPTURE = 1.0f;
  // How far the middle of the flight rises above the straight line.
  static constexpr float MOVE_HEIGHT = 6.0f;
  static constexpr int MOVE_PATH_RESOLUTION = 10;

  int index() const { return index_; }
  void set_index(int in_index) { index_ = in_index; }

  bool init() override;
  // Also joins the model's animation events and completions; false without
  // a model or when already joined.
  bool add_event() override;
  bool remove_event() override;
  // Back to the closed idle.
  bool refresh() override;

  bool ani_close_idle();
  bool ani_close_to_open();
  bool ani_open_idle();
  bool ani_open_to_close();
  bool ani_capture_succ();
  bool ani_capture_fail();
  bool ani_close_disappear();

  void show();
  void hide();

  // Puts the capsule at in_from and flies it to in_to in in_duration
  // seconds along a curve through the midpoint raised by MOVE_HEIGHT.
  bool do_move(engine::vec3 in_from, engine::vec3 in_to, float in_duration);

  engine::vec3 position() const;
  // Where a creature flies into the capsule: one unit above its foot.
  engine::vec3 position_center() const;

 private:
  bool play(const char* in_name, bool in_is_loop);
  void onAniEvent(const std::string& in_name, int in_value);
  void onAniComplete(const std::string& in_name, bool in_is_loop);

  int index_ = -1;
};

}  // namespace ns_capsule
