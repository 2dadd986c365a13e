// What both render objects of a unit carry, the drawn model (model_obj) and
// the interface image (model_obj_ui): the red hurt flash and the white
// appear flash, and the short knock-back sequence.
//
// A flash is a strong tint of the object's material that starts at its peak
// and falls linearly to 0 over the first half of its duration, then holds 0
// for the second half. It runs on real time (the device clock since
// start-up), so pause and game speed do not hold it. Each flash has its own
// duration and routine; the object draws the tint itself.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/draw.h"

namespace ns_unit {

class model_flash_part {
 public:
  static constexpr float TWINKLE_VALUE_MAX = 0.7f;
  static constexpr float TWINKLE_APPEAR_VALUE_MAX = 1.0f;
  // The move of the whole unit when it is knocked back.
  static constexpr float KNOCK_BACK_SEC = 0.5f;

  // Whether the hurt or the appear flash runs.
  bool is_twinkle_ing() const { return routine_twinkle_.has_value(); }
  bool is_twinkle_appear_ing() const { return routine_twinkle_appear_.has_value(); }

 protected:
  // Draws one flash at a fade.
  using tint_fn = std::function<void(float in_fade)>;

  // A flash of that kind for that many seconds, run by the host: its
  // durations, the tint at its peak at once, the running one of the same kind
  // stopped and a new routine started. False, and nothing happens, for a
  // duration of 0 or less.
  bool start_twinkle(engine::component& in_host, bool in_is_appear, float in_duration, tint_fn in_tint);
  // Stops the routine of a flash; whether one ran.
  bool stop_twinkle_routine(engine::component& in_host, bool in_is_appear);
  // Kills and drops the short knock-back sequence; whether there was one.
  bool drop_knock_back();

  engine::color color_twinkle_{1.0f, 0.0f, 0.0f, 1.0f};
  float twinkle_duration_ = 0.0f;
  float twinkle_duration_half_ = 0.0f;
  engine::color color_twinkle_appear_{1.0f, 1.0f, 1.0f, 1.0f};
  float twinkle_appear_duration_ = 0.0f;
  float twinkle_appear_duration_half_ = 0.0f;
  std::optional<engine::routine_id> routine_twinkle_;
  std::optional<engine::routine_id> routine_twinkle_appear_;
  engine::sequence_ptr sequence_knock_back_;

 private:
  static engine::routine twinkle(model_flash_part* self, bool in_is_appear, tint_fn in_tint);
  std::optional<engine::routine_id>& routine_of(bool in_is_appear) {
    return in_is_appear ? routine_twinkle_appear_ : routine_twinkle_;
  }
};

}  // namespace ns_unit
