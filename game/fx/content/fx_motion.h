// Small template-side motions of the effect templates: a damage number's
// rise, pop and fade within its second, and a burst that grows, fades and
// tells its effect when it has ended. Both run on the game's scaled time and
// hold while the game is paused.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "game/fx/effect/world_text.h"

namespace ns_fx {

class number_motion : public engine::component {
 public:
  float duration = 1.0f;
  float rise = 0.45f;
  float pop_scale = 1.45f;
  float pop_time = 0.15f;
  float fade_start = 0.65f;
  engine::ref<ns_effect::world_text> text;

  void on_enable() override;
  void update() override;
  float time() const { return time_; }

 private:
  void apply();
  float time_ = 0.0f;
};

class burst_motion : public engine::component {
 public:
  float duration = 0.55f;
  float scale_from = 0.3f;
  float scale_to = 1.25f;
  float spin = 90.0f;  // degrees over the whole burst
  engine::ref<engine::sprite_renderer> sprite;
  // Sent to the effect object when the burst is over (empty: nothing).
  std::string end_message = "onAniEnd";

  void on_enable() override;
  void update() override;

 private:
  void apply();
  float time_ = 0.0f;
  bool ended_ = false;
  engine::color base_tint_ = engine::color::white();
  bool has_base_ = false;
};

}  // namespace ns_fx
