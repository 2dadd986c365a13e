#include "app/content/fx_sheet.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/startup/startup.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/base/fx_hooks.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/content/fx_content.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/particle/particle_mgr.h"

namespace app {

namespace {

using engine::vec3;

// A creature standing on the field, as the effects see it.
class sheet_unit : public engine::component, public ns_fx::fx_unit {
 public:
  int id = 1;
  int team = ns_fx::team_enum::MY_TEAM;
  float height = 1.3f;
  int fx_id() const override { return id; }
  int fx_team() const override { return team; }
  vec3 fx_position() const override { return transform().position(); }
  lib_area::rect_center fx_rect() const override { return {0.0f, height * 0.5f, 1.2f, height}; }
  engine::game_object* fx_transform() const override { return &owner(); }
};

// Plays the moment: hit glows and bursts at once, numbers and the explosion
// a little later, the shake just before the capture.
class sheet_director : public engine::component {
 public:
  ns_fx::fx_unit* my = nullptr;
  ns_fx::fx_unit* enemy = nullptr;
  vec3 clash{};

  void update() override {
    ++frame_;
    auto& fx = ns_effect::effect_mgr::instance();
    auto& particles = ns_particle::particle_mgr::instance();
    if (frame_ == 2) {
      fx.dispatch_hit_effect_make(ns_fx::team_enum::MY_TEAM, 1, clash);
      fx.dispatch_hit_effect_make(ns_fx::team_enum::ENEMY_TEAM, 2, clash);
      particles.show_particle(ns_particle::particle_enum::type::BATTLE_WIN, my, false);
    }
    if (frame_ == 12) {
      fx.dispatch_make_damage_string(-1, enemy, ns_effect::effect_enum::damage_effect_type::CRITICAL, "128");
      fx.show_explosion(enemy);
      particles.show_particle(ns_particle::particle_enum::type::FIRE_D, enemy, false);
    }
    if (frame_ == 18) {
      fx.dispatch_make_damage_string(-1, my, ns_effect::effect_enum::damage_effect_type::NORMAL, "36");
      const vec3 p = enemy->fx_position();
      fx.dispatch_make_gold_string({p.x - 0.2f, p.y + 0.3f}, {1.0f, 217.0f / 255.0f, 97.0f / 255.0f, 1.0f}, "+250");
    }
    if (frame_ == 24) ns_camera::camera_mgr::instance().shake(0.12f, 0.4f, 30, 0.0f);
  }

 private:
  int frame_ = 0;
};

engine::game_object* creature(engine::runtime& rt, engine::game_object* field, const std::string& name, float x,
                              int id, int team) {
  engine::game_object* o = rt.create_object(name, field);
  o->transform().set_position({x, -1.0f, 0.0f});
  auto* r = o->add_component<engine::skeleton_renderer>();
  r->start_animation = "idle";
  std::string err;
  if (!r->load(rt, "rig/creature/" + name, &err)) CM_LOG_WARNING("preview", "no rig " + name + ": " + err);
  if (team == ns_fx::team_enum::ENEMY_TEAM) o->transform().set_local_scale({-1.0f, 1.0f, 1.0f});
  auto* u = o->add_component<sheet_unit>();
  u->id = id;
  u->team = team;
  return o;
}

void build_fx_sheet(engine::runtime& rt) {
  ns_startup::boot(rt);
  if (!ns_loader::resource_loader::instance()) rt.create_object("loader")->add_component<ns_loader::resource_loader>();

  engine::game_object* parent = rt.create_object("camera_parent");
  parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  engine::game_object* cam_obj = rt.create_object("Main Camera", parent);
  cam_obj->set_tag("MainCamera");
  cam_obj->transform().set_local_position({0.0f, 0.0f, -10.0f});
  auto* cam = cam_obj->add_component<engine::camera>();
  const engine::vec2 screen = cam->target_size();
  const bool portrait = screen.y > screen.x;
  // The field is 7.2 units wide; portrait shows it whole across the width.
  cam->orthographic_size = portrait ? 3.6f * screen.y / screen.x : 2.5f;
  cam->background = {0.17f, 0.14f, 0.25f, 1.0f};
  ns_camera::camera_mgr::instance().re_init();

  engine::game_object* contents = rt.create_object("contents");
  ns_fx::fx_hooks::instance().transform_contents = [c = engine::ref<engine::game_object>(contents)] { return c.get(); };

  engine::game_object* bg = rt.create_object("background", contents);
  bg->transform().set_position({0.0f, 0.0f, 5.0f});
  auto* bgr = bg->add_component<engine::sprite_renderer>();
  auto bgs = rt.resources().load<engine::sprite>("atlas/bg/game_type_1");
  if (bgs) {
    bgr->spr = bgs.asset;
    const float s = 5.6f / bgs.asset->world_size().y;
    bg->transform().set_local_scale({s, s, 1.0f});
  }
  bgr->set_order_in_layer(-100);

  engine::game_object* my = creature(rt, contents, "emberpup", -2.2f, 2001, ns_fx::team_enum::MY_TEAM);
  engine::game_object* enemy = creature(rt, contents, "bloblet", 2.2f, 3001, ns_fx::team_enum::ENEMY_TEAM);

  ns_fx::make_effect_lists(rt, nullptr);
  auto* d = rt.create_object("director")->add_component<sheet_director>();
  d->my = my->get_component<sheet_unit>();
  d->enemy = enemy->get_component<sheet_unit>();
  d->clash = {0.0f, -0.35f, 0.0f};
}

}  // namespace

void register_fx_sheet(engine::runtime& rt) { rt.register_scene("fx_sheet", build_fx_sheet); }

}  // namespace app
