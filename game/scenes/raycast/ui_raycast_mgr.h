// The interface hit tests of the scenes: whether the pointer is over an
// interface element that blocks the game (every popup, and what carries the
// ui_raycast_obj marker or sits under it), and whether it hits one object of
// a canvas with nothing blocking above (the list views' scroller). The
// canvas list is the loaded scene's, made again by reset after each scene
// has set up its objects.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
class canvas;
class event_system;
}  // namespace engine::ui

namespace ns_raycast {

// Marks an interface object (and all under it) as blocking the game.
class ui_raycast_obj : public engine::component {};

class ui_raycast_mgr {
 public:
  static constexpr const char* TAG = "ns_raycast.ui_raycast_mgr";
  static ui_raycast_mgr& instance();

  // Collects the canvases of the scene whose sorting layer is one of the
  // game's; false when there are none or no event system.
  bool reset();
  bool is_collision_current_pos() const;
  // The same test at a screen point.
  bool is_collision(engine::vec2 in_screen_pos) const;
  // The pointer hits in_src_obj on in_src_canvas and nothing above it.
  bool compute_raycast(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas,
                       engine::vec2& out_screen_pos) const;
  bool compute_raycast_at(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas,
                          engine::vec2 in_screen_pos, engine::vec2& out_screen_pos) const;
  std::size_t canvas_count() const { return canvas_list_.size(); }
  bool has_pointer_record() const { return event_system_.get() != nullptr; }

 private:
  ui_raycast_mgr() = default;
  int layer_index_of(const engine::ui::canvas* in_canvas) const;
  bool is_listed(const engine::ui::canvas* in_canvas) const;

  std::vector<engine::ref<engine::ui::canvas>> canvas_list_;
  engine::ref<engine::ui::event_system> event_system_;
};

}  // namespace ns_raycast
