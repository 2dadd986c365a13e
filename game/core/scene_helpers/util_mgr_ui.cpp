/*
 * Changes the visibility, text, colour, alpha and lifetime of scene objects through a singleton
 * that holds no data of its own. Overloads taking a component or transform mostly step to the
 * owning object and hand over to the game-object overload, which does the work. Pointers pass
 * through present() before use, so lookups that may fail can be fed straight into these calls. The
 * colour and alpha helpers come in two kinds: some write the graphic's own values, others the tint
 * applied at drawing time.
 */
#include "game/core/scene_helpers/util_mgr_ui.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/rich_text.h"

util_mgr_ui& util_mgr_ui::instance() {
  static util_mgr_ui inst;
  return inst;
}

// Switches the whole owning object, so the other components on it and the objects below are
// affected too, not just in_obj.
bool util_mgr_ui::set_visible_obj(engine::component* in_obj, bool in_is_visible) const {
  if (!present(in_obj)) return false;
  in_obj->owner().set_active(in_is_visible);
  return true;
}

bool util_mgr_ui::set_visible_obj(engine::node_transform* in_obj, bool in_is_visible) const {
  // Only null is tested here; whether the owner is still alive is checked by the game-object
  // overload.
  if (!in_obj) return false;
  return set_visible_obj(&in_obj->owner(), in_is_visible);
}

bool util_mgr_ui::set_visible_obj(engine::game_object* in_game_obj, bool in_is_visible) const {
  if (!present(in_game_obj)) return false;
  in_game_obj->set_active(in_is_visible);
  return true;
}

bool util_mgr_ui::is_visible(const engine::component* in_obj, bool in_is_check_children) const {
  if (!present(in_obj)) return false;
  return is_visible(&in_obj->owner(), in_is_check_children);
}

bool util_mgr_ui::is_visible(const engine::game_object* in_game_obj, bool in_is_check_children) const {
  if (!present(in_game_obj)) return false;
  // The flag looks upwards, not down: for an active object under an inactive parent the answer is
  // false with the flag and true without it.
  return in_is_check_children ? in_game_obj->active_in_hierarchy() : in_game_obj->active_self();
}

// Stricter than is_visible: the component itself must be enabled as well as its object active.
bool util_mgr_ui::is_active(const engine::component* in_obj) const {
  return present(in_obj) && in_obj->is_active_and_enabled();
}

bool util_mgr_ui::set_visible_outline(engine::component* in_obj, bool in_is_enalbed) const {
  if (!present(in_obj)) return false;
  return set_visible_outline(&in_obj->owner(), in_is_enalbed);
}

bool util_mgr_ui::set_visible_outline(engine::game_object* in_game_obj, bool in_is_enalbed) const {
  if (!present(in_game_obj)) return false;
  auto* o = in_game_obj->get_component<engine::ui::outline>();
  // An object without an outline component is reported as false, and none is added.
  if (!o) return false;
  o->set_enabled(in_is_enalbed);
  return true;
}

bool util_mgr_ui::set_text(engine::ui::text* in_txt, std::string_view in_str, std::string_view in_str_default) const {
  if (!present(in_txt)) return false;
  // An empty in_str selects the default; when both are empty the text is cleared and the result is
  // still true.
  in_txt->set_text(std::string(in_str.empty() ? in_str_default : in_str));
  return true;
}

bool util_mgr_ui::set_text(engine::ui::input_field* in_input_field, std::string_view in_str,
                           std::string_view in_str_default) const {
  if (!present(in_input_field)) return false;
  in_input_field->set_text(std::string(in_str.empty() ? in_str_default : in_str));
  return true;
}

bool util_mgr_ui::set_font_common_of(engine::ui::text* in_text, bool in_is_rich_text) const {
  if (!present(in_text)) return false;
  for (auto* f : in_text->owner().get_components<font_common_interface>())
    if (f->is_rich_text() == in_is_rich_text) return f->set_font_common();
  return false;
}

bool util_mgr_ui::set_font_common(engine::ui::text* in_text) const { return set_font_common_of(in_text, false); }

bool util_mgr_ui::set_font_tmp_common(engine::ui::text* in_text) const { return set_font_common_of(in_text, true); }

bool util_mgr_ui::set_img(engine::ui::image* in_img, std::shared_ptr<const engine::sprite> in_sprite) const {
  if (!present(in_img)) return false;
  // The one failure here that still changes the scene: the object is switched off, so a picture
  // from an earlier call does not stay on screen.
  if (!in_sprite) {
    in_img->owner().set_active(false);
    return false;
  }
  // The sprite goes in before the object is switched on, so a hidden image does not reappear with
  // its earlier picture.
  in_img->set_sprite(std::move(in_sprite));
  in_img->owner().set_active(true);
  return true;
}

std::shared_ptr<engine::sprite> util_mgr_ui::make_sprite(std::shared_ptr<const engine::texture> in_tex) const {
  if (!in_tex) return nullptr;
  return std::make_shared<engine::sprite>(std::move(in_tex));
}

bool util_mgr_ui::set_color(engine::ui::graphic* in_graphic, const engine::color& in_color) const {
  if (!present(in_graphic)) return false;
  in_graphic->set_color(in_color);
  return true;
}

bool util_mgr_ui::set_color(engine::ui::graphic* in_graphic, std::string_view in_str_color) const {
  // The result tells whether the graphic was present, not whether the colour text was valid:
  // unreadable text paints it white and returns true.
  return set_color(in_graphic, convert_color_using_string(in_str_color, engine::color::white()));
}

engine::color util_mgr_ui::convert_color_using_string(std::string_view in_str_color,
                                                      const engine::color& in_default_color) const {
  const auto c = engine::ui::parse_color(in_str_color);
  return c ? *c : in_default_color;
}

bool util_mgr_ui::set_color_material(engine::ui::graphic* in_graphic, const engine::color& in_color) const {
  if (!present(in_graphic)) return false;
  // A cross-fade of zero length sets the tint without a visible transition.
  in_graphic->cross_fade_color(in_color, 0.0f, true, true);
  return true;
}

bool util_mgr_ui::set_color_material(engine::game_object* in_game_obj, const engine::color& in_color) const {
  if (!present(in_game_obj)) return false;
  // The object's renderer: a sprite or, for ground decals and trails, a mesh.
  if (auto* r = in_game_obj->get_component<engine::sprite_renderer>()) {
    r->tint = in_color;
    return true;
  }
  // Reached only when there is no sprite renderer; on an object with both kinds the mesh tint
  // stays as it was.
  if (auto* m = in_game_obj->get_component<engine::mesh_renderer>()) {
    m->tint = in_color;
    return true;
  }
  return false;
}

// Replaces only the alpha of each tint and keeps its red, green and blue. Mesh renderers are not
// touched, and an object with no sprite renderer in its tree gives false.
bool util_mgr_ui::set_alpha(engine::game_object* in_game_obj, float in_alpha) const {
  if (!present(in_game_obj)) return false;
  const auto renderers = in_game_obj->get_components_in_children<engine::sprite_renderer>(true);
  for (auto* r : renderers) r->tint.a = in_alpha;
  return !renderers.empty();
}

bool util_mgr_ui::set_alpha(engine::sprite_renderer* in_renderer, float in_alpha) const {
  if (!present(in_renderer)) return false;
  in_renderer->tint.a = in_alpha;
  return true;
}

bool util_mgr_ui::set_alpha_ui(engine::component* in_obj, float in_alpha, bool in_is_include_children) const {
  if (!present(in_obj)) return false;
  return set_alpha_ui(&in_obj->owner(), in_alpha, in_is_include_children);
}

bool util_mgr_ui::set_alpha_ui(engine::game_object* in_game_obj, float in_alpha, bool in_is_include_children) const {
  if (!present(in_game_obj)) return false;
  // An object without a graphic passes null to the graphic overload, which turns it into false.
  if (!in_is_include_children) return set_alpha_ui(in_game_obj->get_component<engine::ui::graphic>(), in_alpha);
  const auto graphics = in_game_obj->get_components_in_children<engine::ui::graphic>(true);
  // Every graphic gets the same absolute alpha, so differences between parent and child are lost:
  // 1.0 and 0.5 both become 0.3 when in_alpha is 0.3.
  for (auto* g : graphics) g->set_alpha(in_alpha);
  return !graphics.empty();
}

bool util_mgr_ui::set_alpha_ui(engine::ui::graphic* in_graphic, float in_alpha) const {
  if (!present(in_graphic)) return false;
  in_graphic->set_alpha(in_alpha);
  return true;
}

bool util_mgr_ui::set_alpha_ui_renderer(engine::component* in_obj, float in_alpha, bool in_is_include_children) const {
  if (!present(in_obj)) return false;
  return set_alpha_ui_renderer(&in_obj->owner(), in_alpha, in_is_include_children);
}

bool util_mgr_ui::set_alpha_ui_renderer(engine::game_object* in_game_obj, float in_alpha,
                                        bool in_is_include_children) const {
  if (!present(in_game_obj)) return false;
  // Both cases fill one list, so the fade and the result are shared; an empty list means nothing
  // was found and gives false.
  std::vector<engine::ui::graphic*> graphics;
  if (in_is_include_children) {
    graphics = in_game_obj->get_components_in_children<engine::ui::graphic>(true);
  } else if (auto* g = in_game_obj->get_component<engine::ui::graphic>()) {
    graphics.push_back(g);
  }
  for (auto* g : graphics) g->cross_fade_alpha(in_alpha, 0.0f, true);
  return !graphics.empty();
}

bool util_mgr_ui::set_sorting_order(engine::game_object* in_game_obj, int in_order) const {
  if (!present(in_game_obj)) return false;
  const auto renderers = in_game_obj->get_components_in_children<engine::sprite_renderer>(true);
  // All sprite renderers in the tree receive the same order, which overwrites any layering set
  // between them.
  for (auto* r : renderers) r->set_order_in_layer(in_order);
  return !renderers.empty();
}

bool util_mgr_ui::reset_mesh_renderer_setting(engine::mesh_renderer* in_mesh_renderer) const {
  return present(in_mesh_renderer);
}

bool util_mgr_ui::refresh_camera(engine::ui::canvas* in_canvas) const {
  if (!present(in_canvas)) return false;
  // Having a camera already counts as success, so the call can be repeated cheaply and does not
  // replace a camera chosen elsewhere.
  if (in_canvas->world_camera()) return true;
  // The main camera is taken from the canvas's own runtime, and false here means that runtime has
  // none yet.
  engine::camera* main = engine::camera::main(in_canvas->rt());
  if (!main) return false;
  in_canvas->set_world_camera(main);
  return true;
}

engine::game_object* util_mgr_ui::find_game_obj(engine::node_transform* in_transform, std::string_view in_obj_name) const {
  if (!in_transform || !present(&in_transform->owner())) return nullptr;
  return in_transform->owner().find_child(in_obj_name);
}

engine::node_transform* util_mgr_ui::find_transform(std::string_view in_tag) const {
  // An empty tag is refused before the search, so it cannot match an object by accident.
  if (in_tag.empty()) return nullptr;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return nullptr;
  engine::game_object* o = rt->find_with_tag(in_tag);
  return o ? &o->transform() : nullptr;
}

bool util_mgr_ui::has_parent(const engine::game_object* in_src_obj, const engine::game_object* in_parent_obj) const {
  if (!present(in_src_obj) || !present(in_parent_obj)) return false;
  // The walk starts at the object itself, so has_parent(a, a) is true. For a chain a, b, c from
  // the root down, has_parent(c, a) is true after two steps up and has_parent(a, c) is false.
  for (const engine::game_object* o = in_src_obj; o; o = o->parent()) {
    if (o == in_parent_obj) return true;
  }
  return false;
}

bool util_mgr_ui::dispose_myself(engine::component* in_obj, float in_delay) const {
  // A component already waiting for destruction is refused, so a repeated call returns false and
  // does not schedule it again.
  if (!present(in_obj) || in_obj->destroy_pending()) return false;
  in_obj->rt().destroy(in_obj, in_delay);
  return true;
}

// Takes the whole owning object with it; use dispose_myself to remove just the component.
bool util_mgr_ui::dispose(engine::component* in_obj, float in_delay) const {
  if (!present(in_obj)) return false;
  return dispose(&in_obj->owner(), in_delay);
}

bool util_mgr_ui::dispose(engine::game_object* in_game_obj, float in_delay) const {
  // The pending test lets several owners dispose of the same object: the first call schedules it
  // and later ones return false.
  if (!present(in_game_obj) || in_game_obj->destroy_pending()) return false;
  in_game_obj->rt().destroy(in_game_obj, in_delay);
  return true;
}
