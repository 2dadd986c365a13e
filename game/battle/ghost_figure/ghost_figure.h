// The creature figure of the capture and call-back sequences: a small
// spirit that flies from a creature into the thrown capsule. The manager
// keeps one current figure made from its template under the battle
// contents, moves it and destroys it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/core/event/event.h"
#include "game/fx/model/model_skeleton.h"

namespace ns_ghost_figure {

class ghost_figure_enum {};

class ghost_figure : public ns_model::model_skeleton_mono {
 public:
  static constexpr const char* TAG = "ns_ghost_figure.ghost_figure";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_MOVE = "move";
  static constexpr const char* ANI_NAME_DISAPPEAR = "disappear";

  int index() const { return index_; }
  void set_index(int in_index) { index_ = in_index; }

  bool init() override;
  // Also joins the model's animation events and completions; false without
  // a model or when already joined.
  bool add_event() override;
  bool remove_event() override;
  // The looping idle.
  bool refresh() override;

  void show();
  void hide();
  bool ani_idle();
  bool ani_move();
  bool ani_disappear();

  engine::vec3 position() const;
  void set_position(engine::vec3 in_position);

 private:
  bool play(const char* in_name, bool in_is_loop);
  void onAniEvent(const std::string&, int) {}
  void onAniComplete(const std::string&, bool) {}

  int index_ = -1;
};

class ghost_figure_factory {
 public:
  static constexpr const char* TAG = "ns_ghost_figure.ghost_figure_factory";
  static constexpr const char* PATH = "prefab/ghost_figure/";

  static std::string get_filename(int /*in_index*/) { return "normal"; }
  // A figure under the battle contents named "ghost_figure_" plus the index;
  // null for a negative index or a missing template or component.
  ghost_figure* make(int in_index);
  bool set_fail_log(const std::string& /*in_reason*/) const { return false; }
};

class ghost_figure_mgr {
 public:
  static constexpr const char* TAG = "ns_ghost_figure.ghost_figure_mgr";
  static constexpr const char* KEY_DISPOSE_CURRENT = "dispose_current_ghost_figure";
  static constexpr float RAD_TO_DEG = 57.29578f;
  static ghost_figure_mgr& instance();

  ns_event::event<> event_refresh;

  ghost_figure* current_ghost_figure() const { return current_ghost_figure_.get(); }
  ghost_figure* make_ghost_figure() { return make_ghost_figure(0, true); }
  // The current figure when it is of this kind; otherwise a new one, which
  // with in_is_set_current replaces the current one (destroyed at once).
  ghost_figure* make_ghost_figure(int in_index, bool in_is_set_current);
  // Destroys the current figure at once or one frame later (a repeated
  // request restarts the wait); false without one.
  bool dispose_current_ghost_figure(bool in_is_direct);
  // From the source to the target over the duration, turned along the way,
  // easing in and out; false without figure.
  bool do_move(ghost_figure* in_figure, engine::vec3 in_source, engine::vec3 in_target, float in_duration);
  bool dispatch_refresh() { return event_refresh.has_listener() && event_refresh.raise(); }

 private:
  ghost_figure_mgr() : factory_(std::make_unique<ghost_figure_factory>()) {}
  void destroy_current();

  engine::ref<ghost_figure> current_ghost_figure_;
  std::unique_ptr<ghost_figure_factory> factory_;
};

}  // namespace ns_ghost_figure
