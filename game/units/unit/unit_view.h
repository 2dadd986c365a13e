// What the unit asks of its looks besides the animated model: the render
// object on the drawn model (hurt and appear flashes, fades, knock-back) and
// the per-unit world display (the HP bar over the unit and its buff icons).
// The effects layer implements both and makes the display
// (unit_look_questions.h). A unit without them shows no flash and no bar,
// and every call answers false.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace lib_material {
class material;
}

namespace ns_unit {

class unit;

class model_obj_abstract : public engine::component {
 public:
  // Binds the renderer once; the parent is hidden at the end of a fade-out.
  virtual bool init(engine::game_object* in_parent) = 0;
  virtual bool did_init() const = 0;
  virtual bool reset() = 0;
  virtual bool set_twinkle(float in_duration) = 0;
  virtual bool set_twinkle_appear(float in_duration) = 0;
  virtual bool reset_twinkle() = 0;
  virtual bool reset_twinkle_appear() = 0;
  // Slides the unit away from the other side over 0.5 s.
  virtual bool knock_back_real(unit* in_unit, float in_offset) = 0;
  virtual bool appear(float in_duration) = 0;
  virtual bool disappear(float in_duration, bool in_is_hide_parent) = 0;
  // A fade in or out is still running.
  virtual bool is_ani_ing_alpha() const { return false; }
  // Its own material and that material's colour (white, and ignored,
  // without one).
  virtual lib_material::material* material() const { return nullptr; }
  virtual engine::color color() const { return engine::color::white(); }
  virtual void set_color(engine::color) {}
};

class ui_scene_abstract {
 public:
  virtual ~ui_scene_abstract() = default;
  // The bar on the given object (its gauge component), by side type.
  virtual bool init_hp_gauge(int in_hp_gauge_type, engine::game_object* in_bar) = 0;
  virtual bool refresh_hp_gauge(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) = 0;
  virtual bool set_hp_gauge_visible(bool in_is_visible) = 0;
  // The unit's buff icons: the icon of a buff, shown (with the buff's
  // ratio) or hidden; none without a buff list.
  virtual engine::game_object* buff_get(int /*in_buff_index*/) const { return nullptr; }
  virtual bool buff_show(int /*in_buff_index*/, unit* /*in_unit*/, float /*in_ratio*/) { return false; }
  virtual bool buff_hide(int /*in_buff_index*/) { return false; }
  // Every icon taken off at once.
  virtual bool reset_buff() { return false; }
  // A shield takes no hit.
  virtual int buff_shield_hurt() const { return 0; }
  virtual void dispose() = 0;
};

}  // namespace ns_unit
