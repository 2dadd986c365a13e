// Small widgets around pets: the battle profile icon of a side's pet, the
// stat table of the pet overview with its rows, and the line of maze
// chapters a species is met in.
//
// For screens that place them (the pet popups, the battle HUD):
//   obj_icon      set `obj_unit_` (the picture's holder) and `team_`; it
//                 follows that side's battle slot while enabled; a click
//                 opens the pet overview (never for the enemy).
//   stat_list     set `template_path_` (a registered row template with a
//                 stat_item on its root), `template_item_` (a hidden row)
//                 and `transform_parent_`; `make_list(record)` fills it.
//   appear_info   set `txt_`; `set_info(row)` writes the chapters.
// pet_view_templates.h builds them with the interface skin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/team_enum.h"
#include "game/core/game_enum.h"
#include "game/units/stat/stat_enum.h"

namespace ns_unit::pet {
class pet_info;
class pet_data;
}  // namespace ns_unit::pet

namespace ns_pet {

using team_type = ns_team::team_enum::team_type;

// The profile icon of a side's pet in battle.
class obj_icon : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_pet.obj_icon";
  // What the picture is named under its holder.
  static constexpr const char* UNIT_NAME = "unit";

  engine::ref<engine::game_object> obj_unit_;
  team_type team_ = team_type::NONE;

  void awake() override { init(); }
  void on_enable() override;

  // Once: reports a missing holder; always true (false when already done).
  bool init();
  bool add_event() override;
  bool remove_event() override;
  // The side's battle pet with its facing (RIGHT for the player, LEFT for
  // the enemy); false for another side or an empty slot (the picture stays).
  bool refresh();
  bool set_info(int in_pet_index, game_enum::dir in_dir);
  // Replaces the picture unless it already shows that species.
  bool set_unit(int in_pet_index, game_enum::dir in_dir);
  bool dispose_unit();
  void onClick();

  team_type team() const { return team_; }
  void set_team(team_type in_team) { team_ = in_team; }
  int unit_index() const { return unit_index_; }
  engine::game_object* unit() const { return unit_.get(); }

 private:
  void on_pet_select_succ(team_type in_team, int in_pet_index);
  void on_pet_change_succ(team_type in_team, bool in_is_dead_unit_current);

  engine::ref<engine::game_object> unit_;
  int unit_index_ = -1;
  bool did_init_ = false;
};

// One row of the stat table: name, current value, rolled base and increase.
class stat_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pet.stat_item";
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_value_;
  engine::ref<engine::ui::text> txt_value_default_;

  void awake() override { init(); }
  bool init();
  // False for stat NONE; else the name, the value and "base(+increase)".
  bool set_info(ns_unit::stat_enum::index in_stat, int in_value, int in_base, int in_increase);
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  bool did_init_ = false;
};

// The stat table of a pet: ATTACK, DEFENSE, HP, MP, AGILITY.
class stat_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pet.stat_list";
  std::string template_path_;
  engine::ref<stat_item> template_item_;
  engine::ref<engine::game_object> transform_parent_;

  void awake() override { init(); }
  bool init();
  // Rebuilds the rows from the record; false without the template, parent,
  // record, its row, its stats or its rolled base.
  bool make_list(const ns_unit::pet::pet_info* in_record);
  static std::vector<ns_unit::stat_enum::index> make_stat_list();
  const std::vector<stat_item*>& items() const { return items_; }

 private:
  void dispose_items();
  std::vector<stat_item*> items_;
  bool did_init_ = false;
  bool did_make_items_list_ = false;
};

// The maze chapters in which a species is met, one per line.
class appear_info : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pet.appear_info";
  engine::ref<engine::ui::text> txt_;

  void awake() override { init(); }
  bool init();
  bool set_info(const ns_unit::pet::pet_data* in_row);
  bool set_text(const ns_unit::pet::pet_data* in_row);
  static std::string str_text(const ns_unit::pet::pet_data* in_row);
  // The maze's name, a space and the chapter; empty for 0 or less.
  static std::string str_chapter(int in_chapter);

 private:
  bool did_init_ = false;
};

}  // namespace ns_pet
