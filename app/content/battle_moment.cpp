/*
 * Stages a short, fixed battle scene from templates and plays it by counting updates. The builder
 * makes the stage, two lists of creatures and two skill objects, and hands them to a director
 * component that owns the creatures and triggers each effect on a set frame. Effects see a
 * creature through a small adapter that reports its id, team, position and height. The first
 * creature in each list takes part in the exchange; the others stay in their idle pose.
 */
#include "app/content/battle_moment.h"

#include <memory>
#include <string>
#include <vector>

#include "app/content/preview_stage.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/skill_obj/skill_obj_item.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/camera/camera_mgr.h"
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

namespace app {

namespace {

using engine::vec3;

// A creature of the moment as the effects see it.
class moment_unit : public engine::component, public ns_fx::fx_unit {
 public:
  int id = 1;
  int team = ns_fx::team_enum::MY_TEAM;
  // Height as it appears in the field, with the display scale already applied.
  float height = 1.0f;
  int fx_id() const override { return id; }
  int fx_team() const override { return team; }
  vec3 fx_position() const override { return transform().position(); }
  // The centre is half the height up, so the box stands on the creature's position: a height of 2
  // covers 0 to 2, with a fixed width of 1.
  lib_area::rect_center fx_rect() const override { return {0.0f, height * 0.5f, 1.0f, height}; }
  engine::game_object* fx_transform() const override { return &owner(); }
  // Numbers start 0.7 above the top of the creature, clear of its head.
  engine::vec2 fx_damage_string_pos() const override { return {0.0f, height + 0.7f}; }
};

// Six creatures share the field: a little under their full size.
constexpr float k_scale = 0.8f;

// Start data for one creature. The file name picks the template, the prefab path and the height,
// so it must be valid for all three.
struct placed {
  const char* file;
  float x, y;
  int hp, hp_max;
};

// One creature from its template, its looks bound as a unit's are.
class moment_creature {
 public:
  moment_creature(engine::runtime& rt, engine::game_object* in_field, const placed& in_p, int in_team, int in_id) {
    // The template has to be registered before its path is instantiated on the next line.
    ns_fx::register_pet_template(rt, in_p.file);
    root_ = rt.instantiate(ns_unit::unit_mgr::get_file_path(ns_unit::unit_enum::unit_type::PET, in_p.file), in_field);
    // On failure the pointers all stay null, which is why the director tests the controller and
    // model before using them.
    if (!root_) return;
    // The z value repeats y, so depth follows the place on the field: a creature at -2.0 has a
    // lower z than one at -0.35.
    root_->transform().set_position({in_p.x, in_p.y, in_p.y});
    root_->transform().set_local_scale({k_scale, k_scale, 1.0f});
    unit_ = root_->get_component<ns_unit::unit>();
    ctrl_ = root_->get_component_in_children<ns_unit::unit_model_controller_skeleton>(true);
    obj_ = root_->get_component_in_children<ns_unit::model_obj>(true);
    if (ctrl_) {
      ctrl_->init(unit_);
      // The enemy side is mirrored so that the two sides face each other.
      ctrl_->set_flip(in_team == ns_fx::team_enum::ENEMY_TEAM);
      ctrl_->ani_idle(true, false);
    }
    if (obj_) obj_->init(root_);
    ui_.init_hp_gauge(in_team == ns_fx::team_enum::MY_TEAM ? ns_unit::hp_gauge_type::MY_TEAM
                                                           : ns_unit::hp_gauge_type::ENEMY_TEAM,
                      root_->find_child("hp_gauge"));
    ui_.set_hp_gauge_visible(true);
    // The current and the previous value are the same here, so the bar starts at rest with nothing
    // to fall from.
    ui_.refresh_hp_gauge(in_p.hp, in_p.hp, in_p.hp_max);
    fx_ = root_->add_component<moment_unit>();
    fx_->id = in_id;
    fx_->team = in_team;
    // The root is scaled down, so the template's height is scaled by the same factor; otherwise
    // boxes and damage numbers would sit too high.
    fx_->height = ns_fx::creature_height(rt, in_p.file) * k_scale;
  }

  ns_unit::unit_model_controller_skeleton* ctrl() const { return ctrl_; }
  ns_unit::model_obj* obj() const { return obj_; }
  ns_unit::ui_scene& ui() { return ui_; }
  moment_unit* fx() const { return fx_; }

 private:
  engine::game_object* root_ = nullptr;
  ns_unit::unit* unit_ = nullptr;
  ns_unit::unit_model_controller_skeleton* ctrl_ = nullptr;
  ns_unit::model_obj* obj_ = nullptr;
  moment_unit* fx_ = nullptr;
  ns_unit::ui_scene ui_;
};

// Plays the moment: the attack starts, its hit lands at about frame 20 with
// the glows, the hurt, the number and the bar's fall; the capture follows.
class moment_director : public engine::component {
 public:
  // The director owns these objects, and the first entry of each list is the one that acts.
  std::vector<std::unique_ptr<moment_creature>> my, enemy;
  vec3 clash{};
  // The two sides' skill objects, flown to the clash from frame 3.
  std::vector<std::pair<engine::ref<ns_skill_obj::skill_obj_item_abstract>, vec3>> skills;

  // The steps are tied to update counts, not elapsed time, so they keep their order and spacing in
  // updates at any frame rate. The counter rises before the tests, so the first update is frame 1.
  // Each step compares for equality and so runs once.
  void update() override {
    ++frame_;
    auto& fx = ns_effect::effect_mgr::instance();
    auto& particles = ns_particle::particle_mgr::instance();
    moment_creature* a = my.empty() ? nullptr : my.front().get();
    moment_creature* b = enemy.empty() ? nullptr : enemy.front().get();
    // With either side empty nothing is played, though the counter goes on.
    if (!a || !b) return;
    if (frame_ == 2 && a->ctrl()) a->ctrl()->ani_attack(false);
    if (frame_ == 3)
      for (auto& [item, to] : skills)
        if (item) {
          item->move(to, 0.6f, false);
          item->set_need_udpate_rotation(true);
          item->move(to, 0.6f, true);
        }
    // The glows are asked for four updates before the hurt, and the camera shake follows four
    // updates after it.
    if (frame_ == 14) {
      fx.dispatch_hit_effect_make(ns_fx::team_enum::MY_TEAM, 1, clash);
      fx.dispatch_hit_effect_make(ns_fx::team_enum::ENEMY_TEAM, 4, clash);
    }
    if (frame_ == 18) {
      if (b->ctrl()) b->ctrl()->ani_hurt();
      if (b->obj()) b->obj()->set_twinkle(0.7f);
      // The bar falls from 92 to 38 out of 120, a loss of 54. That is the number shown below and
      // the start value given to the first enemy in the builder, so the three must be changed
      // together.
      b->ui().refresh_hp_gauge(38, 92, 120);
      fx.dispatch_make_damage_string(-1, b->fx(), ns_effect::effect_enum::damage_effect_type::CRITICAL, "54");
      fx.show_explosion(b->fx());
      particles.show_particle(ns_particle::particle_enum::type::FIRE_D, b->fx(), false);
    }
    if (frame_ == 22) ns_camera::camera_mgr::instance().shake(0.08f, 0.3f, 30, 0.0f);
  }

 private:
  int frame_ = 0;
};

void build_battle_moment(engine::runtime& rt) {
  // The field is 7.2 units wide; portrait shows it whole across the width.
  const preview_stage st = make_preview_stage(
      rt, [](bool portrait, float aspect) { return portrait ? 3.6f * aspect : 2.5f; }, "atlas/bg/game_type_1",
      [](bool portrait, float size) { return portrait ? 2.02f * size : 5.6f; });
  engine::game_object* contents = st.contents;
  auto* bgr = st.background->get_component<engine::sprite_renderer>();
  // A sorting layer of its own keeps the background apart from the creatures' drawing order.
  bgr->set_sorting_layer("bg");

  // The director sends effects from frame 14 on, so the lists they draw on are made before it.
  ns_fx::make_effect_lists(rt, nullptr);
  auto* d = rt.create_object("director")->add_component<moment_director>();
  // Front, upper back and lower back of each side.
  const placed mine[] = {{"emberpup", -1.2f, -1.3f, 96, 110}, {"finnow", -2.45f, -0.35f, 60, 100},
                         {"budling", -2.6f, -2.0f, 131, 140}};
  // The first entry is the one that gets hit; its 92 of 120 matches the bar values used in the
  // director's update.
  const placed theirs[] = {{"bloblet", 1.2f, -1.3f, 92, 120}, {"duskmare", 2.45f, -0.35f, 140, 150},
                           {"burrowl", 2.6f, -2.0f, 35, 90}};
  // Ids run from 2001 for the player's side and from 3001 for the enemy, so no two creatures share
  // one.
  int id = 2001;
  for (const placed& p : mine)
    d->my.push_back(std::make_unique<moment_creature>(rt, contents, p, ns_fx::team_enum::MY_TEAM, id++));
  id = 3001;
  for (const placed& p : theirs)
    d->enemy.push_back(std::make_unique<moment_creature>(rt, contents, p, ns_fx::team_enum::ENEMY_TEAM, id++));
  // Set before the skills below, whose targets are measured from it.
  d->clash = {0.0f, -0.55f, 0.0f};
  // A fire beam and a water bolt on their way to the clash.
  const struct {
    const char* file;
    vec3 from;
    // Mirrors the object and also decides on which side of the clash it stops.
    bool is_enemy;
  } skills[] = {{"skill_beam_fire", {-0.6f, -0.8f, 0.0f}, false}, {"skill_weapon_water", {0.75f, -0.8f, 0.0f}, true}};
  for (const auto& k : skills) {
    engine::game_object* o = rt.instantiate(std::string("prefab/skill/") + k.file, contents);
    auto* item = o ? o->get_component<ns_skill_obj::skill_obj_item_abstract>() : nullptr;
    // A prefab that is missing or has no skill component is left out, and the rest of the scene
    // still plays.
    if (!item) continue;
    item->reset_pos(k.from);
    item->set_flip(k.is_enemy);
    // The targets lie just either side of the clash and a little under it: x -0.15 for the beam
    // and 0.15 for the bolt, both at y -0.75. The reference lets the director notice if an object
    // has gone by frame 3.
    d->skills.emplace_back(engine::ref<ns_skill_obj::skill_obj_item_abstract>(item),
                           vec3{d->clash.x + (k.is_enemy ? 0.15f : -0.15f), d->clash.y - 0.2f, 0.0f});
  }
}

}  // namespace

void register_battle_moment(engine::runtime& rt) { rt.register_scene("battle_moment", build_battle_moment); }

}  // namespace app
