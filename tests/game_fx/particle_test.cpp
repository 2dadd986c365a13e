// Particle effects: deferred and immediate shows, the one-per-unit rule,
// placement on units, scaling of sub items, hiding, resets, pooling and the
// end of an effect, stepped frame by frame.
#include "tests/game_fx/fx_fixture.h"

#include "engine/motion/particles.h"
#include "game/fx/particle/particle_list.h"
#include "game/fx/particle/particle_mgr.h"

namespace {

using ns_particle::particle_enum;
using ns_particle::particle_item;
using ns_particle::particle_list;
using ns_particle::particle_mgr;
using type = particle_enum::type;

struct particle_fixture : fx_fixture {
  // Looks the component up on each call, so it follows lists when a test runs SetUp again. It must
  // not be called once lists has been destroyed.
  particle_list* list() const { return lists->get_component<particle_list>(); }
  // Loads finish on the next frame.
  void settle() { frames(2); }
};

TEST_F(particle_fixture, the_effect_option_gates_requests_and_delayed_ones) {
  auto& m = particle_mgr::instance();
  game_info_mgr::instance().set_use_effect(false);
  EXPECT_FALSE(m.show_particle(type::BATTLE_WIN, 0.0f, 0.0f, {1, 1, 1}, 0.0f));
  game_info_mgr::instance().set_use_effect(true);
  // NONE is refused even with effects switched on, so this false does not come from the option.
  EXPECT_FALSE(m.show_particle(type::NONE, 0.0f, 0.0f, {1, 1, 1}, 0.0f));
  ASSERT_TRUE(m.show_particle(type::BATTLE_WIN, 0.0f, 0.0f, {1, 1, 1}, 0.25f));
  // The request was accepted with a delay of 0.25 seconds, or 8 frames. Switching the option off
  // before they pass shows that it is checked again when the delay ends, not only when the request
  // is made.
  game_info_mgr::instance().set_use_effect(false);
  seconds(0.5);
  settle();
  EXPECT_TRUE(list()->items().empty());
}

TEST_F(particle_fixture, delayed_shows_appear_in_the_order_their_delays_end) {
  auto& m = particle_mgr::instance();
  ASSERT_TRUE(m.show_particle(type::BATTLE_WIN, 1.0f, 0.0f, {1, 1, 1}, 0.3f));
  ASSERT_TRUE(m.show_particle(type::BATTLE_WIN, 2.0f, 0.0f, {1, 1, 1}, 0.0f));
  // Two frames are 0.0625 seconds, well short of the 0.3 delay, so only the second request, at x =
  // 2, is in the list yet.
  settle();
  ASSERT_EQ(list()->items().size(), 1u);
  EXPECT_FLOAT_EQ(list()->items()[0]->transform().local_position().x, 2.0f);
  // 0.4 / (1/32) = 12.8 rounds to 13 frames. With the two already stepped that is about 0.47
  // seconds, past the 0.3 delay, so the first request now lands behind the second.
  seconds(0.4);
  settle();
  ASSERT_EQ(list()->items().size(), 2u);
  EXPECT_FLOAT_EQ(list()->items()[1]->transform().local_position().x, 1.0f);
  EXPECT_FLOAT_EQ(list()->items()[1]->transform().local_position().z, -7.0f);
  EXPECT_EQ(list()->items()[1]->owner().parent(), contents);
}

TEST_F(particle_fixture, a_unit_holds_one_parented_effect_of_a_type_and_hiding_frees_it) {
  auto u = make_unit({3.0f, 1.0f, 0.0f});
  auto& m = particle_mgr::instance();
  ASSERT_TRUE(m.show_particle(type::WATER_D, u.get(), true));
  settle();
  ASSERT_EQ(list()->items().size(), 1u);
  particle_item* first = list()->items()[0];
  EXPECT_EQ(first->unit_id(), 7);
  EXPECT_EQ(first->owner().parent(), u->obj);
  // The manager raised it, the list refused the second.
  EXPECT_TRUE(m.show_particle(type::WATER_D, u.get(), true));
  settle();
  EXPECT_EQ(list()->items().size(), 1u);

  // Hiding takes effect within the call: the item leaves the list and enters the pool with no
  // frame in between. Its object is only deactivated, so first stays a valid pointer for the
  // checks below.
  EXPECT_TRUE(m.dispatch_hide(type::WATER_D, u.get()));
  EXPECT_TRUE(list()->items().empty());
  EXPECT_EQ(list()->pool_count(), 1);
  EXPECT_FALSE(first->owner().active_self());
  ASSERT_TRUE(m.show_particle(type::WATER_D, u.get(), true));
  ASSERT_EQ(list()->items().size(), 1u);
  EXPECT_EQ(list()->items()[0], first);  // reused from the pool, at once
  EXPECT_TRUE(first->owner().active_self());

  // Unparented shows on the same unit are not limited.
  m.show_particle(type::FIRE_D, u.get(), false);
  m.show_particle(type::FIRE_D, u.get(), false);
  settle();
  // One parented water effect plus two unparented fire effects make 3.
  EXPECT_EQ(list()->items().size(), 3u);
}

TEST_F(particle_fixture, explosions_sit_at_a_units_centre_and_others_at_its_bottom) {
  auto u = make_unit({2.0f, 1.0f, 0.0f});
  u->rect = lib_area::rect_center(0.0f, 0.75f, 1.0f, 1.5f);  // bottom 0, centre 0.75
  auto& m = particle_mgr::instance();
  m.show_particle(type::EXPLOSION_TEST, u.get(), false);
  m.show_particle(type::FIRE_D, u.get(), false);
  settle();
  ASSERT_EQ(list()->items().size(), 2u);
  for (particle_item* i : list()->items()) {
    const engine::vec3 p = i->transform().position();
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    // The unit stands at y = 1 and its rectangle is relative to that: the centre gives 1 + 0.75 =
    // 1.75, the bottom 1 + 0 = 1.
    EXPECT_FLOAT_EQ(p.y, i->particle_type() == type::EXPLOSION_TEST ? 1.75f : 1.0f);
    EXPECT_FLOAT_EQ(p.z, -7.0f);
    // An unparented effect takes only its place from the unit and keeps no link to it, so its unit
    // id is -1.
    EXPECT_EQ(i->unit_id(), -1);
  }
}

TEST_F(particle_fixture, sub_items_follow_a_requested_scale_above_a_tenth) {
  // One requested scale and the start size range expected after it, beginning from 0 to 1.
  struct row {
    engine::vec3 scale;
    float want_lo, want_hi;
  };
  // 0.05 lies under the threshold and leaves 0 to 1 alone. 2 sets both ends to 2, so START_SIZE
  // replaces the range; multiplying would have given 0 to 2.
  for (const row& r : {row{{0.05f, 0.05f, 0.05f}, 0.0f, 1.0f}, row{{2.0f, 2.0f, 2.0f}, 2.0f, 2.0f}}) {
    engine::game_object* obj = rt->create_object("sys");
    auto* ps = obj->add_component<engine::particle_system>();
    ps->start_size = engine::min_max::between(0.0f, 1.0f);
    auto* sub = obj->add_component<ns_particle::particle_sub_item>();
    sub->scale_type_ = particle_enum::scale_type::START_SIZE;
    auto* item = obj->add_component<particle_item>();
    // The item passes a scale on through sub_list_, so the sub item has to be entered by hand
    // before set_scale.
    item->sub_list_.emplace_back(sub);
    item->set_scale(r.scale);
    EXPECT_FLOAT_EQ(ps->start_size.a, r.want_lo);
    EXPECT_FLOAT_EQ(ps->start_size.b, r.want_hi);

    engine::game_object* scaled = rt->create_object("scaled");
    scaled->add_component<engine::particle_system>();
    // SCALE multiplies what is there, unlike START_SIZE: x goes from 0.5 to 0.5 * 2 = 1, while the
    // request of 0.05 is refused and leaves 0.5. The uneven x shows that the old value counts.
    scaled->transform().set_local_scale({0.5f, 1.0f, 1.0f});
    auto* s2 = scaled->add_component<ns_particle::particle_sub_item>();
    s2->scale_type_ = particle_enum::scale_type::SCALE;
    const bool applied = s2->set_scale(r.scale.x, r.scale.y, r.scale.z);
    EXPECT_EQ(applied, r.scale.x >= 0.1f);
    EXPECT_FLOAT_EQ(scaled->transform().local_scale().x, applied ? 0.5f * r.scale.x : 0.5f);
  }
}

TEST_F(particle_fixture, resets_clear_everything_or_one_units_effects) {
  auto u7 = make_unit({0, 0, 0}, 7);
  auto u8 = make_unit({1, 0, 0}, 8);
  auto& m = particle_mgr::instance();
  m.show_particle(type::WATER_D, u7.get(), true);
  m.show_particle(type::WATER_D, u8.get(), true);
  m.show_particle(type::FIRE_D, 0.0f, 0.0f, {1, 1, 1}, 0.0f);
  settle();
  ASSERT_EQ(list()->items().size(), 3u);
  // Only unit 7's effect goes. Unit 8's effect and the one shown at a bare position stay.
  EXPECT_TRUE(m.dispatch_reset(7));
  ASSERT_EQ(list()->items().size(), 2u);
  for (particle_item* i : list()->items()) EXPECT_NE(i->unit_id(), 7);
  // Here -1 stands for everything, not for effects without a unit: unit 8's effect is cleared too.
  // The pool then holds 3, one from the first reset and two from this one.
  m.dispatch_reset(-1);
  EXPECT_TRUE(list()->items().empty());
  EXPECT_EQ(list()->pool_count(), 3);
}

TEST_F(particle_fixture, a_finished_effect_deactivates_and_returns_to_the_pool) {
  particle_mgr::instance().show_particle(type::BATTLE_DRAW, 0.0f, 0.0f, {1, 1, 1}, 0.0f);
  settle();
  ASSERT_EQ(list()->items().size(), 1u);
  particle_item* item = list()->items()[0];
  EXPECT_TRUE(item->alive_check_running());
  // 64 frames with no hide or reset call, so the effect has to be retired by its own alive check.
  // The item pointer remains usable afterwards because ending deactivates the object and does not
  // destroy it.
  seconds(2.0);
  EXPECT_TRUE(list()->items().empty());
  EXPECT_EQ(list()->pool_count(), 1);
  EXPECT_FALSE(item->owner().active_self());
  EXPECT_TRUE(item->only_deactivate());
}

TEST_F(particle_fixture, an_effect_destroyed_with_its_unit_leaves_no_dangling_entry) {
  auto u = make_unit({0, 0, 0});
  particle_mgr::instance().show_particle(type::WATER_D, u.get(), true);
  settle();
  ASSERT_EQ(list()->items().size(), 1u);
  // The effect is a child of the unit's object and goes with it, so it cannot return to the pool.
  // The list has to drop its entry by itself, and one frame is stepped before looking. From here
  // u->obj is a dead pointer, so the next show uses a plain position and not the unit.
  rt->destroy(u->obj);
  frames(1);
  EXPECT_TRUE(list()->items().empty());
  particle_mgr::instance().show_particle(type::WATER_D, 0.0f, 0.0f, {1, 1, 1}, 0.0f);
  settle();
  EXPECT_EQ(list()->items().size(), 1u);
}

TEST_F(particle_fixture, nobody_listening_refuses_and_file_names_follow_the_table) {
  // With the list gone no one takes the request, and the manager reports that as false. The name
  // lookups below are static and need no list.
  rt->destroy_immediate(lists);
  EXPECT_FALSE(particle_mgr::instance().show_particle(type::BATTLE_WIN, 0.0f, 0.0f, {1, 1, 1}, 0.0f));
  EXPECT_EQ(particle_mgr::get_path(type::EXPLOSION_TEST), "prefab/particle/explosion/explosion_test");
  EXPECT_EQ(particle_mgr::get_filename(type::TOUCH_UI), "vfxTouch");
  // END is not a real effect and answers an empty name.
  EXPECT_EQ(particle_mgr::get_filename(type::END), "");
}

}  // namespace

namespace {

TEST_F(particle_fixture, popup_particles_take_the_popup_layer_and_restart_components_replay) {
  engine::game_object* popup = rt->create_object("popup");
  auto* setting = popup->add_component<ns_particle::particle_layer_setting>();
  EXPECT_FALSE(setting->refresh(ns_popup::popup_enum::layer::POPUP));  // no renderers yet
  engine::game_object* child = popup->create_child("sparks");
  child->add_component<engine::particle_system>();
  auto* pr = child->add_component<engine::particle_renderer>();
  child->set_active(false);  // inactive ones count too
  // An empty layer name is refused even though a renderer now exists.
  EXPECT_FALSE(setting->refresh(std::string()));
  ASSERT_TRUE(setting->refresh(ns_popup::popup_enum::layer::POPUP));
  EXPECT_EQ(pr->sorting_layer(), "popup");

  engine::game_object* r = rt->create_object("restart");
  // Built while inactive, so that particle_list_ is filled before activation reaches
  // particle_reset.
  r->set_active(false);
  auto* ps = r->add_component<engine::particle_system>();
  // With play on awake off, only particle_reset can start the system. Looping keeps it from
  // running out before the last check.
  ps->play_on_awake = false;
  ps->looping = true;
  ps->rate_over_time = 50.0f;
  auto* reset = r->add_component<ns_particle::particle_reset>();
  reset->particle_list_.emplace_back(ps);
  r->set_active(true);
  EXPECT_FALSE(ps->is_playing());  // stopped at once, played a frame later
  frames(2);
  EXPECT_TRUE(ps->is_playing());
}

// Two battles in one run of the game: the second replays what a battle on
// the same seed shows, whatever the first played (no random state left
// over from an earlier field).
TEST_F(particle_fixture, a_battle_shows_the_same_particles_whatever_an_earlier_battle_played) {
  // Plays one battle and returns its living particles flattened to four floats each, so that two
  // runs can be compared as plain vectors. The two frames in settle come on top of frames_played:
  // 12 gives 14 steps in all.
  auto battle = [this](int frames_played) {
    auto u = make_unit({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(particle_mgr::instance().show_particle(type::FIRE_D, u.get(), false));
    settle();
    frames(frames_played);
    std::vector<float> out;
    for (particle_item* item : list()->items())
      for (auto* ps : item->owner().get_components_in_children<engine::particle_system>(true))
        for (const auto& p : ps->particles()) out.insert(out.end(), {p.pos.x, p.pos.y, p.vel.x, p.start_size});
    return out;
  };
  const std::vector<float> first = battle(12);
  // Guards the final comparison, which two empty results would also pass.
  ASSERT_FALSE(first.empty());
  // Running the fixture's own steps by hand gives a new runtime and seeds the random source with
  // 1234 again. Pointers from the old runtime are dead after this, which is why battle returns
  // values. Each SetUp is paired with a TearDown; the last pair is closed by the test framework.
  TearDown();
  SetUp();
  // Five frames in place of twelve leave any state that outlives a battle at a different point
  // than the first run did. The result is not needed.
  battle(5);  // an earlier battle of another length
  TearDown();
  SetUp();
  // Compares floats exactly, with no tolerance. That works because both runs take the same number
  // of frames of 1/32 second, which binary floating point holds without rounding, from the same
  // seed.
  EXPECT_EQ(battle(12), first);
}

}  // namespace
