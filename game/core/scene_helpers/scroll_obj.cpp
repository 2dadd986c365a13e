/*
 * Moves a strip of interface elements to the left in an endless loop, scrolls texture offsets, and
 * remembers which scenes have been refreshed. The strip first makes one hidden instance of each
 * template to measure it, then fills its width with visible copies, pass after pass. On each
 * update the copies shift together, and one that has left on the left side is put back behind the
 * rightmost one. Texture scrolling keeps a running offset and writes it to a sprite renderer, an
 * image or both.
 */
#include "game/core/scene_helpers/scroll_obj.h"

#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_mgr.h"
#include "game/core/scene_helpers/util_mgr_ui.h"

namespace lib_scroll_obj {

// --- one element ------------------------------------------------------------------

bool scroll_obj_ui::init() {
  // Makes repeated calls harmless: calc_max_prefab_item_width() calls init() again on templates
  // that were already set up. The width is therefore measured once here, and a later resize needs
  // calc_width().
  if (did_init_) return false;
  did_init_ = true;
  calc_width();
  return true;
}

bool scroll_obj_ui::calc_width() {
  const auto* r = engine::ui::rect_of(&owner());
  if (!r) return false;
  width_ = r->size().x;
  width_h_ = width_ * 0.5f;
  return true;
}

float scroll_obj_ui::x() const {
  const auto* r = engine::ui::rect_of(&owner());
  return r ? r->anchored_position().x : 0.0f;
}

// Only x changes; the element keeps its height in the strip.
void scroll_obj_ui::set_x(float v) {
  auto* r = engine::ui::rect_of(&owner());
  if (!r) return;
  r->set_anchored_position({v, r->anchored_position().y});
}

// --- the strip ---------------------------------------------------------------------

void scroll_obj_ui_list::awake() { init(); }

void scroll_obj_ui_list::init() {
  // The template elements: one hidden instance of each template.
  prefab_items_.clear();
  for (const auto& path : prefab_paths) {
    engine::game_object* o = path.empty() ? nullptr : rt().instantiate(path, &owner());
    scroll_obj_ui* item = o ? o->get_component<scroll_obj_ui>() : nullptr;
    if (item) item->init();
    // Added even when null, so that prefab_items_ and prefab_paths keep the same indexes.
    // make_item() relies on this to find the path, and skips the null entries.
    prefab_items_.emplace_back(item);
    util_mgr_ui::instance().set_visible_obj(o, false);
  }
  init_items();
}

scroll_obj_ui* scroll_obj_ui_list::make_item(int in_index, float in_left) {
  if (in_index < 0 || in_index >= static_cast<int>(prefab_items_.size())) return nullptr;
  if (!prefab_items_[static_cast<std::size_t>(in_index)]) return nullptr;
  const std::string& path = prefab_paths[static_cast<std::size_t>(in_index)];
  engine::game_object* o = rt().instantiate(path, &owner());
  scroll_obj_ui* item = o ? o->get_component<scroll_obj_ui>() : nullptr;
  if (!item) {
    // An instance without the element component is of no use to the strip and would otherwise stay
    // in the scene.
    if (o) rt().destroy(o);
    return nullptr;
  }
  // The copy is shown and measured before it is placed; init_items() reads its width to find the
  // next left edge.
  o->set_active(true);
  item->init();
  set_pos_x(item, in_left, false);
  return item;
}

void scroll_obj_ui_list::set_pos_x(scroll_obj_ui* in_item, float in_left, bool in_use_offset) const {
  if (!in_item) return;
  in_item->set_x(in_use_offset ? in_left + OFFSET_X : in_left);
}

float scroll_obj_ui_list::calc_max_prefab_item_width() {
  float w = 0.0f;
  for (auto& p : prefab_items_) {
    if (!p) continue;
    p->init();
    w = std::max(w, p->width());
  }
  return w;
}

bool scroll_obj_ui_list::init_items() {
  const auto* strip = engine::ui::rect_of(&owner());
  if (prefab_items_.empty() || !strip) return false;
  items_.clear();
  bound_left_ = 0.0f;
  // One widest element beyond the strip's right edge is filled as well, so there is spare content
  // when an element leaves on the left.
  bound_right_ = strip->size().x + OFFSET_X + calc_max_prefab_item_width();
  float left = bound_left_;
  // Each pass adds one copy of every usable template and is always completed, so the sequence is
  // never cut short. With OFFSET_X and padding taken as 0, a strip of 1000 and templates of 200
  // and 300 give a right bound of 1300; passes end at 500, 1000 and 1500, making six elements.
  while (true) {
    const float pass_start = left;
    for (int i = 0; i < static_cast<int>(prefab_items_.size()); ++i) {
      scroll_obj_ui* item = make_item(i, left);
      if (!item) continue;
      items_.emplace_back(item);
      left += item->width() + padding_x + OFFSET_X;
    }
    if (left >= bound_right_) break;
    // A pass that advanced nothing would repeat for ever.
    if (!(left > pass_start)) break;
  }
  return true;
}

void scroll_obj_ui_list::update() {
  if (vel == 0.0f || items_.empty()) return;
  const float d = vel * game_mgr::instance().time_elapsed_origin();
  // Only leftward movement is handled, so a negative speed leaves the strip still.
  if (d <= 0.0f) return;
  float right_max = -999.0f;
  scroll_obj_ui* recycle = nullptr;
  for (auto& r : items_) {
    scroll_obj_ui* item = r.get();
    if (!item) continue;
    item->set_x(item->x() - d);
    right_max = std::max(right_max, item->right());
    // At most one element is recycled per update; another that is also past the edge waits for the
    // next one.
    if (!recycle && item->right() < bound_left_) recycle = item;
  }
  // Done after the loop, when every element has moved, so right_max is the final right edge of
  // this frame.
  if (recycle) set_pos_x(recycle, right_max, true);
}

// --- texture scroll ------------------------------------------------------------------

void scroll_texture::awake() {
  // References set beforehand are kept. The image is looked up only when there is no renderer.
  if (!renderer) renderer = engine::ref<engine::sprite_renderer>(owner().get_component<engine::sprite_renderer>());
  if (!renderer && !image) image = engine::ref<engine::ui::image>(owner().get_component<engine::ui::image>());
}

float scroll_texture::calc_offset(float in_value, float in_speed) const {
  const float a = std::fabs(in_speed);
  // Without speed the offset goes back to 0 rather than staying where it was.
  if (a < std::max(1e-6f * a, 8.0f * std::numeric_limits<float>::denorm_min())) return 0.0f;
  const float v = in_value + in_speed * game_mgr::instance().time_elapsed();
  // Whole turns are dropped so the offset stays within -1 to 1 and keeps its direction: 1.25
  // becomes 0.25, and -1.25 becomes -0.25.
  if (v > 1.0f) return std::fmod(v, 1.0f);
  if (v < -1.0f) return -std::fmod(std::fabs(v), 1.0f);
  return v;
}

void scroll_texture::update() {
  if (!renderer && !image) return;
  offset_.x = calc_offset(offset_.x, speed_x);
  offset_.y = calc_offset(offset_.y, speed_y);
  if (renderer) renderer->uv_offset = offset_;
  if (image) image->set_uv_offset(offset_);
}

}  // namespace lib_scroll_obj

namespace lib_util_buff {

bool util_buff_abstract::set_refresh(ns_scene::scene_enum::index in_scene_index) {
  // Scene index -1 is refused and leaves no mark.
  if (static_cast<int>(in_scene_index) == -1) return false;
  refresh_items_.add(in_scene_index, true);
  return true;
}

// Tells the caller whether to refresh now, and marks the scene in the same step so that a later
// unforced call can answer false. A forced call skips the test and answers true even for a scene
// already marked.
bool util_buff_abstract::check_refresh(ns_scene::scene_enum::index in_scene_index, bool in_is_force) {
  if (!in_is_force && did_refresh(in_scene_index)) return false;
  set_refresh(in_scene_index);
  return true;
}

}  // namespace lib_util_buff
