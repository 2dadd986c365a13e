/*
 * Answers questions about one skill request. Table rows are looked up through the skill index at
 * each call and units through their handles, so nothing here goes stale. A missing skill, row or
 * unit yields null, false or -1 instead of an error.
 */
#include "game/battle/skill_obj/skill_obj_data.h"

#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"

namespace ns_skill_obj {

skill_obj_data::skill_obj_data(std::shared_ptr<ns_skill::skill_info> in_skill_info, ns_unit::unit* in_unit_from,
                               unit_list in_target_list)
    : skill_info_(std::move(in_skill_info)), unit_from_(in_unit_from), target_list_(std::move(in_target_list)) {}

skill_obj_data::skill_obj_data(std::shared_ptr<ns_skill::skill_info> in_skill_info, ns_unit::unit* in_unit_from)
    : skill_info_(std::move(in_skill_info)), unit_from_(in_unit_from) {
  // is_type_buff reads the row through skill_info_, which the initializer list has already filled;
  // the parameter itself is empty by now because it was moved from.
  if (is_type_buff() && in_unit_from) target_list_.emplace_back(in_unit_from);
}

std::shared_ptr<ns_skill::skill_data> skill_obj_data::skill_data() const {
  const int i = skill_index();
  return i < 0 ? nullptr : ns_skill::skill_mgr::instance().get_data(i);
}

// The first target speaks for the whole list. If it has been destroyed the answer is null, even
// when later targets still live.
ns_unit::unit* skill_obj_data::unit_target() const {
  return target_list_.empty() ? nullptr : target_list_.front().get();
}

int skill_obj_data::team_from() const { return unit_from() ? unit_from()->team() : -1; }
int skill_obj_data::team_target() const { return unit_target() ? unit_target()->team() : -1; }
int skill_obj_data::unit_type_from() const { return unit_from() ? unit_from()->unit_type() : -1; }
int skill_obj_data::unit_index_from() const { return unit_from() ? unit_from()->unit_index() : -1; }

bool skill_obj_data::is_pos_root() const {
  auto d = skill_data();
  return d && d->is_pos_root();
}
bool skill_obj_data::is_type_buff() const {
  auto d = skill_data();
  return d && d->is_type_buff();
}
int skill_obj_data::buff_type() const {
  auto d = skill_data();
  return d ? d->buff_type() : -1;
}
int skill_obj_data::style() const {
  auto d = skill_data();
  return d ? static_cast<int>(d->style()) : -1;
}

}  // namespace ns_skill_obj
