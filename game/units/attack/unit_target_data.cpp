#include "game/units/attack/unit_target_data.h"

#include "game/units/unit/unit.h"

namespace ns_unit {

unit_target_data::unit_target_data(ns_unit::unit* in_unit) {
  if (!in_unit) return;
  unit_ = engine::ref<ns_unit::unit>(in_unit);
  hurt_pos_ = in_unit->hurt_pos();
  const unit_data* d = in_unit->data();
  if (!d || !d->rect_hit()) return;
  // The hit rect is kept relative to the foot point; the target record
  // places it where the unit stands now.
  const auto& r = *d->rect_hit();
  const engine::vec2 p = in_unit->position().xy();
  hit_rect_ = lib_area::rect(p.x + r.left(), p.x + r.right(), p.y + r.top(), p.y + r.bottom());
}

}  // namespace ns_unit
