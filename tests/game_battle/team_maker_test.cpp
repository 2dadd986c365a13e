// The makers of a maze battle's two sides: the enemy creature chosen by
// chapter, stage and matchup against the player's creature, its level and
// strength, the warden on boss stages, and both sides made for every stage
// of twelve chapters.
#include <gtest/gtest.h>

#include <set>

#include "game/units/rules/property/property_mgr.h"
#include "game/battle/stage_run_questions.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_make.h"
#include "game/battle/team/util_team.h"
#include "game/battle/trainer/trainer.h"
#include "game/units/pet/pet_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "team_fixture.h"

namespace {

using namespace team_test;
using ns_team::util_dungeon_maze_stage;
using ns_team::util_make_reserved_dungeon_maze;
using result = ns_property::property_enum::result;

struct maze_makers : maze_field {
  util_make_reserved_dungeon_maze maker;

  int choose(int in_stage) const {
    int chapter = 0, k = 0;
    util_dungeon_maze_stage::convert_to_chapter(in_stage, chapter, k);
    return maker.find_pet_index(in_stage, chapter, k);
  }
  static int type_of(int in_pet) { return ns_unit::pet::pet_mgr::instance().get_property(in_pet); }
};

TEST_F(maze_makers, stage_arithmetic) {
  // stage, chapter, stage in chapter, elite, boss, strong, level, skill level
  const int table[][8] = {{1, 1, 1, 0, 0, 0, 1, 1},    {5, 1, 5, 1, 0, 1, 2, 1},   {6, 1, 6, 0, 0, 0, 3, 2},
                          {10, 1, 10, 0, 1, 1, 4, 2},  {11, 2, 1, 0, 0, 0, 5, 3},  {15, 2, 5, 1, 0, 1, 6, 3},
                          {20, 2, 10, 0, 1, 1, 8, 4},  {25, 3, 5, 1, 0, 1, 10, 5}, {100, 10, 10, 0, 1, 1, 40, 20}};
  for (const auto& r : table) {
    int c = -1, k = -1;
    EXPECT_TRUE(util_dungeon_maze_stage::convert_to_chapter(r[0], c, k));
    EXPECT_EQ(c, r[1]) << r[0];
    EXPECT_EQ(k, r[2]) << r[0];
    EXPECT_EQ(util_dungeon_maze_stage::is_elite_battle(r[0]), r[3] == 1) << r[0];
    EXPECT_EQ(util_dungeon_maze_stage::is_boss_battle(r[0]), r[4] == 1) << r[0];
    EXPECT_EQ(util_make_reserved_dungeon_maze::is_pet_strong(r[0]), r[5] == 1) << r[0];
    const int lv_max = ns_unit::pet::pet_mgr::instance().lv_max();
    EXPECT_EQ(maker.find_pet_lv(r[0]), std::min(r[6], lv_max)) << r[0];
    EXPECT_EQ(maker.find_skill_lv(r[6]), std::min(r[7], ns_skill::skill_mgr::instance().lv_max())) << r[0];
  }
  int c = -1, k = -1;
  EXPECT_FALSE(util_dungeon_maze_stage::convert_to_chapter(0, c, k));
  EXPECT_EQ(c, 0);
  EXPECT_EQ(k, 0);
}

TEST_F(maze_makers, the_enemy_is_chosen_by_chapter_stage_and_matchup) {
  // What the enemy is to my creature: the grade of my type attacking its
  // type (ANY: a listed creature of any type; BOSS_11: always creature 11).
  constexpr int ANY = -1, BOSS_11 = -2;
  struct row {
    int stage, my_pet, want;
  };
  const row table[] = {
      {1, 3, static_cast<int>(result::STRONG)},       // chapter 1 stage 1: an enemy my creature beats outright
      {1, 10, static_cast<int>(result::STRONG)},
      {2, 3, static_cast<int>(result::STRONG_SOME)},  // stage 2: somewhat weak to mine
      {2, 2, static_cast<int>(result::STRONG_SOME)},
      {3, 3, ANY},                                    // plain stages draw from the chapter
      {5, 3, static_cast<int>(result::WEAK_SOME)},    // elite: somewhat strong against mine
      {15, 4, static_cast<int>(result::WEAK_SOME)},
      {10, 3, static_cast<int>(result::WEAK)},        // odd-chapter boss: strong against mine
      {30, 7, static_cast<int>(result::WEAK)},
      {20, 3, BOSS_11},                               // even-chapter boss: always creature 11
      {40, 0, BOSS_11},
      {95, 3, static_cast<int>(result::WEAK_SOME)},   // chapter 10 lists no creature: all of them
      {101, 3, ANY},
  };
  const auto& types = ns_property::property_mgr::instance();
  for (const row& r : table) {
    ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
    set_my_pet(r.my_pet);
    game_random::seed(static_cast<std::uint64_t>(r.stage * 100 + r.my_pet));
    const int enemy = choose(r.stage);
    ASSERT_GE(enemy, 0) << r.stage;
    if (r.want == BOSS_11) {
      EXPECT_EQ(enemy, 11) << r.stage;
      continue;
    }
    auto row_enemy = ns_unit::pet::pet_mgr::instance().get_data(enemy);
    ASSERT_TRUE(row_enemy);
    EXPECT_FALSE(row_enemy->is_boss()) << r.stage;
    int chapter = 0, k = 0;
    util_dungeon_maze_stage::convert_to_chapter(r.stage, chapter, k);
    if (chapter <= 8) {
      EXPECT_TRUE(row_enemy->is_appear_chapter(chapter)) << r.stage << " pet " << enemy;
    }
    if (r.want != ANY) {
      EXPECT_EQ(static_cast<int>(types.calc_result(type_of(r.my_pet), type_of(enemy))), r.want)
          << "stage " << r.stage << " my " << r.my_pet << " enemy " << enemy;
    }
    // The same seed chooses the same creature.
    game_random::seed(static_cast<std::uint64_t>(r.stage * 100 + r.my_pet));
    EXPECT_EQ(choose(r.stage), enemy) << r.stage;
  }
  // Without a creature in my slot the matchup cannot be read: any listed
  // creature of the chapter.
  set_my_pet(-1);
  const int enemy = choose(1);
  ASSERT_GE(enemy, 0);
  EXPECT_TRUE(ns_unit::pet::pet_mgr::instance().get_data(enemy)->is_appear_chapter(1));
}

TEST_F(maze_makers, candidates_leave_out_bosses_and_fall_back_to_all_creatures) {
  auto chapter_1 = maker.make_pet_index_list(1, -1);
  ASSERT_TRUE(chapter_1);
  EXPECT_EQ(std::set<int>(chapter_1->begin(), chapter_1->end()).count(11), 0u);
  EXPECT_EQ(chapter_1->size(), 12u);
  // No row lists chapter 12: every valid creature but the boss.
  auto chapter_12 = maker.make_pet_index_list(12, -1);
  ASSERT_TRUE(chapter_12);
  EXPECT_EQ(chapter_12->size(), 48u);
  EXPECT_FALSE(maker.make_pet_index_list(0, -1));
  // Of one type, in table order.
  auto fire = maker.make_pet_index_list(1, 1);
  ASSERT_TRUE(fire);
  for (int p : *fire) EXPECT_EQ(type_of(p), 1);
}

TEST_F(maze_makers, boss_stages_bring_the_warden_and_strong_creatures) {
  auto& mgr = ns_battle::battle_mgr::instance();
  ASSERT_TRUE(mgr.init_team());
  auto& info = ns_battle::battle_info_mgr::instance();
  for (int s : {10, 20, 11}) {
    stage = s;
    ASSERT_TRUE(mgr.team_enemy()->make_reserved_items(true)) << s;
    auto* trainer = mgr.team_enemy()->trainer();
    if (util_dungeon_maze_stage::is_boss_battle(s)) {
      EXPECT_EQ(info.trainer_index_enemy, ns_trainer::trainer_enum::INDEX_BRAKKI);
      ASSERT_NE(trainer, nullptr);
      EXPECT_EQ(trainer->trainer_index(), 3);
      EXPECT_FALSE(trainer->owner().active_self());  // hidden until it walks in
      // Faces left, toward the player's side.
      EXPECT_LT(trainer->game_obj_parent()->transform().local_scale().x, 0.0f);
      EXPECT_FLOAT_EQ(trainer->position_world().x, 8.0f);
      EXPECT_FALSE(info.is_capture_enable());
    } else {
      EXPECT_EQ(info.trainer_index_enemy, -1);
      EXPECT_EQ(trainer, nullptr);
      EXPECT_TRUE(info.is_capture_enable());
    }
    auto record = ns_unit::pet::pet_info_mgr_dungeon_maze_enemy::instance().get_item_using_list_order(0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->lv(), maker.find_pet_lv(s));
  }
}

TEST_F(maze_makers, two_sides_are_made_for_every_stage_of_twelve_chapters) {
  auto& mgr = ns_battle::battle_mgr::instance();
  ASSERT_TRUE(mgr.init_team());
  EXPECT_FALSE(mgr.init_team());  // never replaced while they exist
  auto* my = mgr.team_my();
  auto* enemy = mgr.team_enemy();
  auto& info = ns_battle::battle_info_mgr::instance();
  for (stage = 1; stage <= 120; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(my->make_reserved_items(true));
    ASSERT_TRUE(enemy->make_reserved_items(true));
    EXPECT_EQ(my->make_reserved_count(), 1);
    EXPECT_EQ(enemy->make_reserved_count(), 1);
    ns_unit::unit* mine = my->make_reserved_item(true);
    ns_unit::unit* theirs = enemy->make_reserved_item(false);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(my->make_reserved_item(true), nullptr);  // the queue is empty
    EXPECT_EQ(my->unit_count(), 1);
    EXPECT_EQ(enemy->unit_count(), 1);
    EXPECT_EQ(mine->unit_index(), 3);
    // The enemy's party holds only its creature, in slot 0.
    EXPECT_EQ(info.current_party_slot_enemy, 0);
    EXPECT_EQ(info.pet_index_enemy(), theirs->unit_index());
    EXPECT_EQ(mgr.get_util_team(team_type::ENEMY_TEAM)->get_alive_unit(), theirs);
    EXPECT_EQ(mgr.get_util_team(team_type::MY_TEAM)->get_alive_unit(), mine);
    // Both creatures wait off screen for their entrance, with full HP.
    EXPECT_LT(mine->transform().position().x, -4.0f);
    EXPECT_GT(theirs->transform().position().x, 4.0f);
    ASSERT_NE(theirs->unit_play_data(), nullptr);
    EXPECT_GT(theirs->hp(), 0);
    EXPECT_EQ(theirs->hp(), theirs->hp_max());
    EXPECT_EQ(my->trainer() != nullptr, true);
    EXPECT_EQ(enemy->trainer() != nullptr, util_dungeon_maze_stage::is_boss_battle(stage));
  }
  EXPECT_TRUE(mgr.set_battle_ready());
  EXPECT_EQ(info.turn_count_total, 0);
}

TEST_F(maze_makers, the_stage_battle_fields_creature_0_and_the_game_scene_none) {
  auto& mgr = ns_battle::battle_mgr::instance();
  ASSERT_TRUE(mgr.init_team());
  // The stage mode stands at the test's stage and region record.
  int battle_stage = 7;
  bool region = false;
  struct stage_mode final : ns_battle::stage_run_questions {
    stage_mode(const int& in_stage, const bool& in_region) : stage(in_stage), region(in_region) {}
    int current_stage() const override { return stage; }
    bool current_region_exists() const override { return region; }
    const int& stage;
    const bool& region;
  };
  ns_seam::scoped_answer<ns_battle::stage_run_questions> stage_answer(
      std::make_unique<stage_mode>(battle_stage, region));
  scenes->set_type(ns_scene::scene_enum::type::GAME_CONTROL);  // the stage battle
  auto& store = ns_unit::pet::pet_info_mgr_enemy::instance();
  // stage, level ceil(stage / 2)
  const int table[][2] = {{7, 4}, {1, 1}, {20, 10}};
  for (const auto& r : table) {
    battle_stage = r[0];
    ASSERT_TRUE(mgr.team_enemy()->make_reserved_items(true)) << r[0];
    auto record = store.get_item_using_list_order(0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pet_index(), 0);
    EXPECT_EQ(record->lv(), std::min(r[1], ns_unit::pet::pet_mgr::instance().lv_max())) << r[0];
    EXPECT_EQ(mgr.team_enemy()->make_reserved_count(), 1);
    EXPECT_EQ(ns_battle::battle_info_mgr::instance().current_party_slot_enemy, 0);
  }
  // The GAME scene: nothing fielded, and only with a stage record.
  scenes->set_type(ns_scene::scene_enum::type::GAME);
  EXPECT_FALSE(mgr.team_enemy()->make_reserved_items(true));
  region = true;
  EXPECT_TRUE(mgr.team_enemy()->make_reserved_items(true));
  EXPECT_EQ(mgr.team_enemy()->make_reserved_count(), 0);
}

TEST_F(maze_makers, a_fill_fails_without_a_stage_or_a_creature_in_the_party) {
  auto& mgr = ns_battle::battle_mgr::instance();
  ASSERT_TRUE(mgr.init_team());
  stage = 0;
  EXPECT_FALSE(mgr.team_enemy()->make_reserved_items(true));
  EXPECT_EQ(mgr.team_enemy()->make_reserved_count(), 0);
  stage = 3;
  set_my_pet(-1);
  EXPECT_FALSE(mgr.team_my()->make_reserved_items(true));
  // The trainer made before the failure stays.
  EXPECT_NE(mgr.team_my()->trainer(), nullptr);
  // Outside a battle scene no side is handed out.
  scenes->set_type(ns_scene::scene_enum::type::LOGIN);
  EXPECT_EQ(mgr.team_my(), nullptr);
  EXPECT_EQ(mgr.get_util_team(team_type::MY_TEAM), nullptr);
}

}  // namespace
