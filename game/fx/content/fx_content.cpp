/*
 * Registers, under the paths the game loads by, builder functions that assemble particle systems,
 * sprites, text and motion components on a root object handed to them. The builders capture their
 * colours, sizes and looks by value, because they can run after the registering function has
 * returned. Particle systems start from the quiet defaults of add_system, and one-shot bursts are
 * then filled from a burst_look. make_effect_lists instantiates the number templates by path, so
 * install has to come first.
 */
#include "game/fx/content/fx_content.h"

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/lent_vector.h"
#include "engine/motion/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/fx/content/fx_motion.h"
#include "game/fx/effect/damage_effect.h"
#include "game/fx/effect/effect_abstract.h"
#include "game/fx/effect/gold_effect.h"
#include "game/fx/effect/hit_effect.h"
#include "game/fx/particle/particle_item.h"
#include "game/fx/particle/particle_list.h"
#include "game/fx/particle/particle_mgr.h"

namespace ns_fx {

namespace {

using engine::color;
using engine::game_object;
using engine::min_max;
using engine::particle_system;
using engine::vec2;
using engine::vec3;

// Splits 0xRRGGBB into channels from 0 to 1: 0xFF8A4C holds 255, 138 and 76, which gives red 1.0,
// green 0.54 and blue 0.30. Bits above the low 24 are dropped, so alpha comes only through the
// second argument.
constexpr color hex(std::uint32_t rgb, float a = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 255u) / 255.0f, static_cast<float>((rgb >> 8) & 255u) / 255.0f,
          static_cast<float>(rgb & 255u) / 255.0f, a};
}

// The palette (assets/README.md).
constexpr color k_ink = hex(0x35294A);
constexpr color k_white = hex(0xFFFFFF);
constexpr color k_yellow = hex(0xFFD45C);
constexpr color k_yellow_dark = hex(0xE8A93A);
constexpr color k_red = hex(0xFF8A7A);
constexpr color k_red_dark = hex(0xD9574A);
constexpr color k_slate = hex(0xB9B3C8);
constexpr color k_purple = hex(0xB79BEA);
constexpr color k_blue = hex(0x6EC1F5);

// Both tables are indexed by the creature type and have to keep the same order and length. The 12
// is also written out in the range checks of type_color and type_color_dark and in the loop of
// install, so adding a type means changing all of these.
constexpr std::array<std::uint32_t, 12> k_type_base = {0xCDBBA0, 0xFF8A4C, 0x56ADF2, 0xFFD23F, 0x6FCC63, 0x8FDDEB,
                                                      0xE0685A, 0xB574D8, 0xCF9F61, 0xA9C441, 0xFFE58A, 0x6A5A8C};
constexpr std::array<std::uint32_t, 12> k_type_dark = {0xA08D72, 0xD9552B, 0x2F7CC4, 0xE0A21C, 0x3F9A3C, 0x4FAFC6,
                                                      0xA83A36, 0x7D48A8, 0x9A6C38, 0x76922A, 0xE7B93E, 0x43365F};

constexpr const char* k_atlas = "atlas/fx/";

// Resources are reached through the runtime of the object being built, so the builders need not
// capture a runtime.
std::shared_ptr<const engine::sprite> fx_sprite(game_object& root, const char* name) {
  auto r = root.rt().resources().load<engine::sprite>(std::string(k_atlas) + name);
  return r.asset;
}

// A particle system with its renderer on a new child (or the object itself).
particle_system* add_system(game_object& obj, const char* sprite_name, engine::blend_mode blend) {
  // Left like this the system emits nothing by itself: no autoplay, no loop and a rate of 0.
  // Bursts get their particles from configure_burst, while the hit and charge templates switch
  // looping, autoplay and rate on. The cap of 200 leaves ample room: a rate of 28 with lifetimes
  // up to 0.4 seconds keeps about 11 particles alive.
  auto* ps = obj.add_component<particle_system>();
  ps->play_on_awake = false;
  ps->looping = false;
  ps->rate_over_time = 0.0f;
  ps->max_particles = 200;
  auto* pr = obj.add_component<engine::particle_renderer>();
  pr->spr = fx_sprite(obj, sprite_name);
  pr->blend = blend;
  pr->set_sorting_layer("Default");
  return ps;
}

// Looks are written as positional initialisers, so the order of these fields matters: one inserted
// in the middle would shift the values after it. Trailing fields that are left out keep the
// defaults given here, such as a circle of radius 0.1 without spin.
struct burst_look {
  const char* sprite = "fx_dot";
  engine::blend_mode blend = engine::blend_mode::normal;
  int count = 20;
  min_max speed = min_max::between(1.5f, 3.5f);
  min_max lifetime = min_max::between(0.4f, 0.8f);
  min_max size = min_max::between(0.12f, 0.28f);
  color from = k_white;
  color to = k_white;
  vec2 gravity{};
  engine::emitter_shape::kind shape = engine::emitter_shape::kind::circle;
  float radius = 0.1f;
  float angle = 25.0f;
  bool spin = false;
};

particle_system* configure_burst(particle_system* ps, const burst_look& l) {
  ps->duration = 1.0f;
  // The whole count is released at time 0, and since add_system left the rate at 0, nothing
  // follows it.
  ps->bursts.push_back({0.0f, l.count});
  ps->start_speed = l.speed;
  ps->start_lifetime = l.lifetime;
  ps->start_size = l.size;
  ps->start_color = engine::min_max_color::between(l.from, l.to);
  ps->gravity = l.gravity;
  ps->shape.type = l.shape;
  ps->shape.radius = l.radius;
  ps->shape.angle = l.angle;
  // Without spin the rotation settings stay untouched; with it, particles start at mixed angles
  // and turn in either direction at up to 180 degrees a second.
  if (l.spin) {
    ps->start_rotation = min_max::between(0.0f, 360.0f);
    ps->angular_velocity = min_max::between(-180.0f, 180.0f);
  }
  ps->use_color_over_lifetime = true;
  // The stops are white, so only alpha varies: a particle living 0.5 seconds stays nearly opaque
  // until 0.3 and has faded out by 0.5 instead of vanishing at once. The size curve below peaks at
  // 0.2 of the lifetime, here after 0.1 seconds.
  ps->color_over_lifetime = engine::gradient{{0.0f, color{1, 1, 1, 1}}, {0.6f, color{1, 1, 1, 0.9f}}, {1.0f, color{1, 1, 1, 0}}};
  ps->use_size_over_lifetime = true;
  ps->size_over_lifetime = engine::curve{{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.4f}};
  return ps;
}

// A one-shot particle template: the root carries the item and its first
// system; further looks go on children, each following the requested scale.
void particle_template(engine::runtime& rt, ns_particle::particle_enum::type in_type,
                       std::vector<burst_look> in_looks) {
  const std::string path = ns_particle::particle_mgr::get_path(in_type);
  rt.templates().add(path, [in_looks](game_object& root) {
    auto* item = root.add_component<ns_particle::particle_item>();
    for (std::size_t i = 0; i < in_looks.size(); ++i) {
      // The first look sits on the root, the others on sub_1, sub_2 and so on: WATER_D has its
      // dots on the root and its ring on sub_1. particle_system_ refers to the root's system
      // alone, whereas sub_list_ receives an entry for each look, the root's included.
      game_object* obj = i == 0 ? &root : root.create_child("sub_" + std::to_string(i));
      auto* ps = configure_burst(add_system(*obj, in_looks[i].sprite, in_looks[i].blend), in_looks[i]);
      if (i == 0) item->particle_system_ = engine::ref<particle_system>(ps);
      auto* sub = obj->add_component<ns_particle::particle_sub_item>();
      sub->scale_type_ = ns_particle::particle_enum::scale_type::START_SIZE;
      item->sub_list_.emplace_back(sub);
    }
  });
}

void register_particles(engine::runtime& rt) {
  using type = ns_particle::particle_enum::type;
  // Negative y pulls the water down; the fire look further on uses +2.5, so its sparks are drawn
  // upwards.
  const vec2 fall{0.0f, -7.0f};
  burst_look water{"fx_dot", engine::blend_mode::normal, 22, min_max::between(2.0f, 4.0f),
                   min_max::between(0.45f, 0.8f), min_max::between(0.12f, 0.26f), type_color(2), k_blue, fall};
  // A single particle with speed 0 and no gravity stays where it spawns, so the ring changes only
  // in size and alpha. A plain number in place of min_max::between gives a fixed value.
  burst_look water_ring{"fx_ring", engine::blend_mode::normal, 1, 0.0f, 0.45f, 0.9f, k_white, type_color(2)};
  particle_template(rt, type::WATER_D, {water, water_ring});
  burst_look fire{"fx_spark", engine::blend_mode::additive, 24, min_max::between(1.5f, 3.5f),
                  min_max::between(0.35f, 0.7f), min_max::between(0.15f, 0.32f), type_color(1), k_yellow,
                  {0.0f, 2.5f}, engine::emitter_shape::kind::cone, 0.3f, 40.0f, true};
  particle_template(rt, type::FIRE_D, {fire});
  burst_look touch{"fx_ring", engine::blend_mode::normal, 1, 0.0f, 0.35f, 0.6f, k_white, k_white};
  burst_look touch_sparks{"fx_spark", engine::blend_mode::additive, 8, min_max::between(1.0f, 2.0f), 0.3f,
                          min_max::between(0.08f, 0.14f), k_yellow, k_white};
  particle_template(rt, type::TOUCH_UI, {touch, touch_sparks});
  burst_look win{"fx_spark", engine::blend_mode::normal, 30, min_max::between(2.0f, 4.5f),
                 min_max::between(0.6f, 1.1f), min_max::between(0.18f, 0.36f), k_yellow, k_white,
                 {0.0f, -2.0f}};
  // The initialiser stops at gravity, and spin comes three fields later. Setting it here keeps the
  // default shape, radius and angle; the fire look has to spell all three out to reach it.
  win.spin = true;
  burst_look win_glow{"fx_dot", engine::blend_mode::additive, 12, min_max::between(0.5f, 1.5f), 0.8f,
                      min_max::between(0.3f, 0.5f), k_yellow_dark, k_yellow};
  particle_template(rt, type::BATTLE_WIN, {win, win_glow});
  burst_look lose{"fx_puff", engine::blend_mode::normal, 10, min_max::between(0.4f, 1.2f),
                  min_max::between(0.7f, 1.1f), min_max::between(0.25f, 0.45f), k_slate, hex(0x8C86A0),
                  {0.0f, -1.0f}};
  particle_template(rt, type::BATTLE_LOSE, {lose});
  burst_look draw{"fx_spark", engine::blend_mode::normal, 18, min_max::between(1.5f, 3.0f),
                  min_max::between(0.5f, 0.8f), min_max::between(0.14f, 0.26f), k_purple, k_white};
  particle_template(rt, type::BATTLE_DRAW, {draw});
  burst_look boom{"fx_spark", engine::blend_mode::additive, 26, min_max::between(2.5f, 5.0f),
                  min_max::between(0.3f, 0.6f), min_max::between(0.16f, 0.34f), k_yellow, type_color(1)};
  boom.spin = true;
  burst_look smoke{"fx_puff", engine::blend_mode::normal, 8, min_max::between(0.6f, 1.4f),
                   min_max::between(0.6f, 0.9f), min_max::between(0.3f, 0.5f), k_slate, k_white, {0.0f, 0.8f}};
  particle_template(rt, type::EXPLOSION_TEST, {boom, smoke});
}

// A typed explosion: a growing, fading burst with sparks and smoke.
void explosion_template(engine::runtime& rt, const std::string& in_path, color in_main, color in_dark) {
  // The main colour tints the burst and one end of the sparks' range. The dark one goes only into
  // the smoke, at alpha 0.8 and ranging to slate.
  rt.templates().add(in_path, [in_main, in_dark](game_object& root) {
    root.add_component<ns_effect::effect_ani>();
    // The burst has a child of its own because burst_motion overwrites local scale and rotation
    // while it runs; on the root that would also distort the sparks and smoke and replace any
    // scale given to the effect.
    game_object* burst = root.create_child("burst");
    auto* sr = burst->add_component<engine::sprite_renderer>();
    sr->spr = fx_sprite(root, "fx_burst");
    // burst_motion takes the tint it finds when first enabled with its sprite as the base for
    // fading, so the colour must be on the renderer by then.
    sr->tint = in_main;
    sr->set_sorting_layer("Default");
    sr->set_order_in_layer(20);
    auto* motion = burst->add_component<burst_motion>();
    motion->sprite = engine::ref<engine::sprite_renderer>(sr);
    game_object* sparks = root.create_child("sparks");
    burst_look l{"fx_spark", engine::blend_mode::additive, 18, min_max::between(2.5f, 4.5f),
                 min_max::between(0.25f, 0.5f), min_max::between(0.12f, 0.26f), in_main, k_white};
    l.spin = true;
    auto* ps = configure_burst(add_system(*sparks, l.sprite, l.blend), l);
    // Autoplay is turned back on because this template hands its systems to no component that
    // could start them, unlike particle_template, whose item gets a reference.
    ps->play_on_awake = true;
    game_object* smoke = root.create_child("smoke");
    burst_look s{"fx_puff", engine::blend_mode::normal, 6, min_max::between(0.5f, 1.2f), min_max::between(0.4f, 0.6f),
                 min_max::between(0.25f, 0.4f), in_dark.with_alpha(0.8f), k_slate};
    auto* ps2 = configure_burst(add_system(*smoke, s.sprite, s.blend), s);
    ps2->play_on_awake = true;
  });
}

// Restarts a child's systems whenever the effect shows again.
struct restart_on_enable : engine::component {
  void on_enable() override {
    engine::lent_vector<particle_system*> systems;
    owner().get_components_in_children<particle_system>(*systems, true);
    for (auto* ps : *systems) {
      // Stopping before playing makes a system that is still running from an earlier showing begin
      // anew.
      ps->stop(false, true);
      ps->play(false);
    }
  }
};

// A clash glow of one side: a slowly turning burst of the type's colour and
// sparks that keep coming until the battle resets the effect.
void hit_template(engine::runtime& rt, int in_property) {
  // Built from the factory's own constant and the file name for the property, so the key follows a
  // change to either.
  const std::string path = std::string(ns_effect::hit_effect_factory::PATH) + ns_effect::effect_file_of_property(in_property);
  const color main = type_color(in_property), dark = type_color_dark(in_property);
  rt.templates().add(path, [main, dark](game_object& root) {
    root.add_component<ns_effect::hit_effect>();
    game_object* glow = root.create_child("glow");
    auto* sr = glow->add_component<engine::sprite_renderer>();
    sr->spr = fx_sprite(root, "fx_burst");
    sr->tint = main;
    sr->set_order_in_layer(30);
    glow->transform().set_local_scale({0.55f, 0.55f, 1.0f});
    game_object* sparks = root.create_child("sparks");
    auto* ps = add_system(*sparks, "fx_spark", engine::blend_mode::additive);
    // Looping, autoplay and rate undo the quiet defaults of add_system and make a steady stream
    // instead of a burst; with the rate left at 0 no spark would appear.
    ps->looping = true;
    ps->play_on_awake = true;
    ps->duration = 1.0f;
    ps->rate_over_time = 28.0f;
    ps->start_speed = min_max::between(1.5f, 3.0f);
    ps->start_lifetime = min_max::between(0.2f, 0.4f);
    ps->start_size = min_max::between(0.08f, 0.18f);
    ps->start_color = engine::min_max_color::between(main, k_white);
    ps->shape.type = engine::emitter_shape::kind::cone;
    ps->shape.angle = 70.0f;
    ps->shape.rotation = 90.0f;  // towards -x: away from the opponent (mirrored for the enemy)
    ps->use_color_over_lifetime = true;
    ps->color_over_lifetime = engine::gradient::line({1, 1, 1, 1}, {1, 1, 1, 0});
    (void)dark;
    sparks->add_component<restart_on_enable>();
  });
}

// A pet's charge: dots of its type rising around it.
void charge_template(engine::runtime& rt, int in_property) {
  const std::string path =
      std::string(ns_effect::effect_factory_charge::PATH) + ns_effect::effect_file_of_property(in_property);
  const color main = type_color(in_property);
  rt.templates().add(path, [main](game_object& root) {
    // The system can sit on the root itself, as there is one look and no motion component that
    // would overwrite the root's transform.
    auto* ps = add_system(root, "fx_dot", engine::blend_mode::additive);
    ps->looping = true;
    ps->play_on_awake = true;
    ps->duration = 1.0f;
    ps->rate_over_time = 18.0f;
    ps->start_speed = min_max::between(0.6f, 1.2f);
    ps->start_lifetime = min_max::between(0.5f, 0.9f);
    ps->start_size = min_max::between(0.1f, 0.22f);
    ps->start_color = engine::min_max_color::between(main, k_white);
    ps->shape.type = engine::emitter_shape::kind::edge;
    ps->shape.length = 1.0f;
    ps->use_color_over_lifetime = true;
    // Alpha starts at 0 so that dots fade in instead of popping up: one living 0.5 seconds is
    // opaque after 0.1 and then fades until its end.
    ps->color_over_lifetime = engine::gradient{{0.0f, color{1, 1, 1, 0}}, {0.2f, color{1, 1, 1, 1}}, {1.0f, color{1, 1, 1, 0}}};
  });
}

void number_template(engine::runtime& rt, const std::string& in_path, ns_effect::effect_enum::damage_effect_type in_type,
                     float in_size, color in_fill, color in_outline) {
  rt.templates().add(in_path, [in_path, in_type, in_size, in_fill, in_outline](game_object& root) {
    auto* d = root.add_component<ns_effect::damage_effect>();
    d->type_ = in_type;
    d->template_path_ = in_path;
    // The text is a child because number_motion writes an absolute local position and scale; on
    // the root it would override the place where the number was put.
    game_object* txt = root.create_child("txt");
    auto* sr = txt->add_component<engine::sprite_renderer>();
    sr->set_sorting_layer("Default");
    // Within the Default layer, 100 puts the numbers over the explosion burst, which has 20.
    sr->set_order_in_layer(100);
    auto* wt = txt->add_component<ns_effect::world_text>();
    wt->font_size = in_size;
    wt->outline = {true, in_outline, {3.0f, 3.0f}};
    wt->set_color(in_fill);
    // The effect and the motion below refer to the same world_text, so the alpha set by
    // number_motion acts on the text the effect holds.
    d->txt_ = engine::ref<ns_effect::world_text>(wt);
    auto* m = txt->add_component<number_motion>();
    m->text = engine::ref<ns_effect::world_text>(wt);
    // Critical numbers start at 1.8 times their size and shrink to 1 during pop_time; the other
    // types keep the default of number_motion.
    if (in_type == ns_effect::effect_enum::damage_effect_type::CRITICAL) m->pop_scale = 1.8f;
  });
}

void gold_template(engine::runtime& rt) {
  // Laid out like number_template but without a number_motion, so nothing added here moves or
  // fades the text. template_path_ repeats the key the template is registered under.
  rt.templates().add(PATH_GOLD_STRING, [](game_object& root) {
    auto* g = root.add_component<ns_effect::gold_effect>();
    g->template_path_ = PATH_GOLD_STRING;
    game_object* txt = root.create_child("txt");
    auto* sr = txt->add_component<engine::sprite_renderer>();
    sr->set_order_in_layer(90);
    auto* wt = txt->add_component<ns_effect::world_text>();
    wt->font_size = 32.0f;
    wt->outline = {true, k_ink, {2.5f, 2.5f}};
    g->txt_ = engine::ref<ns_effect::world_text>(wt);
  });
}

}  // namespace

engine::color type_color(int in_property) {
  // Tested before the cast, since -1 would turn into a huge index. Both -1 and 12 end up at entry
  // 0, so callers need no check of their own.
  if (in_property < 0 || in_property >= 12) in_property = 0;
  return hex(k_type_base[static_cast<std::size_t>(in_property)]);
}

engine::color type_color_dark(int in_property) {
  if (in_property < 0 || in_property >= 12) in_property = 0;
  return hex(k_type_dark[static_cast<std::size_t>(in_property)]);
}

void install(engine::runtime& rt) {
  register_particles(rt);
  explosion_template(rt, "prefab/effect/fx_damage_explosion_01", k_red, k_red_dark);
  explosion_template(rt, "prefab/effect/fx_damage_explosion_02", k_yellow, k_yellow_dark);
  // Runs over the indices of the colour tables, giving each type one hit and one charge template.
  for (int p = 0; p < 12; ++p) {
    hit_template(rt, p);
    charge_template(rt, p);
  }
  using kind = ns_effect::effect_enum::damage_effect_type;
  number_template(rt, PATH_DAMAGE_STRING_NORMAL, kind::NORMAL, 40.0f, k_white, k_ink);
  number_template(rt, PATH_DAMAGE_STRING_CRITICAL, kind::CRITICAL, 52.0f, k_yellow, k_red_dark);
  number_template(rt, PATH_DAMAGE_STRING_SOLDIER, kind::SOLDIER, 32.0f, k_slate, k_ink);
  gold_template(rt);
}

// Needs the number templates to be registered already. When a path yields no object, its template
// is skipped without an error and the lists are still made.
engine::game_object* make_effect_lists(engine::runtime& rt, engine::game_object* in_parent) {
  game_object* root = rt.create_object("effect_lists", in_parent);
  root->add_component<ns_particle::particle_list>();
  root->add_component<ns_effect::effect_list>();
  root->add_component<ns_effect::hit_effect_list>();

  // The lists take their number templates as scene objects; they are built
  // before the lists wake so that the lists see them.
  game_object* damage = root->create_child("damage_effect_list");
  // Kept inactive while it is filled, because a list added to an active object could wake before
  // template_list_ is set. Activation therefore comes last.
  damage->set_active(false);
  std::vector<engine::ref<ns_effect::damage_effect_abstract>> templates;
  // The order is normal, critical, soldier, but a template that fails to instantiate leaves no
  // gap: without the critical one, the soldier moves from index 1 + 1 to index 1. Positions alone
  // therefore do not identify a type.
  for (const char* path : {PATH_DAMAGE_STRING_NORMAL, PATH_DAMAGE_STRING_CRITICAL, PATH_DAMAGE_STRING_SOLDIER}) {
    if (game_object* t = rt.instantiate(path, damage))
      templates.emplace_back(t->get_component<ns_effect::damage_effect_abstract>());
  }
  auto* dl = damage->add_component<ns_effect::damage_effect_list>();
  dl->template_list_ = std::move(templates);
  damage->set_active(true);

  game_object* gold = root->create_child("gold_effect_list");
  // Here the list component is added before its template exists. That works only because the
  // inactive object holds back the wake until set_active(true) below.
  gold->set_active(false);
  auto* gl = gold->add_component<ns_effect::gold_effect_list>();
  if (game_object* t = rt.instantiate(PATH_GOLD_STRING, gold))
    gl->template_effect_ = engine::ref<ns_effect::gold_effect>(t->get_component<ns_effect::gold_effect>());
  gold->set_active(true);
  return root;
}

}  // namespace ns_fx
