// What a unit's looks ask of the effects above the units: the world display
// over a fighting unit (its HP bar and buff icons, unit_view.h) and the
// interface model of a unit (a creature's figure inside a canvas). The
// effects answer them in ns_fx::install_answers; unanswered, a unit shows no
// bar and no interface model is made.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "game/units/unit/unit_enum.h"
#include "game/units/unit/unit_view.h"

namespace engine {
class game_object;
}

namespace ns_unit {

// Every value the maker takes.
struct unit_ui_request {
  unit_enum::unit_type unit_type = unit_enum::unit_type::NONE;
  int unit_index = -1;
  engine::game_object* parent = nullptr;
  engine::vec2 anchor_min{0.0f, 1.0f};
  engine::vec2 anchor_max{0.0f, 1.0f};
  bool is_touch_enable = false;
  int weapon_index = -1;
  int skin_index = -1;
  float pos_x = 0.0f;
  float pos_y = 0.0f;
  float scale_x = 1.0f;
  float scale_y = 1.0f;
  float scale_z = 1.0f;
  unit_enum::model_type model_type = unit_enum::model_type::NORMAL;
  float rect_height = -1.0f;
  float max_scale = 1.0f;
};

class unit_look_questions {
 public:
  virtual ~unit_look_questions() = default;
  // The world display of a unit that is set up on the field, or null.
  virtual std::unique_ptr<ui_scene_abstract> make_ui_scene() { return nullptr; }
  // The made interface model, or null.
  virtual engine::game_object* make_unit_ui(const unit_ui_request& /*in_request*/) { return nullptr; }
};

}  // namespace ns_unit
