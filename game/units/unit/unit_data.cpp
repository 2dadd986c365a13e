/*
 * Fills a unit's record in two separate parts, identity from the make data and direction and
 * bullets from the base stat, and clears part of it again in dispose(). The bullet list lives
 * behind a pointer made in init(), so the bullet methods refuse with false once dispose() has
 * dropped it.
 */
#include "game/units/unit/unit_data.h"

#include "game/core/game_enum.h"
#include "game/units/unit/unit_make_data.h"

namespace ns_unit {

bool unit_data::set_base_info(const unit_make_data* in_make_data) {
  if (!in_make_data) return false;
  id_ = in_make_data->id();
  unit_type_ = in_make_data->unit_type();
  unit_index_ = in_make_data->unit_index();
  team_ = in_make_data->team();
  make_type_ = in_make_data->make_type();
  maker_id_ = in_make_data->maker_id();
  unit_list_index_ = in_make_data->unit_list_index();
  property_ = in_make_data->property();
  return true;
}

bool unit_data::set_base_stat_info(const unit_base_stat* in_base_stat, int in_unit_sub_type) {
  if (!in_base_stat) return false;
  unit_sub_type_ = in_unit_sub_type;
  // Every value but LEFT becomes RIGHT, so dir_default_ is never NONE after this.
  dir_default_ = in_base_stat->default_dir == unit_base_stat::dir::LEFT ? dir::LEFT : dir::RIGHT;
  std::vector<int> indexes;
  for (const auto& b : in_base_stat->bullet_info_list()) indexes.push_back(b.bullet_index());
  set_bullet_info(&indexes);
  return true;
}

// The old bullets go before the new list is checked, so a null or empty list returns false yet
// leaves the unit without bullets. With 3, -1, 5 two entries are stored.
bool unit_data::set_bullet_info(const std::vector<int>* in_list) {
  if (!bullet_info_list_) return false;
  reset_bullet_list();
  if (!in_list || in_list->empty()) return false;
  for (int index : *in_list)
    if (index != -1) add_bullet_info(index);
  return true;
}

bool unit_data::reset_bullet_list() {
  if (!bullet_info_list_) return false;
  bullet_info_list_->clear();
  return true;
}

bool unit_data::add_bullet_info(int in_bullet_index) {
  if (in_bullet_index == -1 || !bullet_info_list_) return false;
  bullet_info_list_->emplace_back(in_bullet_index);
  return true;
}

// Id, kind and index stay, so name() still works afterwards through its fallback.
void unit_data::dispose() {
  name_sub_type_ = 0;
  bullet_info_list_.reset();
  name_.clear();
  rect_.reset();
  rect_hit_.reset();
  need_update_cooltime_ = false;
  unit_sub_type_ = -1;
  basic_state_ = state_type::NONE;
}

std::string unit_data::name() const {
  if (!name_.empty()) return name_;
  const char* type = unit_type_ == unit_enum::unit_type::PET    ? "PET"
                     : unit_type_ == unit_enum::unit_type::TEAM ? "TEAM"
                                                                : "NONE";
  return std::string("type ") + type + " / index " + std::to_string(unit_index_);
}

}  // namespace ns_unit
