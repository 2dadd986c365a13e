/*
 * Stages a short battle moment with two creatures, driven by a frame counter instead of real
 * battle code. The build function sets up camera, background and creatures, then the effect lists,
 * and last a director component that knows both creatures. On fixed frames the director asks the
 * shared effect, particle and camera managers for glows, numbers, bursts and a shake.
 */
#include "app/content/fx_sheet.h"

#include <memory>
#include <string>

#include "app/content/preview_stage.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/startup/startup.h"
#include "game/core/scene_helpers/resource_loader.h"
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
  // The centre is raised by half the height: 1.3 gives a centre at 0.65, so the box's lower edge
  // lies at 0, level with the creature's origin.
  lib_area::rect_center fx_rect() const override { return {0.0f, height * 0.5f, 1.2f, height}; }
  engine::game_object* fx_transform() const override { return &owner(); }
};

// Plays the moment: hit glows and bursts at once, numbers and the explosion
// a little later, the shake just before the capture.
class sheet_director : public engine::component {
 public:
  // Borrowed pointers to components owned by the creature objects. Both must be set before the
  // first update, and the creatures must outlive the scripted frames.
  ns_fx::fx_unit* my = nullptr;
  ns_fx::fx_unit* enemy = nullptr;
  vec3 clash{};

  void update() override {
    // Counted before the tests, so the first update is frame 1. Each test is for equality, so its
    // step runs once, at the same frame in every run.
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
      // Placed slightly left of and above the enemy's origin: from (2.2, -1.0) that gives (2.0,
      // -0.7).
      fx.dispatch_make_gold_string({p.x - 0.2f, p.y + 0.3f}, {1.0f, 217.0f / 255.0f, 97.0f / 255.0f, 1.0f}, "+250");
    }
    if (frame_ == 24) ns_camera::camera_mgr::instance().shake(0.12f, 0.4f, 30, 0.0f);
  }

 private:
  int frame_ = 0;
};

// Creates one creature with its rig and the unit the effects aim at. A rig that fails to load is
// only logged; the unit is still added, so the director keeps a valid target.
engine::game_object* creature(engine::runtime& rt, engine::game_object* field, const std::string& name, float x,
                              int id, int team) {
  engine::game_object* o = rt.create_object(name, field);
  o->transform().set_position({x, -1.0f, 0.0f});
  auto* r = o->add_component<engine::skeleton_renderer>();
  r->start_animation = "idle";
  std::string err;
  if (!r->load(rt, "rig/creature/" + name, &err)) CM_LOG_WARNING("preview", "no rig " + name + ": " + err);
  // Mirrors the enemy so that the two sides face opposite ways.
  if (team == ns_fx::team_enum::ENEMY_TEAM) o->transform().set_local_scale({-1.0f, 1.0f, 1.0f});
  auto* u = o->add_component<sheet_unit>();
  u->id = id;
  u->team = team;
  return o;
}

// In portrait the half height is 3.6 times the aspect, here height over width: 720x1280 gives 6.4,
// and so a width of 7.2. In landscape the view is 5.0 high, and the 5.6 high background leaves a
// spare margin.
void build_fx_sheet(engine::runtime& rt) {
  // The field is 7.2 units wide; portrait shows it whole across the width.
  const preview_stage st = make_preview_stage(
      rt, [](bool portrait, float aspect) { return portrait ? 3.6f * aspect : 2.5f; }, "atlas/bg/game_type_1",
      [](bool, float) { return 5.6f; });
  engine::game_object* contents = st.contents;
  auto* bgr = st.background->get_component<engine::sprite_renderer>();
  bgr->set_order_in_layer(-100);

  engine::game_object* my = creature(rt, contents, "emberpup", -2.2f, 2001, ns_fx::team_enum::MY_TEAM);
  engine::game_object* enemy = creature(rt, contents, "bloblet", 2.2f, 3001, ns_fx::team_enum::ENEMY_TEAM);

  // Made before the director exists, so the lists are there when its first effects are requested
  // on frame 2.
  ns_fx::make_effect_lists(rt, nullptr);
  auto* d = rt.create_object("director")->add_component<sheet_director>();
  d->my = my->get_component<sheet_unit>();
  d->enemy = enemy->get_component<sheet_unit>();
  // Midway between the creatures at x -2.2 and 2.2, and half a creature's height above their
  // origin: -1.0 + 0.65. Adjust it if either the positions or the height change.
  d->clash = {0.0f, -0.35f, 0.0f};
}

}  // namespace

void register_fx_sheet(engine::runtime& rt) { rt.register_scene("fx_sheet", build_fx_sheet); }

}  // namespace app
