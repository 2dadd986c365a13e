// The battle background templates: the baked picture of the screen's layout
// (landscape "<name>", portrait "<name>_p", each composed for its shape) as a
// world sprite 7.2 units tall (12.8 x 7.2 landscape, 4.05 x 7.2 portrait)
// centred on the origin, behind everything, so a scene that scales the
// background to its view's height covers the view in both layouts; the
// dungeon backgrounds add the trainers' two places.
#include "engine/core/runtime.h"
#include "engine/motion/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_mgr.h"
#include "game/ui/bg/bg.h"
#include "game/ui/skin/skin.h"

namespace ns_bg {

namespace {

constexpr int k_background_order = -1000;
constexpr float k_picture_height = 7.2f;

engine::sprite_renderer* picture(engine::game_object& root, const std::string& in_sprite, bool in_portrait) {
  auto* r = root.add_component<engine::sprite_renderer>();
  r->set_sprite(ns_skin::bg_sprite(layout_picture_name(in_sprite, in_portrait)));
  r->size = in_portrait ? engine::vec2{k_picture_height * 720.0f / 1280.0f, k_picture_height}
                        : engine::vec2{k_picture_height * 1280.0f / 720.0f, k_picture_height};
  r->set_order_in_layer(k_background_order);
  return r;
}

// The screen's shape decides the picture (a turn of the screen restarts the
// scene and makes the background again); without a screen, the game's mode.
bool is_portrait(engine::runtime& in_rt) {
  if (const engine::renderer* screen = engine::renderer::find(in_rt)) return screen->height() > screen->width();
  return !game_mgr::instance().is_mode_horizontal();
}

}  // namespace

std::string layout_picture_name(const std::string& in_name, bool in_portrait) {
  return in_portrait ? in_name + "_p" : in_name;
}

std::string tier_picture_name(int in_chapter) {
  return "dungeon_maze_type_" + std::to_string(chapter_tier(in_chapter));
}

int chapter_tier(int in_chapter) {
  if (in_chapter < 1) return 1;
  return (in_chapter - 1) / 2 % TIER_COUNT + 1;
}

void register_bg_templates(engine::runtime& in_rt) {
  auto& t = in_rt.templates();
  t.add(bg_data_mgr::str_folder(bg_enum::stage_type::NORMAL) + "type_1", [](engine::game_object& root) {
    picture(root, "game_type_1", is_portrait(root.rt()));
    root.add_component<bg_controller>();
  });
  // The intro's backdrop (the story folder's "intro"): the maze's gate at dusk.
  t.add(bg_data_mgr::str_folder(bg_enum::stage_type::STORY) + "intro", [](engine::game_object& root) {
    picture(root, "intro_bg", is_portrait(root.rt()));
    root.add_component<bg_controller>();
  });
  // The four chapter tiers of the maze; the trainers stand where the battle
  // scene puts them, in the picture's own units (the scene scales the
  // picture by its view's height over 7.2).
  for (int n = 1; n <= DRAWN_TIER_COUNT; ++n) {
    const std::string file = "type_" + std::to_string(n);
    t.add(bg_data_mgr::str_folder(bg_enum::stage_type::DUNGEON_MAZE) + file, [file](engine::game_object& root) {
      const bool portrait = is_portrait(root.rt());
      picture(root, "dungeon_maze_" + file, portrait);
      engine::game_object* my = root.create_child("trainer_my");
      my->transform().set_local_position(portrait ? engine::vec3{-1.03f, -1.12f, 0.0f} : engine::vec3{-5.67f, -1.23f, 0.0f});
      engine::game_object* enemy = root.create_child("trainer_enemy");
      enemy->transform().set_local_position(portrait ? engine::vec3{1.03f, 0.05f, 0.0f} : engine::vec3{5.67f, -0.15f, 0.0f});
      auto* c = root.add_component<bg_controller_ani>();
      c->animator_ = root.add_component<engine::animator>();
      c->transform_obj_trainer_my_ = &my->transform();
      c->transform_obj_trainer_enemy_ = &enemy->transform();
    });
  }
}

}  // namespace ns_bg
