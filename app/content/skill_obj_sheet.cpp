/*
 * Stages skill objects, a summon circle and a capsule throw in three rows, so that they can be
 * seen in motion together. build_skill_obj_sheet places everything at rest and hands the moving
 * parts to a sheet_director, which starts them all on its third update. The director holds refs
 * and tests each one, so a part that could not be made is left out while the others still play.
 */
#include "app/content/skill_obj_sheet.h"

#include <string>

#include "app/content/preview_stage.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/capsule/capsule.h"
#include "game/battle/capsule/capsule_mgr.h"
#include "game/battle/ghost_figure/ghost_figure.h"
#include "game/battle/skill_obj/skill_obj_item.h"
#include "game/battle/skill_obj/skill_obj_template.h"
#include "game/battle/summon_circle/summon_circle.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/startup/startup.h"

namespace app {

namespace {

using engine::vec3;
using ns_skill_obj::skill_obj_item_abstract;

// A missing rig only logs a warning: the object stays in place without its picture. An enemy is
// mirrored by a negative x scale, so at 0.8 it gets -0.8 across and 0.8 up.
engine::game_object* creature(engine::runtime& rt, engine::game_object* parent, const std::string& name, vec3 at,
                              bool in_is_enemy, float scale = 1.0f) {
  engine::game_object* o = rt.create_object(name, parent);
  o->transform().set_position(at);
  auto* r = o->add_component<engine::skeleton_renderer>();
  r->start_animation = "idle";
  std::string err;
  if (!r->load(rt, "rig/creature/" + name, &err)) CM_LOG_WARNING("preview", "no rig " + name + ": " + err);
  o->transform().set_local_scale({in_is_enemy ? -scale : scale, scale, 1.0f});
  return o;
}

// Returns null when the prefab cannot be made or carries no skill item, so callers test the result
// before they queue a flight. Position and flip are set here, ahead of the moves the director
// starts.
skill_obj_item_abstract* skill_object(engine::runtime& rt, engine::game_object* parent, const std::string& file,
                                      vec3 at, bool in_is_enemy) {
  engine::game_object* o = rt.instantiate("prefab/skill/" + file, parent);
  if (!o) {
    CM_LOG_WARNING("preview", "no skill object " + file);
    return nullptr;
  }
  auto* item = o->get_component<skill_obj_item_abstract>();
  if (!item) return nullptr;
  item->reset_pos(at);
  item->set_flip(in_is_enemy);
  return item;
}

// Starts the flights a few frames in and holds the moment mid-flight.
class sheet_director : public engine::component {
 public:
  // One queued move: the object, the point it heads for and the seconds it takes. The start is
  // wherever skill_object placed it.
  struct flight {
    engine::ref<skill_obj_item_abstract> item;
    vec3 to;
    float duration;
  };
  std::vector<flight> flights;
  engine::ref<ns_summon_circle::summon_circle> circle;
  engine::ref<ns_ghost_figure::ghost_figure> figure;
  vec3 figure_from{}, figure_to{};

  void update() override {
    ++frame_;
    // The equality makes this run once: frame_ is raised first, so the third update starts the
    // motions and later ones pass by.
    if (frame_ == 3) {
      for (auto& f : flights)
        if (auto* it = f.item.get()) {
          // As in a battle: the short step forward sets a spray's reach,
          // then the clash move turns the object with its flight.
          it->move(f.to, f.duration, false);
          it->set_need_udpate_rotation(true);
          it->move(f.to, f.duration, true);
        }
      if (auto* c = circle.get()) {
        c->show();
        c->ani_normal();
      }
      if (auto* g = figure.get()) ns_ghost_figure::ghost_figure_mgr::instance().do_move(g, figure_from, figure_to, 0.8f);
    }
  }

 private:
  int frame_ = 0;
};

void build_skill_obj_sheet(engine::runtime& rt) {
  // Landscape shows 12.8 x 7.2 units; portrait keeps the 7.2-unit width.
  const preview_stage st = make_preview_stage(
      rt, [](bool portrait, float aspect) { return portrait ? 3.6f * aspect : 3.6f; }, "atlas/bg/game_type_1",
      [](bool, float size) { return 2.0f * size; }, false);
  engine::game_object* contents = st.contents;
  const bool portrait = st.portrait;
  // The stage adds this renderer even when the sprite does not load, so the pointer is used
  // without a test.
  auto* bgr = st.background->get_component<engine::sprite_renderer>();
  bgr->set_order_in_layer(-100);

  // Both layouts keep the outer creatures inside the view: 2.7 of a half width of 3.6 in portrait,
  // 5.4 of 6.4 in a 16:9 landscape. The rows sit at 3.4, 0 and -3.4, or at 2.2, 0 and -2.2.
  const float half_w = portrait ? 2.7f : 5.4f;
  const float row_gap = portrait ? 3.4f : 2.2f;
  const float top = row_gap, mid = 0.0f, low = -row_gap;
  auto* d = rt.create_object("director")->add_component<sheet_director>();

  // The clash: a fire beam against a water bolt, both half way.
  creature(rt, contents, "emberpup", {-half_w, top - 0.8f, 0.0f}, false, 0.8f);
  creature(rt, contents, "finnow", {half_w, top - 0.8f, 0.0f}, true, 0.8f);
  // The beam ends on this point and the bolt 0.3 to its right, so they meet without covering each
  // other's end. In landscape the beam covers 4.7 units in 0.5 seconds and the bolt 4.4 in 0.9, so
  // the beam arrives first.
  const vec3 clash{0.0f, top - 0.2f, 0.0f};
  if (auto* it = skill_object(rt, contents, "skill_beam_fire", {-half_w + 0.7f, top - 0.2f, 0.0f}, false))
    d->flights.push_back({engine::ref<skill_obj_item_abstract>(it), clash, 0.5f});
  if (auto* it = skill_object(rt, contents, "skill_weapon_water", {half_w - 0.7f, top - 0.2f, 0.0f}, true))
    d->flights.push_back({engine::ref<skill_obj_item_abstract>(it), {clash.x + 0.3f, clash.y, 0.0f}, 0.9f});

  // In flight: an electric orb rising and a poison spray going down-left.
  if (auto* it = skill_object(rt, contents, "skill_weapon_electric", {-half_w + 0.6f, mid - 0.6f, 0.0f}, false))
    d->flights.push_back({engine::ref<skill_obj_item_abstract>(it), {-0.6f, mid + 0.5f, 0.0f}, 1.2f});
  if (auto* it = skill_object(rt, contents, "skill_beam_poison", {half_w - 0.6f, mid + 0.4f, 0.0f}, true))
    d->flights.push_back({engine::ref<skill_obj_item_abstract>(it), {0.6f, mid - 0.4f, 0.0f}, 0.6f});
  if (auto* it = skill_object(rt, contents, "skill_weapon_ground", {-0.2f, mid - 0.9f, 0.0f}, false))
    d->flights.push_back({engine::ref<skill_obj_item_abstract>(it), {2.0f, mid - 0.9f, 0.0f}, 1.4f});

  // The summon circle with its creature appearing, a buffed creature with
  // its mark, and the figure flying into the capsule.
  const float x_circle = portrait ? -2.2f : -4.0f;
  if (auto* c = ns_summon_circle::make_summon_circle(rt, contents)) {
    c->set_position({x_circle, low - 0.6f, 0.0f});
    d->circle = engine::ref<ns_summon_circle::summon_circle>(c);
  }
  creature(rt, contents, "sproutle", {x_circle, low - 0.6f, 0.0f}, false, 0.8f);
  const float x_buff = portrait ? 0.4f : 0.0f;
  creature(rt, contents, "glimmo", {x_buff, low - 0.6f, 0.0f}, false, 0.8f);
  // The result is not queued as a flight, so the director never moves this mark; it stays over the
  // creature.
  skill_object(rt, contents, "skill_status_light", {x_buff, low + 0.05f, 0.0f}, false);
  const float x_cap = portrait ? 2.6f : 4.6f;
  // This point is the figure's target if no capsule is made. Otherwise the capsule's own centre
  // replaces it, read after the capsule is moved so that it matches the final place; the figure's
  // block must therefore come after this one.
  vec3 cap_center{x_cap, low - 0.2f, 0.0f};
  if (auto* cap = ns_capsule::capsule_mgr::instance().make_capsule()) {
    cap->owner().transform().set_position({x_cap, low - 0.8f, 0.0f});
    cap_center = cap->position_center();
  }
  if (auto* f = ns_ghost_figure::ghost_figure_mgr::instance().make_ghost_figure()) {
    d->figure = engine::ref<ns_ghost_figure::ghost_figure>(f);
    // The figure starts 2.4 units left of the capsule and above it: with x_cap 4.6 and low -2.2 in
    // landscape, from (2.2, -1.1). The director passes 0.8 with both points to do_move.
    d->figure_from = {x_cap - 2.4f, low + 1.1f, 0.0f};
    d->figure_to = cap_center;
  }
}

}  // namespace

void register_skill_obj_sheet(engine::runtime& rt) { rt.register_scene("skill_obj_sheet", build_skill_obj_sheet); }

}  // namespace app
