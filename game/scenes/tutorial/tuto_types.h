// The tutorials' scripts: each turns a step number into one action (a talk
// box, the mask, a camera shake, a fade) and asks the manager for the next
// step. Scripts reach the overlay only through the manager's events.
#pragma once

#include <memory>
#include <string>

#include "game/core/enums/team_enum.h"
#include "game/core/geometry/lib_area.h"
#include "game/core/obj_list.h"
#include "game/scenes/tutorial/tutorial_enum.h"

namespace engine {
class sprite;
}
namespace ns_unit {
class unit;
}

namespace ns_tutorial {

class tuto_type_abstract {
 public:
  static constexpr float MASK_ALPHA_DEFAULT = 0.5f;
  using index_type = tutorial_enum::index;

  tuto_type_abstract(index_type in_index, bool in_is_push_data_when_skip)
      : tuto_type_abstract(in_index, in_is_push_data_when_skip, true) {}
  tuto_type_abstract(index_type in_index, bool in_is_push_data_when_skip, bool in_is_skip_enable)
      : index_(in_index), is_push_data_when_skip_(in_is_push_data_when_skip), is_skip_enable_(in_is_skip_enable) {}
  virtual ~tuto_type_abstract() = default;

  // Performs a step; false ends the tutorial.
  virtual bool set_step(int in_step, obj_list in_data) = 0;
  // Records the tutorial unless it was skipped and a skip does not count.
  virtual bool end(bool in_is_skip);
  virtual void dispose() {}
  virtual const char* TAG() const = 0;
  virtual int step_end() const = 0;
  virtual bool is_story() const { return false; }

  index_type index() const { return index_; }
  bool is_skip_enable() const { return is_skip_enable_; }
  bool is_push_data_when_skip() const { return is_push_data_when_skip_; }

 protected:
  bool push_data();
  bool is_playing(int in_step) const { return in_step < step_end(); }
  bool next_step(float in_delay_sec);
  bool set_mask_all_area(float in_to_alpha, float in_from_alpha, float in_duration);
  bool set_mask_info(float x, float y, float w, float h, float in_to_alpha);
  bool set_mask_info_using_data(const lib_area::rect_xy* in_rect, float in_to_alpha);
  bool show_guide(float x, float y);
  bool set_mask_and_guide(const lib_area::rect_xy* in_rect, float in_to_alpha);
  bool set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                tutorial_enum::msg_type in_type, tutorial_enum::talk_index in_talk_index, tutorial_enum::talk_dir in_dir,
                tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type, float in_mask_alpha);
  bool set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                tutorial_enum::msg_type in_type, const std::string& in_name, const engine::sprite* in_picture,
                tutorial_enum::talk_dir in_dir, float in_mask_alpha, tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type);
  bool set_talk_etc(const std::string& in_text, tutorial_enum::talk_index in_talk_index, tutorial_enum::talk_dir in_dir,
                    tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type, float in_mask_alpha);
  // The side's trainer speaks: the player's own as Miro, the boss battles'
  // warden as Brakki; false for any other trainer or none (the talk ends).
  bool set_talk_trainer(const std::string& in_text, ns_team::team_enum::team_type in_team);

 public:
  // The speaker of a trainer index (0 and 1, the player's own: Miro; 3, the
  // boss battles' warden: Brakki; else NONE).
  static tutorial_enum::talk_index get_talk_index(int in_trainer_index);
  static std::string str_name(tutorial_enum::talk_index in_talk_index);

 private:
  index_type index_ = index_type::NONE;
  bool is_push_data_when_skip_ = false;
  bool is_skip_enable_ = true;
};

// Every script the game plays is a story script: it is recorded as seen
// from its first step.
class tuto_type_story : public tuto_type_abstract {
 public:
  tuto_type_story(index_type in_index, bool in_is_push_data_when_skip, bool in_is_skip_enable);
  void init() {}
  bool is_story() const override { return true; }

 protected:
  bool fade_hide(float r, float g, float b, float a, float in_duration);
  bool set_step_fade(float r, float g, float b, float a, float in_duration);
  bool set_camera_using_bg(float in_bg_width_ratio);
  bool ani_camera_size_using_bg(float in_bg_width_ratio, float in_duration, float in_pos_y_offset);
  bool hide_units(ns_team::team_enum::team_type in_team);
  bool refresh_unit_dir(ns_unit::unit* in_unit, float in_pos_x_target);
  bool set_unit_layer(const std::string& in_name);
};

// The first-run intro: Miro, the newcomer, meets Brakki, the warden of the
// deepest gate, at the maze's gate; the ground shakes and the screen fades
// to white.
class tuto_type_intro_base : public tuto_type_story {
 public:
  explicit tuto_type_intro_base(bool in_is_portrait);
  bool set_step(int in_step, obj_list in_data) override;
  bool end(bool in_is_skip) override;
  int step_end() const override;

 protected:
  bool set_start_intro();

 private:
  bool is_portrait_;
};

class tuto_type_intro final : public tuto_type_intro_base {
 public:
  enum class step : int { NONE = -1, START, TALK_1, TALK_2, TALK_2_1, TALK_3, TALK_4, TALK_5, TALK_6, SHAKE, FADE, END };
  tuto_type_intro() : tuto_type_intro_base(false) {}
  const char* TAG() const override { return "ns_tutorial.tuto_type_intro"; }
};

class tuto_type_intro_m final : public tuto_type_intro_base {
 public:
  enum class step : int {
    NONE = -1, START, TALK_1, TALK_1_2, TALK_2, TALK_2_1, TALK_2_2, TALK_3, TALK_4, TALK_5, TALK_6, SHAKE, FADE, END
  };
  tuto_type_intro_m() : tuto_type_intro_base(true) {}
  const char* TAG() const override { return "ns_tutorial.tuto_type_intro_m"; }
};

// A talk before a boss or elite battle: the mask clears, then the side's
// trainer speaks each line; a side without one ends the talk.
class tuto_type_battle : public tuto_type_story {
 public:
  enum class step : int { NONE = -1, START = 0, TALK_1 = 1 };
  bool set_step(int in_step, obj_list in_data) override;
  int step_end() const override;
  bool set_start_intro();

 protected:
  tuto_type_battle(index_type in_index, ns_team::team_enum::team_type in_team, int in_talk_count);

 private:
  ns_team::team_enum::team_type team_;
  int talk_count_;
};

#define CM_TUTO_BATTLE(NAME, INDEX, TEAM, TALKS)                                                  \
  class NAME final : public tuto_type_battle {                                                    \
   public:                                                                                        \
    NAME() : tuto_type_battle(index_type::INDEX, ns_team::team_enum::team_type::TEAM, TALKS) {}  \
    const char* TAG() const override { return "ns_tutorial." #NAME; }                             \
  };
CM_TUTO_BATTLE(tuto_type_trainer_battle_1, TRAINER_BATTLE_1, ENEMY_TEAM, 2)
CM_TUTO_BATTLE(tuto_type_trainer_battle_2, TRAINER_BATTLE_2, ENEMY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_trainer_battle_3, TRAINER_BATTLE_3, ENEMY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_trainer_battle_4, TRAINER_BATTLE_4, ENEMY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_trainer_battle_5, TRAINER_BATTLE_5, ENEMY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_elite_battle_1, ELITE_BATTLE_1, MY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_elite_battle_2, ELITE_BATTLE_2, MY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_elite_battle_3, ELITE_BATTLE_3, MY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_elite_battle_4, ELITE_BATTLE_4, MY_TEAM, 1)
CM_TUTO_BATTLE(tuto_type_elite_battle_5, ELITE_BATTLE_5, ENEMY_TEAM, 1)
#undef CM_TUTO_BATTLE

class tuto_type_factory {
 public:
  static constexpr const char* TAG = "ns_tutorial.tuto_type_factory";
  // The script of a tutorial; none for an index without one.
  std::unique_ptr<tuto_type_abstract> make(tutorial_enum::index in_index) const;
};

}  // namespace ns_tutorial
