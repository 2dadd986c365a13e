// Loading screens and the busy indicator. One controller, kept across scene
// loads, owns the indicator, the default screen (title, next-scene line, a
// random tip, a gauge filling over the load time) and one special screen for
// one scene index. Everybody else talks to loading_helper.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"

namespace engine {
class sprite;
}
namespace engine::ui {
class image;
class text;
}  // namespace engine::ui
namespace ns_bg {
class backdrop;
}

class loading_interface {
 public:
  virtual ~loading_interface() = default;
  virtual bool hide() = 0;
  virtual bool show_tween(int in_scene_next_index, float in_duration, float in_tween_time) = 0;
  virtual bool hide_tween(float in_tween_time) = 0;
  // -1 for the default screen.
  virtual int get_scene_index() const = 0;
  virtual bool is_visible() const = 0;
};

// The loading gauge: a horizontal fill and its percent text.
class gauge_loading : public engine::component {
 public:
  static constexpr const char* TAG = "gauge_loading";
  engine::ui::image* img_fill = nullptr;  // set in the template
  engine::ui::text* txt_value = nullptr;

  void awake() override { init(); }
  bool init();
  // ratio = time / duration in 0..1 (0 without a duration); the text shows
  // the percent.
  bool set_info(float in_time, float in_duration);
  float ratio() const { return ratio_; }

 private:
  bool did_init_ = false;
  float ratio_ = 0.0f;
};

// A random tip, never the same twice in a row.
class tip_loading : public engine::component {
 public:
  static constexpr const char* TAG = "tip_loading";
  static constexpr int INDEX_MAX = 6;
  engine::ui::text* txt_title = nullptr;  // set in the template
  engine::ui::text* txt_desc = nullptr;

  void awake() override { init(); }
  bool init();
  bool refresh();
  int index_current() const { return index_current_; }

 private:
  bool did_init_ = false;
  int index_current_ = -1;
};

// A part that turns clockwise while the game runs.
class loading_indicator : public engine::component {
 public:
  static constexpr const char* TAG = "loading_indicator";
  engine::node_transform* contents_transform = nullptr;  // set in the template
  float speed = 200.0f;                                   // degrees per second

  void update() override;
  void show() { owner().set_active(true); }
  void hide() { owner().set_active(false); }
};

// The shared part of the two screens: visibility, target alpha and the gauge routine.
class loading_screen_base : public engine::component, public loading_interface {
 public:
  engine::ui::text* txt_title = nullptr;  // set in the template
  gauge_loading* gauge = nullptr;

  void awake() override;
  float time() const { return time_; }
  // A value below 0.1 restores the time the screen was made with.
  void set_time(float in_time) { time_ = in_time < 0.1f ? origin_time_ : in_time; }
  float target_alpha() const { return target_alpha_; }
  bool is_visible() const override { return owner().active_self(); }
  bool hide() override;

 protected:
  void start_gauge(float in_duration);

  float time_ = 1.0f;
  float target_alpha_ = 0.0f;
  float origin_time_ = -1.0f;
};

class loading : public loading_screen_base {
 public:
  static constexpr const char* TAG = "loading";
  engine::ui::text* txt_scene = nullptr;  // set in the template
  engine::game_object* game_obj_contents = nullptr;
  tip_loading* tip = nullptr;

  bool show_tween(int in_scene_next_index, float in_duration, float in_tween_time) override;
  bool hide_tween(float in_tween_time) override;
  int get_scene_index() const override { return -1; }

 private:
  void set_title();
};

class loading_dungeon : public loading_screen_base {
 public:
  static constexpr const char* TAG = "loading_dungeon";
  int scene_index = -1;  // set in the template
  std::string font_normal, font_vietnam, font_noto;
  ns_bg::backdrop* backdrop = nullptr;  // set in the template

  // Shows the hall of the chapter's tier behind the gauge (chapters 1-2 the
  // first, 3-4 the second, ...); false without a backdrop.
  bool set_chapter(int in_chapter);

  bool show_tween(int in_scene_next_index, float in_duration, float in_tween_time) override;
  bool hide_tween(float in_tween_time) override;
  int get_scene_index() const override { return scene_index; }
  virtual bool init();
  virtual void set_title();
};

class loading_fishing : public loading_dungeon {
 public:
  static constexpr const char* TAG = "loading_fishing";
  engine::ui::image* img_title = nullptr;

  bool init() override;
  void set_title() override;
};

class loading_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "loading_controller";
  static loading_controller* instance() { return instance_.get(); }

  loading_indicator* indicator = nullptr;  // set in the template
  loading* loading_ = nullptr;
  loading_dungeon* loading_dungeon_fishing = nullptr;
  engine::ui::text* txt_debug = nullptr;

  void awake() override;
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;

  loading_interface* get_item(int in_scene_index) const;
  bool show_indicator();
  bool hide_indicator();
  bool hide_all();
  bool show_loading_tween(int in_scene_next_index, float in_duration, float in_time);
  bool hide_when_ready(int in_scene_index);
  bool hide_loading(int in_scene_index);
  bool hide_loading_tween(int in_scene_index, float in_time);
  bool is_loading_visible(int in_scene_index) const;
  bool is_indicator_visible() const;

 private:
  void on_debug(const std::string& in_str);
  static inline engine::ref<loading_controller> instance_;
  std::vector<loading_interface*> items_;
};

class loading_helper {
 public:
  static constexpr const char* TAG = "loading_helper";
  static loading_helper& instance();

  bool show_indicator();
  bool hide_indicator();
  bool hide_all();
  bool show_loading_tween(int in_scene_next_index, float in_duration, float in_time);
  bool hide_when_ready(int in_scene_index);
  bool hide_loading(int in_scene_index);
  bool hide_loading_tween(int in_scene_index, float in_time);
  bool is_loading_visible(int in_scene_index);
  // The title picture of the current language from the common atlas.
  std::shared_ptr<engine::sprite> get_pic_title() const;
  loading_controller* controller();

 private:
  loading_helper() = default;
  engine::ref<loading_controller> controller_;
};

namespace ns_loading {
// The template of the controller with its screens: "prefab/ui/loading/loading_controller".
constexpr const char* CONTROLLER_PATH = "prefab/ui/loading/loading_controller";
void register_loading_templates(engine::runtime& in_rt);
}  // namespace ns_loading
