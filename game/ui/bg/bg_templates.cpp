// The battle background templates: the baked picture as a world sprite
// (1280x720 texels, 12.8 x 7.2 world units, centred on the origin) behind
// everything, with the trainers' two places on the dungeon backgrounds.
#include "engine/core/runtime.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/bg/bg.h"
#include "game/ui/skin/skin.h"

namespace ns_bg {

namespace {

constexpr int k_background_order = -1000;

engine::sprite_renderer* picture(engine::game_object& root, const std::string& in_sprite) {
  auto* r = root.add_component<engine::sprite_renderer>();
  r->set_sprite(ns_skin::bg_sprite(in_sprite));
  r->set_order_in_layer(k_background_order);
  return r;
}

}  // namespace

void register_bg_templates(engine::runtime& in_rt) {
  auto& t = in_rt.templates();
  t.add(bg_data_mgr::str_folder(bg_enum::stage_type::NORMAL) + "type_1", [](engine::game_object& root) {
    picture(root, "game_type_1");
    root.add_component<bg_controller>();
  });
  for (int n = 1; n <= 3; ++n) {
    const std::string file = "type_" + std::to_string(n);
    t.add(bg_data_mgr::str_folder(bg_enum::stage_type::DUNGEON_MAZE) + file, [file](engine::game_object& root) {
      picture(root, "dungeon_maze_" + file);
      engine::game_object* my = root.create_child("trainer_my");
      my->transform().set_local_position({-4.6f, -2.2f, 0.0f});
      engine::game_object* enemy = root.create_child("trainer_enemy");
      enemy->transform().set_local_position({4.6f, -1.4f, 0.0f});
      auto* c = root.add_component<bg_controller_ani>();
      c->animator_ = root.add_component<engine::animator>();
      c->transform_obj_trainer_my_ = &my->transform();
      c->transform_obj_trainer_enemy_ = &enemy->transform();
    });
  }
}

}  // namespace ns_bg
