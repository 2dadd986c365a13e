// The skill page of the command menu: the active pet's skills, up to four,
// each a button with its picture, power, MP cost, type icon, matchup mark,
// lock mark and the recommendation highlight; a choice raises the SKILL
// command on the battle event bus. A right click (PC) or a hold of 0.2 s
// (phones) opens a skill's overview. Also the small MP label the normal
// page's buttons use.
//
// For templates: part_skill needs `list` and `txt_help`; list its
// `template_path` (a registered button template) and `transform_parent`;
// item its parts below; obj_mp its `txt`. Each initialises once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/palette/palette.h"
#include "game/turn_battle/ui/command/button_list.h"
#include "game/turn_battle/ui/command/command_data.h"
#include "game/ui/tab/tab.h"

namespace ns_property {
class obj_advantage;
}
namespace ns_skill {
class skill_info;
}
namespace ns_unit {
class unit;
}

namespace ns_scene_control::command::skill {

// The MP label: "MP {n}" (or the number alone without the title), red when
// the MP is not enough; or any text (the wait's "+4").
class obj_mp : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.skill.obj_mp";
  static constexpr const char* COLOR_SHORTAGE = "#FF0000";
  engine::ref<engine::ui::text> txt;
  bool use_title = true;

  void awake() override { init(); }
  bool init();
  // Numbers above 0 only; false (nothing written) otherwise.
  bool set_info(int in_mp, bool in_is_enough);
  bool set_info(int in_mp) { return set_info(in_mp, true); }
  // Any text but an empty one.
  bool set_info(const std::string& in_text);
  bool set_text(int in_mp, bool in_is_enough);
  bool set_text(const std::string& in_text);
  // The label's text for a number.
  std::string str_mp(int in_mp, bool in_is_enough) const;

 private:
  bool did_init_ = false;
};

// One skill button.
class item : public engine::component,
             public engine::ui::pointer_click_handler,
             public engine::ui::pointer_down_handler,
             public engine::ui::pointer_up_handler {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.skill.item";
  // Clicks this soon (real seconds) after the button was enabled are ignored.
  static constexpr float TIME_CLICK_EXCEPTION = 0.3f;
  // A hold this long (real seconds) opens the overview on phones.
  static constexpr float TIME_PRESS_OVERVIEW = 0.2f;
  // The level at which the player's unique skills open.
  static constexpr int UNIQUE_OPEN_LV = 3;
  // The level picked out in the common popup's text, on its cream panel.
  static constexpr const char* COLOR_LOCK_LV = ns_palette::HEX_VALUE;

  engine::ref<engine::game_object> game_obj_highlight;
  engine::ref<engine::ui::image> img_pic;
  engine::ref<engine::ui::text> txt_title;
  engine::ref<engine::ui::text> txt_power;
  engine::ref<obj_mp> obj_mp_label;
  engine::ref<engine::ui::image> img_property;
  engine::ref<ns_property::obj_advantage> obj_advantage;
  engine::ref<engine::game_object> game_obj_recommand;
  engine::ref<engine::game_object> game_obj_lock;

  void awake() override { init(); }
  void on_enable() override;
  void on_disable() override { reset_press(); }
  bool init();
  // Refused unless the entry and the skill are given and the slot is 0 or
  // more. The waiting attack skill and the target decide the matchup mark.
  bool set_info(int in_slot, const command_data& in_data, const ns_skill::skill_info* in_skill,
                const ns_skill::skill_info* in_skill_attack, const ns_unit::unit* in_unit_target,
                bool in_is_recommand);
  void onClick();
  bool show_overview();
  // Stops a running hold and forgets the press.
  void reset_press();
  // Stops a running hold only.
  void stop_press();
  bool set_highlight_visible(bool in_is_visible);
  bool set_lock_visible(bool in_is_visible);

  void on_pointer_click(engine::ui::pointer_event_data& e) override;
  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;

  const command_data* get_command_data() const { return command_data_.get(); }
  const ns_skill::skill_info* skill_info() const { return skill_info_.get(); }
  int slot() const { return slot_; }
  bool is_pressed() const { return is_pressed_; }
  double time_enable() const { return time_enable_; }
  // Real seconds since the button was last enabled.
  double time_click() const;
  bool is_lock() const;
  bool is_mp_enough() const;
  int mp_need() const;

 private:
  static engine::routine press_routine(engine::ref<item> in_self);

  std::unique_ptr<command_data> command_data_;
  // A copy for what the button shows; a click raises the pet's own skill
  // of that slot, found again then.
  std::shared_ptr<ns_skill::skill_info> skill_info_;
  int slot_ = -1;
  bool is_pressed_ = false;
  engine::routine_id press_ = 0;
  double time_enable_ = 0.0;
  bool did_init_ = false;
};

class list : public button_list<list, item> {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.skill.list";

  // Rebuilds the buttons for the player's unit against the target.
  bool make_list(const ns_unit::unit* in_unit_my, const ns_unit::unit* in_unit_target,
                 const ns_skill::skill_info* in_skill_attack, const ns_skill::skill_info* in_skill_recommand);
  // Four SKILL entries while the player gives the command; none otherwise.
  std::vector<command_data> make_command_data_list() const;
};

class part_skill : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_control.command.skill.part_skill";
  engine::ref<list> list_skill;
  engine::ref<engine::ui::text> txt_help;

  void init() override;
  const char* tag() const override { return TAG; }
  // Rebuilds everything; without both active units nothing changes.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  // A newcomer's advice, once per page.
  bool check_show_advice();
  void onBackClick();
  bool set_help();
  bool did_show_advice() const { return did_show_advice_; }
  // The index of the skill the page highlights, from the last refresh; -1
  // for none (also when even the best answer would lose).
  int skill_index_recommand() const { return skill_index_recommand_; }

 private:
  bool did_init_ = false;
  bool did_show_advice_ = false;
  int skill_index_recommand_ = -1;
};

}  // namespace ns_scene_control::command::skill
