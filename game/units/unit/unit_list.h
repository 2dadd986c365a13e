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
  bool push(unit* in_unit);
  std::size_t count() const { return items_.size(); }
  // Forgets every pooled unit without destroying it.
  void dispose() { items_.clear(); }
  // Destroys every pooled unit still alive.
  bool dispose_units();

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

 protected:
  std::unique_ptr<std::vector<int>> unit_id_items_;
  std::unique_ptr<unit_factory> factory_;
  int team_ = -1;
  int item_default_id_ = 0;
  int item_last_id_ = 0;
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
};

}  // namespace ns_unit
