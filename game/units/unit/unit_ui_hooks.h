// The interface model of a unit (a creature's figure inside a canvas). The
// interface layer makes it; start-up installs the maker
// (ns_unit::unit_ui_hooks::install). Without it no model is made.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "game/units/unit/unit_enum.h"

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

struct unit_ui_hooks {
  // The made model, or null.
  std::function<engine::game_object*(const unit_ui_request& in_request)> make_unit_ui;

  static unit_ui_hooks& get();
  static void install(unit_ui_hooks in_hooks);
};

}  // namespace ns_unit
