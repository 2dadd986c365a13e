#include "game/units/unit/unit_list.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/units/unit/unit.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_local_data.h"
#include "game/units/unit/unit_make_data.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_unit {

unit_pool& unit_pool::instance() {
  static unit_pool p;
  return p;
}

unit* unit_pool::pop(int in_unit_type, int in_unit_index) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    unit* u = it->get();
    if (!u) continue;
    if (u->unit_type() == in_unit_type && u->unit_index() == in_unit_index) {
      items_.erase(std::next(it).base());
      return u;
    }
  }
  return nullptr;
}

bool unit_pool::push(unit* in_unit) {
  if (!in_unit) return false;
  for (const auto& r : items_)
    if (r.get() == in_unit) return false;
  items_.emplace_back(in_unit);
  in_unit->set_visible(false);
  return true;
}

bool unit_pool::dispose_units() {
  bool any = false;
  for (auto& r : items_) {
    if (unit* u = r.get()) {
      u->rt().destroy(&u->owner());
      any = true;
    }
  }
  items_.clear();
  return any;
}

bool unit_list_abstract::init() {
  unit_id_items_ = std::make_unique<std::vector<int>>();
  item_last_id_ = item_default_id_;
  return true;
}

void unit_list_abstract::dispose() {
  item_default_id_ = 0;
  team_ = -1;
  item_last_id_ = 0;
  unit_id_items_.reset();
  factory_.reset();
}

int unit_list_abstract::add_item_id() {
  if (item_last_id_ + 1 > ID_MAX) {
    item_last_id_ = item_default_id_;
    return item_last_id_;
  }
  return ++item_last_id_;
}

unit* unit_list_abstract::make_item_internal(const unit_make_data* in_make_data) {
  if (!in_make_data || !factory_) return nullptr;
  if (unit* u = unit_pool::instance().pop(static_cast<int>(unit_type_), in_make_data->unit_index())) {
    u->init(in_make_data, true);
    return u;
  }
  return factory_->make(in_make_data);
}

unit* unit_list_abstract::make_item(const unit_make_data* in_make_data, bool in_is_dispatch,
                                    bool in_need_reset_detail) {
  if (!in_make_data) return nullptr;
  unit* u = make_item_internal(in_make_data);
  if (!u) return nullptr;
  if (in_is_dispatch) {
    ns_seam::ask<battle_side_questions>().dispatch_unit_add(u);
  }
  set_instance_name(u);
  u->set_visible(true);
  u->reset(in_need_reset_detail);
  return u;
}

bool unit_list_abstract::set_instance_name(unit* in_unit) const {
  if (!in_unit) return false;
  auto row = unit_mgr::get_unit_local_data(static_cast<unit_enum::unit_type>(in_unit->unit_type()), in_unit->unit_index());
  if (!row) return false;
  return in_unit->name_set(str_team_for_name(team_) + "_" + row->filename() + "_" + std::to_string(in_unit->id()));
}

bool unit_list_abstract::add_unit_id(int in_id) {
  if (in_id < 0 || !unit_id_items_) return false;
  unit_id_items_->push_back(in_id);
  return true;
}

bool unit_list_abstract::remove_unit_id(int in_id) {
  if (in_id < 0 || !unit_id_items_) return false;
  auto it = std::find(unit_id_items_->begin(), unit_id_items_->end(), in_id);
  if (it == unit_id_items_->end()) return false;
  unit_id_items_->erase(it);
  return true;
}

int unit_list_abstract::get_unit_id(int in_index) const {
  if (in_index < 0 || !unit_id_items_ || in_index >= static_cast<int>(unit_id_items_->size())) return -1;
  return (*unit_id_items_)[static_cast<std::size_t>(in_index)];
}

bool unit_list_abstract::reset_init() {
  if (!unit_id_items_) return false;
  unit_id_items_->clear();
  return true;
}

}  // namespace ns_unit
