/*
 * Animates effect numbers and bursts by recomputing position, scale and alpha from the elapsed
 * time, so no error builds up between frames. Enabling resets the clock and applies the first
 * state at once, which lets an object be shown again. During a pause the time step is 0 and the
 * motion stands still.
 */
#include "game/fx/content/fx_motion.h"

#include <algorithm>
#include <cmath>

#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"

namespace ns_fx {

namespace {
// Starts fast and slows towards the end: halfway through the time, 0.75 of the way is done.
float out_quad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float step_time() { return game_info_mgr::instance().is_pause() ? 0.0f : game_mgr::instance().time_elapsed(); }
}  // namespace

void number_motion::on_enable() {
  time_ = 0.0f;
  apply();
}

void number_motion::update() {
  time_ += step_time();
  apply();
}

void number_motion::apply() {
  const float t = std::clamp(time_ / duration, 0.0f, 1.0f);
  transform().set_local_position({0.0f, rise * out_quad(t), 0.0f});
  // With a pop_scale of 1.8 the scale is 1.4 halfway through pop_time. A pop_time of 0 takes the
  // other branch and is never divided by.
  const float pop = time_ < pop_time ? pop_scale + (1.0f - pop_scale) * (time_ / pop_time) : 1.0f;
  transform().set_local_scale({pop, pop, 1.0f});
  if (auto* txt = text.get()) {
    const float a = t <= fade_start ? 1.0f : 1.0f - (t - fade_start) / (1.0f - fade_start);
    txt->set_alpha(std::clamp(a, 0.0f, 1.0f));
  }
}

void burst_motion::on_enable() {
  time_ = 0.0f;
  ended_ = false;
  // The base tint is taken once only, because apply writes the faded alpha back into the sprite;
  // taking it again on a later showing would start from an invisible colour.
  if (auto* s = sprite.get(); s && !has_base_) {
    base_tint_ = s->tint;
    has_base_ = true;
  }
  apply();
}

void burst_motion::update() {
  if (ended_) return;
  time_ += step_time();
  apply();
  if (time_ >= duration) {
    // Set before the message goes out, so that if a receiver enables this object again, the reset
    // done by on_enable is not overwritten.
    ended_ = true;
    if (!end_message.empty()) {
      // The effect component sits on an ancestor (the template's root).
      for (engine::game_object* o = &owner(); o; o = o->parent())
        if (o->send_message(end_message)) break;
    }
  }
}

void burst_motion::apply() {
  const float t = std::clamp(time_ / duration, 0.0f, 1.0f);
  const float s = scale_from + (scale_to - scale_from) * out_quad(t);
  transform().set_local_scale({s, s, 1.0f});
  transform().set_local_rotation(spin * t);
  if (auto* sr = sprite.get()) {
    // Full alpha up to 0.4 of the duration, then a straight fade: at 0.7 it is 0.5.
    const float a = t < 0.4f ? 1.0f : 1.0f - (t - 0.4f) / 0.6f;
    sr->tint = base_tint_.with_alpha(base_tint_.a * std::clamp(a, 0.0f, 1.0f));
  }
}

}  // namespace ns_fx
