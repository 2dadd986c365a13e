// Opacity fades: an interface subtree (through a canvas group) or a single
// interface graphic, the materials of world renderers, and the full-screen
// colour fade that answers the global "fade" event.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/motion/tween_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/core/custom_callback/custom_callback.h"

namespace ns_tween {

struct tween_enum {
  using callback = std::function<void()>;
};

// Holds what the interface and world-renderer fades share: the init flag, the stored completion
// and the show and hide shortcuts. Code that keeps a pointer to this base can start, stop and
// query a fade without knowing which kind it drives.
class tween_alpha_abstract : public engine::component {
 public:
  // Marks the component initialised; true only the first time.
  virtual bool init(bool in_is_include_children);
  // Stops a running fade and keeps the completion (the derived part starts
  // the new fade).
  virtual bool do_start(float in_from, float in_to, float in_duration, float in_delay, float in_color_r,
                        float in_color_g, float in_color_b, float in_color_a, bool in_is_yoyo,
                        tween_enum::callback in_callback_complete);
  // Not virtual: derived classes customise the long form and re-expose this one with a
  // using-declaration.
  bool do_start(float in_from, float in_to, float in_duration);
  virtual bool stop() = 0;
  virtual const char* TAG() const = 0;
  virtual bool is_playing() const = 0;
  virtual float alpha() const = 0;

  bool show();
  bool hide();
  bool did_init() const { return did_init_; }

  // Called whether or not a fade ever ran, so each override of stop must cope with a component
  // that was never initialised or started.
  void on_destroy() override { stop(); }

 protected:
  void on_complete();
  // Set by the first init and read through did_init.
  bool did_init_ = false;
  // Kept while the fade runs; objects the function captures by value stay alive as long as it is
  // stored here.
  tween_enum::callback callback_complete_;
};

class tween_alpha_ui : public tween_alpha_abstract {
 public:
  bool init(bool in_is_include_children) override;
  // Overriding one do_start hides every base overload of that name, so the using-declaration below
  // is needed for the three-argument call to compile on this type.
  bool do_start(float in_from, float in_to, float in_duration, float in_delay, float in_color_r, float in_color_g,
                float in_color_b, float in_color_a, bool in_is_yoyo, tween_enum::callback in_callback_complete) override;
  using tween_alpha_abstract::do_start;
  bool stop() override;
  const char* TAG() const override { return "ns_tween.tween_alpha_ui"; }
  bool is_playing() const override;
  float alpha() const override;

  // Either accessor can return null, as a fade may have just one of the two targets; test the
  // result before use.
  engine::ui::canvas_group* canvas_group() const { return canvas_group_.get(); }
  engine::ui::graphic* graphic() const { return graphic_.get(); }

 private:
  engine::ref<engine::ui::canvas_group> canvas_group_;
  engine::ref<engine::ui::graphic> graphic_;
};

class tween_alpha : public tween_alpha_abstract {
 public:
  bool init(bool in_is_include_children) override;
  bool do_start(float in_from, float in_to, float in_duration, float in_delay, float in_color_r, float in_color_g,
                float in_color_b, float in_color_a, bool in_is_yoyo, tween_enum::callback in_callback_complete) override;
  using tween_alpha_abstract::do_start;
  bool stop() override;
  const char* TAG() const override { return "ns_tween.tween_alpha"; }
  bool is_playing() const override;
  float alpha() const override;
  // The first renderer (the "material" whose alpha is read), or none.
  engine::sprite_renderer* material_main() const;
  // Hands out the component's own list, not a copy, so do not hold the reference longer than the
  // component, and test each handle before use.
  const std::vector<engine::ref<engine::sprite_renderer>>& renderer_list() const { return renderer_list_; }

 private:
  std::vector<engine::ref<engine::sprite_renderer>> renderer_list_;
};

class tween_mgr {
 public:
  static constexpr const char* TAG = "ns_tween.tween_mgr";
  static tween_mgr& instance();
  // Restarts / pauses an editor-configured tween animation component.
  bool ani_play(engine::tween_animation* in_ani);
  bool ani_stop(engine::tween_animation* in_ani);

 private:
  // Private, so other code reaches the manager through instance().
  tween_mgr() = default;
};

namespace tween_obj {

// Still abstract because TAG has no body here; a concrete fade supplies the tag and connects
// itself to its event.
class fade_abstract : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  engine::ref<engine::ui::image> img;
  // Typed as the abstract base, so either kind of fade can be attached.
  engine::ref<tween_alpha_abstract> tween;

  void awake() override { init(); }
  virtual bool init();
  virtual const char* TAG() const = 0;
  void dispose() override;

  // Eight floats in a row convert silently into one another, so watch the order: four colour
  // channels, then duration before delay, then the source alpha before the destination alpha.
  bool set_info(float in_color_r, float in_color_g, float in_color_b, float in_color_a, float in_duration,
                float in_delay, float in_src_alpha, float in_dest_alpha, bool in_is_hide_after_complete,
                bool in_is_ping_pong);
  bool show();
  bool hide();
  bool is_hide_after_complete() const { return is_hide_after_complete_; }

 protected:
  // Starts as true, so hiding on completion is the default until something changes it.
  bool is_hide_after_complete_ = true;
  bool did_init_ = false;
};

class fade : public fade_abstract {
 public:
  const char* TAG() const override { return "ns_tween.tween_obj.fade"; }
  // Must stay paired with remove_event: a handler added here has to be removed there with the same
  // object and method.
  bool add_event() override;
  bool remove_event() override;

 private:
  // Takes the colour as one value and has no delay parameter, unlike set_info, so the two argument
  // lists cannot be passed through unchanged.
  void on_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
               bool in_is_hide_after_complete, bool in_is_ping_pong);
};

}  // namespace tween_obj

}  // namespace ns_tween
