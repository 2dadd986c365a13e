// Toasts (a one-line message on a strip that hides by itself; red for
// errors), reward toasts with icon and title, and the tooltip bubble. All sit
// on the notice layer, are not real dialogs and never answer the back key.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/popup/popup.h"

namespace ns_notice {

struct notice_enum {};

class notice_data {
 public:
  notice_data(std::string in_str, engine::color in_color, float in_duration, bool in_is_show_bg, bool in_is_show_block)
      : str_(std::move(in_str)),
        color_(in_color),
        duration_(in_duration),
        is_show_bg_(in_is_show_bg),
        is_show_block_(in_is_show_block) {}
  notice_data(std::string in_str_title, std::string in_str, engine::color in_color,
              std::shared_ptr<const engine::sprite> in_sprite, float in_duration, bool in_is_show_bg,
              bool in_is_show_block)
      : str_title_(std::move(in_str_title)),
        str_(std::move(in_str)),
        color_(in_color),
        sprite_(std::move(in_sprite)),
        duration_(in_duration),
        is_show_bg_(in_is_show_bg),
        is_show_block_(in_is_show_block) {}

  const std::string& str_title() const { return str_title_; }
  const std::string& str() const { return str_; }
  const engine::color& color() const { return color_; }
  const std::shared_ptr<const engine::sprite>& sprite() const { return sprite_; }
  float duration() const { return duration_; }
  bool is_show_bg() const { return is_show_bg_; }
  bool is_show_block() const { return is_show_block_; }

 private:
  std::string str_title_;
  std::string str_;
  engine::color color_{1.0f, 1.0f, 1.0f, 1.0f};
  std::shared_ptr<const engine::sprite> sprite_;
  float duration_ = 1.5f;
  bool is_show_bg_ = true;
  bool is_show_block_ = false;
};

class notice_abstract : public ns_popup::popup {
 public:
  engine::ref<engine::game_object> game_obj_block;
  engine::ref<engine::game_object> game_obj_bg;
  engine::ref<engine::ui::text> txt_desc;

  bool init() override;
  void start() override;
  virtual const char* TAG() const = 0;
  // Hides the toast after in_duration seconds of real time (never under 0.1).
  bool set_duration(float in_duration);
  // Moves the toast up or down the screen until it covers none of the
  // buttons a press reaches now, so the button the player is to press stays
  // in sight; where every place covers one, the toast stays where it is.
  // The distance moved in screen points.
  float keep_clear_of_buttons();

 protected:
  bool fill(const notice_data& in_data);

 private:
  static engine::routine auto_hide(engine::ref<notice_abstract> self, float in_duration);
  engine::routine_id hide_routine_ = 0;
};

class notice : public notice_abstract {
 public:
  const char* TAG() const override { return "ns_notice.notice"; }
  bool init() override;
  bool set_info(const obj_list& in_args) override;
};

class notice_reward : public notice_abstract {
 public:
  engine::ref<engine::ui::image> img_icon;
  engine::ref<engine::ui::text> txt_title;
  const char* TAG() const override { return "ns_notice.notice_reward"; }
  bool init() override;
  bool set_info(const obj_list& in_args) override;
};

class tooltip : public ns_popup::popup {
 public:
  static constexpr const char* ANI_NAME_SHOW = "show";
  static constexpr const char* ANI_NAME_HIDE = "hide";
  static constexpr const char* TAG = "ns_notice.tooltip";
  engine::ref<engine::ui::rect_transform> transform_contents;
  engine::ref<engine::ui::text> txt_desc;
  engine::ref<engine::animator> animator;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool is_hide_using_back_btn() const override { return false; }
  bool check_exception_pos() const { return true; }
  // Where a box of in_size (world units) goes for a target: beside it where
  // there is room (above first), always inside in_bounds; the box's centre.
  static engine::vec2 place_box(const engine::rect& in_bounds, const engine::rect& in_target, engine::vec2 in_size);

 private:
  bool did_set_pos_exception_ = false;
  float contents_width_prev_ = 0.0f;
  float contents_height_prev_ = 0.0f;
};

class notice_mgr {
 public:
  static constexpr const char* TAG = "ns_notice.notice_mgr";
  static notice_mgr& instance();

  bool show_notice(const std::string& in_str, float in_r, float in_g, float in_b, float in_a, float in_duration,
                   bool in_is_show_bg, bool in_is_show_block);
  bool show_notice(const std::string& in_str);
  // A white toast that stays as long as its text takes to read.
  bool show_notice_to_read(const std::string& in_str);
  // Seconds to read a toast's text: the 1.5 s of a short toast, and one
  // more second for each fifteen letters beyond the first fifteen (a Hangul
  // syllable counts as one and a half), at most READ_TIME_MAX.
  static float reading_time(const std::string& in_str);
  static constexpr float READ_TIME_MIN = 1.5f;
  static constexpr float READ_TIME_MAX = 6.0f;
  static constexpr float READ_CHARS_PER_SECOND = 15.0f;
  bool show_error_notice(const std::string& in_lang_key);
  bool show_error_notice_using_str(const std::string& in_str);
  bool show_notice_load_info_ing(bool in_is_show_block);
  bool noti_toggle_lock(bool in_is_lock);
  bool show_notice_reward(std::shared_ptr<notice_data> in_data);
  // in_skill_index names the skill; in_skill_name is its shown name and
  // in_skill_pic its picture (the skill manager's).
  bool show_notice_skill_levelup(int in_skill_index, const std::string& in_skill_name,
                                 std::shared_ptr<const engine::sprite> in_skill_pic);
  bool hide_notice();
  bool show_tooltip(engine::component* in_component, const std::string& in_str);
  bool show_tooltip(engine::game_object* in_game_obj, const std::string& in_str);
  bool hide_tooltip();

 private:
  notice_mgr() = default;
};

}  // namespace ns_notice
