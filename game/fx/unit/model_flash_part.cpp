/*
 * Runs both flashes as routines on a host component and hands each frame's fade to the caller's
 * tint function; a filled routine slot means that kind is running, so every end of a flash has to
 * empty it.
 */
#include "game/fx/unit/model_flash_part.h"

#include <algorithm>

#include "game/core/game_mgr.h"

namespace ns_unit {

engine::routine model_flash_part::twinkle(model_flash_part* self, bool in_is_appear, tint_fn in_tint) {
  const float d = in_is_appear ? self->twinkle_appear_duration_ : self->twinkle_duration_;
  const float half = in_is_appear ? self->twinkle_appear_duration_half_ : self->twinkle_duration_half_;
  const float max = in_is_appear ? TWINKLE_APPEAR_VALUE_MAX : TWINKLE_VALUE_MAX;
  float passed = 0.0f;
  double prev = game_mgr::instance().realtime_since_startup();
  while (passed < d) {
    const double t = game_mgr::instance().realtime_since_startup();
    passed += static_cast<float>(t - prev);
    prev = t;
    // For a hurt flash of 1 second, half is 0.5, so at 0.25 seconds the fade is 0.7 * (1 - 0.5) =
    // 0.35. The step that reaches the full duration tints with 0, leaving no colour behind.
    in_tint(passed < d ? max * (1.0f - std::clamp(passed / half, 0.0f, 1.0f)) : 0.0f);
    co_await engine::next_frame();
  }
  self->routine_of(in_is_appear).reset();
}

bool model_flash_part::start_twinkle(engine::component& in_host, bool in_is_appear, float in_duration,
                                     tint_fn in_tint) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(in_duration > 0.0f)) return false;
  (in_is_appear ? twinkle_appear_duration_ : twinkle_duration_) = in_duration;
  (in_is_appear ? twinkle_appear_duration_half_ : twinkle_duration_half_) = in_duration * 0.5f;
  in_tint(in_is_appear ? TWINKLE_APPEAR_VALUE_MAX : TWINKLE_VALUE_MAX);
  stop_twinkle_routine(in_host, in_is_appear);
  routine_of(in_is_appear) = in_host.start_routine(twinkle(this, in_is_appear, std::move(in_tint)));
  return true;
}

bool model_flash_part::stop_twinkle_routine(engine::component& in_host, bool in_is_appear) {
  auto& r = routine_of(in_is_appear);
  if (!r) return false;
  // The id is copied out first because r refers to the slot that is emptied next.
  const auto id = *r;
  r.reset();
  in_host.stop_routine(id);
  return true;
}

bool model_flash_part::drop_knock_back() {
  if (!sequence_knock_back_) return false;
  sequence_knock_back_->kill();
  sequence_knock_back_.reset();
  return true;
}

}  // namespace ns_unit
