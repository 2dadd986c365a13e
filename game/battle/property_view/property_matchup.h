// The matchup table popup: the twelve attacking types as rows, the twelve
// defending types as columns, each cell the grade of that pairing. Opened
// in battle it places the active creature's skills on the table, seen from
// the side that attacks in the current turn.
//
// Each list keeps a hidden template item and builds its items from the
// registered template path; every build destroys the old items.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/units/rules/property/local_data.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/ui/popup/popup.h"

namespace ns_skill {
class pic_skill;
}

namespace ns_property::matchup {

// The column heads: one type icon.
class title_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.matchup.title_item";
  engine::ref<obj_property> obj_property_;
  void awake() override { init(); }
  bool init();
  bool set_info(int in_property);
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  bool did_init_ = false;
};

class title_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.matchup.title_list";
  std::string template_path_;
  engine::ref<title_item> template_item_;
  engine::ref<engine::game_object> transform_parent_;
  void awake() override { init(); }
  bool init();
  bool make_list();
  const std::vector<title_item*>& items() const { return items_; }

 private:
  std::vector<title_item*> items_;
  bool did_init_ = false;
};

// One table cell: the grade against a defending type, and a skill icon.
class advantage_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.matchup.advantage_item";
  engine::ref<obj_advantage> obj_advantage_;
  engine::ref<engine::ui::image> img_skill_;
  void awake() override { init(); }
  bool init();
  // False for type -1; a grade that cannot be shown hides the grade object.
  bool set_info(int in_property_def, property_enum::result in_result);
  // The skill's icon on the cell (hidden when it has none).
  bool set_skill(int in_skill_index);
  int property() const { return property_; }
  void set_property(int in_property) { property_ = in_property; }
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  int property_ = -1;
  bool did_init_ = false;
};

class advantage_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.matchup.advantage_list";
  std::string template_path_;
  engine::ref<advantage_item> template_item_;
  engine::ref<engine::game_object> transform_parent_;
  void awake() override { init(); }
  bool init();
  // The twelve cells of a row: the attacker's grade when is_attack, else
  // the defender's view.
  bool make_list(int in_property_row, bool in_is_attack);
  advantage_item* get_item(int in_property) const;
  const std::vector<advantage_item*>& items() const { return items_; }

 private:
  std::vector<advantage_item*> items_;
  bool did_init_ = false;
};

// One table row: the attacking type's icon and its cells.
class item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.matchup.item";
  engine::ref<obj_property> obj_property_;
  engine::ref<advantage_list> advantage_list_;
  void awake() override { init(); }
  bool init();
  bool set_info(int in_property, bool in_is_attack);
  int property() const;
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  bool did_init_ = false;
};

class list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.matchup.list";
  std::string template_path_;
  engine::ref<item> template_item_;
  engine::ref<engine::game_object> transform_parent_;
  void awake() override { init(); }
  bool init();
  bool make_list(bool in_is_attack);
  item* get_item(int in_property) const;
  // Puts each placement's skill icon on the rows of the attacking types.
  bool set_skill(const std::vector<int>* in_attack_types, const std::vector<property_data_matchup>* in_placements);
  const std::vector<item*>& items() const { return items_; }

 private:
  std::vector<item*> items_;
  bool did_init_ = false;
};

class property_matchup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_property.matchup.property_matchup";
  static constexpr const char* PATH_TITLE_ITEM_PC = "prefab/ui/popup/property/matchup/title_item_p";
  static constexpr const char* PATH_TITLE_ITEM_MOBILE = "prefab/ui/popup/property/matchup/title_item_m";
  static constexpr const char* PATH_ITEM_PC = "prefab/ui/popup/property/matchup/item_p";
  static constexpr const char* PATH_ITEM_MOBILE = "prefab/ui/popup/property/matchup/item_m";
  static constexpr const char* PATH_ADVANTAGE_ITEM_PC = "prefab/ui/popup/property/matchup/advantage_item_p";
  static constexpr const char* PATH_ADVANTAGE_ITEM_MOBILE = "prefab/ui/popup/property/matchup/advantage_item_m";

  engine::ref<title_list> title_list_;
  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_atk_;
  engine::ref<engine::ui::text> txt_def_;
  engine::ref<ns_skill::pic_skill> pic_skill_attack_;
  engine::ref<engine::game_object> game_obj_help_def_;

  bool init() override;
  // The first argument is the battle flag.
  bool set_info(const obj_list& in_args) override;
  bool set_mode_normal();
  bool set_mode_battle(bool in_is_attack);
  bool is_attack() const { return is_attack_; }

 private:
  bool is_attack_ = true;
};


}  // namespace ns_property::matchup
