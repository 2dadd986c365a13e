/*
 * Answers hit tests from two things reset gathers: the canvases that may take part and the event
 * system that casts the rays. Until a reset has found both, the tests return false. is_collision
 * accepts a blocking hit at any depth, while compute_raycast_at weighs layers and hit order to
 * decide whether one object is really reached.
 */
#include "game/scenes/raycast/ui_raycast_mgr.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/ui/popup/popup.h"

namespace ns_raycast {

namespace {

// Looks up the parent chain, so a hit on a popup's inner image or label blocks as the popup does.
bool is_blocking(const engine::game_object* in_obj) {
  return in_obj && (in_obj->get_component_in_parent<ns_popup::popup>() ||
                    in_obj->get_component_in_parent<ui_raycast_obj>());
}

// The walk begins at in_obj itself, so an object counts as inside itself; a null object is inside
// nothing.
bool is_inside(const engine::game_object* in_obj, const engine::game_object* in_root) {
  for (const engine::game_object* o = in_obj; o; o = o->parent())
    if (o == in_root) return true;
  return false;
}

}  // namespace

ui_raycast_mgr& ui_raycast_mgr::instance() {
  static std::mutex lock;
  const std::lock_guard<std::mutex> guard(lock);
  static ui_raycast_mgr inst;
  return inst;
}

// A null canvas gives -1, below the 0 that reset requires for listing.
int ui_raycast_mgr::layer_index_of(const engine::ui::canvas* in_canvas) const {
  return in_canvas ? layer_mgr::instance().get_sorting_layer_index(in_canvas->sorting_layer()) : -1;
}

bool ui_raycast_mgr::is_listed(const engine::ui::canvas* in_canvas) const {
  return std::any_of(canvas_list_.begin(), canvas_list_.end(),
                     [in_canvas](const engine::ref<engine::ui::canvas>& c) { return c.get() == in_canvas; });
}

// Both members are emptied first, so a failed reset leaves the tests answering false rather than
// using the previous scene's canvases.
bool ui_raycast_mgr::reset() {
  canvas_list_.clear();
  event_system_.reset();
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return false;
  const auto canvases = rt->find_components<engine::ui::canvas>();
  if (canvases.empty()) return false;
  for (engine::ui::canvas* c : canvases)
    if (c->raycast_enabled && layer_index_of(c) >= 0) canvas_list_.emplace_back(c);
  engine::ui::event_system* es = engine::ui::event_system::current();
  if (!es) return false;
  event_system_ = es;
  return true;
}

bool ui_raycast_mgr::is_collision_current_pos() const { return is_collision(util_input::instance().mouse_position()); }

bool ui_raycast_mgr::is_collision(engine::vec2 in_screen_pos) const {
  if (!event_system_ || canvas_list_.empty()) return false;
  for (const auto& hit : event_system_->raycast_all(in_screen_pos))
    if (is_listed(hit.hit_canvas) && is_blocking(hit.object)) return true;
  return false;
}

bool ui_raycast_mgr::compute_raycast(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas,
                                     engine::vec2& out_screen_pos) const {
  return compute_raycast_at(in_src_obj, in_src_canvas, util_input::instance().mouse_position(), out_screen_pos);
}

// Decides in two passes over the same hits: first the layers above the source canvas, then the
// order within that canvas. out_screen_pos is written only when the result is true.
bool ui_raycast_mgr::compute_raycast_at(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas,
                                        engine::vec2 in_screen_pos, engine::vec2& out_screen_pos) const {
  if (!in_src_obj || !in_src_canvas || !event_system_) return false;
  const auto hits = event_system_->raycast_all(in_screen_pos);
  // Something that blocks the game on a canvas drawn above.
  const int src_layer = layer_index_of(in_src_canvas);
  // The comparison is strict: with the source on layer 2, a popup hit on layer 3 refuses, while
  // one on layer 2 does not.
  for (const auto& hit : hits)
    if (is_listed(hit.hit_canvas) && layer_index_of(hit.hit_canvas) > src_layer && is_blocking(hit.object)) return false;
  if (!is_listed(in_src_canvas)) return false;
  // The topmost hit on the canvas that is not inside the object decides.
  for (const auto& hit : hits) {
    if (hit.hit_canvas != in_src_canvas || !hit.object) continue;
    if (hit.object == in_src_obj) {
      out_screen_pos = hit.screen_position;
      return true;
    }
    // Children of the object are passed over, so a list's items do not hide the list: hits of
    // item, then list give true. An outside object hit before the list gives false, even when it
    // carries no blocking marker.
    if (is_inside(hit.object, in_src_obj)) continue;
    return false;
  }
  // Reached when the object itself was not among the hits, even if some of its children were.
  return false;
}

}  // namespace ns_raycast
