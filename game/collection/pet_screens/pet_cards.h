// The shared pieces of the pet screens: the brief pet card (name, level,
// creature type, model, skills and HP and MP gauges, with an info button
// that opens the full overview), its skill rows, and the list of the
// player's battle pets with its rows (model, level, HP, MP, type, the
// advantage against the opponent in battle, the dead and current marks).
// A card is filled either from a stored record or from a pet's battle data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/core/enums/team_enum.h"
#include "game/ui/widget/widgets.h"

namespace ns_unit {
class unit_play_data;
}
namespace ns_unit::pet {
class pet_info;
}
namespace ns_skill {
class skill_info;
}

namespace ns_pet {

// The battle data of the side's battle team in list order; empty outside a
// battle scene. The team owns it: holders keep the list index and look it up
// again with battle_play_data_of.
std::vector<ns_unit::unit_play_data*> battle_play_data(ns_team::team_enum::team_type in_team);
// The battle data of a list index in the side's battle team; null without.
ns_unit::unit_play_data* battle_play_data_of(ns_team::team_enum::team_type in_team, int in_list_index);

using pet_info_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

// A creature type shown as its icon and name; hidden by its owner when the
// type is none.
class property_badge : public engine::component {
 public:
  engine::ref<engine::ui::image> img_icon;
  engine::ref<engine::ui::text> txt_name;
  // A large faint copy of the icon behind the pet's model (optional).
  engine::ref<engine::ui::image> img_icon_back;
  // False (nothing shown) for a type outside the table.
  bool set_info(int in_property);
  // The faint icon stands in for a model that could not be shown.
  void show_back(bool in_show);
  int property() const { return property_; }

 private:
  int property_ = -1;
};

// The small steps every pet card and row takes: a text or a mark that may be
// missing from the template is passed over.
void set_text(const engine::ref<engine::ui::text>& in_text, const std::string& in_str);
void set_active(const engine::ref<engine::game_object>& in_obj, bool in_active);
bool is_active(const engine::ref<engine::game_object>& in_obj);

// Replaces the model (named "unit") under a holder; keeps it, answering
// false, when the kind is unchanged.
bool replace_unit(engine::ref<engine::game_object>& io_unit, int& io_index, engine::game_object* in_holder,
                  int in_pet_index, float in_scale_offset);

// Whether a click on a row goes through (the game's click guard).
bool row_click_allowed();

// A pet row of a list: the model, level, HP, MP and type, the current and
// select marks; a click tells its list through event_select.
template <class Row>
class pet_row : public engine::component {
 public:
  using select_fn = std::function<void(Row*)>;
  engine::ref<engine::game_object> obj_unit;
  // The pet's name, on the rows that show it.
  engine::ref<engine::ui::text> txt_name;
  engine::ref<engine::ui::text> txt_lv;
  engine::ref<engine::ui::text> txt_hp;
  engine::ref<engine::ui::text> txt_mp;
  engine::ref<property_badge> obj_property;
  engine::ref<engine::game_object> game_obj_current;
  engine::ref<engine::game_object> game_obj_select;
  // Raised when the row is clicked (one listener: the list).
  select_fn event_select;

  void onClick() {
    if (!event_select || !row_click_allowed()) return;
    event_select(static_cast<Row*>(this));
  }
  void select() { set_active(game_obj_select, true); }
  void unselect() { set_active(game_obj_select, false); }
  bool is_select() const { return is_active(game_obj_select); }
  int unit_index() const { return unit_index_; }
  void on_destroy() override { event_select = nullptr; }

 protected:
  bool replace_unit_model(int in_pet_index, float in_scale_offset) {
    return replace_unit(unit_, unit_index_, obj_unit.get(), in_pet_index, in_scale_offset);
  }
  engine::ref<engine::game_object> unit_;
  int unit_index_ = -1;
};

namespace overview_brief {

class skill_item : public engine::component {
 public:
  engine::ref<engine::ui::image> img_icon;
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::game_object> game_obj_lock;

  bool init();
  bool set_info(const ns_skill::skill_info* in_skill, bool in_is_lock_show, int in_slot,
                ns_team::team_enum::team_type in_team, int in_unit_lv);
  void onClick();
  const ns_skill::skill_info* skill_info() const { return skill_info_; }
  bool is_lock_shown() const;

 private:
  bool did_init_ = false;
  const ns_skill::skill_info* skill_info_ = nullptr;
};

class skill_list : public engine::component {
 public:
  // The row template's load path and the rows' parent.
  std::string template_path;
  engine::ref<engine::game_object> transform_parent;

  bool init();
  bool make_list(const ns_unit::pet::pet_info* in_record, bool in_is_lock_show);
  bool make_list(const std::vector<std::unique_ptr<ns_skill::skill_info>>* in_skills, bool in_is_lock_show,
                 ns_team::team_enum::team_type in_team, int in_unit_lv);
  const std::vector<engine::ref<skill_item>>& items() const { return items_; }

 private:
  void clear();
  bool did_init_ = false;
  std::vector<engine::ref<skill_item>> items_;
};

class pet_overview_brief : public engine::component {
 public:
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_lv;
  engine::ref<property_badge> obj_property;
  engine::ref<skill_list> skill_list_ref;
  engine::ref<engine::game_object> obj_unit;
  engine::ref<::gauge> hp_gauge;
  engine::ref<::gauge> mp_gauge;
  bool is_skill_lock_show = false;

  void awake() override { init(); }
  bool init();
  bool set_info(const pet_info_ptr& in_record);
  bool set_info(const ns_unit::unit_play_data* in_data);
  void onInfoClick();
  bool set_gauge(::gauge* in_gauge, float in_ratio, int in_value, int in_max);
  bool set_unit(int in_pet_index, float in_scale_offset);
  bool make_skill_list();
  const pet_info_ptr& pet_info() const { return pet_info_; }
  int unit_index() const { return unit_index_; }

 private:
  bool fill_common(const pet_info_ptr& in_record);
  bool did_init_ = false;
  engine::ref<engine::game_object> unit_;
  int unit_index_ = -1;
  pet_info_ptr pet_info_;
};

}  // namespace overview_brief

namespace list_have {

class item : public pet_row<item> {
 public:
  engine::ref<ns_property::obj_advantage> obj_advantage;
  engine::ref<engine::game_object> game_obj_dead;

  bool init();
  bool set_info(const ns_unit::unit_play_data* in_data, int in_target_property, bool in_is_dead_enable);
  bool set_hp(int in_hp, int in_max);
  bool set_mp(int in_mp, int in_max);
  bool set_advantage(int in_property, int in_target_property);
  void show_current(bool in_show);
  pet_info_ptr pet_info() const;
  int pet_index() const;
  int pet_lv() const;
  int list_index() const;
  // The battle data shown, looked up again in the battle team.
  ns_unit::unit_play_data* unit_play_data() const;
  bool is_current() const;
  bool is_dead_shown() const;

 private:
  bool set_unit(int in_pet_index, float in_scale_offset) { return replace_unit_model(in_pet_index, in_scale_offset); }
  bool did_init_ = false;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::team_type::NONE;
  int list_index_ = -1;
};

class list : public engine::component {
 public:
  // The row template's load path and the rows' parent.
  std::string template_path;
  engine::ref<engine::game_object> transform_parent;

  bool init();
  // The battle data of the player's battle team; empty outside a battle.
  std::vector<ns_unit::unit_play_data*> make_pet_list() const;
  static ns_team::team_enum::team_type team_opponent();
  static ns_team::team_enum::team_type team() { return ns_team::team_enum::team_type::MY_TEAM; }
  bool make_list(bool in_check_alive);
  bool make_list_dead();
  void onItemSelect(item* in_row);
  bool select_item(item* in_row);
  bool unselect_item();
  ns_unit::unit_play_data* select_unit_play_data() const;
  pet_info_ptr select_pet_info() const;
  item* select_item_row() const { return select_item_.get(); }
  std::vector<item*> items() const;

 private:
  item* add_row(const ns_unit::unit_play_data* in_data, int in_target_property, bool in_is_dead_enable);
  void clear();
  bool did_init_ = false;
  std::vector<engine::ref<item>> items_;
  engine::ref<item> select_item_;
};

}  // namespace list_have

}  // namespace ns_pet
