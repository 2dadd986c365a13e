// Null-tolerant helpers of the general utility singleton for scene objects,
// texts, images, colours, alpha and disposal. Each setter checks its target
// (a null pointer or an object already destroyed counts as missing), does
// one thing and reports whether it did it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

// Plain objects that release what they hold.
class disposable_interface {
 public:
  virtual ~disposable_interface() = default;
  virtual void dispose() = 0;
};

// Objects represented by a scene object.
class disposable_game_obj_interface {
 public:
  virtual ~disposable_game_obj_interface() = default;
  virtual engine::game_object* get_game_obj() = 0;
};

// A font applier on a text object (the interface's per-language fonts), as
// the helpers reach it: it puts the common font on its text. Plain texts
// carry the whole-size applier, rich texts the fractional-size one.
class font_common_interface {
 public:
  virtual ~font_common_interface() = default;
  virtual bool is_rich_text() const = 0;
  virtual bool set_font_common() = 0;
};

class util_mgr_ui {
 public:
  static util_mgr_ui& instance();

  // --- visibility and state ----------------------------------------------------
  bool set_visible_obj(engine::component* in_obj, bool in_is_visible) const;
  bool set_visible_obj(engine::node_transform* in_obj, bool in_is_visible) const;
  bool set_visible_obj(engine::game_object* in_game_obj, bool in_is_visible) const;
  // With the flag: active in the hierarchy; without: the object's own flag.
  bool is_visible(const engine::component* in_obj, bool in_is_check_children) const;
  bool is_visible(const engine::game_object* in_game_obj, bool in_is_check_children) const;
  bool is_active(const engine::component* in_obj) const;
  bool set_visible_outline(engine::component* in_obj, bool in_is_enalbed) const;
  bool set_visible_outline(engine::game_object* in_game_obj, bool in_is_enalbed) const;

  // --- texts ---------------------------------------------------------------------
  bool set_text(engine::ui::text* in_txt, std::string_view in_str, std::string_view in_str_default = {}) const;
  bool set_text(engine::ui::input_field* in_input_field, std::string_view in_str,
                std::string_view in_str_default = {}) const;
  // The common font through the text's own applier: the plain-text one, or
  // the rich-text one; false when the text or that applier is missing.
  bool set_font_common(engine::ui::text* in_text) const;
  bool set_font_tmp_common(engine::ui::text* in_text) const;

  // --- images, colours and alpha -----------------------------------------------
  // A missing sprite hides the image's object (false); a sprite shows it.
  bool set_img(engine::ui::image* in_img, std::shared_ptr<const engine::sprite> in_sprite) const;
  // The whole texture with its pivot at the centre; none without a texture.
  std::shared_ptr<engine::sprite> make_sprite(std::shared_ptr<const engine::texture> in_tex) const;
  bool set_color(engine::ui::graphic* in_graphic, const engine::color& in_color) const;
  // An HTML colour text; opaque white when it does not parse.
  bool set_color(engine::ui::graphic* in_graphic, std::string_view in_str_color) const;
  engine::color convert_color_using_string(std::string_view in_str_color, const engine::color& in_default_color) const;
  // The drawing-time tint, leaving the graphic's own colour.
  bool set_color_material(engine::ui::graphic* in_graphic, const engine::color& in_color) const;
  // The tint of the object's sprite renderer (or mesh renderer).
  bool set_color_material(engine::game_object* in_game_obj, const engine::color& in_color) const;
  // Every sprite renderer in the object and below, inactive ones included.
  bool set_alpha(engine::game_object* in_game_obj, float in_alpha) const;
  bool set_alpha(engine::sprite_renderer* in_renderer, float in_alpha) const;
  bool set_alpha_ui(engine::component* in_obj, float in_alpha, bool in_is_include_children) const;
  bool set_alpha_ui(engine::game_object* in_game_obj, float in_alpha, bool in_is_include_children) const;
  bool set_alpha_ui(engine::ui::graphic* in_graphic, float in_alpha) const;
  // Like set_alpha_ui, on the drawing-time alpha instead of the colours.
  bool set_alpha_ui_renderer(engine::component* in_obj, float in_alpha, bool in_is_include_children) const;
  bool set_alpha_ui_renderer(engine::game_object* in_game_obj, float in_alpha, bool in_is_include_children) const;
  bool set_sorting_order(engine::game_object* in_game_obj, int in_order) const;
  // Puts a world mesh renderer into the plain state moving models use; false
  // when it is missing. The engine's 2D mesh renderer has no light or
  // reflection probes, shadows, motion vectors or occlusion culling, so a
  // present renderer is already in that state and nothing else changes.
  bool reset_mesh_renderer_setting(engine::mesh_renderer* in_mesh_renderer) const;
  // A canvas with a camera keeps it; one without gets the main camera.
  bool refresh_camera(engine::ui::canvas* in_canvas) const;

  // --- lookup ------------------------------------------------------------------------
  // A direct child or a "a/b" path of names.
  engine::game_object* find_game_obj(engine::node_transform* in_transform, std::string_view in_obj_name) const;
  template <class T>
  T* find_obj(engine::node_transform* in_transform, std::string_view in_obj_name) const {
    engine::game_object* o = find_game_obj(in_transform, in_obj_name);
    return o ? o->get_component<T>() : nullptr;
  }
  // An active object carrying the tag.
  engine::node_transform* find_transform(std::string_view in_tag) const;
  bool has_parent(const engine::game_object* in_src_obj, const engine::game_object* in_parent_obj) const;
  bool check_null(std::string_view, const void*, std::string_view) const { return false; }

  // --- disposal ----------------------------------------------------------------------
  // Destroys the component only, after in_delay seconds (0: end of frame).
  bool dispose_myself(engine::component* in_obj, float in_delay = 0.0f) const;
  // Destroys the object that carries the component.
  bool dispose(engine::component* in_obj, float in_delay = 0.0f) const;
  bool dispose(engine::game_object* in_game_obj, float in_delay = 0.0f) const;
  // Always the empty value, to assign back to the variable that held the item.
  template <class T>
  T* dispose(T* in_item) const
    requires(std::is_base_of_v<disposable_interface, T> || std::is_base_of_v<disposable_game_obj_interface, T>)
  {
    if constexpr (std::is_base_of_v<disposable_interface, T>) {
      if (in_item) in_item->dispose();
    } else {
      if (in_item) dispose(in_item->get_game_obj(), 0.0f);
    }
    return nullptr;
  }
  // Every element's dispose in order, then none (in_is_null) or the cleared
  // list; a missing list gives none and an empty list comes back unchanged.
  template <class T>
  std::vector<T*>* dispose_list(std::vector<T*>* in_list, bool in_is_null) const {
    if (!in_list) return nullptr;
    if (in_list->empty()) return in_list;
    for (T* item : *in_list) {
      if constexpr (std::is_base_of_v<disposable_interface, T>) {
        if (item) item->dispose();
      }
    }
    if (in_is_null) return nullptr;
    in_list->clear();
    return in_list;
  }
  template <class T>
  std::vector<T*>* dispose_game_obj_list(std::vector<T*>* in_list, bool in_is_null) const {
    if (!in_list) return nullptr;
    if (in_list->empty()) return in_list;
    for (T* item : *in_list) {
      if (!item) continue;
      if constexpr (std::is_same_v<T, engine::game_object>) {
        dispose(item, 0.0f);
      } else {
        dispose(item->get_game_obj(), 0.0f);
      }
    }
    if (in_is_null) return nullptr;
    in_list->clear();
    return in_list;
  }

 protected:
  util_mgr_ui() = default;

 private:
  static bool present(const engine::object_base* o) { return o && o->alive(); }
  bool set_font_common_of(engine::ui::text* in_text, bool in_is_rich_text) const;
};
