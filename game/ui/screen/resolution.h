// Fitting the interface to the screen: the reference object measures the
// screen against the reference resolution once, and small components apply
// one correction each (wider or taller canvases, bars and insets on "low"
// screens, the portrait world camera); a component that gives a canvas the
// main camera, and the full-screen flash overlay.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/custom_callback/custom_callback.h"

namespace lib_resolution_checker {

class resolution_setting : public engine::component {
 public:
  enum class type : int { PORTRAIT = 0, LANDSCAPE = 1 };
  static constexpr const char* TAG = "lib_resolution_checker.resolution_setting";
  static resolution_setting* instance() { return instance_.get(); }

  type current_type = type::PORTRAIT;
  int resolution_x = 720;
  int resolution_y = 1280;

  // Measures once (on creation of the instance that stays).
  bool init();
  bool calc_ratio();
  bool calc_ui_resolution();
  // Measures again for a screen of another size (the window was resized).
  bool remeasure();
  // The layout direction and reference of a screen of this shape: 720x1280
  // portrait when it is taller than wide, else 1280x720 landscape. True when
  // either changed.
  bool follow_shape(int in_w, int in_h);

  float ratio_default() const { return ratio_default_; }
  float ratio_current() const { return ratio_current_; }
  float ui_resolution() const { return ui_resolution_; }
  bool did_init() const { return did_init_; }
  bool is_resolution_low() const { return did_init_ && ratio_default_ - ratio_current_ >= 0.1f; }
  bool is_resolution_long() const { return did_init_ && ratio_current_ > 1.8f; }
  float ui_resolution_diff() const;
  // The screen's pixel size used for measuring (the renderer's unless set).
  static void set_screen_size_override(int in_w, int in_h);
  static bool screen_size(int& out_w, int& out_h);

  void awake() override;
  void on_destroy() override;

 private:
  static inline engine::ref<resolution_setting> instance_;
  float ratio_default_ = 0.0f;
  float ratio_current_ = 0.0f;
  float ui_resolution_ = 0.0f;
  bool did_init_ = false;
};

// The correction of a component once the reference object has measured:
// at once, or from a routine that checks every frame.
class correction_base : public engine::component {
 public:
  bool check_exception();
  virtual bool check_exception_internal() = 0;
  virtual const char* TAG() const = 0;

 private:
  static engine::routine wait_measured(engine::ref<correction_base> self);
};

class canvas_exception_abstract : public correction_base {
 public:
  void awake() override {
    init();
    check_exception();
  }
  virtual bool init();
  engine::ui::canvas_scaler* scaler() const { return scaler_.get(); }

 protected:
  engine::ref<engine::ui::canvas_scaler> scaler_;
  bool did_init_ = false;
};

class canvas_exception : public canvas_exception_abstract {
 public:
  bool check_exception_internal() override;
  const char* TAG() const override { return "lib_resolution_checker.canvas_exception"; }
};

class canvas_exception_portrait : public canvas_exception_abstract {
 public:
  bool check_exception_internal() override;
  const char* TAG() const override { return "lib_resolution_checker.canvas_exception_portrait"; }
};

class canvas_resolution_low_abstract : public correction_base {
 public:
  void awake() override;
  virtual bool init();
  virtual bool set_size(float in_value) = 0;
  bool check_exception_internal() override;

 protected:
  bool did_init_ = false;
};

class canvas_resolution_low : public canvas_resolution_low_abstract {
 public:
  engine::ref<engine::ui::rect_transform> rect_transform_top;
  engine::ref<engine::ui::rect_transform> rect_transform_btm;
  bool set_size(float in_value) override;
  const char* TAG() const override { return "lib_resolution_checker.canvas_resolution_low"; }
};

class canvas_resolution_low_portrait : public canvas_resolution_low_abstract {
 public:
  engine::ref<engine::ui::rect_transform> rect_transform_left;
  engine::ref<engine::ui::rect_transform> rect_transform_right;
  bool set_size(float in_value) override;
  const char* TAG() const override { return "lib_resolution_checker.canvas_resolution_low_portrait"; }
};

class ui_resizer_resolution_low_abstract : public correction_base {
 public:
  void awake() override {
    init();
    check_exception();
  }
  virtual bool init();
  virtual bool set_size(float in_value) = 0;
  bool check_exception_internal() override;
  engine::ui::rect_transform* rect_transform() const;

 protected:
  bool did_init_ = false;
  bool inset_ = false;
};

class ui_resizer_resolution_low : public ui_resizer_resolution_low_abstract {
 public:
  bool set_size(float in_value) override;
  const char* TAG() const override { return "lib_resolution_checker.ui_resizer_resolution_low"; }
};

class ui_resizer_resolution_low_portrait : public ui_resizer_resolution_low_abstract {
 public:
  bool set_size(float in_value) override;
  const char* TAG() const override { return "lib_resolution_checker.ui_resizer_resolution_low_portrait"; }
};

// Fits a screen's root canvas (its canvas scaler on the same object) to the
// screen with the correction of its layout: the extent across the layout
// direction is the reference's, widened on a low screen; a long screen
// shows more along the layout direction. Returns the correction added.
correction_base* fit_canvas(engine::game_object& in_canvas);

class camera_exception_portrait : public correction_base {
 public:
  bool use_letter_box = true;
  float camera_size_default() const { return camera_size_default_; }
  void awake() override;
  bool check_exception_internal() override;
  const char* TAG() const override { return "lib_resolution_checker.camera_exception_portrait"; }

 private:
  float camera_size_default_ = 0.0f;
};

}  // namespace lib_resolution_checker

// Gives a canvas the main camera when it has none (on creation and on every
// camera refresh while active).
class canvas_camera : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "canvas_camera";
  engine::ref<engine::ui::canvas> canvas;
  void awake() override { refresh(); }
  bool refresh();
  bool add_event() override;
  bool remove_event() override;
};

// A full-screen image that fades in, holds and fades out (scaled time).
class canvas_bright : public engine::component {
 public:
  static constexpr const char* TAG = "canvas_bright";
  static constexpr float VEL = 10.0f;
  enum class state : int { NONE = 0, SHOW = 1, DELAY = 2, HIDE = 3 };
  static canvas_bright* instance() { return instance_.get(); }

  engine::ref<engine::ui::canvas> canvas;
  engine::ref<engine::ui::image> img;

  bool start(float in_show_sec, float in_delay_sec, float in_hide_sec);
  bool stop();
  state current_state() const { return state_; }
  float current_sec() const { return current_sec_; }

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  static inline engine::ref<canvas_bright> instance_;
  float current_sec_ = 0.0f;
  float show_sec_ = -1.0f, delay_sec_ = -1.0f, hide_sec_ = -1.0f;
  state state_ = state::NONE;
};
