// A party member's battle state: HP and MP from the record's backups or
// full, heals, costs and revival, the usable skills and the buffs.
#include <gtest/gtest.h>

#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit_play_data.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using namespace ns_unit;
using team = ns_team::team_enum::team_type;

// These tests put a creature record into the general store of a side, build a unit_play_data from
// the team and the record's list index, and check the battle state that results. Table rows come
// from the shared fixture, so expected numbers can be worked out from them. The stores are shared
// instances that outlive a test, so both are emptied before and after each one. A state holds
// usable values only once reset_stat has found its record, which is why the helper calls it before
// handing the state out.
struct play_data : pet_test::tables {
  void SetUp() override {
    pet_test::tables::SetUp();
    pet::pet_info_mgr_my::instance().init();
    pet::pet_info_mgr_enemy::instance().init();
  }
  void TearDown() override {
    pet::pet_info_mgr_my::instance().init();
    pet::pet_info_mgr_enemy::instance().init();
    pet_test::tables::TearDown();
  }
  // A record in the general store of the side, and its play data.
  std::unique_ptr<unit_play_data> member(team in_team, int in_pet_index, int in_lv,
                                         std::shared_ptr<pet::pet_info>* out = nullptr) {
    auto r = pet::pet_info_mgr::add_item(in_team, in_pet_index, false, in_lv, 1);
    // EXPECT and not ASSERT, because ASSERT needs a function returning void and this helper
    // returns the state.
    EXPECT_TRUE(r);
    if (out) *out = r;
    auto p = std::make_unique<unit_play_data>(in_team, r->list_index());
    EXPECT_TRUE(p->reset_stat(true));
    return p;
  }
};

TEST_F(play_data, starts_full_or_from_the_backups) {
  std::shared_ptr<pet::pet_info> r;
  auto p = member(team::MY_TEAM, 0, 2, &r);
  EXPECT_EQ(p->hp(), p->hp_max());
  // Level 1 stands at the base, so level 2 adds the increase once; for MP that is 20 + 2.
  EXPECT_EQ(p->hp_max(), r->stat_base()->base_hp + r->stat_base()->lv_inc_hp);
  EXPECT_EQ(p->mp(), 20 + 2);
  EXPECT_TRUE(p->is_alive());

  // A backup of 0 counts as a stored value: the member comes back dead, not refilled to its
  // maximum.
  r->set_hp_backup(0);
  r->set_hp_max_backup(50);
  r->set_mp_backup(12);
  r->set_mp_max_backup(30);
  unit_play_data again(team::MY_TEAM, r->list_index());
  ASSERT_TRUE(again.reset_stat(true));
  EXPECT_EQ(again.hp(), 0);
  EXPECT_EQ(again.hp_max(), 50);
  EXPECT_EQ(again.mp(), 12);
  EXPECT_TRUE(again.is_dead());
  EXPECT_FALSE(again.is_alive());
  // A level-up changes stats but leaves a dead member dead.
  r->reset_exp(3);
  // The level-up succeeds on a dead member too, yet refills neither HP nor MP.
  EXPECT_TRUE(again.do_levelup());
  EXPECT_EQ(again.hp(), 0);
  EXPECT_EQ(again.mp(), 12);
  // Without a record nothing is reset.
  unit_play_data stray(team::MY_TEAM, 99);
  EXPECT_FALSE(stray.reset_stat(true));
  EXPECT_EQ(stray.lv(), 0);
  EXPECT_EQ(stray.make_skill_enable_list(false, 99), nullptr);
}

TEST_F(play_data, past_the_top_level_the_stats_still_refresh) {
  std::shared_ptr<pet::pet_info> r;
  auto p = member(team::MY_TEAM, 0, 3, &r);
  // Level 3 is the last row of the test curve, so this experience lies beyond the table.
  r->set_exp(r->exp() + 500);
  // Without this damage HP would already be full, and the check below would pass even if the reset
  // did nothing.
  p->sub_hp(5);
  ASSERT_TRUE(p->reset_stat(false));
  EXPECT_EQ(p->hp(), p->hp_max());
  EXPECT_GT(p->hp_max(), 0);
}

TEST_F(play_data, heals_costs_and_revival) {
  auto p = member(team::MY_TEAM, 2, 1);
  // A round maximum of 100 makes each percentage below readable as points.
  p->reset_hp(100);
  p->reset_mp(3, 10);
  EXPECT_TRUE(p->sub_hp(30));
  EXPECT_EQ(p->hp_prev(), 100);
  EXPECT_EQ(p->hp(), 70);
  // Ratios go in as percent: 0.5f is half a percent of 100, not half of the HP.
  EXPECT_TRUE(p->add_hp_ratio(0.5f, false));  // ceil(0.5) = 1
  EXPECT_EQ(p->hp(), 71);
  EXPECT_TRUE(p->add_hp(1000, false));
  EXPECT_EQ(p->hp(), 100);
  EXPECT_TRUE(p->sub_mp(0));
  // A cost above the remaining MP is refused whole; the 3 points stay.
  EXPECT_FALSE(p->sub_mp(5));
  EXPECT_EQ(p->mp(), 3);
  EXPECT_FALSE(p->sub_mp(-1));
  // The percentage is taken of the maximum 10, not of the current 3, giving 3 + 3 = 6.
  EXPECT_TRUE(p->add_mp_ratio(25.0f));  // ceil(2.5) = 3
  EXPECT_EQ(p->mp(), 6);
  EXPECT_TRUE(p->sub_hp(500));
  EXPECT_EQ(p->hp(), 0);
  // From here the member is dead, and damage, heals and costs are all refused, even the zero cost
  // that was accepted while it lived.
  EXPECT_FALSE(p->sub_hp(1));
  EXPECT_FALSE(p->add_hp(10, false));
  EXPECT_FALSE(p->add_mp(3));
  EXPECT_FALSE(p->add_mp_ratio(50.0f));
  EXPECT_FALSE(p->add_hp_ratio(20.0f, false));
  EXPECT_FALSE(p->sub_mp(0));
  EXPECT_EQ(p->hp(), 0);
  EXPECT_TRUE(p->do_rebirth(20.0f));
  EXPECT_EQ(p->hp(), 20);
  // hp_ratio answers as a fraction, 0.2, although do_rebirth took 20 percent.
  EXPECT_FLOAT_EQ(p->hp_ratio(), 0.2f);
}

TEST_F(play_data, usable_skills_by_slot_level_mp_and_kind) {
  std::shared_ptr<pet::pet_info> r;
  auto enemy = member(team::ENEMY_TEAM, 2, 1, &r);
  r->reset_skill_list();
  ASSERT_TRUE(r->add_skill(4, 1));  // slot 0: a buff skill
  ASSERT_TRUE(r->add_skill(3, 1));  // slot 1
  ASSERT_TRUE(r->add_skill(1, 1));  // slot 2: locked below level 3
  auto list = enemy->make_skill_enable_list(false, 99);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);  // slot 1 opens early behind a buff in slot 0
  EXPECT_EQ((*list)[0]->index(), 4);
  EXPECT_EQ((*list)[1]->index(), 3);
  // The buff skill is filtered from the result but still opens slot 1, so skill 3 remains.
  auto attack_only = enemy->make_skill_enable_list(true, 99);
  ASSERT_TRUE(attack_only);
  EXPECT_EQ(attack_only->size(), 1u);
  // With nothing affordable the answer is null, not an empty list; the cheapest skill here costs
  // 4.
  EXPECT_EQ(enemy->make_skill_enable_list(false, 3), nullptr);  // every skill costs more than 3

  // A unique skill in slot 1 is not opened by the buff in slot 0.
  r->reset_skill_list();
  r->add_skill(4, 1);
  r->add_skill(100, 1);
  list = enemy->make_skill_enable_list(false, 99);
  ASSERT_TRUE(list);
  // Skill 100 costs 9 of the 99 MP, so the lock and not the price leaves it out.
  EXPECT_EQ(list->size(), 1u);

  // The player's non-unique skills are never locked.
  std::shared_ptr<pet::pet_info> mine;
  auto me = member(team::MY_TEAM, 2, 1, &mine);
  mine->reset_skill_list();
  for (int i : {3, 1, 2, 6}) mine->add_skill(i, 1);
  EXPECT_EQ(me->make_skill_enable_list(false, 99)->size(), 4u);
}

TEST_F(play_data, buffs_by_id_and_their_stat_modifiers) {
  auto p = member(team::MY_TEAM, 2, 1);
  EXPECT_EQ(p->buff_id_new(), 0);
  EXPECT_EQ(p->buff_id_last(), -1);
  auto skill = std::make_shared<ns_skill::skill_info>(4, team::MY_TEAM);
  // Asking for the new id does not use it up: it is still 0 here and moves to 1 only once the buff
  // is added.
  auto b0 = std::make_shared<unit_buff_data>(p->buff_id_new(), skill, 3, 1.0f);
  ASSERT_TRUE(p->add_buff_data(b0));
  EXPECT_FALSE(p->add_buff_data(std::make_shared<unit_buff_data>(0, skill, 3, 1.0f)));
  EXPECT_EQ(p->buff_id_new(), 1);
  const int defense = p->stat()->defense();
  // The modifier is filed under the buff's id, which lets remove_buff_data take it off the stat
  // again.
  p->stat()->buff_defense(0.5f, b0->id());
  EXPECT_GT(p->stat()->defense(), defense);
  EXPECT_TRUE(p->has_buff(0));
  EXPECT_FALSE(p->has_buff(-1));
  EXPECT_TRUE(p->remove_buff_data({b0}));
  EXPECT_EQ(p->stat()->defense(), defense);
  EXPECT_TRUE(p->buff_list().empty());
  EXPECT_FALSE(p->remove_buff_data({nullptr}));
}

}  // namespace
