// Endless horizontal decorations: an element that knows its width, a strip
// that fills its width with copies of template elements and moves them left
// forever (recycling an element that left the strip to the right end), and a
// renderer whose texture offset scrolls. Plus the per-scene refresh marks of
// the team-wide buff calculators.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/data_struct.h"
#include "game/core/enums/scene_enum.h"

namespace lib_scroll_obj {

// The element's pivot is its left edge.
class scroll_obj_ui : public engine::component {
 public:
  // Reads the width once; true only the first time.
  bool init();
  float width() const { return width_; }
  float x() const;
  void set_x(float v);
  float left() const { return x(); }
  float right() const { return x() + width_; }

  void awake() override { init(); }

 private:
  bool calc_width();
  float width_ = 0.0f;
  float width_h_ = 0.0f;
  bool did_init_ = false;
};

class scroll_obj_ui_list : public engine::component {
 public:
  static constexpr float OFFSET_X = 0.0f;

  // The templates (object-template paths), set up with the scene. Each is
  // made once as a hidden template element under the strip.
  std::vector<std::string> prefab_paths;
  float vel = 0.2f;        // strip units per real second
  float padding_x = 0.0f;  // gap between elements at the initial fill

  const std::vector<engine::ref<scroll_obj_ui>>& prefab_items() const { return prefab_items_; }
  const std::vector<engine::ref<scroll_obj_ui>>& items() const { return items_; }
  float bound_left() const { return bound_left_; }
  float bound_right() const { return bound_right_; }

  scroll_obj_ui* make_item(int in_index, float in_left);
  void set_pos_x(scroll_obj_ui* in_item, float in_left, bool in_use_offset) const;
  float calc_max_prefab_item_width();
  // Fills whole passes of the templates up to the right bound. A pass that
  // adds no width ends the fill (templates all missing or of zero width).
  bool init_items();

  void awake() override;
  void update() override;

 private:
  void init();
  std::vector<engine::ref<scroll_obj_ui>> prefab_items_;
  std::vector<engine::ref<scroll_obj_ui>> items_;
  float bound_left_ = 0.0f;
  float bound_right_ = 0.0f;
};

// Scrolls the texture of its object's sprite renderer (or, without one, its
// interface image) through the drawing's texture offset.
class scroll_texture : public engine::component {
 public:
  engine::ref<engine::sprite_renderer> renderer;
  engine::ref<engine::ui::image> image;
  float speed_x = 0.0f;  // texture units per scaled second
  float speed_y = 0.0f;

  engine::vec2 offset() const { return offset_; }
  // value + speed x scaled frame time, wrapped into (-1, 1]; 0 for no speed.
  float calc_offset(float in_value, float in_speed) const;

  void awake() override;
  void update() override;

 private:
  engine::vec2 offset_;
};

}  // namespace lib_scroll_obj

namespace lib_util_buff {

// Remembers, per scene, whether a buff calculator was refreshed there.
class util_buff_abstract {
 public:
  virtual ~util_buff_abstract() = default;
  bool did_refresh(ns_scene::scene_enum::index in_scene_index) const { return refresh_items_.get_item(in_scene_index); }
  // False (nothing marked) for scene index -1.
  bool set_refresh(ns_scene::scene_enum::index in_scene_index);
  // False when not forced and already marked; otherwise marks and is true.
  bool check_refresh(ns_scene::scene_enum::index in_scene_index, bool in_is_force);

 private:
  data_struct<ns_scene::scene_enum::index, bool, ns_scene::scene_index_comparer, ns_scene::scene_index_comparer>
      refresh_items_{ns_scene::scene_index_comparer{}, ns_scene::scene_index_comparer{}};
};

}  // namespace lib_util_buff
