// The title screen of the login scene: the loading gauge, the logo with its
// show and hide animation, the title controller and the two buttons. They
// follow the start-up machine through the global events and never call it.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/core/custom_callback/custom_callback.h"

namespace engine {
class animator;
class game_object;
namespace ui {
class button;
class canvas_group;
class image;
class text;
}  // namespace ui
}  // namespace engine

namespace ns_scene_login {

// The fill bar and "Loading..35%" text of the start-up.
class loading_gauge : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.loading_gauge";
  static constexpr float DOT_INTERVAL = 0.7f;
  static constexpr int DOT_MAX = 5;

  engine::ui::image* img_ = nullptr;
  engine::ui::text* txt_ = nullptr;

  void awake() override { init(); }
  void on_enable() override;
  void on_disable() override;
  void init();
  bool reset();
  void onProgress(int in_percent);
  void onInputReady();
  bool refresh_gauge();
  bool refresh_text();
  int percent() const { return percent_; }
  int dot_count() const { return dot_count_; }

 private:
  static engine::routine dot_routine(engine::ref<loading_gauge> self);
  void stop_dots();

  engine::routine_id dot_routine_ = 0;
  int dot_count_ = 0;
  int add_offset_ = 1;
  int percent_ = 0;
  bool did_init_ = false;
};

// Plays "show" and "hide" on the logo.
class title_ani : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_login.title_ani";
  static constexpr const char* ANI_NAME_SHOW = "show";
  static constexpr const char* ANI_NAME_HIDE = "hide";
  engine::animator* animator_ = nullptr;

  bool ani_show() { return ani_play(ANI_NAME_SHOW); }
  bool ani_hide() { return ani_play(ANI_NAME_HIDE); }
  bool ani_play(const std::string& in_name);
};

// The logo in the player's language.
class title : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.title";
  std::shared_ptr<const engine::sprite> sprite_title_kr_;
  std::shared_ptr<const engine::sprite> sprite_title_eng_;
  engine::ui::image* img_title_ = nullptr;
  title_ani* title_ani_ = nullptr;
  engine::ui::text* txt_debug_ = nullptr;
  engine::ui::text* txt_test_mode_ = nullptr;

  void awake() override { init(); }
  bool init();
  void onDebug(const std::string& in_text);
  void onLoginTitleVisible(bool in_is_visible);
  bool set_img_title();
  std::shared_ptr<const engine::sprite> get_sprite_title() const;
  bool ani_title_show();
  bool ani_title_hide();
  bool hide_title();

 private:
  bool did_init_ = false;
};

// Answers the machine's title_ani_start at once.
class title_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.title_controller";
  title* title_ = nullptr;
  void awake() override { init(); }
  bool init();
  bool add_event() override;
  bool remove_event() override;
  void onTitleAniStart();

 private:
  // The title starts (and listens) even when it was made after this
  // controller.
  bool init_title();
  bool did_init_ = false;
};

// The start and continue buttons.
class btn_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.btn_list";
  static constexpr const char* STAGE_COLOR = "#FFF999";
  engine::ui::canvas_group* canvas_group_ = nullptr;
  engine::ui::button* btn_start_ = nullptr;
  engine::ui::button* btn_load_ = nullptr;
  // Where the start button stands with the continue button beside it, and
  // alone.
  engine::vec2 start_pos_pair_{0.0f, 0.0f};
  engine::vec2 start_pos_alone_{0.0f, 0.0f};

  void awake() override { init(); }
  bool init();
  bool add_event() override;
  bool remove_event() override;
  void onInputReady();
  void onGameStartClick();
  void onGameLoadClick();
  bool show_start_confirm();
  void onStartConfirm();
  // The slot in the maze party of the first party pet (in slot order) whose
  // stored HP is above 0; -1 when none has HP left.
  static int find_party_slot_live();
  bool enter_game();
  bool refresh_btn();
  bool refresh_btn_start();
  bool refresh_btn_load();
  bool is_load_enable() const;
  float alpha() const;
  void set_alpha(float in_alpha);
  bool did_action() const { return did_action_; }
  void set_did_action(bool v) { did_action_ = v; }

 private:
  bool did_init_ = false;
  bool did_action_ = false;
};

}  // namespace ns_scene_login
