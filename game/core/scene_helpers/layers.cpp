/*
 * Answers placement questions for scene and interface code through three singletons that hold no
 * data of their own. The first does rectangle, scale and camera arithmetic, and its screen
 * rectangles are built from two converted corner points. The second looks names up in fixed
 * tables, where sorting layers, popup layers and object layers are three separate numberings. The
 * third checks a scroll view and its item before moving the view. Bad input is answered with a
 * zero, an empty string, -1, null, false or an empty optional.
 */
#include "game/core/scene_helpers/layers.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

using engine::vec2;
using engine::vec3;

util_transform& util_transform::instance() {
  static util_transform inst;
  return inst;
}

// The preset's number is split into a column (v / 3) and a row (v % 3), so this relies on the enum
// running 0 to 8 column by column. Preset 5 is centre column, bottom row: with centre (10, 20) and
// half sizes 4 and 3, calc_pos gets (10, 17).
vec2 util_transform::calc_pos_internal(anchor a, float cx, float cy, float left, float right, float top, float btm) const {
  const int v = static_cast<int>(a);
  if (v < 0 || v > 8) return {};
  // Presets run left column, centre column, right column; top, middle, bottom.
  const float x = v < 3 ? left : (v < 6 ? cx : right);
  const int row = v % 3;
  const float y = row == 0 ? top : (row == 1 ? cy : btm);
  return {x, y};
}

vec2 util_transform::calc_pos(anchor a, float cx, float cy, float wh, float hh) const {
  return calc_pos_internal(a, cx, cy, cx - wh, cx + wh, cy + hh, cy - hh);
}

// Negates every edge before the lookup instead of negating the result. For centre x 10 and half
// width 4, the left column gives -6 where calc_pos gives 6. Left and right keep their roles, so
// the same preset picks the same corner in both methods.
vec2 util_transform::calc_anchor(anchor a, float cx, float cy, float wh, float hh) const {
  return calc_pos_internal(a, -cx, -cy, -(cx - wh), -(cx + wh), -(cy + hh), -(cy - hh));
}

namespace {
bool approx_zero(float v) {
  const float a = std::fabs(v);
  // A positive value is never below a millionth of itself, so the denormal term decides: only zero
  // and the very smallest floats pass.
  return a < std::max(1e-6f * a, 8.0f * std::numeric_limits<float>::denorm_min());
}
}  // namespace

// Seeds the product with this transform's own scale and hands over its parent, so its scale is
// counted once. A scale of 0.5 under a parent of 3 under a root of 2 gives 3.
float util_transform::calc_scale_root(const engine::node_transform* t) const {
  if (!t) return 0.0f;
  const engine::game_object* parent = t->owner().parent();
  return calc_scale_root(parent ? &parent->transform() : nullptr, t->local_scale().x);
}

// Here t is the next transform to multiply in. Passing one whose scale is already part of in_scale
// would count it twice; a null t returns in_scale unchanged.
float util_transform::calc_scale_root(const engine::node_transform* t, float in_scale) const {
  float product = in_scale;
  while (t) {
    // Ancestors can't bring a zero product back, so the climb ends early.
    if (approx_zero(product)) break;
    product *= t->local_scale().x;
    const engine::game_object* parent = t->owner().parent();
    t = parent ? &parent->transform() : nullptr;
  }
  return product;
}

float util_transform::calc_scale_root_offset(const engine::node_transform* t) const {
  if (!t) return 0.0f;
  return calc_scale_root_offset(calc_scale_root(t));
}

// The factor that cancels the root scale: 0.5 gives 2. Zero and negative scales give 0, which also
// avoids dividing by zero.
float util_transform::calc_scale_root_offset(float s) const { return s <= 0.0f ? 0.0f : 1.0f / s; }

namespace {
engine::camera* game_camera() {
  engine::runtime* rt = engine::runtime::current_or_null();
  return rt ? engine::camera::main(*rt) : nullptr;
}
}  // namespace

vec2 util_transform::find_world_pos(float x, float y) const {
  engine::camera* cam = game_camera();
  if (!cam) return {};
  const vec3 w = cam->viewport_to_world_point(vec3(x, y, 0.0f));
  return {w.x, w.y};
}

vec2 util_transform::calc_world_to_screen_pos(vec3 in_world) const {
  engine::camera* cam = game_camera();
  if (!cam) return {};
  const vec3 s = cam->world_to_screen_point(in_world);
  // The camera's y is measured from the bottom, so it is subtracted from the target height: 1000
  // on a target 1080 high becomes 80.
  return {s.x, cam->target_size().y - s.y};
}

std::optional<lib_area::rect_xy> util_transform::make_rect_screen(float x, float y, float w, float h) const {
  // The camera is tested here because calc_world_to_screen_pos answers (0, 0) without one, which
  // could not be told from a real point.
  if (w < 1.0f || h < 1.0f || !game_camera()) return std::nullopt;
  // World y grows upwards and the converted y grows downwards, so the top-left corner takes plus
  // half the height and the bottom-right one minus half. With an upright camera the differences
  // below then come out as a positive width and height.
  const vec2 a = calc_world_to_screen_pos(vec3(x - w * 0.5f, y + h * 0.5f, 0.0f));
  const vec2 b = calc_world_to_screen_pos(vec3(x + w * 0.5f, y - h * 0.5f, 0.0f));
  return lib_area::rect_xy(a.x, a.y, b.x - a.x, b.y - a.y);
}

engine::node_transform* util_transform::get_transform(engine::component* c) const {
  return c && c->alive() ? &c->transform() : nullptr;
}
engine::node_transform* util_transform::get_transform(engine::game_object* o) const {
  return o && o->alive() ? &o->transform() : nullptr;
}

// --- layers -----------------------------------------------------------------

layer_mgr& layer_mgr::instance() {
  static layer_mgr inst;
  return inst;
}

const std::vector<std::string>& layer_mgr::sorting_layer_names() {
  // The position in this list is the sorting index, so the order must match layer_enum::index:
  // "bg" is 0 and "hp_gauge" is 29. A name added in one place has to be added at the same position
  // in the other.
  static const std::vector<std::string> names = {
      "bg",         "cloud",        "obj_btm",    "ui_btm",         "obj_mid",  "effect_mid", "bg_mid", "field",
      "obj_top",    "Default",      "ui_top",     "menu",           "hud",      "result",     "popup_btm",
      "popup_full", "popup",        "popup_top",  "popup_reward",   "goods",    "tutorial",   "tuto_skip",
      "bright",     "bright_chapter", "loading",  "popup_common",   "notice",   "sleep",      "mask_resolution_low",
      "hp_gauge"};
  return names;
}

std::string layer_mgr::get_layer_name(ns_popup::popup_enum::layer in_layer) const {
  // Indexed by the popup enum's own number, which is not the sorting index: "popup_full" is 5 here
  // but 15 in sorting_layer_names(). The bound of 10 below must follow the table's length.
  static const char* names[] = {"result", "hud",          "popup_btm",    "popup",  "popup_top", "popup_full",
                                "popup_common", "popup_reward", "notice", "menu", "sleep"};
  const int v = static_cast<int>(in_layer);
  if (v < 0 || v > 10) return {};
  return names[v];
}

std::string layer_mgr::get_layer_name(int in_index) const {
  const auto& names = sorting_layer_names();
  if (in_index < 0 || in_index >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(in_index)];
}

int layer_mgr::get_sorting_layer_index(std::string_view in_name) const {
  const auto& names = sorting_layer_names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == in_name) return static_cast<int>(i);
  }
  return -1;
}

// These numbers are unrelated to sorting indexes even where a name is shared: "bg" is object layer
// 8 but sorting index 0.
int layer_mgr::name_to_layer(std::string_view in_name) const {
  // The game's object layers and their engine numbers (cameras cull by them).
  static const std::pair<const char*, int> layers[] = {
      {"Default", 0},    {"bg", 8},          {"bg_my", 9},     {"bg_enemy", 10}, {"team_my", 11},   {"team_enemy", 12},
      {"skill_my", 13},  {"skill_enemy", 14}, {"trainer", 15}, {"skill", 16},    {"character_pet", 17}};
  for (const auto& [name, n] : layers) {
    if (in_name == name) return n;
  }
  return -1;
}

bool layer_mgr::set_layer_recursive(engine::game_object* o, std::string_view in_layer_name) const {
  // An unknown name becomes -1, which the overload below refuses, so the object keeps its layers.
  return set_layer_recursive(o, name_to_layer(in_layer_name));
}

bool layer_mgr::set_layer_recursive(engine::game_object* o, int in_layer) const {
  if (in_layer < 0 || !o || !o->alive()) return false;
  o->set_layer_recursive(in_layer);
  return true;
}

std::string layer_mgr::by_team(int team, const char* my, const char* enemy) {
  if (team == MY_TEAM) return my;
  if (team == ENEMY_TEAM) return enemy;
  return {};
}

// --- scroll views ------------------------------------------------------------

util_ui_mgr& util_ui_mgr::instance() {
  static util_ui_mgr inst;
  return inst;
}

bool util_ui_mgr::set_scroll_pos(engine::ui::scroll_rect* view, float x, float y) const {
  if (!view || !view->alive()) return false;
  // The axes are tested separately, so one can move while the other stays. Zero is a real position
  // and is applied.
  if (x >= 0.0f) view->set_horizontal_normalized_position(x);
  if (y >= 0.0f) view->set_vertical_normalized_position(y);
  return true;
}

bool util_ui_mgr::set_scroll_center_pos(engine::ui::scroll_rect* view, engine::component* c) const {
  // The component must be alive before its owner is read; the view's own liveness is left to the
  // overload below.
  if (!view || !c || !c->alive()) return false;
  return set_scroll_center_pos(view, &c->owner());
}

bool util_ui_mgr::set_scroll_center_pos(engine::ui::scroll_rect* view, engine::game_object* item) const {
  if (!view || !view->alive() || !item || !item->alive()) return false;
  const auto* view_rect = engine::ui::rect_of(&view->owner());
  const auto* item_rect = engine::ui::rect_of(item);
  engine::ui::rect_transform* content = view->content();
  if (!view_rect || !item_rect || !content) return false;
  // Only an item directly under the content has a meaningful place in it.
  if (item->parent() != &content->owner() || content->owner().child_count() == 0) return false;
  const float v = (view_rect->anchor_min().y - item_rect->anchored_position().y +
                   static_cast<float>(item->sibling_index()) / static_cast<float>(content->owner().child_count())) /
                  1000.0f;
  // The -1 keeps the horizontal position as it is.
  return set_scroll_pos(view, -1.0f, v);
}
