/*
 * Lays out a still picture of projectiles in flight and a creature under a row of buff icons. The
 * projectiles are placed by formulas for a flight's position and turn instead of being launched,
 * so the scene needs no battle to run. The creature comes first, since the icons are made as its
 * children.
 */
#include "app/content/projectile_sheet.h"

#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "game/battle/buff/buff_icon.h"
#include "game/battle/bullet/bullet_list.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/unit/unit_templates.h"
#include "game/startup/startup.h"
#include "game/units/unit/unit_mgr.h"

namespace app {

namespace {

void build_projectile_sheet(engine::runtime& rt) {
  ns_startup::boot(rt);
  if (!ns_loader::resource_loader::instance()) rt.create_object("loader")->add_component<ns_loader::resource_loader>();
  engine::game_object* cam_obj = rt.create_object("Main Camera");
  cam_obj->set_tag("MainCamera");
  cam_obj->transform().set_local_position({0.0f, 0.0f, -10.0f});
  auto* cam = cam_obj->add_component<engine::camera>();
  cam->orthographic_size = 2.5f;
  cam->background = {0.17f, 0.14f, 0.25f, 1.0f};

  engine::game_object* bg = rt.create_object("background");
  bg->transform().set_position({0.0f, 0.0f, 5.0f});
  auto* bgr = bg->add_component<engine::sprite_renderer>();
  if (auto bgs = rt.resources().load<engine::sprite>("atlas/bg/game_type_1")) {
    bgr->spr = bgs.asset;
    // The camera shows 2 * 2.5 = 5 units of height, so a background 5.6 units high reaches 0.3
    // past the top and bottom edges.
    const float s = 5.6f / bgs.asset->world_size().y;
    bg->transform().set_local_scale({s, s, 1.0f});
  }
  bgr->set_sorting_layer("bg");

  // The creature that the projectiles fly at, with its buff icons above it.
  ns_fx::register_pet_template(rt, "bloblet");
  // The template registered above has to exist before this path is instantiated.
  engine::game_object* target =
      rt.instantiate(ns_unit::unit_mgr::get_file_path(ns_unit::unit_enum::unit_type::PET, "bloblet"));
  if (target) target->transform().set_position({2.6f, -1.3f, -1.3f});

  // Each kind a third, a half and two thirds of the way, at the scale and
  // turn a flight gives it.
  struct flight {
    int kind;
    float y;
    bool curve;
  };
  const flight flights[] = {{0, 1.5f, false}, {1, 0.2f, true}, {2, -0.9f, true}};
  for (const auto& f : flights) {
    for (int step = 1; step <= 3; ++step) {
      engine::game_object* b = rt.instantiate(ns_bullet::bullet_factory::PATH + std::to_string(f.kind));
      if (!b) continue;
      // Steps 1 to 3 give t = 0.25, 0.5 and 0.75, so x is -1.55, -0.3 and 0.95. A curved flight is
      // lifted by 0.375, 0.5 and 0.375 at those points, highest in the middle.
      const float t = static_cast<float>(step) / 4.0f;
      const float x = -2.8f + 5.0f * t;
      const float lift = f.curve ? 2.0f * t * (1.0f - t) : 0.0f;
      b->transform().set_position({x, f.y + lift, 0.0f});
      b->transform().set_local_scale({2.4f, 2.4f, 1.0f});
      // A curved non-circle kind faces its way; others keep the turn they
      // were launched with.
      const float slope = f.curve ? 2.0f * (1.0f - 2.0f * t) / 5.0f : 0.0f;
      // The slope is the lift's derivative 2 * (1 - 2t) over the 5 units travelled in x. For kind
      // 1 at t = 0.25 it is 0.2, about 11.3 degrees, which with the 90 added gives 101.3; the
      // middle gives 90 and t = 0.75 gives 78.7.
      const float angle = f.kind == 1 ? std::atan2(slope, 1.0f) * 57.2957795f + 90.0f : 90.0f;
      b->transform().set_rotation(angle);
    }
  }
  const char* icons[] = {"buff_def_up", "buff_bind", "buff_atk_up", "buff_atk_down", "buff_def_down"};
  for (int i = 0; i < 5; ++i) {
    engine::game_object* icon = rt.instantiate(std::string(ns_buff::buff_factory::PATH) + icons[i], target);
    if (icon) icon->transform().set_local_position({-0.6f + 0.3f * static_cast<float>(i), 1.3f, 0.0f});
  }
}

}  // namespace

void register_projectile_sheet(engine::runtime& rt) { rt.register_scene("projectile_sheet", build_projectile_sheet); }

}  // namespace app
