/*
 * Makes, reuses and looks up the units of a battle side. A list first asks the shared pool for a
 * parked unit of the same kind and index and otherwise turns to its factory; push() parks a unit
 * for such reuse. The list keeps ids, not pointers: units() turns them into units through the
 * battle side questions at each call, and the resets, counts and searches build on it. init() has
 * to run before ids can be stored, and make_item() does not store them itself.
 */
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

// Searches from the newest entry back and takes the match out of the pool. Entries whose unit is
// gone are skipped and stay in the list.
unit* unit_pool::pop(int in_unit_type, int in_unit_index) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    unit* u = it->get();
    if (!u) continue;
    if (u->unit_type() == in_unit_type && u->unit_index() == in_unit_index) {
      // A reverse iterator's base() points one element past it, so it is advanced first to erase
      // the matched entry itself.
      items_.erase(std::next(it).base());
      return u;
    }
  }
  return nullptr;
}

bool unit_pool::push(unit* in_unit) {
  if (!in_unit) return false;
  // A unit parked twice could be popped twice and end up in two places at once.
  for (const auto& r : items_)
    if (r.get() == in_unit) return false;
  items_.emplace_back(in_unit);
  in_unit->hide(false);
  return true;
}

bool unit_pool::push(const std::vector<unit*>& in_unit_list) {
  if (in_unit_list.empty()) return false;
  for (unit* u : in_unit_list) push(u);
  return true;
}

bool unit_pool::dispose_units() {
  std::vector<unit*> present;
  for (auto& r : items_)
    if (unit* u = r.get()) present.push_back(u);
  // Emptied first, with the live units kept aside, so that remove_item() does not alter items_
  // while it is being walked.
  items_.clear();
  return remove_items(present);
}

bool unit_pool::remove_items(const std::vector<unit*>& in_list) {
  if (in_list.empty()) return false;
  for (unit* u : in_list)
    if (u) remove_item(u);
  return true;
}

bool unit_pool::remove_item(unit* in_item) {
  if (!in_item) return false;
  std::erase_if(items_, [in_item](const engine::ref<unit>& r) { return r.get() == in_item; });
  in_item->rt().destroy(&in_item->owner());
  return true;
}

bool unit_list_abstract::init() {
  unit_id_items_ = std::make_unique<std::vector<int>>();
  // With a default id of 1000 the first add_item_id() gives 1001, since it counts up before
  // returning.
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
  // A missing factory stops even the reuse of a pooled unit.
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
  // The announcement comes before the name, visibility and reset below, so its receiver gets the
  // unit without them.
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

// Keeps the order of the ids and skips those for which the side has no unit. The result is a
// separate vector, so the ids may change while a caller walks it.
std::vector<unit*> unit_list_abstract::units() const {
  std::vector<unit*> out;
  auto& sides = ns_seam::ask<battle_side_questions>();
  if (!unit_id_items_ || !sides.has_battle_side(team_)) return out;
  for (int id : *unit_id_items_)
    if (unit* u = sides.get_unit_using_id(team_, id)) out.push_back(u);
  return out;
}

bool unit_list_abstract::reset() {
  if (!unit_id_items_ || !ns_seam::ask<battle_side_questions>().has_battle_side(team_)) return false;
  for (unit* u : units()) u->reset(true);
  return true;
}

// A make type of -1 or a negative unit index leaves that filter out; dead units are not counted.
int unit_list_abstract::get_unit_count_using_maker_id(int in_maker_id, int in_unit_index, int in_make_type) const {
  if (in_maker_id < 0) return 0;
  int count = 0;
  for (const unit* u : units()) {
    if (u->is_dead() || u->maker_id() != in_maker_id) continue;
    if (in_make_type != -1 && u->make_type() != in_make_type) continue;
    if (in_unit_index >= 0 && u->unit_index() != in_unit_index) continue;
    ++count;
  }
  return count;
}

unit* unit_list_abstract::get_unit_using_index(int in_index) const {
  if (in_index < 0) return nullptr;
  for (unit* u : units())
    if (u->unit_index() == in_index) return u;
  return nullptr;
}

// Kills the matching units through dead() and erases no ids here; true when at least one matched.
bool unit_list_abstract::remove_item_using_index_and_maker_id(int in_index, int in_maker_id) {
  if (in_index < 0 || in_maker_id < 0) return false;
  bool any = false;
  for (unit* u : units()) {
    if (u->is_dead() || u->unit_index() != in_index || u->maker_id() != in_maker_id) continue;
    u->dead(true, false, false, unit_enum::dead_reason::NORMAL);
    any = true;
  }
  return any;
}

// Forgets the ids only; the last id given stays, so numbering goes on from there.
bool unit_list_abstract::reset_init() {
  if (!unit_id_items_) return false;
  unit_id_items_->clear();
  return true;
}

}  // namespace ns_unit
