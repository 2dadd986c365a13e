// One request for a skill object: the skill shown, the unit it belongs to
// and its targets. The manager's event, the list, the factory and the item
// that shows it share one record. Units are held by checked handles, so a
// unit destroyed while its object flies reads as no unit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "game/units/skill/skill_data.h"
#include "game/units/skill/skill_info.h"

namespace ns_unit {
class unit;
}

namespace ns_skill_obj {

class skill_obj_data {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_data";
  using unit_ref = engine::ref<ns_unit::unit>;
  using unit_list = std::vector<unit_ref>;

  skill_obj_data(std::shared_ptr<ns_skill::skill_info> in_skill_info, ns_unit::unit* in_unit_from,
                 unit_list in_target_list);
  // A status object's request: for a buff-type skill the unit is its only
  // target, otherwise there is none.
  skill_obj_data(std::shared_ptr<ns_skill::skill_info> in_skill_info, ns_unit::unit* in_unit_from);

  int skill_index() const { return skill_info_ ? skill_info_->index() : -1; }
  ns_skill::skill_info* skill_info() const { return skill_info_.get(); }
  const std::shared_ptr<ns_skill::skill_info>& skill_info_ptr() const { return skill_info_; }
  std::shared_ptr<ns_skill::skill_data> skill_data() const;
  ns_unit::unit* unit_from() const { return unit_from_.get(); }
  ns_unit::unit* unit_target() const;
  const unit_list& target_list() const { return target_list_; }
  void set_target_list(unit_list in_list) { target_list_ = std::move(in_list); }
  int team_from() const;
  int team_target() const;
  int unit_type_from() const;
  int unit_index_from() const;
  bool is_valid() const { return skill_info_ && skill_data(); }
  bool is_pos_root() const;
  bool is_type_buff() const;
  int buff_type() const;
  // skill_enum::style as int; -1 without row.
  int style() const;

 private:
  std::shared_ptr<ns_skill::skill_info> skill_info_;
  unit_ref unit_from_;
  unit_list target_list_;
};

using skill_obj_data_ptr = std::shared_ptr<skill_obj_data>;

}  // namespace ns_skill_obj
