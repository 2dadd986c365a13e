// A full battle moment with the units' own looks, for the benchmarks and
// the tests that draw it: twelve rigged creatures animated by their skeletal
// controllers (attacks and hurts coming and going, red flashes on their
// render objects), each with its world HP bar falling and refilling, four
// skill objects in flight (the battle's weapon templates flown between the
// sides), about twenty damage numbers, hit glows, explosions and particle
// bursts, on the battle background. One runtime on a manual clock with a
// seeded random source; optionally the software renderer drawing every frame.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/skill_obj/skill_obj_item.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "bench/support/battle_contents.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/content/fx_content.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/fx/unit/gauges.h"
#include "game/fx/unit/model_obj.h"
#include "game/fx/unit/unit_model_controller_skeleton.h"
#include "game/fx/unit/unit_templates.h"
#include "game/startup/startup.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace cm_bench {

inline constexpr double k_frame = 1.0 / 60.0;

struct bench_unit : engine::component, ns_fx::fx_unit {
  int id = 1, team = 0;
  float height = 1.0f;
  int fx_id() const override { return id; }
  int fx_team() const override { return team; }
  engine::vec3 fx_position() const override { return transform().position(); }
  lib_area::rect_center fx_rect() const override { return {0.0f, height * 0.5f, 1.0f, height}; }
  engine::game_object* fx_transform() const override { return &owner(); }
  engine::vec2 fx_damage_string_pos() const override { return {0.0f, height + 0.7f}; }
};

struct creature {
  bench_unit* fx = nullptr;
  ns_unit::unit_model_controller_skeleton* ctrl = nullptr;
  ns_unit::model_obj* obj = nullptr;
  std::unique_ptr<ns_unit::ui_scene> ui;
  int hp = 100;
};

inline constexpr const char* k_files[] = {"emberpup", "finnow", "budling", "zapmunk", "frostbun", "pebblit",
                         "bloblet", "duskmare", "burrowl", "toxitoad", "hexowl", "jabbit"};

struct moment {
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::renderer* renderer = nullptr;
  std::vector<creature> units;
  std::vector<ns_skill_obj::skill_obj_item_abstract*> skills;
  int frame = 0;

  bool flash = true;
  bool show_units = true;

  moment(bool with_renderer, int w, int h, bool in_show_units = true, bool in_flash = true)
      : flash(in_flash), show_units(in_show_units) {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    if (with_renderer) {
      engine::renderer_config cfg;
      cfg.width = w;
      cfg.height = h;
      renderer = engine::renderer::install(*rt, cfg);
      if (renderer) renderer->draw_every(1);
    }
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_use_effect(true);
    game_info_mgr::instance().set_use_damage(true);
    ns_startup::boot(*rt);
    game_random::seed(99);
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::game_object* cam = rt->create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add_component<engine::camera>()->orthographic_size = h > w ? 3.6f * static_cast<float>(h) / w : 2.5f;
    engine::game_object* contents = rt->create_object("contents");
    field = std::make_unique<battle_contents>(contents);
    engine::game_object* bg = rt->create_object("bg", contents);
    bg->transform().set_position({0, 0, 5});
    auto* bgr = bg->add_component<engine::sprite_renderer>();
    bgr->set_sorting_layer("bg");
    if (auto s = rt->resources().load<engine::sprite>("atlas/bg/game_type_1")) {
      bgr->spr = s.asset;
      const float k = (h > w ? 7.2f * static_cast<float>(h) / w : 5.6f) / s.asset->world_size().y;
      bg->transform().set_local_scale({k, k, 1});
    }
    for (int i = 0; i < 12; ++i) {
      const std::string file = k_files[i];
      ns_fx::register_pet_template(*rt, file);
      engine::game_object* o =
          rt->instantiate(ns_unit::unit_mgr::get_file_path(ns_unit::unit_enum::unit_type::PET, file), contents);
      const int side = i < 6 ? -1 : 1;
      const float x = side * (0.9f + static_cast<float>(i % 6 % 3) * 1.0f);
      const float y = -1.6f + static_cast<float>(i % 6 / 3) * 1.1f;
      o->transform().set_position({x, y, y});
      o->transform().set_local_scale({0.6f, 0.6f, 1.0f});
      creature cr;
      cr.ctrl = o->get_component_in_children<ns_unit::unit_model_controller_skeleton>(true);
      cr.obj = o->get_component_in_children<ns_unit::model_obj>(true);
      cr.ctrl->init(o->get_component<ns_unit::unit>());
      cr.ctrl->set_flip(side > 0);
      cr.ctrl->ani_idle(true, false);
      cr.obj->init(o);
      cr.ui = std::make_unique<ns_unit::ui_scene>();
      cr.ui->init_hp_gauge(side < 0 ? 0 : 1, o->find_child("hp_gauge"));
      cr.ui->set_hp_gauge_visible(true);
      cr.ui->refresh_hp_gauge(100, 100, 100);
      cr.fx = o->add_component<bench_unit>();
      cr.fx->id = 2001 + i;
      cr.fx->team = side < 0 ? 0 : 1;
      cr.fx->height = ns_fx::creature_height(*rt, file) * 0.6f;
      if (!in_show_units) o->find_child("transform_parent")->set_active(false);
      units.push_back(std::move(cr));
    }
    // Four skill objects in flight: the battle's own skeletal orbs and
    // sprite weapons, flown back and forth between the sides.
    const char* k_skills[] = {"prefab/skill/skill_weapon_fire", "prefab/skill/skill_weapon_water",
                              "prefab/skill/skill_weapon_electric", "prefab/skill/skill_weapon_grass"};
    for (int i = 0; i < 4; ++i) {
      engine::game_object* o = rt->instantiate(k_skills[i], contents);
      auto* item = o ? o->get_component<ns_skill_obj::skill_obj_item_abstract>() : nullptr;
      if (!item) continue;
      item->set_position({-2.5f, -1.0f + static_cast<float>(i) * 0.35f, 0.0f});
      skills.push_back(item);
    }
    ns_fx::make_effect_lists(*rt, nullptr);
    auto& fx = ns_effect::effect_mgr::instance();
    fx.dispatch_hit_effect_make(0, 1, {0.0f, -0.6f, 0.0f});
    fx.dispatch_hit_effect_make(1, 2, {0.0f, -0.6f, 0.0f});
    for (int i = 0; i < 120; ++i) step();  // warm: every pool and text texture exists
  }
  ~moment() { field.reset(); }

  // Whether every creature has its rig (the baked assets were found): a
  // moment without them draws no bodies and measures something else.
  bool rigs_loaded() const {
    for (const creature& c : units) {
      const engine::skeleton_renderer* s = c.ctrl ? c.ctrl->skeleton_animation() : nullptr;
      if (!s || !s->has_rig()) return false;
    }
    return !units.empty();
  }

  std::unique_ptr<battle_contents> field;

  // A battle waiting for the player's command: the creatures idle with
  // their bars shown, nothing is hit and nothing flies.
  bool waiting = false;

  void step() {
    if (waiting) {
      clock->advance(k_frame);
      rt->step();
      ++frame;
      return;
    }
    auto& fx = ns_effect::effect_mgr::instance();
    auto& particles = ns_particle::particle_mgr::instance();
    creature& hurt = units[static_cast<std::size_t>(frame / 3 % 12)];
    // One hit every third frame keeps about twenty numbers on screen.
    if (frame % 3 == 0) {
      fx.dispatch_make_damage_string(-1, hurt.fx, ns_effect::effect_enum::damage_effect_type::NORMAL,
                                     std::to_string(10 + frame % 90));
      const int prev = hurt.hp;
      hurt.hp = hurt.hp > 20 ? hurt.hp - 7 : 100;
      hurt.ui->refresh_hp_gauge(hurt.hp, prev, 100);
      // A hidden body has no flash to show (its object is inactive).
      if (flash && show_units) hurt.obj->set_twinkle(0.7f);
      hurt.ctrl->ani_hurt();
    }
    if (frame % 7 == 0) units[static_cast<std::size_t>(frame / 7 % 12)].ctrl->ani_attack(frame % 14 == 0);
    if (frame % 20 == 0) fx.show_explosion(units[static_cast<std::size_t>(frame / 20 % 12)].fx);
    if (frame % 10 == 0)
      particles.show_particle(frame % 20 ? ns_particle::particle_enum::type::FIRE_D
                                         : ns_particle::particle_enum::type::WATER_D,
                              units[static_cast<std::size_t>(frame / 10 % 12)].fx, false);
    // Each skill object crosses the field in 0.75 s, then turns back.
    if (frame % 45 == 0) {
      const float x = frame / 45 % 2 ? -2.5f : 2.5f;
      for (std::size_t i = 0; i < skills.size(); ++i) {
        skills[i]->set_flip(x < 0.0f);
        skills[i]->move({x, -1.0f + static_cast<float>(i) * 0.35f, 0.0f}, 0.75f, true);
      }
    }
    if (frame % 15 == 0) fx.dispatch_hit_effect_move({static_cast<float>(frame % 30) * 0.01f, -0.6f, 0.0f}, 0.2f);
    clock->advance(k_frame);
    rt->step();
    ++frame;
  }
};

}  // namespace cm_bench
