// Skills on screen: a skill icon that opens the overview, the strip of a
// side's active creature's skills (icons of those used this battle, a
// hidden marker for the rest), the experience gauge of a skill, and the
// skill overview popup.
//
// For templates: pic_skill needs `img_icon_`; skill_brief_using_item its
// icon and hidden marker; list its `template_path_` (a registered cell
// template), `template_item_`, `transform_parent_` and `team_`;
// exp_gauge_skill a gauge widget. Each initialises once when created.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/team_enum.h"
#include "game/core/game_enum.h"
#include "game/core/value_records.h"
#include "game/ui/popup/popup.h"
#include "game/units/skill/skill_info.h"

class gauge;

namespace ns_property {
class obj_property;
}

namespace ns_skill {

using team_type = ns_team::team_enum::team_type;

// The skills of a side's active (alive) creature in slot order; empty when
// the side has no active creature or it has no skills.
std::vector<skill_info*> active_skill_list(team_type in_team);
// The active creature's type; -1 without one.
int active_property(team_type in_team);
bool active_unit_exists(team_type in_team);

class pic_skill : public engine::component {
 public:
  static constexpr const char* TAG = "ns_skill.pic_skill";
  engine::ref<engine::ui::image> img_icon_;

  void awake() override { init(); }
  bool init();
  // False for none (nothing stored); else stores a copy and shows its icon.
  bool set_info(const skill_info* in_skill);
  // Shows the icon (hidden when the atlas lacks it); false without image.
  bool set_pic(int in_skill_index);
  void onClick();
  const skill_info* get_skill_info() const { return skill_info_.get(); }
  void set_skill_info(const skill_info* in_skill);

 private:
  std::shared_ptr<skill_info> skill_info_;
  bool did_init_ = false;
};

// One cell of the revealed-skills strip.
class skill_brief_using_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_skill.skill_brief_using_item";
  engine::ref<engine::ui::image> img_icon_;
  engine::ref<engine::game_object> game_obj_hidden_;

  void awake() override { init(); }
  bool init();
  // The skill's icon, or the hidden marker for none.
  bool set_info(const skill_info* in_skill);
  bool reset();
  bool set_icon(int in_skill_index);
  bool set_hidden();
  void onClick();
  const skill_info* get_skill_info() const { return skill_info_.get(); }
  void set_skill_info(const skill_info* in_skill);
  bool is_hidden() const;
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  std::shared_ptr<skill_info> skill_info_;
  bool did_init_ = false;
};

// The revealed-skills strip of one side's active creature.
class list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill.skill_brief_using_list";
  std::string template_path_;
  engine::ref<skill_brief_using_item> template_item_;
  engine::ref<engine::game_object> transform_parent_;
  team_type team_ = team_type::NONE;

  void awake() override;
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;
  bool make_items();
  team_type team() const { return team_; }
  const std::vector<skill_brief_using_item*>& items() const { return items_; }

 private:
  bool is_live() const;
  void on_skill_use_after(team_type in_team);
  void on_pet_change_succ(team_type in_team, bool in_is_dead_unit_current);
  void on_game_state_set(game_enum::state in_state);
  void on_reset_ingame_info();

  std::vector<skill_brief_using_item*> items_;
  bool did_make_items_list_ = false;
};

// A skill's experience within its level: "current/needed" and the fill. At
// the top level, where the level has no end, the gauge shows full.
class exp_gauge_skill : public engine::component {
 public:
  static constexpr const char* TAG = "ns_skill.exp_gauge_skill";
  engine::ref<gauge> gauge_;

  void awake() override { init(); }
  bool init();
  bool set_info(const std::optional<level_data>& in_level_data);
  bool set_gauge(const std::optional<level_data>& in_level_data);
  // The text and fill the gauge shows for the level data.
  static std::string str_gauge(const level_data& in_level_data);
  static float calc_fill(const level_data& in_level_data);
  static bool is_top_level(const level_data& in_level_data);

 private:
  bool did_init_ = false;
};

namespace overview {

// The SKILL_OVERVIEW popup: icon, name, description, type, level, power,
// MP and experience of one skill.
class skill_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_skill.overview.skill_overview";

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_property_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_power_;
  engine::ref<engine::ui::text> txt_mp_;
  engine::ref<ns_property::obj_property> obj_property_;
  engine::ref<exp_gauge_skill> exp_gauge_;

  bool init() override;
  // The first argument is the skill (a shared skill_info).
  bool set_info(const obj_list& in_args) override;
};

}  // namespace overview

// The overview popup's template and the widgets' row templates.
inline constexpr const char* BRIEF_ITEM_PATH = "prefab/ui/skill/skill_brief_using_item";
void register_templates(engine::runtime& rt);

// Builders with the interface skin.
pic_skill* make_pic_skill(engine::game_object& in_parent, const engine::ui::factory::placement& in_p,
                          bool in_is_clickable = true);
exp_gauge_skill* make_exp_gauge(engine::game_object& in_parent, const engine::ui::factory::placement& in_p);
list* make_list(engine::game_object& in_parent, const engine::ui::factory::placement& in_p, team_type in_team);

}  // namespace ns_skill
