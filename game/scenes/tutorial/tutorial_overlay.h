// What the player sees of a tutorial: a mask of five tinted rectangles that
// darkens the screen around an optional hole and catches touches, the two
// talk boxes at the bottom left and right with the speaker's figure, a
// one-line box, a guide arrow and a skip button. The overlay is made from
// its template when a tutorial starts and destroyed when it ends; its parts
// only listen to the tutorial manager, and the mask (a touch, or Enter) and
// the skip button are its only ways back.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/scenes/tutorial/tutorial_enum.h"

namespace engine {
class runtime;
class sprite;
namespace ui {
class rect_transform;
class text;
class image;
class canvas_group;
}  // namespace ui
}  // namespace engine
namespace ns_unit {
class unit_ui;
}

namespace ns_tutorial {

class tutorial_ui;

// Lives in every scene that plays tutorials; builds the overlay under the
// object tagged "tutorial" when a tutorial starts and removes it at the end.
class tutorial_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_tutorial.tutorial_controller";
  static constexpr const char* TEMPLATE_PATH = "prefab/tutorial/tutorial_ui";
  std::string template_path_ = TEMPLATE_PATH;  // (editor)

  void awake() override;
  // A tutorial still playing when its scene goes ends with it, so its pause
  // does not hold the next scene.
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;
  tutorial_ui* overlay() const { return tutorial_ui_.get(); }

 private:
  void onTutorialUiInit(tutorial_enum::index in_index, bool in_is_force);
  void onTutorialEnd(tutorial_enum::index in_index, bool in_is_skip);
  engine::ref<tutorial_ui> tutorial_ui_;
};

class tutorial_mask_item : public engine::component {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mask_item";
  void awake() override;
  void update() override;
  void reset();
  bool set_info(float x, float y, float width, float height, float to_alpha, float from_alpha, float duration);
  float alpha() const;

 private:
  engine::ui::rect_transform* rect_transform_ = nullptr;
  // A running fade (unscaled time): from, to, its length and how far it is.
  bool fading_ = false;
  float from_ = 0, to_ = 0, duration_ = 0, time_ = 0;
};

class tutorial_mask : public engine::component {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mask";
  tutorial_mask_item* item_left_ = nullptr;    // (editor)
  tutorial_mask_item* item_top_ = nullptr;     // (editor)
  tutorial_mask_item* item_right_ = nullptr;   // (editor)
  tutorial_mask_item* item_bottom_ = nullptr;  // (editor)
  tutorial_mask_item* item_circle_ = nullptr;  // (editor)

  bool init();
  void reset();
  // Coordinates from the mask's top-left corner, y downward; all four ≤ 0:
  // the whole mask is tinted.
  bool set_info(float x, float y, float width, float height, float to_alpha, float from_alpha, float duration);
  void onClick();
  void onCircleClick();
  void update() override;
  tutorial_enum::mask_touch_type touch_enable_type() const { return touch_enable_type_; }
  void set_touch_enable_type(tutorial_enum::mask_touch_type in_type) { touch_enable_type_ = in_type; }

 private:
  void advance();
  tutorial_enum::mask_touch_type touch_enable_type_ = tutorial_enum::mask_touch_type::NONE;
  bool did_init_ = false;
};

// A talk box: the speaker's name and line and the speaker's figure.
class talk : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tutorial.talk";
  static constexpr const char* ANI_NAME_NORMAL = "idle";
  static constexpr const char* ANI_NAME_TOUGH = "idle_tough";
  static constexpr const char* ANI_NAME_ANGRY = "idle_angry";
  engine::ui::text* txt_name_ = nullptr;  // (editor)
  engine::ui::text* txt_desc_ = nullptr;  // (editor)
  ns_unit::unit_ui* unit_ = nullptr;      // (editor)

  bool init();
  bool set_info(const std::string& in_message, const std::string& in_name, const engine::sprite* in_picture,
                tutorial_enum::UNIT_ANI_TYPE in_ani_type);
  // The pose the figure was last asked to loop.
  const std::string& ani_name() const { return ani_name_; }

 private:
  void set_pic(const engine::sprite*) {}
  std::string ani_name_;
  bool did_init_ = false;
};

class talk_simple : public engine::component {
 public:
  engine::ui::text* txt_desc_ = nullptr;  // (editor)
  bool init();
  bool set_info(const std::string& in_message);

 private:
  bool did_init_ = false;
};

// The icon over a unit's head; no picture exists for any kind yet.
class talk_bubble : public engine::component {
 public:
  engine::component* sprite_renderer_ = nullptr;  // (editor)
  bool init();
  void show();
  void hide();
  bool set_type(tutorial_enum::bubble_type) { return false; }

 private:
  bool did_init_ = false;
};

// A speech bubble with a button, for templates that carry one.
class tuto_chat_bubble : public engine::component {
 public:
  engine::ui::text* txt_ = nullptr;                          // (editor)
  engine::ui::canvas_group* speech_canvas_group_ = nullptr;  // (editor)
  engine::game_object* game_obj_btn_ = nullptr;              // (editor)
  bool hide_speech_only_when_click_ = false;                 // (editor)

  bool init();
  void onClick();
  void show();
  void hide();
  void show_speech();
  void hide_speech();
  std::string text() const;
  void set_text(const std::string& in_text);
  void update() override;

 private:
  bool did_init_ = false;
  float fade_left_ = -1.0f;  // the speech group's fade-out, in seconds left
};

// A marker on templates; it does nothing.
class btn_next : public engine::component {};

// The overlay's root.
class tutorial_ui : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_tutorial.tutorial_ui";
  tutorial_mask* mask_ = nullptr;                 // (editor)
  engine::game_object* game_obj_arrow_ = nullptr;  // (editor)
  engine::game_object* game_obj_btn_skip_ = nullptr;  // (editor)
  talk_simple* talk_simple_ = nullptr;            // (editor)
  talk* talk_btm_left_ = nullptr;                 // (editor)
  talk* talk_btm_right_ = nullptr;                // (editor)

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  void reset(bool in_is_skip_enable);
  void onSkipClick();
  float current_mask_alpha() const { return current_mask_alpha_; }

 private:
  bool init();
  void onReset(bool in_is_skip_enable) { reset(in_is_skip_enable); }
  void onMaskSet(float x, float y, float w, float h, float to_alpha, float from_alpha, float duration);
  void onMaskTouchEnable(tutorial_enum::mask_touch_type in_type);
  void onTalkShow(const std::string& in_text, tutorial_enum::msg_type in_type, const std::string& in_name,
                  const engine::sprite* in_picture, tutorial_enum::talk_dir in_dir,
                  tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type);
  void onGuideShow(float x, float y);
  bool is_live() const;

  float current_mask_alpha_ = 0.0f;
  bool did_init_ = false;
};

// The overlay's template in the window's layout (landscape or portrait).
void register_templates(engine::runtime& rt);
// The tutorial layer of a scene that plays tutorials: the object tagged
// "tutorial" on the scene's interface canvas, and the controller.
engine::game_object* make_tutorial_layer(engine::runtime& rt, engine::game_object& in_canvas);

}  // namespace ns_tutorial
