// The normal page of the command menu: four big command buttons. An
// attacker is offered SKILL_LIST, WAIT, CHANGE and ESCAPE; a defender
// SKILL_LIST, WAIT, DODGE and DEFENSE. SKILL_LIST opens the skill page;
// every other button raises its command on the battle event bus at once.
//
// For templates: part_normal needs `list_normal`; list its `template_path`
// (a registered button template) and `transform_parent`; item its six
// icons, `img_icon`, `txt_title`, `obj_mp_label` and `game_obj_arrow_help`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/turn_battle/ui/command/button_list.h"
#include "game/turn_battle/ui/command/command_data.h"
#include "game/ui/tab/tab.h"

namespace ns_skill {
class skill_info;
}
namespace ns_unit {
class unit;
}

namespace ns_scene_control::command {

namespace skill {
class obj_mp;
}

namespace normal {

class item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.normal.item";
  using command_type = command_data::command_type;
  using sprite_ptr = std::shared_ptr<const engine::sprite>;

  sprite_ptr sprite_icon_skill;
  sprite_ptr sprite_icon_defense;
  sprite_ptr sprite_icon_dodge;
  sprite_ptr sprite_icon_wait;
  sprite_ptr sprite_icon_change;
  sprite_ptr sprite_icon_escape;
  engine::ref<engine::ui::image> img_icon;
  engine::ref<engine::ui::text> txt_title;
  engine::ref<skill::obj_mp> obj_mp_label;
  engine::ref<engine::game_object> game_obj_arrow_help;

  void awake() override { init(); }
  bool init();
  bool set_info(const command_data& in_data, const ns_skill::skill_info* in_skill,
                const ns_skill::skill_info* in_skill_attack, const ns_unit::unit* in_unit_target);
  void onClick();
  // Passes the click gate and does nothing more.
  void onInfoClick();
  sprite_ptr get_sprite_icon(command_type in_type) const;

  // MP the command needs: DEFENSE 2, the others 0, -1 for none.
  int mp_need() const;
  // False without the player's active unit; a defence needs more than 1 MP.
  bool is_mp_enough() const;
  const command_data* get_command_data() const { return command_data_.get(); }
  // What the button was given: a skill (none for the commands of this page),
  // the attack skill the defender answers and the enemy's active unit.
  const ns_skill::skill_info* skill_info() const { return skill_info_.get(); }
  const ns_skill::skill_info* skill_attack() const { return skill_attack_.get(); }
  const ns_unit::unit* unit_target() const { return unit_target_.get(); }

 private:
  std::unique_ptr<command_data> command_data_;
  std::shared_ptr<ns_skill::skill_info> skill_info_;
  std::shared_ptr<ns_skill::skill_info> skill_attack_;
  engine::ref<const ns_unit::unit> unit_target_;
  bool did_init_ = false;
};

class list : public button_list<list, item> {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.normal.list";

  bool make_list();
  // Empty unless the player gives the current command.
  std::vector<command_data> make_command_data_list() const;
  static std::vector<command_data> make_command_data_list_attack();
  static std::vector<command_data> make_command_data_list_defense();
};

class part_normal : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.normal.part_normal";
  engine::ref<list> list_normal;

  void init() override;
  const char* tag() const override { return TAG; }
  // Every refresh rebuilds the buttons from the battle as it is now.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();

 private:
  bool did_init_ = false;
};

}  // namespace normal

}  // namespace ns_scene_control::command
