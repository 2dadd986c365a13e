// What a unit is made from: its kind, identity, place in its side's list,
// level, side, how it was made, its maker, creature type and size factor.
#pragma once

#include "game/core/enums/team_enum.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {

class unit_make_data {
 public:
  using team_type = ns_team::team_enum::team_type;

  unit_make_data(unit_enum::unit_type in_unit_type, int in_id, int in_unit_index, int in_unit_list_index, int in_lv,
                 team_type in_team, unit_enum::make_type in_make_type, float in_scale_offset, int in_maker_id,
                 int in_property)
      : unit_type_(in_unit_type),
        id_(in_id),
        unit_index_(in_unit_index),
        unit_list_index_(in_unit_list_index),
        lv_(in_lv),
        team_(in_team),
        make_type_(in_make_type),
        maker_id_(in_maker_id),
        property_(in_property),
        scale_offset_(in_scale_offset) {}
  virtual ~unit_make_data() = default;

  unit_enum::unit_type unit_type() const { return unit_type_; }
  int id() const { return id_; }
  int unit_index() const { return unit_index_; }
  int unit_list_index() const { return unit_list_index_; }
  int lv() const { return lv_; }
  team_type team() const { return team_; }
  unit_enum::make_type make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }
  int property() const { return property_; }
  float scale_offset() const { return scale_offset_; }

  // A kind, an index, a list index and an id of 0 or more, a level of 1 or
  // more, a creature type and a positive size factor.
  bool is_valid() const {
    return unit_type_ != unit_enum::unit_type::NONE && unit_index_ >= 0 && unit_list_index_ >= 0 && id_ >= 0 &&
           lv_ >= 1 && property_ != -1 && scale_offset_ > 0.0f;
  }

 private:
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int id_ = -1;
  int unit_index_ = -1;
  int unit_list_index_ = -1;
  int lv_ = -1;
  team_type team_ = team_type::NONE;
  unit_enum::make_type make_type_ = unit_enum::make_type::NORMAL;
  int maker_id_ = -1;
  int property_ = -1;
  float scale_offset_ = 1.0f;
};

}  // namespace ns_unit
