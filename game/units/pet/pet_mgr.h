// The creature manager: the way the records reach the creature tables, the
// stat roll, the level curve and the stat refresh.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <optional>

#include "game/core/enums/team_enum.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet_util.h"

namespace ns_unit::pet {

class pet_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet_mgr";
  static pet_mgr& instance();

  // The "data_pet" row at a pet index, or null.
  std::shared_ptr<pet_data> get_data(int in_pet_index) const {
    return local_data::instance().get_data_using_index(in_pet_index);
  }
  bool make_stat_base(pet_info* in_record, bool in_is_strong) const {
    return util_stat_base_->make_stat(in_record, in_is_strong);
  }
  int get_exp_need(int in_lv) const { return util_lv_->get_exp_need(in_lv); }
  std::optional<level_data> make_level_data(int in_exp) const { return util_lv_->make_level_data(in_exp); }
  int get_lv(int in_exp) const { return util_lv_->get_lv(in_exp); }
  int lv_max() const { return util_lv_->lv_max(); }
  bool reset_stat(int in_team, int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base, int in_lv,
                  int in_awakening, bool in_is_boss) const {
    return util_stat_->reset_stat(in_team, in_pet_index, in_stat, in_stat_base, in_lv, in_awakening, in_is_boss);
  }
  // The row's creature type; -1 without a row.
  int get_property(int in_pet_index) const {
    auto row = get_data(in_pet_index);
    return row ? row->property() : -1;
  }
  // The row's name text; empty without a row.
  std::string str_name(int in_pet_index) const {
    auto row = get_data(in_pet_index);
    return row ? row->name() : std::string();
  }
  static constexpr float SCALE_DEFAULT = 1.5f;
  static constexpr float SCALE_DEFAULT_UI = 0.8f;

  // HUD gauge events of the pet on the field. Joining returns a key for
  // leaving; raising answers whether anyone listened.
  using hp_listener = std::function<void(int in_team, int in_hp, int in_hp_prev, int in_hp_max)>;
  using mp_listener = std::function<void(int in_team, int in_mp, int in_mp_max)>;
  int join_hp_refresh(hp_listener in_fn) { return join(hp_listeners_, std::move(in_fn)); }
  bool leave_hp_refresh(int in_key) { return leave(hp_listeners_, in_key); }
  int join_mp_refresh(mp_listener in_fn) { return join(mp_listeners_, std::move(in_fn)); }
  bool leave_mp_refresh(int in_key) { return leave(mp_listeners_, in_key); }
  bool dispatch_hp_refresh(int in_team, int in_hp, int in_hp_prev, int in_hp_max) const {
    return raise(hp_listeners_, in_team, in_hp, in_hp_prev, in_hp_max);
  }
  bool dispatch_mp_refresh(int in_team, int in_mp, int in_mp_max) const {
    return raise(mp_listeners_, in_team, in_mp, in_mp_max);
  }

  // The record of a side's list index in the stores of that battle scene
  // type: the maze stores for DUNGEON_MAZE (3), the general ones otherwise.
  std::shared_ptr<pet_info> get_pet_info(int in_scene_type, ns_team::team_enum::team_type in_team,
                                         int in_list_index) const;
  const util_stat_base& get_util_stat_base() const { return *util_stat_base_; }
  const util_lv& get_util_lv() const { return *util_lv_; }
  const util_stat& get_util_stat() const { return *util_stat_; }

 private:
  pet_mgr()
      : util_stat_base_(std::make_unique<util_stat_base>()),
        util_lv_(std::make_unique<util_lv>()),
        util_stat_(std::make_unique<util_stat>()) {}

  template <class F>
  int join(std::vector<std::pair<int, F>>& in_list, F in_fn) {
    if (!in_fn) return -1;
    in_list.emplace_back(++listener_key_, std::move(in_fn));
    return listener_key_;
  }
  template <class F>
  static bool leave(std::vector<std::pair<int, F>>& in_list, int in_key) {
    for (auto it = in_list.begin(); it != in_list.end(); ++it)
      if (it->first == in_key) {
        in_list.erase(it);
        return true;
      }
    return false;
  }
  template <class F, class... A>
  static bool raise(const std::vector<std::pair<int, F>>& in_list, A... in_args) {
    if (in_list.empty()) return false;
    const auto copy = in_list;  // a listener may leave while it runs
    for (const auto& [key, fn] : copy) fn(in_args...);
    return true;
  }

  std::vector<std::pair<int, hp_listener>> hp_listeners_;
  std::vector<std::pair<int, mp_listener>> mp_listeners_;
  int listener_key_ = 0;
  std::unique_ptr<util_stat_base> util_stat_base_;
  std::unique_ptr<util_lv> util_lv_;
  std::unique_ptr<util_stat> util_stat_;
};

}  // namespace ns_unit::pet
