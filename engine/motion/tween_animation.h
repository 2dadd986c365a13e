// A tween set up as data on a scene object (in a template builder), played
// when the object is enabled:
//
//   auto* a = root.add_component<engine::tween_animation>();
//   a->type = engine::tween_animation::kind::scale;
//   a->to = {1.2f, 1.2f, 1.0f};
//   a->duration = 0.4f;
//   a->ease_type = engine::ease::out_back;
//   a->loops = -1;
//   a->loop = engine::loop_type::yoyo;
//
// Colour, fade and fill drive `target` when set, otherwise the first
// component on the object that has the property (interface graphics and
// images, canvas groups, sprite renderers, skeleton renderers, ...).
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/motion/tween.h"

namespace engine {

class tween_animation : public component {
 public:
  enum class kind { move, local_move, scale, rotate, color, fade, fill };
  // x, y, z for positions and scales; x for rotation (degrees), fade and
  // fill; r, g, b, a as x, y, z, w for colours.
  struct value4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
  };

  kind type = kind::local_move;
  value4 from;
  value4 to;
  bool use_from = false;  // false: start from the value at the start
  bool relative = false;  // `to` is an offset from the start value
  float duration = 1.0f;
  float delay = 0.0f;
  ease ease_type = ease::out_quad;
  float overshoot = k_back_overshoot;
  int loops = 1;
  loop_type loop = loop_type::restart;
  bool autoplay = true;          // play (from the start) on every enable
  bool ignore_time_scale = false;
  std::string id;
  ref<component> target;
  std::function<void()> completed;

  void play();     // creates the tween if needed and plays it
  void pause();
  void restart();
  void rewind();
  void complete();
  void kill();
  tween* current() const { return tween_ && tween_->is_active() ? tween_.get() : nullptr; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  tween_ptr build();

  tween_ptr tween_;
};

}  // namespace engine
