/*
 * Turns a stat's origin, its origin bonuses and its two modifier lists into one clamped current
 * value. The push_ and add_ methods only store their input, while buff, buff_value, restore and
 * the buff_origin_ methods also recompute. The abstract class owns the lists and reaches the
 * arithmetic through virtual calls; the typed subclass picks one of three formula pairs at compile
 * time. Folding the origin overwrites the current value too, so the current value has to be
 * computed after it.
 */
#include "game/units/stat/stat_item.h"

#include <algorithm>
#include <cmath>

#include "game/core/numbers/util_math.h"

namespace ns_unit {

// --- formulas ------------------------------------------------------------------------

float util_calc_value::calc_type1(float O, float R, float R_revise, float V) const {
  // Flat amounts join the origin before the ratio applies, so ratios scale them as well: origin
  // 100, flat 20, ratios 0.5 and 0.1 give 120 + 0.6 * 120 = 192.
  const float s = V + O;
  const float r = R + R_revise;
  return s + r * s;
}

float util_calc_value::calc_type2(float O, float R, float V) const { return V + (R + O); }

float util_calc_value::calc_type3(float O, float R, float V) const {
  // The floor keeps the divisor at 0.1 or more, so large negative sums can neither divide by zero
  // nor flip the sign. A positive sum shrinks the result: origin 1 with 0.25 gives 0.8.
  const float r = std::max(R + V, -0.9f);
  return O / (r + 1.0f);
}

float util_calc_origin_value::calc_type1(float O, float B, float Q) const {
  const float s = O + B;
  return s + s * Q;
}

float util_calc_origin_value::calc_type2(float O, float B, float Q) const { return O + B + Q; }

float util_calc_origin_value::calc_type3(float O, float B, float Q) const {
  const float s = O + B;
  // Exactly -1 would make the divisor zero. Unlike the current-value formula there is no floor
  // here, so a ratio below -1 gives a negative divisor.
  if (Q == -1.0f) return s;
  return s / (Q + 1.0f);
}

// --- item ------------------------------------------------------------------------------

stat_item_abstract::stat_item_abstract(stat_enum::index in_index, float in_min, float in_max)
    : stat_index_(in_index), min_value_(in_min), max_value_(in_max) {
  init();
}

bool stat_item_abstract::is_zero(float in_value) { return float_approximately(0.0f, in_value); }

bool stat_item_abstract::init() {
  value_ = origin_value_ = origin_buff_value_ = origin_buff_ratio_ = 0.0f;
  // New list objects replace the old ones, so pointers taken earlier from buff_list() or
  // buff_value_list() dangle after a second init(). reset() clears in place and keeps them valid.
  buff_list_ = std::make_unique<stat_buff_list>();
  buff_value_list_ = std::make_unique<stat_buff_list>();
  util_calc_value_ = std::make_unique<util_calc_value>();
  util_calc_origin_value_ = std::make_unique<util_calc_origin_value>();
  return true;
}

bool stat_item_abstract::reset() {
  if (!buff_list_) return false;
  value_ = origin_value_ = origin_buff_value_ = origin_buff_ratio_ = 0.0f;
  buff_list_->clear();
  if (buff_value_list_) buff_value_list_->clear();
  return true;
}

bool stat_item_abstract::reset_buff(bool in_keep_infinity, bool in_need_calc) {
  auto drop = [in_keep_infinity](stat_buff_list* l) {
    if (!l) return;
    if (!in_keep_infinity) {
      l->clear();
      return;
    }
    std::erase_if(*l, [](const unit_stat_buff_info& e) {
      return e.id() != stat_enum::ID_TYPE_INFINITY && e.id() != stat_enum::ID_TYPE_INFINITY_REVISE;
    });
  };
  drop(buff_list_.get());
  drop(buff_value_list_.get());
  // Without this step value_ still contains the dropped modifiers until the next calc_value().
  if (in_need_calc) calc_value();
  return true;
}

bool stat_item_abstract::remove_buff_infinity(int in_id) {
  // The revise id is refused here, and its entries stay in the lists. The current value is not
  // recomputed either, so the caller follows up with refresh().
  if (in_id != stat_enum::ID_TYPE_INFINITY) return false;
  std::size_t removed = 0;
  for (stat_buff_list* l : {buff_list_.get(), buff_value_list_.get()})
    if (l) removed += std::erase_if(*l, [](const unit_stat_buff_info& e) { return e.id() == stat_enum::ID_TYPE_INFINITY; });
  return removed > 0;
}

bool stat_item_abstract::buff(float in_ratio, int in_id) {
  if (is_zero(in_ratio)) return false;
  // A second ratio from an id already in the list is refused, not added or replaced; restore() has
  // to take out the old one first.
  if (!push_buff(in_id, in_ratio)) return false;
  calc_value();
  return true;
}

bool stat_item_abstract::push_buff(int in_id, float in_ratio) {
  if (in_id < 0 || !buff_list_ || is_zero(in_ratio) || is_exist_buff(in_id, buff_list_.get())) return false;
  buff_list_->emplace_back(in_id, in_ratio);
  return true;
}

bool stat_item_abstract::buff_value(float in_value, int in_id) {
  if (is_zero(in_value)) return false;
  if (!push_buff_value(in_id, in_value)) return false;
  calc_value();
  return true;
}

bool stat_item_abstract::push_buff_value(int in_id, float in_value) {
  if (in_id < 0 || !buff_value_list_ || is_zero(in_value) || is_exist_buff(in_id, buff_value_list_.get()))
    return false;
  buff_value_list_->emplace_back(in_id, in_value);
  return true;
}

bool stat_item_abstract::is_exist_buff(int in_id, const stat_buff_list* in_list) const {
  // Reporting the two lasting ids as absent is what lets push_buff and push_buff_value store
  // several entries under them.
  if (in_id < 0 || in_id == stat_enum::ID_TYPE_INFINITY || in_id == stat_enum::ID_TYPE_INFINITY_REVISE || !in_list)
    return false;
  return std::any_of(in_list->begin(), in_list->end(), [in_id](const unit_stat_buff_info& e) { return e.id() == in_id; });
}

bool stat_item_abstract::remove_buff(int in_id) {
  if (in_id < 0 || !buff_list_) return false;
  auto it = std::find_if(buff_list_->begin(), buff_list_->end(),
                         [in_id](const unit_stat_buff_info& e) { return e.id() == in_id; });
  if (it == buff_list_->end()) return false;
  buff_list_->erase(it);
  return true;
}

// Undoes buff() for one id and recomputes only if a ratio entry was found. With a lasting id, one
// call takes out just the first of its entries.
bool stat_item_abstract::restore(int in_id) {
  if (!remove_buff(in_id)) return false;
  calc_value();
  return true;
}

bool stat_item_abstract::refresh() {
  calc_value();
  return true;
}

bool stat_item_abstract::buff_origin_value(float in_value) {
  if (is_zero(in_value)) return false;
  // The bonus replaces the previous one. The fold starts from the current origin and leaves the
  // bonus stored, so every further fold applies it again: origin 100 with bonus 10 becomes 110,
  // then 120.
  origin_buff_value_ = in_value;
  calc_origin_value();
  // The fold has set value_ to the bare origin; this puts the listed modifiers back on top.
  calc_value();
  return true;
}

bool stat_item_abstract::buff_origin_ratio(float in_ratio) {
  if (is_zero(in_ratio)) return false;
  origin_buff_ratio_ = in_ratio;
  calc_origin_value();
  calc_value();
  return true;
}

// Overwrites the stored bonus despite the name, and shows no effect until calc_origin_value()
// runs; refresh() alone does not fold it in.
bool stat_item_abstract::add_buff_origin_value(float in_value) {
  if (is_zero(in_value)) return false;
  origin_buff_value_ = in_value;
  return true;
}

bool stat_item_abstract::add_buff_origin_ratio(float in_ratio) {
  if (is_zero(in_ratio)) return false;
  origin_buff_ratio_ = in_ratio;
  return true;
}

// Copies the two numbers and both lists. The index, limits, unit name and pending origin bonuses
// of the target stay as they were.
bool stat_item_abstract::clone(const stat_item_abstract* in_source) {
  if (!in_source) return false;
  value_ = in_source->value_;
  origin_value_ = in_source->origin_value_;
  clone_buff_list(in_source->buff_list_.get(), buff_list_.get());
  clone_buff_list(in_source->buff_value_list_.get(), buff_value_list_.get());
  return true;
}

bool stat_item_abstract::clone_buff_list(const stat_buff_list* in_source, stat_buff_list* in_target) {
  if (!in_target) return false;
  in_target->clear();
  if (!in_source || in_source->empty()) return false;
  for (const auto& e : *in_source) in_target->emplace_back(e.id(), e.ratio());
  return true;
}

float stat_item_abstract::sum_of_id(const stat_buff_list* in_list, int in_id) {
  if (!in_list) return 0.0f;
  float sum = 0.0f;
  for (const auto& e : *in_list)
    if (e.id() == in_id) sum += e.ratio();
  return sum;
}

float stat_item_abstract::get_total_value(const stat_buff_list* in_list) {
  if (!in_list) return 0.0f;
  float sum = 0.0f;
  // Revise entries are left out because the type-1 formula receives their sum separately; counting
  // them here would apply them twice.
  for (const auto& e : *in_list)
    if (e.id() != stat_enum::ID_TYPE_INFINITY_REVISE) sum += e.ratio();
  return sum;
}

float stat_item_abstract::check_exception(float in_value) const {
  // Zero passes before the minimum is tested, so an HP of 0 stays 0 while 0.4 is raised to 1. A
  // limit of 0 or less means no limit, as with the maximum of -1.
  if (in_value <= 0.0f) return in_value;
  if (min_value_ > 0.0f && in_value < min_value_) return min_value_;
  if (max_value_ > 0.0f && in_value > max_value_) return max_value_;
  return in_value;
}

// --- typed items -----------------------------------------------------------------------

template <int FORMULA>
bool stat_item_typed<FORMULA>::calc_value() {
  if (!util_calc_value_) return false;
  const float O = origin_value_;
  const float R = total_buff_ratio();
  const float V = total_buff_value();
  float v;
  if constexpr (FORMULA == 1) {
    // Only this formula takes the revise sum; under types 2 and 3 such entries change nothing.
    v = util_calc_value_->calc_type1(O, R, revise_ratio(), V);
  } else if constexpr (FORMULA == 2) {
    v = util_calc_value_->calc_type2(O, R, V);
  } else {
    v = util_calc_value_->calc_type3(O, R, V);
  }
  value_ = check_exception(v);
  return true;
}

template <int FORMULA>
bool stat_item_typed<FORMULA>::calc_origin_value() {
  if (!util_calc_origin_value_) return false;
  const float O = origin_value_;
  const float B = origin_buff_value_;
  const float Q = origin_buff_ratio_;
  float v;
  if constexpr (FORMULA == 1) {
    v = util_calc_origin_value_->calc_type1(O, B, Q);
  } else if constexpr (FORMULA == 2) {
    v = util_calc_origin_value_->calc_type2(O, B, Q);
  } else {
    v = util_calc_origin_value_->calc_type3(O, B, Q);
  }
  // Origin and current value are both set to the clamped result, so list modifiers are missing
  // from value_ until calc_value() follows.
  origin_value_ = value_ = check_exception(v);
  return true;
}

template <int FORMULA>
bool stat_item_typed<FORMULA>::buff_origin_value(float in_value) {
  if constexpr (FORMULA == 1) {
    return stat_item_abstract::buff_origin_value(in_value);
  } else {
    // Speed, critical and dodge stats keep a direct origin bonus as a ratio.
    if (is_zero(in_value)) return false;
    // As a ratio, a bonus of 0.25 on a type-3 origin of 1 divides it to 0.8; as a flat bonus it
    // would raise it to 1.25. For type 2 both routes add the same amount.
    origin_buff_ratio_ = in_value;
    calc_origin_value();
    calc_value();
    return true;
  }
}

// The template bodies live in this file and the header declares these instantiations extern, so a
// new formula number needs a line in both places to link.
template class stat_item_typed<1>;
template class stat_item_typed<2>;
template class stat_item_typed<3>;

}  // namespace ns_unit
