// The effect manager and the effect lists: typed effects deferred, gated,
// pooled and removed; explosions by side; damage numbers placed above units,
// timed on game time and reset; gold numbers stacked in depth; hit effects by
// creature type, mirrored and moved; the charge effect; the interface effect.
#include "tests/game_fx/fx_fixture.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/fx/effect/damage_effect.h"
#include "game/fx/effect/effect_abstract.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/effect/gold_effect.h"
#include "game/fx/effect/hit_effect.h"
#include "game/fx/effect/world_text.h"

namespace {

using ns_effect::effect_enum;
using ns_effect::effect_mgr;
using etype = effect_enum::type;
using dtype = effect_enum::damage_effect_type;

// Follows effects from a request to the effect manager, through its events, to the lists in the
// scene that build, place, time and pool them. The manager itself holds no effects: a test
// dispatches through it and then looks at the items and the pool of the list concerned. The first
// effect of a type takes some frames to appear, while one taken from the pool is there at once.
// Pause, game speed and the effect and damage options are shared state in the game info manager,
// so a test that changes one and goes on has to set it back first.
struct effect_fixture : fx_fixture {
  // The lists are looked up on every call and never cached. Once a test has destroyed the lists
  // object, none of these accessors may be used.
  ns_effect::effect_list* effects() const { return lists->get_component<ns_effect::effect_list>(); }
  ns_effect::damage_effect_list* damage() const {
    return lists->find_child("damage_effect_list")->get_component<ns_effect::damage_effect_list>();
  }
  ns_effect::gold_effect_list* gold() const {
    return lists->find_child("gold_effect_list")->get_component<ns_effect::gold_effect_list>();
  }
  ns_effect::hit_effect_list* hits() const { return lists->get_component<ns_effect::hit_effect_list>(); }
};

TEST_F(effect_fixture, explosions_pick_the_attackers_file_and_obey_the_effect_option) {
  auto& m = effect_mgr::instance();
  auto mine = make_unit({1, 0, 0}, 1, ns_fx::team_enum::MY_TEAM);
  auto theirs = make_unit({2, 0, 0}, 2, ns_fx::team_enum::ENEMY_TEAM);
  game_info_mgr::instance().set_use_effect(false);
  EXPECT_FALSE(m.show_explosion(mine.get()));
  game_info_mgr::instance().set_use_effect(true);
  // The cast gives the null a type, so that the overload for a unit is the one tested.
  EXPECT_FALSE(m.show_explosion(static_cast<ns_fx::fx_unit*>(nullptr)));

  std::vector<etype> made;
  m.event_make.add(&made, [&](etype t, float, float, float, float, engine::vec2, engine::game_object*, bool) {
    made.push_back(t);
  });
  // The picture follows the side that struck, which is taken to be the opposite of the unit's own:
  // a unit of MY_TEAM gets EXPLOSION_1, an enemy EXPLOSION_2. A unit without a team gets
  // EXPLOSION_2 too.
  ASSERT_TRUE(m.show_explosion(mine.get()));    // hit by the enemy
  ASSERT_TRUE(m.show_explosion(theirs.get()));  // hit by the player
  theirs->team = ns_fx::team_enum::NONE;
  ASSERT_TRUE(m.show_explosion(theirs.get()));
  // The recorder is itself a listener. It has to go before the last check, which expects a refusal
  // because nobody hears the event.
  m.event_make.remove(&made);
  EXPECT_EQ(made, (std::vector<etype>{etype::EXPLOSION_1, etype::EXPLOSION_2, etype::EXPLOSION_2}));
  EXPECT_EQ(m.get_filename(etype::EXPLOSION_1), "fx_damage_explosion_01");
  EXPECT_EQ(m.get_filename(etype::NONE), "");
  EXPECT_EQ(m.get_filename(etype::END), "");
  EXPECT_EQ(m.get_anchor(etype::END), logic::enums::ANCHOR_PRESET::NONE);

  // The effects are not in the list when the call returns; these frames let them load.
  frames(2);
  ASSERT_EQ(effects()->items().size(), 3u);
  EXPECT_FLOAT_EQ(effects()->items()[0]->transform().position().x, 1.0f);
  rt->destroy_immediate(lists);
  EXPECT_FALSE(m.show_explosion(mine.get()));  // no effect list listens
}

TEST_F(effect_fixture, a_delayed_make_waits_on_unpaused_game_time_and_the_list_decides_at_the_end) {
  auto& m = effect_mgr::instance();
  int raised = 0;
  m.event_make.add(&raised, [&](etype, float, float, float, float, engine::vec2, engine::game_object*, bool) { ++raised; });
  // With a delay of 0 the event is raised inside the call, so the count is already 1 on the next
  // line.
  ASSERT_TRUE(m.dispatch_make(etype::EXPLOSION_1, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, {1, 1}, nullptr, false));
  EXPECT_EQ(raised, 1);  // before it returned
  ASSERT_TRUE(m.dispatch_make(etype::EXPLOSION_1, 0.0f, 0.0f, 1.0f, 1.0f, 0.5f, {1, 1}, nullptr, false));
  game_info_mgr::instance().set_is_pause(true);
  // The paused second does not count towards the delay of 0.5. After it come 0.25, which is too
  // early, and 0.3125, which makes 0.5625 and lets the event through.
  seconds(1.0);
  EXPECT_EQ(raised, 1);
  game_info_mgr::instance().set_is_pause(false);
  seconds(0.25);
  EXPECT_EQ(raised, 1);
  game_info_mgr::instance().set_use_effect(false);  // does not cancel the request
  seconds(0.3125);
  EXPECT_EQ(raised, 2);
  m.event_make.remove(&raised);
  frames(2);
  // Only the first was made (it has ended by now); the list dropped the second.
  EXPECT_EQ(effects()->items().size() + static_cast<std::size_t>(effects()->pool_count()), 1u);
}

TEST_F(effect_fixture, typed_effects_end_by_their_animation_or_by_remove_and_are_reused) {
  auto& m = effect_mgr::instance();
  m.dispatch_make(etype::EXPLOSION_1, {0, 0, 0}, {1, 1, 1});
  m.dispatch_make(etype::EXPLOSION_1, {1, 0, 0}, {1, 1, 1});
  m.dispatch_make(etype::EXPLOSION_2, {2, 0, 0}, {1, 1, 1});
  frames(2);
  ASSERT_EQ(effects()->items().size(), 3u);
  // Removal goes by type and takes both effects of EXPLOSION_1 to the pool, leaving the one of
  // EXPLOSION_2.
  EXPECT_TRUE(m.dispatch_remove(etype::EXPLOSION_1));
  ASSERT_EQ(effects()->items().size(), 1u);
  EXPECT_EQ(effects()->items()[0]->type(), etype::EXPLOSION_2);
  EXPECT_EQ(effects()->pool_count(), 2);
  m.dispatch_make(etype::EXPLOSION_1, {5, 0, 0}, {1, 1, 1});
  // No frame has run since the request: a pooled effect needs no loading.
  EXPECT_EQ(effects()->items().size(), 2u);  // reused at once
  EXPECT_EQ(effects()->pool_count(), 1);
  seconds(1.0);  // the bursts end and tell their effects
  EXPECT_TRUE(effects()->items().empty());
  // One effect was waiting in the pool and the two on screen have joined it.
  EXPECT_EQ(effects()->pool_count(), 3);
  m.dispatch_make(etype::EXPLOSION_2, {0, 0, 0}, {1, 1, 1});
  // NONE stands for every type here, so it clears the list although the effect is an EXPLOSION_2.
  m.dispatch_remove(etype::NONE);
  EXPECT_TRUE(effects()->items().empty());
}

TEST_F(effect_fixture, damage_numbers_sit_above_the_unit_or_at_its_marker_with_jitter) {
  auto& m = effect_mgr::instance();
  auto u = make_unit({2.0f, 1.0f, 0.0f});
  EXPECT_FALSE(m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, ""));
  EXPECT_FALSE(m.dispatch_make_damage_string(-1, static_cast<ns_fx::fx_unit*>(nullptr), dtype::NORMAL, "5"));
  // The jitter is random, so a single number proves little. Twenty of them test the bounds and
  // make it as good as certain that at least one differs from the first.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, "12"));
  ASSERT_EQ(damage()->item_count(), 20);
  bool differ = false;
  for (auto* d : damage()->items()) {
    const engine::vec3 p = d->transform().local_position();
    EXPECT_LE(std::fabs(p.x - 2.0f), 0.3f + 1e-5f);
    // The unit stands at y 1 and the number goes 1.7 above that, to 2.7, give or take 0.3 on each
    // axis.
    EXPECT_LE(std::fabs(p.y - (1.0f + 1.0f + 0.7f)), 0.3f + 1e-5f);
    EXPECT_EQ(d->unit_id(), 7);
    EXPECT_EQ(d->owner().parent(), contents);
    differ = differ || p != damage()->items()[0]->transform().local_position();
  }
  EXPECT_TRUE(differ);
  damage()->onReset();
  // The marker is an offset from the unit and replaces the usual height: (2 + 0.2, 1 + 1.5) gives
  // (2.2, 2.5), with the same jitter.
  u->damage_pos = {0.2f, 1.5f};
  m.dispatch_make_damage_string(-1, u.get(), dtype::CRITICAL, "99");
  const engine::vec3 p = damage()->items()[0]->transform().local_position();
  EXPECT_LE(std::fabs(p.x - 2.2f), 0.3f + 1e-5f);
  EXPECT_LE(std::fabs(p.y - 2.5f), 0.3f + 1e-5f);
  EXPECT_EQ(damage()->items()[0]->type(), dtype::CRITICAL);
}

TEST_F(effect_fixture, damage_numbers_live_one_second_of_unpaused_game_time) {
  auto& m = effect_mgr::instance();
  auto u = make_unit({0, 0, 0});
  ASSERT_TRUE(m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, "7"));
  auto* d = static_cast<ns_effect::damage_effect*>(damage()->items()[0]);
  int completes = 0;
  d->event_complete.add(&completes, [&](ns_effect::damage_effect_abstract*) { ++completes; });
  // Only unpaused time counts: 0.5 and 0.40625 make 0.90625, so the number is still there, and a
  // further 0.125 makes 1.03125, past its one second. The five paused seconds in between add
  // nothing.
  seconds(0.5);
  game_info_mgr::instance().set_is_pause(true);
  seconds(5.0);
  EXPECT_EQ(damage()->item_count(), 1);
  game_info_mgr::instance().set_is_pause(false);
  seconds(0.40625);
  EXPECT_EQ(damage()->item_count(), 1);
  seconds(0.125);
  EXPECT_EQ(damage()->item_count(), 0);
  EXPECT_EQ(completes, 1);
  // The number is switched off and kept in the pool, not destroyed, which is why d can still be
  // used here and below.
  EXPECT_FALSE(d->owner().active_self());
  // The same object is used again below, and the listener left on it would count that run too.
  d->event_complete.remove(&completes);

  // At double speed the same second passes in half the real time.
  game_info_mgr::instance().set_game_speed(2.0f);
  m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, "8");
  EXPECT_EQ(damage()->items()[0], d);  // reused
  // At speed 2 this is 1.0625 seconds of game time, just past the one second.
  seconds(0.53125);
  EXPECT_EQ(damage()->item_count(), 0);
  game_info_mgr::instance().set_game_speed(1.0f);
}

TEST_F(effect_fixture, a_damage_reset_pools_every_number_without_completing_and_options_gate) {
  auto& m = effect_mgr::instance();
  auto u = make_unit({0, 0, 0});
  for (int i = 0; i < 3; ++i) m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, "1");
  int completes = 0;
  // Each number gets its own listener, so a completion raised by the reset for even one of them
  // would show in the count.
  for (auto* d : damage()->items())
    d->event_complete.add(&completes, [&](ns_effect::damage_effect_abstract*) { ++completes; });
  EXPECT_TRUE(m.dispatch_reset_damage_string());
  EXPECT_EQ(damage()->item_count(), 0);
  EXPECT_EQ(damage()->pool_count(), 3);
  EXPECT_EQ(completes, 0);
  m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, "1");
  // The new number came out of the pool, which goes from 3 to 2.
  EXPECT_EQ(damage()->pool_count(), 2);
  game_info_mgr::instance().set_use_damage(false);
  m.dispatch_make_damage_string(-1, u.get(), dtype::NORMAL, "1");
  // The one item is the number made before the option was turned off; the gated request added
  // nothing.
  EXPECT_EQ(damage()->item_count(), 1);
  game_info_mgr::instance().set_use_damage(true);
  // A kind without a template in the scene shows nothing.
  damage()->template_list_.pop_back();
  m.dispatch_make_damage_string(-1, u.get(), dtype::SOLDIER, "1");
  EXPECT_EQ(damage()->item_count(), 1);
}

TEST_F(effect_fixture, gold_numbers_stack_by_numbers_on_screen_and_hide_after_their_phases) {
  auto& m = effect_mgr::instance();
  const engine::color c{1.0f, 0.85f, 0.38f, 1.0f};
  EXPECT_FALSE(gold()->show_item({0, 0}, c, ""));
  // A number's depth comes from how many are on screen when it appears, -0.01 for each: the first
  // lies at 0 and the third, with two before it, at -0.02. Later numbers therefore do not share a
  // depth with earlier ones.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.dispatch_make_gold_string({float(i), 1.0f}, c, "100"));
  ASSERT_EQ(gold()->items().size(), 3u);
  EXPECT_FLOAT_EQ(gold()->items()[0]->transform().local_position().z, 0.0f);
  EXPECT_FLOAT_EQ(gold()->items()[1]->transform().local_position().z, -0.01f);
  EXPECT_FLOAT_EQ(gold()->items()[2]->transform().local_position().z, -0.02f);
  EXPECT_FLOAT_EQ(gold()->items()[2]->hide_color().a, 0.0f);
  // After one second all three are still up, and a quarter second later they are gone, so their
  // phases together end between 1.0 and 1.25 seconds.
  seconds(1.0);
  EXPECT_EQ(gold()->items().size(), 3u);
  seconds(0.25);
  EXPECT_TRUE(gold()->items().empty());
  EXPECT_EQ(gold()->pool_count(), 3);

  m.dispatch_make_gold_string({0, 0}, c, "5");
  m.dispatch_make_gold_string({0, 0}, c, "5");
  m.dispatch_make_gold_string({0, 0}, c, "5");
  EXPECT_TRUE(m.dispatch_reset_gold_string());
  EXPECT_TRUE(gold()->items().empty());
  game_info_mgr::instance().set_use_damage(false);
  // The text is valid this time, so the damage option alone refuses it; gold numbers have no
  // option of their own here.
  EXPECT_FALSE(gold()->show_item({0, 0}, c, "5"));
}

TEST_F(effect_fixture, hit_effects_load_by_type_sit_off_the_clash_point_and_mirror_for_the_enemy) {
  EXPECT_EQ(ns_effect::effect_file_of_property(6), "fighting_01");
  EXPECT_EQ(ns_effect::effect_file_of_property(15), "normal_01");
  EXPECT_EQ(ns_effect::effect_file_of_property(-1), "");
  auto& m = effect_mgr::instance();
  ASSERT_TRUE(m.dispatch_hit_effect_make(ns_fx::team_enum::ENEMY_TEAM, 6, {1.0f, 2.0f, 3.0f}));
  ASSERT_TRUE(m.dispatch_hit_effect_make(ns_fx::team_enum::MY_TEAM, 2, {1.0f, 2.0f, 3.0f}));
  // Type -1 has no file, so this request makes nothing and leaves the player's effect from the
  // line before in place.
  m.dispatch_hit_effect_make(ns_fx::team_enum::MY_TEAM, -1, {0, 0, 0});
  frames(2);
  ns_effect::hit_effect* enemy = hits()->item_enemy();
  ns_effect::hit_effect* mine = hits()->item_my();
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(enemy->owner().name(), "fighting_01");
  // The effects stand 0.05 to either side of the clash point at x 1: the enemy's at 0.95, the
  // player's at 1.05. The depth of 3 is not taken over; z is 0.
  EXPECT_EQ(enemy->transform().position(), engine::vec3(0.95f, 2.0f, 0.0f));
  // A negative x scale mirrors the picture, so one file serves both sides.
  EXPECT_LT(enemy->transform().local_scale().x, 0.0f);
  EXPECT_EQ(mine->transform().position(), engine::vec3(1.05f, 2.0f, 0.0f));
  EXPECT_GT(mine->transform().local_scale().x, 0.0f);

  // The move keeps the sideways offset, so the player's effect heads for 2 + 0.05 = 2.05. Half of
  // the quarter second takes it half of the one unit, to 1.55. Unlike the make request, the move
  // does carry the depth over.
  ASSERT_TRUE(m.dispatch_hit_effect_move({2.0f, 2.0f, 0.5f}, 0.25f));
  seconds(0.125);
  EXPECT_NEAR(mine->transform().position().x, 1.05f + 0.5f, 1e-4f);  // half way: constant speed
  seconds(0.25);
  EXPECT_NEAR(mine->transform().position().x, 2.05f, 1e-4f);
  EXPECT_NEAR(mine->transform().position().z, 0.5f, 1e-4f);

  // Hiding only switches the object off; the list keeps the effect, so show brings the same one
  // back. Reset is what sends both to the pool.
  m.dispatch_hit_effect_hide();
  EXPECT_FALSE(mine->owner().active_self());
  m.dispatch_hit_effect_show();
  EXPECT_TRUE(mine->owner().active_self());
  m.dispatch_hit_effect_reset();
  EXPECT_EQ(hits()->item_my(), nullptr);
  EXPECT_EQ(hits()->item_enemy(), nullptr);
  EXPECT_EQ(hits()->pool_count(), 2);
  // The next clash of that type takes the pooled one at once.
  m.dispatch_hit_effect_make(ns_fx::team_enum::ENEMY_TEAM, 6, {0, 0, 0});
  EXPECT_EQ(hits()->item_enemy(), enemy);
  m.dispatch_hit_effect_reset();
  // Still two: the last clash borrowed a pooled effect and gave it back, and no third one was
  // built.
  EXPECT_EQ(hits()->pool_count(), 2);
}

TEST_F(effect_fixture, the_charge_effect_loads_at_once_under_the_pets_transform) {
  auto& m = effect_mgr::instance();
  auto u = make_unit({0, 0, 0});
  // No frame runs between the call and the checks: unlike the listed effects this one is loaded
  // inside the call and handed back to the caller.
  engine::game_object* charge = m.make_effect_charge(u->obj, 2);
  ASSERT_NE(charge, nullptr);
  EXPECT_EQ(charge->name(), "water_01");
  EXPECT_EQ(charge->parent(), u->obj);
  EXPECT_EQ(m.make_effect_charge(nullptr, 2), nullptr);
  EXPECT_EQ(m.make_effect_charge(u->obj, -1), nullptr);
}

TEST_F(effect_fixture, an_interface_effect_waits_for_its_graphic_then_gives_up) {
  engine::game_object* canvas = rt->create_object("canvas");
  engine::ui::ensure_rect_transform(*canvas);
  canvas->add_component<engine::ui::canvas>();
  engine::game_object* o = rt->create_object("effect_ui", canvas);
  engine::ui::ensure_rect_transform(*o);
  // Kept inactive until the graphic and the flag are set, so that the automatic start on
  // activation finds both.
  o->set_active(false);
  auto* g = o->add_component<engine::skeleton_graphic>();  // never gets a rig
  auto* e = o->add_component<ns_effect::effect_ui>();
  e->model_obj_ = engine::ref<engine::skeleton_graphic>(g);
  e->auto_use_ = true;
  o->set_active(true);
  // The effect is given 102 frames in all. The graphic never gets a rig, so there is still no
  // model, and show refuses instead of using one that is missing.
  frames(99);
  frames(3);
  EXPECT_EQ(e->model(), nullptr);
  EXPECT_FALSE(e->show());
}

}  // namespace

TEST_F(fx_fixture, a_world_number_renders_again_only_when_its_text_or_look_changes) {
  auto* t = rt->create_object("number", contents)->add_component<ns_effect::world_text>();
  // The setters do not draw; the picture is brought up to date by the frame, so one has to run
  // before the sprite is read.
  auto sprite_now = [&] {
    frames(1);
    return t->renderer()->spr;
  };
  t->set_text("12");
  // Comparing pointers tells whether a new picture was made. Holding on to the old one keeps it
  // alive, so a new sprite cannot turn up at the same address and pass for it.
  const auto first = sprite_now();
  ASSERT_TRUE(first);
  EXPECT_EQ(sprite_now(), first);  // nothing changed: the same picture
  struct change {
    const char* name;
    // The lambdas in the table capture nothing, which is what lets them convert to a plain
    // function pointer.
    void (*apply)(ns_effect::world_text&);
  };
  const change changes[] = {
      {"text", [](ns_effect::world_text& w) { w.set_text("13"); }},
      {"colour", [](ns_effect::world_text& w) { w.set_color({1.0f, 0.2f, 0.2f, 1.0f}); }},
      // Fields the template sets are read on the next refresh, without a setter.
      {"outline", [](ns_effect::world_text& w) { w.outline.enabled = true; }},
      {"size", [](ns_effect::world_text& w) { w.font_size = 52.0f; }},
  };
  // The changes pile up on the same number, so each picture is compared with the one just before
  // it and not with the first.
  auto last = first;
  for (const change& c : changes) {
    SCOPED_TRACE(c.name);
    c.apply(*t);
    const auto now = sprite_now();
    ASSERT_TRUE(now);
    EXPECT_NE(now, last);
    // A second frame without a change must return the same picture: one change costs one
    // rendering, not one in every frame.
    EXPECT_EQ(sprite_now(), now);
    last = now;
  }
  // Fading changes only the sprite's tint.
  t->set_alpha(0.5f);
  EXPECT_EQ(sprite_now(), last);
}
