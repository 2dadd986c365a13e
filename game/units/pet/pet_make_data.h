// The request to put a creature on the field: a unit of kind PET made from a
// creature record, or a capture figure when the capture index is set.
#pragma once

#include <any>
#include <memory>

#include "game/units/unit/unit_make_data.h"

namespace ns_unit::pet {

class pet_make_data : public unit_make_data {
 public:
  pet_make_data(int in_id, int in_pet_index, int in_list_index, int in_lv, team_type in_team,
                unit_enum::make_type in_make_type, int in_maker_id, int in_property, float in_scale_offset,
                int in_capture_index = -1, std::shared_ptr<void> in_additional_info = nullptr)
      : unit_make_data(unit_enum::unit_type::PET, in_id, in_pet_index, in_list_index, in_lv, in_team, in_make_type,
                       in_scale_offset, in_maker_id, in_property),
        capture_index_(in_capture_index),
        additional_info_(std::move(in_additional_info)) {}

  int pet_index() const { return unit_index(); }
  // -1 for an ordinary creature; 0 or more for a capture figure.
  int capture_index() const { return capture_index_; }
  // Opaque extra data of the requester; may be null.
  const std::shared_ptr<void>& additional_info() const { return additional_info_; }

 private:
  int capture_index_ = -1;
  std::shared_ptr<void> additional_info_;
};

}  // namespace ns_unit::pet
