// The safe area: the screen's notch and rounded-corner insets turned into
// vertical offsets in canvas units, elements anchored to the top or bottom
// that move or shrink by them in portrait, the watcher of the turn between
// the two portrait (or the two landscape) orientations, and the button that
// switches the game between portrait and landscape on phones.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"

namespace engine {
enum class screen_orientation;
}
namespace engine::ui {
class button;
class text;
}  // namespace engine::ui

namespace lib_safe_area {

using orientation = engine::screen_orientation;

class safe_area_mgr {
 public:
  static constexpr const char* TAG = "lib_safe_area.safe_area_mgr";
  static safe_area_mgr& instance();

  using delegate_refresh = std::function<void(orientation in_orientaion)>;
  ns_event::event<orientation> event_refresh;

  // Offsets in canvas units; each read first tries init.
  float offset_x();
  float offset_top();
  float offset_btm();
  float offset_ratio_btm();
  // Only the iPhone player moves bottom edges.
  bool is_enable_bottom() const;

  bool init();
  bool reset();
  bool calc_offset();
  float calc_base_width() const;
  float calc_base_height() const;
  bool dispatch_refresh(orientation in_orientaion);
  bool did_init() const { return did_init_; }

  // Where the reference resolution comes from. By default the first canvas
  // scaler of the running game that scales with the screen size.
  void set_reference_source(std::function<std::optional<engine::vec2>()> in_source) {
    reference_source_ = std::move(in_source);
  }
  std::optional<engine::vec2> reference_resolution() const;

 private:
  safe_area_mgr() { init(); }
  float offset_x_ = 0.0f, offset_top_ = 0.0f, offset_btm_ = 0.0f, offset_ratio_btm_ = 0.0f;
  bool did_init_ = false;
  std::function<std::optional<engine::vec2>()> reference_source_;
};

// An element that keeps clear of the insets while the screen is portrait.
class position_resizer : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "lib_safe_area.position_resizer";
  enum class dir : int { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3, STRETCH_H = 4, STRETCH_V = 5 };

  dir current_dir = dir::TOP;  // set in the scene

  bool refresh();
  bool refresh(orientation in_orientation);
  void onRefresh(orientation in_orientation);
  void set_default_pos();
  void set_pos(float in_diff_pos_x, float in_diff_pos_y);
  void set_top(float in_diff_pos);
  void set_bottom(float in_diff_pos);

  engine::vec2 default_pos() const { return default_pos_; }
  engine::vec2 default_offset_max() const { return default_offset_max_; }
  engine::vec2 default_offset_min() const { return default_offset_min_; }

  void awake() override;
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::routine adjust(orientation in_orientation);
  void apply(orientation in_orientation);

  bool recorded_ = false;
  engine::vec2 default_pos_{}, default_offset_max_{}, default_offset_min_{};
  engine::routine_id routine_ = 0;
};

// Notices the turn between the two orientations of the game's family.
class orientation_checker : public engine::component {
 public:
  static constexpr const char* TAG = "lib_safe_area.orientation_checker";
  orientation default_orientation{};  // set in the scene; portrait by default
  orientation current_orientation() const { return current_orientation_; }

  bool is_proper_orientation(orientation in_orientation) const;
  bool is_proper_orientation_portrait(orientation in_orientation) const;
  bool is_proper_orientaion_landscape(orientation in_orientation) const;
  void check_exception();

  void start() override;

 private:
  orientation current_orientation_{};
};

}  // namespace lib_safe_area

namespace ns_etc {

// Switches between portrait and landscape mode on phones (after a restart).
class btn_orientation : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_etc.btn_orientation";
  engine::ui::button* btn = nullptr;   // set in the scene
  engine::ui::text* label = nullptr;   // the button's label

  bool init();
  void refresh();
  void onClick();
  void onChange(const obj_list& in_obj_list);
  void onRestart(const obj_list& in_obj_list);

  void awake() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_lang_or_orientation();
  bool did_init_ = false;
};

}  // namespace ns_etc
