// The unit on the field: damage application with dodge and defence, death
// and kill credit, the brain's state transitions, skill and target choice,
// lists and pool, and units destroyed while others still refer to them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/core/game_info_mgr.h"
#include "game/core/interface/interface_questions.h"
#include "game/core/seam/seam.h"
#include "game/fx/base/fx_unit_adapter.h"
#include "game/ui/sound/sound_effect_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit_list.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data_view.h"
#include "game/units/unit/util_hurt.h"
#include "unit_fixture.h"

namespace {

using ns_unit::unit;
using ns_unit::util_hurt;
using st = ns_unit::unit_enum::state_type;
using cmd = ns_battle::battle_enum::command_type;
using res = ns_battle::battle_enum::hurt_result;

struct units : unit_test::field {
  ns_unit::pet::pet_list_my my;
  ns_unit::pet::pet_list_enemy enemy;
  unit* a = nullptr;  // the player's pet
  unit* b = nullptr;  // the enemy's pet

  void SetUp() override {
    field::SetUp();
    a = make(my, 0);
    b = make(enemy, 0);
    ASSERT_TRUE(a && b);
    ns_unit::unit_mgr::instance().battle_start(a);
    ns_unit::unit_mgr::instance().battle_start(b);
  }
  res hit(int in_damage, cmd in_cmd, bool in_dodge) {
    return util_hurt::instance().hurt(b, a, in_damage, 1, ns_unit::unit_enum::attack_type::NORMAL,
                                      ns_unit::unit_enum::damage_type::SKILL, false, in_cmd, in_dodge);
  }
};

TEST_F(units, damage_with_dodge_and_defence_on_both_sides_of_the_thresholds) {
  struct row {
    cmd command;
    bool dodge;
    int damage;
    res result;
    int hp_after;  // of 200
  };
  const row rows[] = {
      {cmd::DODGE, true, 50, res::DODGE, 200},     // dodged: nothing applied
      {cmd::DODGE, false, 50, res::NORMAL, 150},   // a failed dodge takes the full damage
      {cmd::DEFENSE, false, 1, res::NORMAL, 199},  // never below 1
      {cmd::DEFENSE, false, 2, res::NORMAL, 199},  // floor(1.4)
      {cmd::DEFENSE, false, 3, res::NORMAL, 198},
      {cmd::DEFENSE, false, 10, res::NORMAL, 193},
      {cmd::DEFENSE, false, 15, res::NORMAL, 190},
      {cmd::DEFENSE, false, 100, res::NORMAL, 130},
      {cmd::SKILL, false, 9, res::NORMAL, 191},
      {cmd::NONE, false, 9, res::NORMAL, 191},
      {cmd::SKILL, false, 0, res::FAIL, 200},  // no damage
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(r.command) << " damage " << r.damage);
    auto& p = play(1, 0);
    p.hp_ = p.hp_max_ = 200;
    damage_texts.clear();
    EXPECT_EQ(hit(r.damage, r.command, r.dodge), r.result);
    EXPECT_EQ(p.hp_, r.hp_after);
    EXPECT_EQ(damage_texts.size(), r.result == res::NORMAL ? 1u : 0u);
  }
  EXPECT_EQ(util_hurt::defended_damage(1), 1);
  EXPECT_EQ(util_hurt::defended_damage(10), 7);
}

TEST_F(units, damage_numbers_follow_the_option_and_the_battle_sleep) {
  struct row {
    bool use_damage, asleep, shown;
  };
  const row rows[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
  bool asleep = false;
  // The interface's sleep screen, open while asleep.
  struct sleep_screen final : ns_interface::interface_questions {
    const bool* asleep;
    explicit sleep_screen(const bool* in_asleep) : asleep(in_asleep) {}
    bool is_battle_sleep_ing() const override { return *asleep; }
  };
  ns_seam::scoped_answer<ns_interface::interface_questions> screens(std::make_unique<sleep_screen>(&asleep));
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "option " << r.use_damage << " asleep " << r.asleep);
    game_info_mgr::instance().set_use_damage(r.use_damage);
    asleep = r.asleep;
    damage_texts.clear();
    explosions = 0;
    play(1, 0).hp_ = 200;
    EXPECT_EQ(hit(5, cmd::SKILL, false), res::NORMAL);  // the hit lands either way
    EXPECT_EQ(damage_texts.size(), r.shown ? 1u : 0u);
    EXPECT_EQ(explosions, r.shown ? 1 : 0);
    // The number alone brings no explosion.
    EXPECT_EQ(util_hurt::instance().hurt_effect_string(0, b, 7, false), r.shown);
    EXPECT_EQ(explosions, r.shown ? 1 : 0);
  }
  EXPECT_FALSE(util_hurt::instance().hurt_effect_string(0, b, 0, false));
  game_info_mgr::instance().set_use_damage(true);
}

TEST_F(units, refusals_change_nothing) {
  auto& p = play(1, 0);
  EXPECT_EQ(util_hurt::instance().hurt(nullptr, a, 5, 1, {}, {}, false, cmd::SKILL, false), res::FAIL);
  EXPECT_EQ(util_hurt::instance().hurt(b, nullptr, 5, 1, {}, {}, false, cmd::SKILL, false), res::FAIL);
  EXPECT_EQ(util_hurt::instance().hurt(b, a, 5, -1, {}, {}, false, cmd::SKILL, false), res::FAIL);
  EXPECT_EQ(p.hp_, 20);
  // A dodge that succeeds at 1 HP keeps the creature alive.
  p.hp_ = 1;
  EXPECT_EQ(hit(50, cmd::DODGE, true), res::DODGE);
  EXPECT_FALSE(b->is_dead());
}

TEST_F(units, a_killing_hit_credits_the_attacker_once_and_ends_in_dead) {
  // The kill sound plays through the interface's effect player.
  using effect = ns_sound::sound_enum::effect_type;
  auto* player = rt->create_object("sound_effect_mgr")->add_component<ns_sound::sound_effect_mgr>();
  ASSERT_TRUE(player->add_effect(effect::MONSTER_KILL, engine::sound_clip::from_memory("").asset));
  auto& p = play(1, 0);
  p.hp_ = 5;
  EXPECT_EQ(hit(5, cmd::SKILL, false), res::NORMAL);
  EXPECT_TRUE(b->is_dead());
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::DEAD_ANI));
  EXPECT_EQ(a->kill_count(), 1);
  EXPECT_EQ(player->effect_use_count(effect::MONSTER_KILL), 1);
  EXPECT_EQ(b->data()->dead_reason(), ns_unit::unit_enum::dead_reason::NORMAL);
  EXPECT_TRUE(b->data()->is_enable_dead_list());
  // A second hit on the fallen creature is refused: no second kill.
  EXPECT_EQ(hit(5, cmd::SKILL, false), res::FAIL);
  EXPECT_EQ(a->kill_count(), 1);
  // The turn battle never steps the brain: the hurt and dead animations
  // carry DEAD_ANI to DEAD.
  frames(40);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::DEAD));
  EXPECT_FALSE(b->is_visible());
}

TEST_F(units, a_killing_hit_without_hurt_animation_is_dead_within_the_call) {
  model(b)->remove_clip(ns_unit::unit_model_controller_abstract::ANI_HURT);
  play(1, 0).hp_ = 3;
  EXPECT_EQ(hit(9, cmd::SKILL, false), res::NORMAL);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::DEAD));
  EXPECT_FALSE(b->is_visible());
}

TEST_F(units, a_hit_that_leaves_the_unit_alive_hurts_and_returns_to_rest) {
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::READY));  // stage battle rest
  EXPECT_EQ(hit(4, cmd::SKILL, false), res::NORMAL);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::HURT));
  // A second hit while the hurt animation plays restarts it, no new entry.
  EXPECT_TRUE(b->set_state_hurt(false));
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::HURT));
  frames(16);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::READY));
  // Without a hurt animation HURT falls through to rest at once.
  model(b)->remove_clip(ns_unit::unit_model_controller_abstract::ANI_HURT);
  EXPECT_EQ(hit(1, cmd::SKILL, false), res::NORMAL);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::READY));
}

TEST_F(units, hits_in_appear_on_hidden_or_dead_units_do_not_hurt) {
  ASSERT_TRUE(b->set_state_appear());
  EXPECT_FALSE(b->is_hurt_enable());
  hit(1, cmd::SKILL, false);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::APPEAR));
  // The appear animation's end (or 0.2 s in a stepped brain) brings rest.
  EXPECT_TRUE(b->update_brain(0.25f, false));
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::READY));

  b->owner().set_active(false);
  EXPECT_FALSE(b->set_state_hurt(false));
  b->owner().set_active(true);

  b->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::DEAD));
  EXPECT_FALSE(b->set_state_hurt(true));
  EXPECT_FALSE(b->set_basic_state());
  EXPECT_FALSE(b->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
}

TEST_F(units, the_basic_state_follows_the_scene) {
  struct row {
    int scene;
    int team;
    st expected;
  };
  const row rows[] = {{3, 0, st::IDLE}, {3, 1, st::IDLE}, {2, 0, st::READY}, {2, 1, st::READY},
                      {1, 0, st::READY}, {1, 1, st::IDLE_COOLTIME}};
  for (const auto& r : rows) {
    set_scene_type(r.scene);
    unit* u = r.team == 0 ? a : b;
    u->reset_state();
    EXPECT_TRUE(ns_unit::unit_mgr::instance().battle_start(u));
    EXPECT_EQ(u->current_state_type(), static_cast<int>(r.expected)) << "scene " << r.scene << " team " << r.team;
  }
  // A unit that has a state keeps it.
  b->set_state_stun();
  ns_unit::unit_mgr::instance().battle_start(b);
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::STUN));
}

TEST_F(units, the_party_members_battle_state_carries_the_fight) {
  // The side's own play data behind the enemy, through its view.
  ns_unit::unit_play_data real(ns_team::team_enum::team_type::ENEMY_TEAM, 0);
  real.reset_hp(10, 10);
  real.reset_mp(5, 5);
  ns_unit::unit_play_data_view view(&real);
  struct real_side final : ns_unit::battle_side_questions {
    ns_unit::unit_play_view* view = nullptr;
    ns_unit::battle_side_questions* fallback = nullptr;
    ns_unit::unit_play_view* find_play_data(int t, int i) const override {
      return t == 1 && i == 0 ? view : fallback->find_play_data(t, i);
    }
  };
  auto side = std::make_unique<real_side>();
  side->view = &view;
  side->fallback = &ns_seam::ask<ns_unit::battle_side_questions>();
  ns_seam::scoped_answer<ns_unit::battle_side_questions> real_answer(std::move(side));
  EXPECT_EQ(b->hp(), 10);
  EXPECT_EQ(hit(4, cmd::DEFENSE, false), res::NORMAL);
  EXPECT_EQ(real.hp(), 8);
  EXPECT_EQ(real.hp_prev(), 10);
  EXPECT_EQ(hit(8, cmd::SKILL, false), res::NORMAL);
  EXPECT_TRUE(b->is_dead());
  EXPECT_EQ(a->kill_count(), 1);
  EXPECT_FALSE(b->sub_mp(1));
}

TEST_F(units, guarded_operations_refuse_and_change_nothing) {
  // A second first-time set-up is refused.
  auto md = my.make_data(0, 0, 1, ns_unit::unit_enum::make_type::NORMAL, -1, 1.0f, -1, nullptr);
  EXPECT_FALSE(a->init(md.get(), false));
  EXPECT_FALSE(a->add_event());  // already subscribed: the animation ends arrive once
  const int refreshes = a->hp_gauge_refresh_count();
  EXPECT_FALSE(a->add_hp(0));
  EXPECT_FALSE(a->add_hp(5));  // full
  EXPECT_EQ(a->hp_gauge_refresh_count(), refreshes);
  a->data()->set_basic_state(st::HURT);
  EXPECT_FALSE(a->set_basic_state());
  a->data()->set_basic_state(st::NONE);
  EXPECT_FALSE(a->set_basic_state());
  // The same state again does not re-enter it.
  a->reset_basic_state(st::IDLE, true, true);
  EXPECT_FALSE(a->set_state_idle());
  // A unit never reset in detail cannot be hurt or targeted.
  a->data()->set_did_reset(false);
  EXPECT_FALSE(a->is_hurt_enable());
  EXPECT_FALSE(b->set_target(a));
  // The world gauge stays hidden in the turn battles.
  EXPECT_FALSE(a->is_hp_gauge_visible());
}

TEST_F(units, a_unit_without_play_data_counts_as_dead) {
  plays.erase({1, 0});
  EXPECT_TRUE(b->is_dead());
  EXPECT_EQ(b->hp(), 0);
  EXPECT_FALSE(b->add_hp(5));
  EXPECT_FALSE(b->sub_mp(1));
  EXPECT_FALSE(b->is_hurt_enable());
  EXPECT_EQ(hit(5, cmd::SKILL, false), res::FAIL);
}

// The fire creatures choose from fire (1, 2, 100), normal (3) and water (6)
// skills on the fixture's matchups: water beats fire, the rest draws.
struct skill_choice : units {
  void give(int team, std::initializer_list<int> skills) {
    auto& p = play(team, 0);
    p.skills.clear();
    for (int s : skills) p.skills.push_back(std::make_unique<ns_skill::skill_info>(s, ns_team::team_enum::team_type(team)));
  }
};

TEST_F(skill_choice, the_enemy_attacks_with_a_seeded_random_usable_skill) {
  give(1, {1, 2, 3});
  std::map<int, int> seen;
  game_random::seed(7);
  for (int i = 0; i < 300; ++i) ++seen[ns_unit::unit_mgr::instance().find_skill(b, a, nullptr, 1, false)->index()];
  EXPECT_EQ(seen.size(), 3u);
  for (auto& [k, n] : seen) EXPECT_GT(n, 60) << k;
  // The same seed gives the same choices.
  game_random::seed(7);
  std::vector<int> first, second;
  for (int i = 0; i < 20; ++i) first.push_back(ns_unit::unit_mgr::instance().find_skill(b, a, nullptr, 1, false)->index());
  game_random::seed(7);
  for (int i = 0; i < 20; ++i) second.push_back(ns_unit::unit_mgr::instance().find_skill(b, a, nullptr, 1, false)->index());
  EXPECT_EQ(first, second);
}

TEST_F(skill_choice, the_recommendation_orders_matchup_then_power_then_mp) {
  // The enemy is a fire creature (kind 0).
  give(0, {1, 2, 6});
  auto* best = ns_unit::unit_mgr::instance().find_skill(a, b, nullptr, 0, true);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->index(), 6);  // STRONG beats the stronger fire skills
  give(0, {1, 2});
  EXPECT_EQ(ns_unit::unit_mgr::instance().find_skill(a, b, nullptr, 0, true)->index(), 2);  // more power
  // None usable: none.
  play(0, 0).mp_ = 0;
  EXPECT_EQ(ns_unit::unit_mgr::instance().find_skill(a, b, nullptr, 0, true), nullptr);
}

TEST_F(skill_choice, the_answer_takes_the_skill_that_wins_the_clash) {
  // Against fire 1 (power 10) from a fire creature: water 6 wins the clash
  // (-4 type, +0.9 the attacker's own type, +0.9 a fire creature using
  // water: -2.2), fire 2 and 100 draw although they are stronger, normal 3
  // loses.
  give(1, {2, 100, 3, 6});
  ns_skill::skill_info attack(1, ns_team::team_enum::team_type::MY_TEAM);
  auto* answer = ns_unit::unit_mgr::instance().find_skill(b, a, &attack, 1, true);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->index(), 6);
  // Without a winner the draws come before the loss, the stronger first.
  give(1, {3, 2, 100});
  EXPECT_EQ(ns_unit::unit_mgr::instance().find_skill(b, a, &attack, 1, true)->index(), 100);
  give(1, {3});
  EXPECT_EQ(ns_unit::unit_mgr::instance().find_skill(b, a, &attack, 1, true)->index(), 3);
}

TEST_F(units, target_lookup_keeps_a_living_target_and_replaces_a_fallen_one) {
  EXPECT_EQ(ns_unit::unit_mgr::instance().find_target(a), b);
  EXPECT_EQ(a->target_id(), b->id());
  EXPECT_EQ(ns_unit::util_attack::find_target(a), b);
  ASSERT_TRUE(b->set_state_appear());
  EXPECT_FALSE(ns_unit::util_attack::is_target_enable(a, b));
}

TEST_F(units, a_unit_destroyed_with_its_scene_reads_as_none) {
  ASSERT_NE(ns_unit::unit_mgr::instance().find_target(a), nullptr);
  engine::ref<unit> held(b);
  // The effects' view of the unit: id, side, body and damage-number marker.
  ns_fx::fx_unit_adapter fx_b(b);
  EXPECT_EQ(fx_b.fx_id(), b->id());
  EXPECT_EQ(fx_b.fx_team(), 1);
  EXPECT_FLOAT_EQ(fx_b.fx_height(), 1.0f);
  EXPECT_FLOAT_EQ(fx_b.fx_damage_string_pos().y, 1.1f);
  ASSERT_TRUE(ns_unit::unit_pool::instance().push(b));
  // Mid-move: the enemy walks home while its field is torn down.
  b->set_position_world({5.0f, 0.0f});
  ASSERT_TRUE(ns_unit::unit_mgr::instance().move_unit_base(1, 0.5f, 0.0f, 0.0f));
  frames(4);
  rt->destroy(scene_enemy);
  frames(20);
  EXPECT_FALSE(held);
  EXPECT_EQ(a->target_unit(), nullptr);
  EXPECT_EQ(ns_unit::unit_mgr::instance().get_alive_unit(1), nullptr);
  EXPECT_EQ(ns_unit::unit_pool::instance().pop(0, 0), nullptr);
  EXPECT_EQ(fx_b.fx_id(), -1);
  EXPECT_EQ(fx_b.fx_transform(), nullptr);
  EXPECT_FALSE(ns_unit::unit_pool::instance().dispose_units());
  ns_unit::unit_pool::instance().dispose();
}

TEST_F(units, moves_end_idle_on_the_exact_target) {
  auto& mgr = ns_unit::unit_mgr::instance();
  a->set_position_world({0.0f, 0.0f});
  EXPECT_FALSE(mgr.move_unit(a, {0.0f, 0.0f, 3.0f}, 0.5f, false, engine::ease::linear, 0.0f));  // already there
  EXPECT_FALSE(mgr.move_unit(a, {1.0f, 0.0f, 0.0f}, 0.0f, false, engine::ease::linear, 0.0f));  // no duration
  ASSERT_TRUE(mgr.move_unit_base(a, 0.3f, 0.5f, 0.0f));                                    // an arc home
  frames(4);
  EXPECT_NE(a->x(), 0.0f);
  EXPECT_NE(a->x(), -2.0f);
  frames(16);
  EXPECT_FLOAT_EQ(a->x(), -2.0f);
  EXPECT_FLOAT_EQ(a->y(), 0.0f);
  EXPECT_TRUE(mgr.move_unit_base(a, 0.3f, 0.0f, 0.0f));  // at home: nothing moves
  EXPECT_FALSE(mgr.move_unit_base(-1, 0.3f, 0.0f, 0.0f));
}

TEST_F(units, leaving_wandering_stops_the_sideways_walk_where_it_is) {
  game_random::seed(3);
  a->set_position_world({0.0f, 0.0f});
  ASSERT_TRUE(a->set_state_wandering());
  frames(32);
  const float x = a->x();
  EXPECT_NE(x, 0.0f);
  EXPECT_LE(std::abs(x), 1.5f);
  ASSERT_TRUE(a->set_state_ready());
  frames(32);
  EXPECT_EQ(a->x(), x);
}

TEST_F(units, the_pool_gives_back_the_unit_pushed_last_of_that_kind) {
  auto& pool = ns_unit::unit_pool::instance();
  pool.dispose();
  unit* c = make(enemy, 1);
  ASSERT_TRUE(pool.push(b));
  ASSERT_TRUE(pool.push(c));
  EXPECT_FALSE(pool.push(c));
  EXPECT_EQ(pool.pop(1, 0), nullptr);  // another unit type
  EXPECT_EQ(pool.pop(0, 0), c);
  // A list reuses the pooled unit instead of making a new one.
  auto md = enemy.make_data(0, 2, 1, ns_unit::unit_enum::make_type::NORMAL, -1, 1.0f, -1, nullptr);
  play(1, 2);
  EXPECT_EQ(enemy.make_item(md.get(), false, true), b);
  EXPECT_EQ(b->unit_list_index(), 2);
  EXPECT_EQ(pool.count(), 0u);
  // Pooled units are hidden; freeing the pool destroys them.
  EXPECT_FALSE(pool.push(std::vector<unit*>{}));
  ASSERT_TRUE(pool.push(std::vector<unit*>{c, b}));
  EXPECT_FALSE(c->is_visible());
  engine::ref<unit> held(c);
  ASSERT_TRUE(pool.dispose_units());
  EXPECT_EQ(pool.count(), 0u);
  frames(1);
  EXPECT_FALSE(held);
  EXPECT_FALSE(pool.dispose_units());
}

TEST_F(units, a_list_answers_over_its_own_living_units) {
  // Two more of the player's pets, made by the first.
  auto made_by_a = [&](int in_list_index) {
    play(0, in_list_index);
    auto md = my.make_data(0, in_list_index, 1, ns_unit::unit_enum::make_type::NORMAL, a->id(), 1.0f, -1, nullptr);
    unit* u = my.make_item(md.get(), false, true);
    field::units.emplace_back(u);
    return u;
  };
  unit* c = made_by_a(1);
  unit* d = made_by_a(2);
  ASSERT_TRUE(c && d);
  for (unit* u : {a, c, d}) ASSERT_TRUE(my.add_unit_id(u->id()));
  struct count_case {
    int maker, unit_index, make_type, count;
  };
  for (const auto& k : {count_case{a->id(), -1, -1, 2}, count_case{a->id(), 0, 0, 2}, count_case{a->id(), 3, -1, 0},
                        count_case{a->id(), -1, 1, 0}, count_case{c->id(), -1, -1, 0}, count_case{-1, -1, -1, 0}})
    EXPECT_EQ(my.get_unit_count_using_maker_id(k.maker, k.unit_index, k.make_type), k.count)
        << k.maker << " " << k.unit_index << " " << k.make_type;
  EXPECT_EQ(my.get_unit_using_index(0), a);  // the first in id order
  EXPECT_EQ(my.get_unit_using_index(3), nullptr);
  EXPECT_EQ(enemy.get_unit_using_index(0), nullptr);  // b's id is not on its list
  // A fallen unit is neither counted nor killed again.
  play(0, 2).hp_ = 0;
  EXPECT_EQ(my.get_unit_count_using_maker_id(a->id(), -1, -1), 1);
  ASSERT_TRUE(my.remove_item_using_index_and_maker_id(0, a->id()));
  EXPECT_TRUE(c->is_state_dead());
  EXPECT_FALSE(d->is_state_dead());
  EXPECT_FALSE(a->is_dead());
  EXPECT_FALSE(my.remove_item_using_index_and_maker_id(0, a->id()));
  EXPECT_FALSE(my.remove_item_using_index_and_maker_id(0, -1));
  // A detailed reset of every unit of the list.
  a->data()->set_did_reset(false);
  ASSERT_TRUE(my.reset());
  EXPECT_TRUE(a->did_reset());
  enemy.dispose();
  EXPECT_FALSE(enemy.reset());  // no id list, no side
}

TEST_F(units, the_pet_scene_object_is_made_from_a_pet_record) {
  ns_unit::pet::pet_info record(4, 0, ns_team::team_enum::team_type::MY_TEAM, false);
  auto md = my.make_normal_data(&record);
  ASSERT_NE(md, nullptr);
  EXPECT_EQ(md->unit_list_index(), 4);
  EXPECT_EQ(md->id(), 2002);  // the fixture's pet took 2001
  EXPECT_EQ(md->capture_index(), -1);
  play(0, 4);
  unit* u = my.make_item(md.get(), false, true);
  ASSERT_NE(u, nullptr);
  EXPECT_STREQ(u->tag(), "ns_unit.pet.pet");
  EXPECT_EQ(u->owner().name(), "m_emberpup_2002");
  EXPECT_EQ(u->unit_list_index(), 4);
  EXPECT_TRUE(u->did_reset());
  EXPECT_FALSE(u->is_for_capture());
  EXPECT_FLOAT_EQ(u->owner().transform().local_scale().x, 1.5f * record.scale_offset());
  EXPECT_FLOAT_EQ(u->hurt_pos().y, 0.5f);
  EXPECT_EQ(u->owner().find_child("hurt_pos") == nullptr || u->owner().find_child("hurt_pos")->destroy_pending(), true);
  // A kind without a template is refused with a reason.
  auto bad = my.make_data(2, 5, 1, ns_unit::unit_enum::make_type::NORMAL, -1, 1.0f, -1, nullptr);
  EXPECT_EQ(my.make_item(bad.get(), false, true), nullptr);
  EXPECT_FALSE(my.factory()->last_fail().empty());
  // The enemy faces left, flipped from the model's default right.
  EXPECT_LT(b->transform_parent()->transform().local_scale().x, 0.0f);
  EXPECT_GT(a->transform_parent()->transform().local_scale().x, 0.0f);
}

TEST_F(units, the_hud_hears_hp_and_mp_changes_of_the_pet) {
  std::vector<int> hps;
  const int key = ns_unit::pet::pet_mgr::instance().join_hp_refresh(
      [&](int t, int hp, int, int) { hps.push_back(t * 1000 + hp); });
  hit(4, cmd::SKILL, false);
  ns_unit::pet::pet_mgr::instance().leave_hp_refresh(key);
  hit(4, cmd::SKILL, false);
  ASSERT_FALSE(hps.empty());
  EXPECT_EQ(hps.back(), 1016);
}

TEST_F(units, two_pets_fight_a_turn) {
  using stat = ns_unit::stat_enum::index;
  play(0, 0).stat_.set_origin_value(stat::ATTACK, 15.0f);
  play(0, 0).stat_.set_origin_value(stat::DEFENSE, 10.0f);
  play(1, 0).stat_.set_origin_value(stat::ATTACK, 30.0f);
  play(1, 0).stat_.set_origin_value(stat::DEFENSE, 10.0f);
  // Fire on fire draws: 15 / 10 x 10 = 15, defended 10.
  ns_skill::skill_info fire(1, ns_team::team_enum::team_type::MY_TEAM);
  EXPECT_EQ(util_hurt::instance().hurt_skill(a, b, &fire, cmd::DEFENSE, true, false), res::NORMAL);
  EXPECT_EQ(b->hp(), 20 - 10);
  // Water on fire: 30 / 10 x (2 x 10) = 60, more than the pet has.
  ns_skill::skill_info water(6, ns_team::team_enum::team_type::ENEMY_TEAM);
  EXPECT_EQ(util_hurt::instance().hurt_skill(b, a, &water, cmd::SKILL, false, false), res::NORMAL);
  EXPECT_TRUE(a->is_dead());
  EXPECT_EQ(b->kill_count(), 1);
  frames(40);
  EXPECT_EQ(a->current_state_type(), static_cast<int>(st::DEAD));
  EXPECT_EQ(b->current_state_type(), static_cast<int>(st::READY));
}

}  // namespace
