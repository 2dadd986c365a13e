#include "game/units/stat/unit_stat.h"

#include <cmath>
#include <limits>

#include "game/units/stat/base_stat.h"
#include "game/units/stat/stat_mgr.h"

namespace ns_unit {

namespace {
std::size_t slot(stat_enum::index in_index) { return static_cast<std::size_t>(in_index); }
bool is_item_index(stat_enum::index in_index) {
  const int v = static_cast<int>(in_index);
  return v >= 0 && v < static_cast<int>(stat_enum::index::END);
}
}  // namespace

bool unit_stat::init_items() {
  for (auto& p : items_) p.reset();
  order_.clear();
  auto add = [this](std::unique_ptr<stat_item_abstract> in_item) {
    const idx i = in_item->stat_index();
    items_[slot(i)] = std::move(in_item);
    order_.push_back(i);
  };
  add(std::make_unique<stat_item_attack>());
  add(std::make_unique<stat_item_defense>());
  add(std::make_unique<stat_item_skill_attack>());
  add(std::make_unique<stat_item_skill_defense>());
  add(std::make_unique<stat_item_hp>());
  add(std::make_unique<stat_item_mp>());
  add(std::make_unique<stat_item_agility>());
  add(std::make_unique<stat_item_attack_speed>());
  add(std::make_unique<stat_item_dodge_prob>());
  add(std::make_unique<stat_item_critical_prob>());
  add(std::make_unique<stat_item_critical_ratio>());
  did_init_ = true;
  return true;
}

void unit_stat::dispose() {
  for (auto& p : items_) p.reset();
  order_.clear();
  did_init_ = false;
}

stat_item_abstract* unit_stat::get_stat(idx in_index) const {
  if (!is_item_index(in_index)) return nullptr;
  return items_[slot(in_index)].get();
}

bool unit_stat::reset_items() {
  if (order_.empty()) return false;
  for (idx i : order_) get_stat(i)->reset();
  return true;
}

bool unit_stat::reset_buff(bool in_keep_infinity, bool in_need_calc) {
  if (order_.empty()) return false;
  for (idx i : order_) get_stat(i)->reset_buff(in_keep_infinity, in_need_calc);
  return true;
}

bool unit_stat::clone(const unit_stat* in_source) {
  if (!in_source || order_.empty()) return false;
  for (idx i : order_) {
    stat_item_abstract* item = get_stat(i);
    item->reset();
    if (const stat_item_abstract* src = in_source->get_stat(i)) item->clone(src);
  }
  return true;
}

bool unit_stat::set_using_base_stat(const unit_base_stat* in_base) {
  if (!in_base) return false;
  set_origin_value(idx::ATTACK_SPEED, in_base->attack_speed);
  set_origin_value(idx::CRITICAL_PROB, in_base->critical_prob);
  set_origin_value(idx::CRITICAL_RATIO, in_base->critical_ratio);
  set_origin_value(idx::DODGE_PROB, in_base->dodge_prob);
  return true;
}

bool unit_stat::set_origin_value(idx in_index, float in_value) {
  stat_item_abstract* item = get_stat(in_index);
  if (!item) return false;
  item->set_origin_value(in_value);
  return true;
}

bool unit_stat::buff_origin_value(idx in_index, float in_value) {
  if (stat_item_abstract::is_zero(in_value)) return false;
  stat_item_abstract* item = get_stat(in_index);
  return item && item->buff_origin_value(in_value);
}

bool unit_stat::buff_stat(idx in_index, float in_ratio, int in_id) {
  if (stat_item_abstract::is_zero(in_ratio)) return false;
  stat_item_abstract* item = get_stat(in_index);
  return item && item->buff(in_ratio, in_id);
}

bool unit_stat::buff_stat_value(idx in_index, float in_value, int in_id) {
  if (in_value == 0.0f) return false;
  stat_item_abstract* item = get_stat(in_index);
  return item && item->buff_value(in_value, in_id);
}

bool unit_stat::restore_stat(int in_id) {
  if (in_id < 0) return false;
  bool any = false;
  for (idx i : order_)
    if (restore_stat(i, in_id)) any = true;
  return any;
}

bool unit_stat::restore_stat(idx in_index, int in_id) {
  if (in_index == idx::NONE || in_id < 0) return false;
  stat_item_abstract* item = get_stat(in_index);
  if (!item || !item->remove_buff(in_id)) return false;
  item->calc_value();
  return true;
}

float unit_stat::get_stat_value(idx in_index) const {
  if (in_index == idx::NONE) return 0.0f;
  if (in_index == idx::DPS)
    return stat_mgr::instance().calc_dps(viewing_int(idx::ATTACK), get_stat_value(idx::ATTACK_SPEED));
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->value() : 0.0f;
}

float unit_stat::get_stat_value_for_viewing(idx in_index) const {
  switch (in_index) {
    case idx::ATTACK_SPEED:
    case idx::CRITICAL_RATIO:
    case idx::CRITICAL_PROB:
    case idx::DODGE_PROB: return get_stat_value(in_index);
    case idx::DPS: return get_stat_value(idx::DPS);
    default: {
      const stat_item_abstract* item = get_stat(in_index);
      return item ? stat_item_abstract::convert_to_int(item->value()) : 0.0f;
    }
  }
}

float unit_stat::get_stat_origin_value_for_viewing(idx in_index) const {
  switch (in_index) {
    case idx::ATTACK_SPEED:
    case idx::CRITICAL_RATIO:
    case idx::CRITICAL_PROB:
    case idx::DODGE_PROB: return get_stat_origin_value(in_index);
    case idx::DPS:
      return stat_mgr::instance().calc_dps(to_int(get_stat_origin_value_int(idx::ATTACK)),
                                           get_stat_origin_value(idx::ATTACK_SPEED));
    default: return get_stat_origin_value_int(in_index);
  }
}

float unit_stat::get_stat_origin_value(idx in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->origin_value() : 0.0f;
}

float unit_stat::get_stat_origin_value_int(idx in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->origin_value_int() : 0.0f;
}

float unit_stat::get_buff_ratio_total(idx in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->total_buff_ratio() : 0.0f;
}

float unit_stat::get_buff_value(idx in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->total_buff_value() : 0.0f;
}

float unit_stat::get_buff_ratio(idx in_index, int in_id) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->get_buff_ratio(in_id) : 0.0f;
}

float unit_stat::get_buff_ratio_revise(idx in_index) const {
  const stat_item_abstract* item = get_stat(in_index);
  return item ? item->infinity_revise_buff_ratio() : 0.0f;
}

void unit_stat::set_unit_name(const std::string& in_name) {
  for (idx i : order_) get_stat(i)->set_unit_name(in_name);
}

std::int64_t unit_stat::to_int64(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2233720e18f) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2233720e18f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

}  // namespace ns_unit
