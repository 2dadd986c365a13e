/*
 * Answers a skill's level, power and other values from its index and experience. The single
 * getters look the row up on each call, so they follow a reload of the tables, and an unknown
 * index gives -1, 0, false, NONE or an empty result. make_rule_values instead gathers the values
 * for the rules in one pass and stores them with the experience and table version they came from.
 */
#include "game/units/skill/skill_info.h"

#include "game/units/skill/skill_mgr.h"

namespace ns_skill {

int skill_info::use_skill() {
  add_exp_using_battle();
  return 1;
}

bool skill_info::add_exp_using_battle() {
  // The counter is tested before it goes up, so the values 0 to 5 pass: six uses count and the
  // seventh returns false.
  if (exp_add_using_this_battle_ > 5) return false;
  ++exp_add_using_this_battle_;
  // Uses by another team are counted and return true as well, but leave the experience alone.
  if (team_ == team_type::MY_TEAM) set_exp(exp_ + 1);
  return true;
}

std::shared_ptr<skill_data> skill_info::skill_data_row() const { return skill_mgr::instance().get_data(index_); }

int skill_info::lv() const { return skill_mgr::instance().get_lv(exp_); }
int skill_info::lv_prev() const { return skill_mgr::instance().get_lv(exp_prev_); }
std::optional<level_data> skill_info::get_level_data() const { return skill_mgr::instance().make_level_data(exp_); }

int skill_info::power() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  if (!row || row->power() <= 0) return 0;
  // Level 1 gives the row's own power and each further level adds 1: power 10 at level 3 gives 12.
  return row->power() + lv() - 1;
}

int skill_info::power_base() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row ? row->power() : -1;
}

int skill_info::mp() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row ? row->mp() : -1;
}

bool skill_info::is_valid() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row && row->is_valid() && lv() > 0;
}

std::string skill_info::name() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row ? row->name() : std::string();
}

int skill_info::buff_type() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row ? row->buff_type() : -1;
}

int skill_info::buff_index() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row ? row->buff_index() : -1;
}

bool skill_info::is_type_buff() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row && row->is_type_buff();
}

bool skill_info::is_unique() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row && row->is_unique();
}

int skill_info::property() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  return row ? row->property() : -1;
}

void skill_info::make_rule_values() const {
  // The tables directly (what lv() and skill_mgr answer).
  rules_exp_ = exp_;
  rules_tables_ = skill_tables_version();
  rule_values& v = rules_;
  // Starts from the defaults, so that without a row nothing but the level is set and no value of
  // an earlier skill remains.
  v = rule_values{};
  v.lv = local_data_lv::instance().get_lv(exp_);
  const skill_data* row = local_data::instance().find_data(index_);
  if (!row) return;
  // Has to stay the same formula as in power(), or the rules and the getter would disagree.
  v.power = row->power() <= 0 ? 0 : row->power() + v.lv - 1;
  v.property = row->property();
  v.is_type_buff = row->is_type_buff();
}

skill_enum::action_type skill_info::action_type() const {
  const skill_data* row = skill_mgr::instance().find_data(index_);
  // With a row the answer is ATTACK or BUFF, depending on whether the row has a buff type.
  return row ? row->action_type() : skill_enum::action_type::NONE;
}

}  // namespace ns_skill
