// The unit lists of a battle side: instance ids, making units from make
// data (a pooled unit of the same kind first, else the list's factory) and
// the ids of the list's units. Units belong to their scene; the pool and the
// lists hold checked handles, so a unit destroyed with its scene reads as
// none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/obj_list.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {

class unit;
class unit_make_data;

class unit_factory {
 public:
  explicit unit_factory(std::string in_tag) : tag_(std::move(in_tag)) {}
  virtual ~unit_factory() = default;
  virtual unit* make(const unit_make_data*) { return nullptr; }
  // Keeps the last failure reason for diagnostics; always false.
  bool set_fail_log(std::string in_reason) {
    last_fail_ = std::move(in_reason);
    return false;
  }
  const std::string& last_fail() const { return last_fail_; }
  const std::string& tag() const { return tag_; }

 private:
  std::string tag_;
  std::string last_fail_;
};

class unit_pool {
 public:
  static unit_pool& instance();
  // The unit pushed last with this kind and index; none when there is none.
  unit* pop(int in_unit_type, int in_unit_index);
  // Keeps the unit hidden; false for none or a unit already pooled.
  bool push(unit* in_unit);
  // Pushes each; false for an empty list.
  bool push(const std::vector<unit*>& in_unit_list);
  std::size_t count() const { return items_.size(); }
  // Forgets every pooled unit without destroying it.
  void dispose() { items_.clear(); }
  // Destroys every pooled unit still alive; false when there is none.
  bool dispose_units();
  // Out of the pool and destroyed.
  bool remove_items(const std::vector<unit*>& in_list);
  bool remove_item(unit* in_item);

 private:
  std::vector<engine::ref<unit>> items_;
};

class unit_list_abstract {
 public:
  static constexpr int ID_MAX = 1000000;

  unit_list_abstract(int in_team, int in_item_default_id, unit_enum::unit_type in_unit_type)
      : team_(in_team), item_default_id_(in_item_default_id), unit_type_(in_unit_type) {}
  virtual ~unit_list_abstract() = default;

  virtual bool init();
  virtual void dispose();

  // The next instance id: default + 1, + 2, ...; back to the default after
  // the maximum.
  int add_item_id();
  bool reset_last_item_id() {
    item_last_id_ = item_default_id_;
    return true;
  }
  // Makes (or reuses) a unit, announces it when asked, names it "{side}_{file}_{id}",
  // shows and resets it.
  unit* make_item(const unit_make_data* in_make_data, bool in_is_dispatch, bool in_need_reset_detail);
  unit* make_item_internal(const unit_make_data* in_make_data);
  bool set_instance_name(unit* in_unit) const;
  static std::string str_team_for_name(int in_team) { return in_team == 0 ? "m" : in_team == 1 ? "e" : "n"; }

  bool add_unit_id(int in_id);
  bool remove_unit_id(int in_id);
  int get_unit_id(int in_index) const;
  int unit_count() const { return unit_id_items_ ? static_cast<int>(unit_id_items_->size()) : 0; }
  bool reset_init();
  int team() const { return team_; }
  unit_factory* factory() const { return factory_.get(); }
  bool is_battle_enabled() const { return is_battle_enabled_; }
  void set_is_battle_enabled(bool in_value) { is_battle_enabled_ = in_value; }

  // Over the list's units, found by id on their side; none of them is used
  // by the battle. A detailed reset of every unit (false without ids or side).
  bool reset();
  // The living units made by that maker, of that make type (-1: any) and
  // unit index (below 0: any); 0 for a maker id below 0.
  int get_unit_count_using_maker_id(int in_maker_id, int in_unit_index, int in_make_type) const;
  // The first unit (in id order) of that unit index.
  unit* get_unit_using_index(int in_index) const;
  // Kills every living unit of that unit index and maker at once; whether any was.
  bool remove_item_using_index_and_maker_id(int in_index, int in_maker_id);
  unit* get_unit_using_skill_index(int /*in_skill_index*/) const { return nullptr; }
  bool dispatch_event(int /*in_event*/, const obj_list& /*in_data*/) { return true; }

 protected:
  std::unique_ptr<std::vector<int>> unit_id_items_;
  std::unique_ptr<unit_factory> factory_;
  int team_ = -1;
  int item_default_id_ = 0;
  int item_last_id_ = 0;
  bool is_battle_enabled_ = true;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;

 private:
  // The list's units on its side, in id order; empty without side.
  std::vector<unit*> units() const;
};

}  // namespace ns_unit
