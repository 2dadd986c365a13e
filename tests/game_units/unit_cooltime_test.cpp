// A unit's own cooldowns: they advance only in a brain stepped with
// cooldowns on, end the forced skill wait, the stun and the tints, and are
// cleared by death.
#include <gtest/gtest.h>

#include "game/units/unit/unit_mgr.h"
#include "unit_fixture.h"

namespace {

using ns_unit::unit;
using st = ns_unit::unit_enum::state_type;
using ct = ns_cooltime::cooltime_enum::type;

constexpr int SCENE_GAME = 1;

struct unit_cooltimes : unit_test::field {
  ns_unit::pet::pet_list_my my;
  unit* u = nullptr;

  void SetUp() override {
    field::SetUp();
    set_scene_type(SCENE_GAME);  // the only scene that steps brains
    play(0, 0).stat_.set_origin_attack_speed(50.0f);  // an attack every 2 s
    u = make(my, 0);
    ASSERT_TRUE(u);
    ns_unit::unit_mgr::instance().battle_start(u);
  }
  bool in(st s) const { return u->current_state_type() == static_cast<int>(s); }
};

TEST_F(unit_cooltimes, the_player_rests_ready_with_the_attack_cooldown_of_its_speed) {
  EXPECT_TRUE(in(st::READY));
  ASSERT_TRUE(u->is_exist_cooltime(ct::ATTACK));
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::ATTACK), 2.0f);
  EXPECT_FALSE(u->is_attack_cooltime_ok());
  // Outside the real-time scene no attack cooldown is added, yet it counts as done.
  u->reset_cooltime();
  set_scene_type(2);
  EXPECT_TRUE(u->add_attack_cooltime());
  EXPECT_FALSE(u->is_exist_cooltime(ct::ATTACK));
  EXPECT_TRUE(u->is_attack_cooltime_ok());
}

TEST_F(unit_cooltimes, the_forced_skill_end_waits_two_stepped_seconds_across_partial_steps) {
  u->remove_cooltime(ct::ATTACK);
  ASSERT_TRUE(u->set_state_use_skill());
  ASSERT_TRUE(in(st::USE_SKILL));
  EXPECT_TRUE(u->is_exist_cooltime(ct::SKILL_ANI_END_FORCE));
  // A brain stepped without cooldowns keeps them frozen.
  for (int i = 0; i < 8; ++i) u->update_brain(1.0f, false);
  EXPECT_TRUE(in(st::USE_SKILL));
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::SKILL_ANI_END_FORCE), 2.0f);
  // Whole and partial seconds: 0.5 + 1.0 + 0.25 is still short of 2.0.
  for (float step : {0.5f, 1.0f, 0.25f}) u->update_brain(step, true);
  EXPECT_TRUE(in(st::USE_SKILL));
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::SKILL_ANI_END_FORCE), 0.25f);
  u->update_brain(0.25f, true);
  EXPECT_TRUE(in(st::READY));
  EXPECT_FALSE(u->is_exist_cooltime(ct::SKILL_ANI_END_FORCE));
}

TEST_F(unit_cooltimes, a_skill_animation_that_ends_first_drops_the_forced_end) {
  ASSERT_TRUE(u->set_state_use_skill());
  frames(32);  // the skill clip lasts 0.75 s and reports its end
  EXPECT_TRUE(in(st::READY));
  EXPECT_FALSE(u->is_exist_cooltime(ct::SKILL_ANI_END_FORCE));
}

TEST_F(unit_cooltimes, stun_freezes_all_but_buff_cooldowns_and_restarts_the_attack_cooldown) {
  u->add_cooltime(ct::TARGET_RESET, 1.0f, false);
  u->add_cooltime(ct::DELAY_AFTER_USE, 1.0f, true);  // a buff-type entry
  ASSERT_TRUE(u->set_state_stun());
  EXPECT_FALSE(u->is_exist_cooltime(ct::ATTACK));
  u->update_brain(0.5f, true);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::TARGET_RESET), 1.0f);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::DELAY_AFTER_USE), 0.5f);
  ASSERT_TRUE(u->set_state_ready());
  ASSERT_TRUE(u->is_exist_cooltime(ct::ATTACK));
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::ATTACK), 2.0f);
  // READY advances every entry.
  u->update_brain(1.0f, true);
  EXPECT_FALSE(u->is_exist_cooltime(ct::TARGET_RESET));
  EXPECT_FALSE(u->is_exist_cooltime(ct::DELAY_AFTER_USE));
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::ATTACK), 1.0f);
}

TEST_F(unit_cooltimes, a_second_hurt_restarts_the_tint_and_its_end_stops_it) {
  auto* r = render(u);
  ASSERT_TRUE(r);
  const int& twinkles = r->twinkles;
  const int& twinkle_resets = r->twinkle_resets;
  const int& appear_twinkles = r->appear_twinkles;
  const int& appear_resets = r->appear_resets;
  ASSERT_TRUE(u->set_twinkle_appear());
  EXPECT_EQ(appear_twinkles, 1);
  ASSERT_TRUE(u->set_twinkle());
  EXPECT_EQ(appear_resets, 1);  // a hurt ends the appear tint
  EXPECT_FALSE(u->is_exist_cooltime(ct::TWINKLE_APPEAR));
  u->update_brain(0.5f, true);
  ASSERT_TRUE(u->set_twinkle());
  EXPECT_EQ(twinkles, 2);
  EXPECT_EQ(appear_resets, 1);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::TWINKLE), 0.7f);
  u->update_brain(0.5f, true);
  EXPECT_EQ(twinkle_resets, 0);
  u->update_brain(0.25f, true);
  EXPECT_EQ(twinkle_resets, 1);
  // Without a render object there is no tint and no cooldown.
  u->owner().remove_component<unit_test::recording_model_obj>();
  frames(1);
  u->remove_cooltime(ct::TWINKLE);
  EXPECT_FALSE(u->set_twinkle());
  EXPECT_FALSE(u->is_exist_cooltime(ct::TWINKLE));
}

TEST_F(unit_cooltimes, death_clears_every_cooldown) {
  u->add_cooltime(ct::TARGET_RESET, 5.0f, false);
  play(0, 0).hp_ = 0;
  ASSERT_TRUE(u->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_TRUE(in(st::DEAD));
  EXPECT_FALSE(u->is_exist_cooltime(ct::TARGET_RESET));
  EXPECT_FALSE(u->is_exist_cooltime(ct::ATTACK));
}

TEST_F(unit_cooltimes, a_disposed_brain_answers_none) {
  u->brain()->dispose();
  EXPECT_EQ(u->add_cooltime(ct::TARGET_RESET, 1.0f, false), -1);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(ct::TARGET_RESET), -1.0f);
  EXPECT_FALSE(u->update_brain(1.0f, true));
}

}  // namespace
