/*
 * Builds two render check scenes and one interface template from baked atlas sprites. Both scenes
 * name the sorting layers first, create the main camera, then place pictures through one helper
 * that loads a sprite and hands back its renderer, so the caller can change draw mode, material or
 * blend afterwards. The split scene adds a second camera whose texture is shown by a sprite in the
 * first camera's view. Registration only hands the build functions to the runtime.
 */
#include "app/content/demo_scenes.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace shot {

using namespace engine;

namespace {

// A failed load only logs a warning; the asset is returned unchecked and callers store it as it
// is.
std::shared_ptr<const sprite> load_sprite(runtime& rt, const std::string& path) {
  auto s = rt.resources().load<sprite>(path);
  if (!s) CM_LOG_WARNING("screenshot", s.error);
  return s.asset;
}

camera* main_camera(runtime& rt) {
  game_object* o = rt.create_object("Main Camera");
  o->set_tag("MainCamera");
  auto* c = o->add_component<camera>();
  c->orthographic_size = 3.6f;  // 100 texels per unit fill 720 pixels
  c->background = color::from_rgba8(16, 20, 28);
  return c;
}

sprite_renderer* put(runtime& rt, const std::string& path, vec2 pos, const char* layer = "Default", int order = 0) {
  // The object takes the last part of the path as its name: "atlas/common_new/capsule" gives
  // "capsule". A path without a slash is kept whole, because npos + 1 wraps to 0.
  game_object* o = rt.create_object(path.substr(path.rfind('/') + 1));
  o->transform().set_position({pos, 0.0f});
  auto* sr = o->add_component<sprite_renderer>();
  sr->spr = load_sprite(rt, path);
  sr->set_sorting_layer(layer);
  sr->set_order_in_layer(order);
  return sr;
}

// Positions are world units for a 1280x720 view, which spans x -6.4 to 6.4 and y -3.6 to 3.6.
void demo(runtime& rt) {
  sorting_layers::set({"Background", "Default", "Effect"});
  main_camera(rt);
  put(rt, "atlas/bg/game_type_1", {0, 0}, "Background");

  auto* panel = put(rt, "atlas/common_new/panel_main", {-3.2f, 0.6f});
  panel->draw_mode = sprite_draw_mode::sliced;
  panel->size = vec2{4.8f, 4.2f};
  const char* buttons[] = {"btn_green_normal", "btn_blue_normal", "btn_red_normal"};
  for (int i = 0; i < 3; ++i) {
    // The buttons step down one unit each, to y 1.8, 0.8 and -0.2, and the grey one below takes
    // the next step at -1.2. Order 1 draws them over the panel, which has order 0 in the same
    // layer.
    auto* b = put(rt, std::string("atlas/common_new/") + buttons[i], {-3.2f, 1.8f - 1.0f * i}, "Default", 1);
    b->draw_mode = sprite_draw_mode::sliced;
    b->size = vec2{3.4f, 0.7f};
  }
  auto* disabled = put(rt, "atlas/common_new/btn_yellow_normal", {-3.2f, -1.2f}, "Default", 1);
  disabled->draw_mode = sprite_draw_mode::sliced;
  disabled->size = vec2{3.4f, 0.7f};
  disabled->mat.grey = true;

  // One icon per material effect, left to right.
  struct fx {
    const char* sprite;
    // A plain function pointer, so the lambdas in the table must capture nothing. The first entry
    // changes nothing and serves as the reference for the others.
    void (*apply)(sprite_renderer&);
  };
  const fx effects[] = {
      {"gem", [](sprite_renderer&) {}},
      {"gem", [](sprite_renderer& s) { s.mat.grey = true; }},
      {"gem", [](sprite_renderer& s) { s.mat.intensity = 1.8f; }},
      {"gem", [](sprite_renderer& s) {
         s.mat.outline_width = 3.0f;
         s.mat.outline_color = {1.0f, 0.9f, 0.2f, 1.0f};
       }},
      {"gem", [](sprite_renderer& s) { s.mat.strong_tint = {1.0f, 0.2f, 0.2f, 0.7f}; }},
      {"gem", [](sprite_renderer& s) { s.mat.dissolve = 0.45f; }},
      {"gem", [](sprite_renderer& s) { s.mat.hologram = true; }},
  };
  // Seven icons 0.85 apart run from x 0.6 to 5.7. An eighth would be centred at 6.55, beyond the
  // right edge of a 1280x720 view.
  float x = 0.6f;
  for (const fx& f : effects) {
    auto* s = put(rt, std::string("atlas/common_new/") + f.sprite, {x, 2.4f}, "Effect");
    s->transform().set_local_scale({1.3f, 1.3f, 1.0f});
    f.apply(*s);
    x += 0.85f;
  }
  // Three capsules of equal scale stand 1.8 apart, so rotation, mirroring and additive blending
  // can be compared side by side.
  auto* spin = put(rt, "atlas/common_new/capsule", {1.5f, 0.6f}, "Effect");
  spin->transform().set_rotation(25.0f);
  spin->transform().set_local_scale({2.0f, 2.0f, 1.0f});
  auto* flipped = put(rt, "atlas/common_new/capsule", {3.3f, 0.6f}, "Effect");
  flipped->flip_x = true;
  flipped->transform().set_local_scale({2.0f, 2.0f, 1.0f});
  auto* glow = put(rt, "atlas/common_new/capsule", {5.1f, 0.6f}, "Effect");
  glow->blend = blend_mode::additive;
  glow->transform().set_local_scale({2.0f, 2.0f, 1.0f});

  auto* line = rt.create_object("line")->add_component<line_renderer>();
  line->set_sorting_layer("Effect");
  line->points = {{0.4f, -1.2f}, {2.4f, -0.6f}, {4.4f, -1.6f}, {6.0f, -1.0f}};
  line->width = 0.18f;
  line->start_color = {1.0f, 0.4f, 0.2f, 1.0f};
  line->end_color = {0.3f, 0.7f, 1.0f, 1.0f};

  auto* gauge = put(rt, "atlas/common_new/gauge_frame", {3.0f, -2.6f}, "Default", 0);
  gauge->draw_mode = sprite_draw_mode::sliced;
  gauge->size = vec2{5.0f, 0.4f};
  // With centred pivots the frame starts at x 0.5 (3.0 - 2.5) and the fill at 0.55 (2.2 - 1.65).
  // Changing the fill's width therefore means moving its centre too, or its left end drifts.
  auto* fill = put(rt, "atlas/common_new/gauge_fill_hp", {2.2f, -2.6f}, "Default", 1);
  fill->draw_mode = sprite_draw_mode::sliced;
  fill->size = vec2{3.3f, 0.26f};
}

// Two battle halves: the right half shows what a second camera renders into
// a texture (the split battle view).
void split(runtime& rt) {
  sorting_layers::set({"Background", "Default", "Effect"});
  camera* cam = main_camera(rt);
  cam->culling_mask = 1u;  // layer 0
  put(rt, "atlas/bg/dungeon_maze_type_1", {0, 0}, "Background");

  // Camera and sprite share this texture. The camera sees 5.6 units of height in 560 pixels, and
  // the sprite below shows 100 pixels per unit, so the picture appears at its true scale, 5.6
  // units wide.
  auto target = std::make_shared<render_texture>(560, 560);
  game_object* co = rt.create_object("Battle Camera");
  co->transform().set_position({40.0f, 0.0f, 0.0f});
  auto* bc = co->add_component<camera>();
  bc->target_texture = target;
  bc->culling_mask = 1u << 9;
  bc->orthographic_size = 2.8f;
  bc->background = color::from_rgba8(40, 30, 60);
  for (int i = 0; i < 3; ++i) {
    auto* s = put(rt, "atlas/common_new/capsule", {38.8f + 1.2f * i, -0.5f + 0.5f * i}, "Default", i);
    // Must match the battle camera's mask, bit 9. The main camera's mask has only bit 0, so it
    // skips these capsules and they reach the screen through the texture alone.
    s->owner().set_layer(9);
    s->transform().set_local_scale({2.0f, 2.0f, 1.0f});
  }
  game_object* view = rt.create_object("Battle View");
  view->transform().set_position({3.0f, 0.0f, 0.0f});
  auto* vr = view->add_component<sprite_renderer>();
  vr->spr = std::make_shared<sprite>(target, irect{0, 0, 560, 560}, vec2{0.5f, 0.5f}, borders{}, 100.0f);
  auto* frame = put(rt, "atlas/common_new/frame_select", {3.0f, 0.0f}, "Effect");
  frame->draw_mode = sprite_draw_mode::sliced;
  // Slightly larger than the 5.6 unit view, leaving 0.15 of frame outside it on each side.
  frame->size = vec2{5.9f, 5.9f};
  put(rt, "atlas/common_new/panel_dark", {-3.4f, 0.0f})->transform().set_local_scale({3.0f, 5.0f, 1.0f});
}

}  // namespace

// An interface template: a sliced panel with a row of buttons, laid out
// against the 1280x720 reference screen.
void demo_panel(game_object& root) {
  runtime& rt = root.rt();
  auto* rt_root = ui::ensure_rect_transform(root);
  rt_root->set(vec2{0.5f, 0.5f}, vec2{0.5f, 0.5f}, vec2{0.5f, 0.5f}, vec2{0, 0}, vec2{640, 360});
  auto* bg = root.add_component<ui::image>();
  bg->set_sprite(load_sprite(rt, "atlas/common_new/panel_main"));
  bg->set_type(ui::image_type::sliced);
  const char* names[] = {"btn_green_normal", "btn_blue_normal", "btn_red_disabled"};
  for (int i = 0; i < 3; ++i) {
    game_object* b = root.create_child(names[i]);
    auto* r = ui::ensure_rect_transform(*b);
    // Offsets count from the panel's centre: x -200, 0 and 200 with a width of 180 leave gaps of
    // 20, and the row ends at 290, within the panel's half width of 320.
    r->set(vec2{0.5f, 0.5f}, vec2{0.5f, 0.5f}, vec2{0.5f, 0.5f}, vec2{-200.0f + 200.0f * i, -100.0f},
           vec2{180, 64});
    auto* img = b->add_component<ui::image>();
    img->set_sprite(load_sprite(rt, std::string("atlas/common_new/") + names[i]));
    img->set_type(ui::image_type::sliced);
  }
}

void register_demo_scenes(runtime& rt) {
  rt.register_scene("render_demo", demo);
  rt.register_scene("render_split", split);
  rt.templates().add("prefab/render/demo_panel", demo_panel);
}

}  // namespace shot
