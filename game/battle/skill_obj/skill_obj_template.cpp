/*
 * Builds the skill object, ghost figure and summon circle prefabs in code. register_templates
 * walks the style and type pairs; for each, skill_template works out path, colours and object kind
 * and registers a builder under that path. A skill builder puts one item component on the root,
 * adds children for the look and hands the item the parts it drives. Registration must come before
 * anything is instantiated by path, as make_summon_circle does.
 */
#include "game/core/game_mgr.h"
#include "game/battle/skill_obj/skill_obj_template.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/battle/ghost_figure/ghost_figure.h"
#include "game/battle/skill_obj/skill_obj_place.h"
#include "game/battle/skill_obj/skill_obj_item.h"
#include "game/battle/skill_obj/skill_obj_list.h"
#include "game/battle/summon_circle/summon_circle.h"
#include "game/fx/content/fx_content.h"

namespace ns_skill_obj {

namespace {

using engine::color;
using engine::game_object;
using engine::min_max;
using obj_type = ns_skill::skill_enum::object_type;
using style = ns_skill::skill_enum::style;

// Indexed by property number, so the order is fixed: the colour lookups and the numbers tested in
// skill_obj_kind_of and beam_particle count the same way, for example 4 for grass and 7 for
// poison.
constexpr std::array<const char*, 12> k_type_names = {"normal", "fire",     "water",  "electric", "grass", "ice",
                                                      "fighting", "poison", "ground", "bug",      "light", "dark"};
// Indexed by the style enum cast to int, and register_templates casts the index back. A new style
// needs its name at the matching place.
constexpr std::array<const char*, 5> k_style_names = {"weapon", "booster", "beam", "slash", "status"};
// The base that the parts of a skill object are ordered around: trails sit at 39, bodies at 40,
// highlights at 41 or 42 and the slash blade at 45.
constexpr int ORDER_SKILL = 40;
constexpr const char* FILENAME_RAGE = "skill_status_rage";
constexpr const char* SORTING_LAYER = "Default";

std::shared_ptr<const engine::sprite> fx_sprite(game_object& root, const char* name) {
  return root.rt().resources().load<engine::sprite>(std::string("atlas/fx/") + name).asset;
}

// Moves each channel towards white by the share t and leaves alpha alone. A channel of 0.2 with t
// 0.6 becomes 0.2 + 0.8 * 0.6 = 0.68.
color white_mix(color c, float t) {
  return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// A soft white strip for the beams: bright in the middle of its height,
// transparent at the edges, with a brighter pulse along its length that the
// scrolling shows moving.
std::shared_ptr<const engine::texture> beam_texture() {
  // Made on the first call and shared by every beam afterwards.
  static std::shared_ptr<const engine::texture> tex = [] {
    constexpr int w = 32, h = 16;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
      // Maps the row's centre to -1..1, so the strip is symmetric: row 0 gives -0.9375 and row 15
      // gives 0.9375. The edge factor there is about 0.12, against almost 1 in the middle rows.
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2.0f - 1.0f;
      const float edge = std::max(0.0f, 1.0f - v * v);
      for (int x = 0; x < w; ++x) {
        // Dividing by w rather than w - 1 makes the column after the last equal column 0, so the
        // pulse repeats without a seam when the texture is tiled.
        const float u = static_cast<float>(x) / static_cast<float>(w);
        const float pulse = 0.75f + 0.25f * std::cos(u * 6.2831853f);
        // The pulse runs from 1.0 at column 0 down to 0.5 at column 16. The 1.15 gain pushes the
        // brightest texels past 1, hence the clamp: row 8 gives 1.0 at column 0 and about 0.57 at
        // column 16.
        const float a = std::min(1.0f, edge * pulse * 1.15f);
        const auto A = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
        // Alpha goes in the top byte and the colour stays full white even where transparent, so
        // the line's start and end colours alone decide the hue.
        px[static_cast<std::size_t>(y * w + x)] = (A << 24) | 0x00FFFFFFu;
      }
    }
    return std::make_shared<const engine::texture>(w, h, std::move(px));
  }();
  return tex;
}

engine::sprite_renderer* add_sprite(game_object& obj, game_object& root, const char* name, color tint, int order) {
  auto* sr = obj.add_component<engine::sprite_renderer>();
  sr->spr = fx_sprite(root, name);
  sr->tint = tint;
  sr->set_sorting_layer(SORTING_LAYER);
  sr->set_order_in_layer(order);
  return sr;
}

// Sets what the looping effects share; callers add rate, speed, lifetime, size and shape. Each
// particle starts with a colour between from and to, and the lifetime gradient multiplies it,
// easing alpha to 0.8 at 70 percent of its life and then to 0.
engine::particle_system* add_particles(game_object& obj, game_object& root, const char* name, color from, color to,
                                       engine::blend_mode blend, int order) {
  auto* ps = obj.add_component<engine::particle_system>();
  ps->looping = true;
  ps->play_on_awake = true;
  ps->duration = 1.0f;
  ps->max_particles = 160;
  ps->start_color = engine::min_max_color::between(from, to);
  ps->use_color_over_lifetime = true;
  ps->color_over_lifetime = engine::gradient{{0.0f, color{1, 1, 1, 1}}, {0.7f, color{1, 1, 1, 0.8f}}, {1.0f, color{1, 1, 1, 0}}};
  auto* pr = obj.add_component<engine::particle_renderer>();
  pr->spr = fx_sprite(root, name);
  pr->blend = blend;
  pr->set_sorting_layer(SORTING_LAYER);
  pr->set_order_in_layer(order);
  return ps;
}

// A skeletal orb of the type's colour playing one looping animation.
game_object* add_orb(game_object& root, const char* animation, color tint, float scale) {
  game_object* model = root.create_child("model");
  auto* r = model->add_component<engine::skeleton_renderer>();
  r->set_sorting_layer(SORTING_LAYER);
  r->set_order_in_layer(ORDER_SKILL);
  r->tint = tint;
  std::string error;
  // A rig that fails to load is only logged, so the template is still built and the item on its
  // root can still work.
  if (!r->load(root.rt(), "rig/prop/skill_orb", &error)) CM_LOG_WARNING("ns_skill_obj.template", "no orb rig: " + error);
  r->play(animation, true);
  model->transform().set_local_scale({scale, scale, 1.0f});
  return model;
}

// Keeps a unit-kind object at its caster's skill position, so its look goes
// with the creature through the whole flight.
class follow_caster : public engine::component {
 public:
  // Runs in the late step so that the caster's move in this frame's update is already in the
  // position it reads. It writes this object's own transform, whereas moving the item would move
  // the unit.
  void late_update() override {
    auto* item = owner().get_component<skill_obj_item_unit>();
    if (!item || !item->skill_obj_data()) return;
    // This is the fighting unit of the item's side, which may differ from the unit that made the
    // request.
    ns_unit::unit* u = item->unit();
    if (!u) return;
    transform().set_position(find_skill_pos(u, item->style(), item->is_pos_root()));
  }
};

// A crescent that sweeps and fades, again and again while the slash lasts.
class slash_motion : public engine::component {
 public:
  engine::ref<engine::sprite_renderer> sprite;
  float period = 0.45f;
  // p is the share of the current sweep, 0 to just under 1. The angle falls from 50 to -50 degrees
  // while the scale grows from 0.8 to 1.3, and alpha rises over the first fifth, then fades. At p
  // 0.6 that is -10 degrees, scale 1.1 and alpha 0.5. period must not be zero.
  void update() override {
    t_ += game_mgr::instance().time_elapsed();
    const float p = std::fmod(t_, period) / period;
    transform().set_local_rotation(50.0f - 100.0f * p);
    const float s = 0.8f + 0.5f * p;
    transform().set_local_scale({s, s, 1.0f});
    if (auto* sr = sprite.get()) sr->tint.a = p < 0.2f ? p / 0.2f : 1.0f - (p - 0.2f) / 0.8f;
  }

 private:
  float t_ = 0.0f;
};

void weapon_sprite(game_object& root, color main, color dark) {
  auto* item = root.add_component<skill_obj_item_sprite>();
  // The art points right, so the default of LEFT has to be replaced: refresh_dir flips whenever
  // the caster's facing differs from this value.
  item->dir_default_ = game_enum::dir::RIGHT;
  game_object* trail = root.create_child("trail");
  auto* ps = add_particles(*trail, root, "fx_dot", main, white_mix(main, 0.6f), engine::blend_mode::additive,
                           ORDER_SKILL - 1);
  // World space leaves each particle where it was born while the object flies on, which is what
  // makes a trail; in local space the particles would travel along with the body.
  ps->space = engine::simulation_space::world;
  ps->rate_over_time = 36.0f;
  ps->start_speed = min_max::between(0.1f, 0.4f);
  ps->start_lifetime = min_max::between(0.25f, 0.45f);
  ps->start_size = min_max::between(0.16f, 0.3f);
  ps->shape.type = engine::emitter_shape::kind::circle;
  ps->shape.radius = 0.12f;
  ps->use_size_over_lifetime = true;
  ps->size_over_lifetime = engine::curve{{0.0f, 1.0f}, {1.0f, 0.2f}};
  game_object* body = root.create_child("body");
  add_sprite(*body, root, "fx_bolt", main, ORDER_SKILL);
  body->transform().set_local_scale({0.9f, 0.9f, 1.0f});
  game_object* shine = root.create_child("shine");
  add_sprite(*shine, root, "fx_spark", white_mix(dark, 0.85f), ORDER_SKILL + 1);
  // Set forward along x, the way the art faces, so the highlight sits near the tip of the bolt.
  shine->transform().set_local_position({0.18f, 0.0f, 0.0f});
  shine->transform().set_local_scale({0.7f, 0.7f, 1.0f});
}

// The same layout as weapon_sprite, with an animated orb in place of the bolt and a trail of
// sparks at random angles.
void weapon_skeleton(game_object& root, color main) {
  auto* item = root.add_component<skill_obj_item_skeleton>();
  item->dir_default_ = game_enum::dir::RIGHT;
  game_object* trail = root.create_child("trail");
  auto* ps = add_particles(*trail, root, "fx_spark", main, color::white(), engine::blend_mode::additive,
                           ORDER_SKILL - 1);
  ps->space = engine::simulation_space::world;
  ps->rate_over_time = 24.0f;
  ps->start_speed = min_max::between(0.2f, 0.6f);
  ps->start_lifetime = min_max::between(0.3f, 0.5f);
  ps->start_size = min_max::between(0.12f, 0.22f);
  ps->shape.type = engine::emitter_shape::kind::circle;
  ps->shape.radius = 0.2f;
  ps->start_rotation = min_max::between(0.0f, 360.0f);
  add_orb(root, "idle", main, 0.85f);
}

void beam_line(game_object& root, color main, color dark) {
  auto* item = root.add_component<skill_obj_item_line>();
  item->dir_default_ = game_enum::dir::RIGHT;
  item->scroll_speed_ = 3.0f;
  item->head_pos_ratio_ = 1.0f;
  game_object* line = root.create_child("line");
  auto* lr = line->add_component<engine::line_renderer>();
  lr->use_world_space = true;
  // Both points must exist from the start: the item reads and writes index 0 as the flight's start
  // and index 1 as its target, and an index without a point reads as zero.
  lr->points = {{0.0f, 0.0f}, {0.0f, 0.0f}};
  lr->width = 0.42f;
  lr->tex = beam_texture();
  lr->tile_length = 0.9f;
  lr->start_color = white_mix(main, 0.3f);
  lr->end_color = main;
  lr->blend = engine::blend_mode::normal;
  lr->set_sorting_layer(SORTING_LAYER);
  lr->set_order_in_layer(ORDER_SKILL);
  // The item sits on the root and the renderer on a child, so this reference is how it reaches the
  // line; head and tail are handed over below in the same way.
  item->line_renderer_ = engine::ref<engine::line_renderer>(lr);
  game_object* head = root.create_child("head");
  add_sprite(*head, root, "fx_burst", main, ORDER_SKILL + 1)->transform().set_local_scale({0.45f, 0.45f, 1.0f});
  // A child of the head, so it follows the head and takes on its scale: 0.5 inside 0.45 draws at
  // 0.225 of the sprite's size.
  game_object* ring = head->create_child("ring");
  add_sprite(*ring, root, "fx_ring", white_mix(dark, 0.5f), ORDER_SKILL + 2);
  ring->transform().set_local_scale({0.5f, 0.5f, 1.0f});
  item->game_obj_head_ = engine::ref<game_object>(head);
  game_object* tail = root.create_child("tail");
  add_sprite(*tail, root, "fx_ring", main, ORDER_SKILL + 1);
  item->game_obj_tail_ = engine::ref<game_object>(tail);
}

void beam_particle(game_object& root, color main, color dark, int in_property) {
  auto* item = root.add_component<skill_obj_item_particle>();
  item->dir_default_ = game_enum::dir::RIGHT;
  game_object* sys = root.create_child("spray");
  // Grass throws leaves (sparks), poison bubbles (rings), ground and bug dust.
  const char* sprite = in_property == 4 ? "fx_spark" : in_property == 7 ? "fx_ring" : "fx_puff";
  auto* ps = add_particles(*sys, root, sprite, main, white_mix(dark, 0.3f), engine::blend_mode::normal, ORDER_SKILL);
  ps->rate_over_time = 45.0f;
  // A starting value only: when the object moves, the item sets the particle speed so that the
  // particles cover the distance to the target.
  ps->start_speed = 2.0f;
  ps->start_lifetime = 0.35f;
  ps->start_size = min_max::between(0.18f, 0.34f);
  ps->start_rotation = min_max::between(0.0f, 360.0f);
  ps->angular_velocity = min_max::between(-120.0f, 120.0f);
  ps->shape.type = engine::emitter_shape::kind::cone;
  ps->shape.angle = 7.0f;
  ps->shape.radius = 0.1f;
  // Replaces the shared cap of 160. With 45 particles a second living 0.35 seconds, about 16 are
  // alive at once, far below either cap.
  ps->max_particles = 200;
  item->particle_system_ = engine::ref<engine::particle_system>(ps);
}

// The subclass matters beyond its look: its style() is fixed to slash or booster, and
// follow_caster passes that on when it asks for the skill position. Any style but SLASH becomes a
// booster; skill_obj_kind_of sends only these two here.
void unit_kind(game_object& root, style in_style, color main) {
  skill_obj_item_unit* item = nullptr;
  if (in_style == style::SLASH) item = root.add_component<skill_obj_item_unit_slash>();
  else item = root.add_component<skill_obj_item_unit_booster>();
  item->dir_default_ = game_enum::dir::RIGHT;
  // Must share the root with the item, because it looks the item up on its own object.
  root.add_component<follow_caster>();
  if (in_style == style::SLASH) {
    game_object* blade = root.create_child("blade");
    // slash_motion rewrites rotation and scale each frame but not position, so this offset in
    // front of the caster stays.
    blade->transform().set_local_position({0.45f, 0.0f, 0.0f});
    auto* sr = add_sprite(*blade, root, "fx_crescent", main, ORDER_SKILL + 5);
    auto* m = blade->add_component<slash_motion>();
    m->sprite = engine::ref<engine::sprite_renderer>(sr);
  } else {
    game_object* lines = root.create_child("speed");
    auto* ps = add_particles(*lines, root, "fx_dot", white_mix(main, 0.4f), main, engine::blend_mode::additive,
                             ORDER_SKILL - 1);
    // World space again: the dots stay behind as the root follows the charging caster, so they
    // read as speed lines.
    ps->space = engine::simulation_space::world;
    ps->rate_over_time = 40.0f;
    ps->start_speed = min_max::between(0.2f, 0.8f);
    ps->start_lifetime = min_max::between(0.25f, 0.4f);
    ps->start_size = min_max::between(0.15f, 0.32f);
    ps->shape.type = engine::emitter_shape::kind::box;
    ps->shape.size = {0.3f, 0.9f};
  }
}

void status_mark(game_object& root, color main) {
  auto* item = root.add_component<skill_obj_item_status>();
  item->dir_default_ = game_enum::dir::RIGHT;
  game_object* model = add_orb(root, "status", main, 0.55f);
  // Raises the mark above the root. The offset is on the child, so the root itself can stand at
  // the position the item is given.
  model->transform().set_local_position({0.0f, 0.95f, 0.0f});
}

void skill_template(engine::runtime& rt, style in_style, int in_property) {
  const std::string path = std::string("prefab/skill/") + skill_obj_filename(in_style, in_property);
  const color main = ns_fx::type_color(in_property), dark = ns_fx::type_color_dark(in_property);
  const obj_type kind = skill_obj_kind_of(in_style, in_property);
  // The builder may run long after this call, so it captures its values by copy and nothing from
  // this stack frame by reference.
  rt.templates().add(path, [in_style, in_property, main, dark, kind](game_object& root) {
    switch (kind) {
      case obj_type::SPRITE: weapon_sprite(root, main, dark); break;
      case obj_type::SKELETON:
        // Status marks and odd-numbered weapons are both SKELETON, so the style has to tell them
        // apart.
        if (in_style == style::STATUS) status_mark(root, main);
        else weapon_skeleton(root, main);
        break;
      case obj_type::LINE: beam_line(root, main, dark); break;
      case obj_type::PARTICLE: beam_particle(root, main, dark, in_property); break;
      case obj_type::UNIT: unit_kind(root, in_style, main); break;
      // A kind without a builder leaves the root bare, with no item component on it.
      default: break;
    }
  });
}

void ghost_figure_template(engine::runtime& rt) {
  const std::string path =
      std::string(ns_ghost_figure::ghost_figure_factory::PATH) + ns_ghost_figure::ghost_figure_factory::get_filename(0);
  rt.templates().add(path, [](game_object& root) {
    // The figure is drawn by a child called model, and the component on the root keeps a reference
    // to that child. A missing rig is logged and leaves the structure intact.
    game_object* model = root.rt().create_object("model", &root);
    auto* r = model->add_component<engine::skeleton_renderer>();
    r->set_sorting_layer("Effect");
    std::string error;
    if (!r->load(root.rt(), "rig/prop/ghost_figure", &error))
      CM_LOG_WARNING(ns_ghost_figure::ghost_figure::TAG, "no figure rig: " + error);
    auto* f = root.add_component<ns_ghost_figure::ghost_figure>();
    f->game_obj_model_ = model;
  });
}

// Built like the ghost figure, under the path that make_summon_circle instantiates.
void summon_circle_template(engine::runtime& rt) {
  rt.templates().add(ns_summon_circle::summon_circle::PATH, [](game_object& root) {
    game_object* model = root.rt().create_object("model", &root);
    auto* r = model->add_component<engine::skeleton_renderer>();
    r->set_sorting_layer("Effect");
    std::string error;
    if (!r->load(root.rt(), "rig/prop/summon_circle", &error))
      CM_LOG_WARNING(ns_summon_circle::summon_circle::TAG, "no circle rig: " + error);
    auto* c = root.add_component<ns_summon_circle::summon_circle>();
    c->game_obj_model_ = model;
  });
}

}  // namespace

// Style 2 with property 4 gives skill_beam_grass. A style or property outside the name tables
// gives an empty string, so callers should check for that before building a path.
std::string skill_obj_filename(style in_style, int in_property) {
  const int s = static_cast<int>(in_style);
  if (s < 0 || s >= static_cast<int>(k_style_names.size()) || in_property < 0 ||
      in_property >= static_cast<int>(k_type_names.size()))
    return {};
  return std::string("skill_") + k_style_names[static_cast<std::size_t>(s)] + "_" +
         k_type_names[static_cast<std::size_t>(in_property)];
}

obj_type skill_obj_kind_of(style in_style, int in_property) {
  switch (in_style) {
    // Weapons alternate by property number: water, 2, is a sprite and fire, 1, a skeleton.
    case style::WEAPON: return in_property % 2 == 0 ? obj_type::SPRITE : obj_type::SKELETON;
    case style::BEAM:
      // Grass, poison, ground and bug beams spray particles, while the other types draw a line. A
      // property added here also gets its particle sprite from the choice in beam_particle, where
      // fx_puff is the fallback.
      return in_property == 4 || in_property == 7 || in_property == 8 || in_property == 9 ? obj_type::PARTICLE
                                                                                           : obj_type::LINE;
    case style::SLASH:
    case style::BOOSTER: return obj_type::UNIT;
    case style::STATUS: return obj_type::SKELETON;
    default: return obj_type::NONE;
  }
}

void register_templates(engine::runtime& rt) {
  // Five styles by twelve types make 60 templates, with the bounds taken from the name tables so
  // that each pair has a file name.
  for (int s = 0; s < static_cast<int>(k_style_names.size()); ++s)
    for (int p = 0; p < static_cast<int>(k_type_names.size()); ++p) skill_template(rt, static_cast<style>(s), p);
  // The rage after a failed capture: a fighting-red mark.
  const color rage = ns_fx::type_color(6);
  // Rage belongs to no style and type pair, so the loop does not cover it and it gets its own file
  // name.
  rt.templates().add(std::string("prefab/skill/") + FILENAME_RAGE, [rage](game_object& root) { status_mark(root, rage); });
  ghost_figure_template(rt);
  summon_circle_template(rt);
}

// The returned component belongs to the new object and goes when that object is destroyed.
skill_obj_list* make_skill_obj_list(engine::runtime& rt, engine::game_object* in_parent) {
  game_object* obj = rt.create_object("skill_obj_list", in_parent);
  return obj->add_component<skill_obj_list>();
}

}  // namespace ns_skill_obj

namespace ns_summon_circle {

summon_circle* make_summon_circle(engine::runtime& rt, engine::game_object* in_parent) {
  engine::game_object* obj = rt.instantiate(summon_circle::PATH, in_parent);
  // Instantiation gives null when it fails, and the caller then gets null as well.
  if (!obj) return nullptr;
  obj->set_name("summon_circle");
  auto* c = obj->get_component<summon_circle>();
  // The circle starts hidden, and whoever shows it must activate the object. The component is
  // fetched first, so the returned pointer does not depend on looking it up on an inactive object.
  obj->set_active(false);
  return c;
}

}  // namespace ns_summon_circle
