// A creature on the field as the effects see it: the fx_unit view of a
// unit. It holds a checked handle, so a unit destroyed with its scene reads
// as an empty unit (id -1, no side, no object) instead of freed memory.
#pragma once

#include "engine/core/handle.h"
#include "game/fx/base/fx_unit.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_data.h"

namespace ns_fx {

class fx_unit_adapter final : public fx_unit {
 public:
  explicit fx_unit_adapter(ns_unit::unit* in_unit) : unit_(in_unit) {}

  ns_unit::unit* unit() const { return unit_.get(); }

  int fx_id() const override { return unit_ ? unit_->id() : -1; }
  int fx_team() const override { return unit_ ? unit_->team() : team_enum::NONE; }
  bool fx_is_boss() const override { return unit_ && unit_->is_boss(); }
  engine::vec3 fx_position() const override { return unit_ ? unit_->transform().position() : engine::vec3{}; }
  lib_area::rect_center fx_rect() const override {
    if (!unit_ || !unit_->data() || !unit_->data()->rect()) return {};
    return *unit_->data()->rect();
  }
  engine::game_object* fx_transform() const override { return unit_ ? &unit_->owner() : nullptr; }
  engine::vec2 fx_damage_string_pos() const override { return unit_ ? unit_->damage_string_pos() : engine::vec2{}; }

 private:
  engine::ref<ns_unit::unit> unit_;
};

}  // namespace ns_fx
