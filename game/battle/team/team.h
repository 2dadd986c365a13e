// One side of a battle: the creatures standing on the field for it, the
// creatures still to be made, the battle state of every party member, the
// side's trainer figure and its cooldown table. The battle manager holds the
// two sides between a battle controller's start and its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/battle/cooltime/cooltime.h"
#include "game/core/data_struct.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {
class unit;
class unit_list_abstract;
class unit_make_data;
class unit_play_data;
class unit_play_data_view;
namespace pet {
class pet_list_abstract;
}
}  // namespace ns_unit
namespace ns_trainer {
class trainer;
}

namespace ns_team {

class util_team_abstract;
class util_make_abstract;
class util_make_reserved_abstract;

class team_abstract {
 public:
  using team_type = team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  static constexpr int REMOVE_COUNT_MAX = 10;

  virtual ~team_abstract();

  virtual bool init();
  // Joins the battle's unit-added event and the cooldown ends; false when
  // already joined.
  virtual bool add_event();
  virtual bool remove_event();
  virtual void dispose();
  // Resets the side (when asked) and fills its make queue.
  virtual bool make_reserved_items(bool in_need_reset) = 0;
  virtual void onCooltimeEnd(ns_cooltime::cooltime_enum::type, int, const obj_list&) {}
  virtual const char* TAG() const = 0;

  // --- the registry of live units ---
  void onUnitAdd(ns_unit::unit* in_unit);
  ns_unit::unit* get_unit(int in_id) const;
  ns_unit::unit* get_unit_using_list_index(int in_index) const;
  // The first registered unit standing for that pet list index.
  ns_unit::unit* get_unit_using_unit_list_index(int in_pet_list_index) const;
  bool is_exist_unit(const ns_unit::unit* in_unit) const;
  bool add_unit_list(unit_type in_unit_type, std::shared_ptr<ns_unit::unit_list_abstract> in_list);
  ns_unit::unit_list_abstract* get_unit_list(unit_type in_unit_type) const;
  // Out of its list and the registry, then destroyed.
  bool remove_unit(ns_unit::unit* in_unit);
  // Destroys the unit's object at once; units are never pooled.
  bool dispose_unit(ns_unit::unit* in_unit, bool in_use_pool = false);
  // Visible units, without the dead and dying unless asked.
  int get_alive_unit_count(bool in_is_include_dead_ing_unit, bool in_is_include_game_obj = false) const;
  bool is_exist_dead_ani_unit(const ns_unit::unit* in_unit) const;

  // --- the make queue and the party's battle state ---
  bool add_make_reserved_item(std::unique_ptr<ns_unit::unit_make_data> in_data);
  // The head of the queue made into a unit; null on an empty queue.
  ns_unit::unit* make_reserved_item(bool in_need_reset_detail);
  ns_unit::unit* make_unit(const ns_unit::unit_make_data* in_data, bool in_need_reset_detail);
  bool reset_make_reserved_items();
  bool reset_unit_play_data_items();
  // The play data of a list index, made (fresh stats) when missing.
  ns_unit::unit_play_data* add_unit_play_data(int in_list_index);
  ns_unit::unit_play_data* get_unit_play_data(int in_list_index) const;
  // The units' view of that play data; null when none.
  ns_unit::unit_play_data_view* get_unit_play_view(int in_list_index) const;
  bool remove_unit_play_data(int in_list_index);

  // --- the cooldown table (nothing in the battle uses it yet) ---
  int add_cooltime(ns_cooltime::cooltime_enum::type in_type, float in_duration, bool in_is_buff_type,
                   bool in_is_unique, bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed,
                   bool in_is_reset_force, obj_list in_additional_info_list);
  bool is_exist_cooltime(ns_cooltime::cooltime_enum::type in_type) const;
  bool remove_cooltime(ns_cooltime::cooltime_enum::type in_type);
  float get_remain_cooltime(ns_cooltime::cooltime_enum::type in_type) const;
  bool update_cooltime(float in_elapsed);
  bool buff_end(int, int) { return false; }
  bool reset_make_unit() const { return util_make_ != nullptr; }

  // --- life cycle ---
  // Steps the brains of the live units, removes the dead and the finished
  // dying ones (at most ten each), then the cooldowns when asked.
  bool update(float in_elapsed, bool in_need_update_cooltime);
  // Steps the brains of the live units and removes the dead ones.
  bool update_units(float in_elapsed, bool in_need_update_cooltime);
  // Steps the dying units and lets go of those that finished dying.
  bool update_dead_ani_units(float in_elapsed, bool in_need_update_cooltime);
  // Destroys every unit and the trainer; empties the queue, the lists and
  // the play data. The dying units stay.
  virtual bool reset();

  bool remove_units(const std::vector<ns_unit::unit*>& in_list);
  bool remove_dead_ani_units(const std::vector<ns_unit::unit*>& in_list);

  team_type team() const { return team_; }
  util_team_abstract* util_team() const { return util_team_; }
  std::vector<int> unit_id_list() const;
  ns_unit::pet::pet_list_abstract* pet_list() const;
  int unit_count() const { return unit_items_ ? unit_items_->count() : 0; }
  int make_reserved_count() const { return static_cast<int>(make_reserved_items_.size()); }
  int unit_count_total() const { return unit_count() + make_reserved_count(); }
  ns_trainer::trainer* trainer() const { return trainer_.get(); }
  void set_trainer(ns_trainer::trainer* in_trainer);
  int unit_play_data_count() const { return static_cast<int>(unit_play_data_items_.size()); }
  ns_unit::unit_play_data* get_unit_play_data_using_order(int in_position) const;
  ns_cooltime::cooltime* cooltime() const { return cooltime_.get(); }
  util_make_abstract* util_make() const { return util_make_.get(); }
  util_make_reserved_abstract* util_make_reserved() const { return util_make_reserved_.get(); }
  bool did_add_event() const { return did_add_event_; }

 protected:
  team_abstract();
  ns_unit::unit* make_unit(ns_unit::unit_list_abstract* in_list, const ns_unit::unit_make_data* in_data,
                           bool in_need_reset_detail);
  bool base_make_reserved_items(bool in_need_reset);
  void destroy_trainer();

  team_type team_ = team_type::NONE;
  util_team_abstract* util_team_ = nullptr;
  std::unique_ptr<util_make_abstract> util_make_;
  std::unique_ptr<util_make_reserved_abstract> util_make_reserved_;

 private:
  struct play_entry {
    std::unique_ptr<ns_unit::unit_play_data> data;
    std::unique_ptr<ns_unit::unit_play_data_view> view;
  };
  bool add_cooltime_event();

  std::unique_ptr<data_struct<int, engine::ref<ns_unit::unit>>> unit_items_;
  std::vector<engine::ref<ns_unit::unit>> dead_ani_unit_items_;
  std::vector<std::unique_ptr<ns_unit::unit_make_data>> make_reserved_items_;
  std::unique_ptr<data_struct<int, std::shared_ptr<ns_unit::unit_list_abstract>>> unit_list_items_;
  engine::ref<ns_trainer::trainer> trainer_;
  std::vector<play_entry> unit_play_data_items_;
  std::unique_ptr<ns_cooltime::cooltime> cooltime_;
  bool did_add_event_ = false;
  std::shared_ptr<engine::life_token> life_ = std::make_shared<engine::life_token>();
};

class team_my final : public team_abstract {
 public:
  team_my();
  ~team_my() override;
  bool init() override;
  bool make_reserved_items(bool in_need_reset) override { return base_make_reserved_items(in_need_reset); }
  const char* TAG() const override { return "ns_team.team_my"; }
};

class team_enemy final : public team_abstract {
 public:
  team_enemy();
  ~team_enemy() override;
  bool init() override;
  bool make_reserved_items(bool in_need_reset) override { return base_make_reserved_items(in_need_reset); }
  const char* TAG() const override { return "ns_team.team_enemy"; }
};

// Side-wide operations by side.
class team_mgr {
 public:
  static constexpr const char* TAG = "ns_team.team_mgr";
  using team_type = team_enum::team_type;
  static team_mgr& instance();

  ns_event::event<team_type> event_buff_refresh;

  // Every living party member of the side gains MP; the side's fighting
  // unit's gauge follows. False when nobody gained.
  bool mp_add(team_type in_team, int in_mp) const;
  ns_unit::unit_play_data* get_unit_play_data(team_type in_team, int in_list_index) const;
  bool reset_unit_battle_info(team_abstract* in_team) const;
  bool reset_unit_battle_info(team_type in_team) const;
  static std::string str_team_for_name(team_type in_team);
  bool dispatch_buff_refresh(team_type in_team);
  // Stray-unit checks over the scene's objects tagged "monster".
  int get_tag_unit_count() const;
  bool check_count_exception_enemy(int in_check_count) const;
  bool check_count_exception_enemy_empty() const;

 private:
  team_mgr() = default;
};

}  // namespace ns_team
