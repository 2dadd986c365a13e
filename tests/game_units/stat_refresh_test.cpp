// The stat refresh from a rolled base and a level, and the maze rule for
// enemy HP.
#include <gtest/gtest.h>

#include "game/units/stat/scene_query.h"
#include "game/units/stat/stat_mgr.h"
#include "tests/game_core/scene_stub.h"

namespace {

using namespace ns_unit;
using idx = stat_enum::index;
// These tests call stat_mgr::refresh_stat directly with hand-made base values and a level, then
// read the resulting unit_stat. The first two cover the growth formula, the refused inputs and the
// loss of old modifiers. The last one puts a scene and a chapter in place for each row, because
// enemy HP depends on both.
constexpr int MY_TEAM = 0;
constexpr int ENEMY_TEAM = 1;
constexpr int PET = 0;

struct maze_scene {
  maze_scene(bool in_maze, int in_chapter)
      : scenes(in_maze ? ns_scene::scene_enum::type::DUNGEON_MAZE : ns_scene::scene_enum::type::GAME) {
    scene_query::install([in_chapter] { return in_chapter; });
  }
  // The chapter source is global, so it is removed with the scene; otherwise a later test would
  // still get this row's chapter.
  ~maze_scene() { scene_query::install(nullptr); }
  cm_test::scene_stub scenes;
};

// All five stats share one base and one increase, so a single expected number serves whichever
// stat is read.
unit_base_stat_fix rolled(int base, int inc) {
  unit_base_stat_fix f;
  f.base_attack = f.base_defense = f.base_hp = f.base_mp = f.base_agility = base;
  f.lv_inc_attack = f.lv_inc_defense = f.lv_inc_hp = f.lv_inc_mp = f.lv_inc_agility = inc;
  return f;
}

TEST(stat_refresh, origin_from_base_increase_and_level) {
  struct row {
    int base, inc, lv, expect;
  };
  // The value is base + increase * (level - 1): 20 + 3 * 9 = 47. A negative increase adds nothing,
  // and a base of 0 or below gives 0 with no growth, so {0, 3, 5} yields 0 and not 12.
  const row rows[] = {{20, 3, 1, 20}, {20, 3, 10, 47}, {20, 0, 10, 20}, {20, -2, 10, 20}, {-1, 3, 10, 0}, {0, 3, 5, 0}};
  unit_base_stat table;
  table.attack_speed = 1.0f;
  table.critical_prob = 0.9f;
  for (const row& r : rows) {
    unit_stat s;
    const auto fix = rolled(r.base, r.inc);
    ASSERT_TRUE(stat_mgr::instance().refresh_stat(MY_TEAM, PET, &s, &table, &fix, r.lv, 0, false));
    EXPECT_EQ(s.get_stat_origin_value(idx::ATTACK), static_cast<float>(r.expect)) << r.base << "/" << r.inc;
    EXPECT_EQ(s.get_stat_origin_value(idx::HP), static_cast<float>(r.expect));  // no HP minimum for 0
    EXPECT_EQ(s.get_stat_value(idx::SKILL_ATTACK), 0.0f);
    EXPECT_EQ(s.attack_speed(), 1.0f);
    // The table's 0.9 comes out as 0.7, the upper limit for this chance.
    EXPECT_EQ(s.critical_prob(), 0.7f);
  }
}

TEST(stat_refresh, refused_inputs_leave_the_stat_untouched_and_modifiers_drop) {
  unit_base_stat table;
  const auto fix = rolled(10, 1);
  unit_stat s;
  s.set_origin_value(idx::ATTACK, 99.0f);
  s.buff_attack(0.5f, 4);
  const auto& m = stat_mgr::instance();
  // Refused in turn are level 0, a negative second argument, a missing table and a missing rolled
  // base.
  EXPECT_FALSE(m.refresh_stat(MY_TEAM, PET, &s, &table, &fix, 0, 0, false));
  EXPECT_FALSE(m.refresh_stat(MY_TEAM, -1, &s, &table, &fix, 3, 0, false));
  EXPECT_FALSE(m.refresh_stat(MY_TEAM, PET, &s, nullptr, &fix, 3, 0, false));
  EXPECT_FALSE(m.refresh_stat(MY_TEAM, PET, &s, &table, nullptr, 3, 0, false));
  // 99 * 1.5 = 148.5 shows that both the origin value and the modifier survived the refusals.
  EXPECT_EQ(s.attack(), 148);  // 148.5 rounded half to even
  ASSERT_TRUE(m.refresh_stat(MY_TEAM, PET, &s, &table, &fix, 3, 0, false));
  // 10 + 1 * 2 = 12; had the old modifier stayed, this would be 18.
  EXPECT_EQ(s.attack(), 12);
  EXPECT_TRUE(s.get_stat(idx::ATTACK)->buff_list()->empty());
}

TEST(stat_refresh, enemy_hp_in_the_dungeon_maze) {
  struct row {
    bool maze;
    int chapter;
    int team;
    bool boss;
    int hp;
    int expect;
  };
  // Chapter 1 scales normal enemies by 0.6 and bosses by 0.9; chapter 2 leaves normal ones alone
  // and gives bosses 1.5. Halves round to even: 40.5 becomes 40 and 67.5 becomes 68. Chapter -1
  // behaves like chapter 1.
  const row rows[] = {
      {true, 1, ENEMY_TEAM, false, 45, 27},  {true, 2, ENEMY_TEAM, false, 45, 45},
      {true, 2, ENEMY_TEAM, true, 45, 68},   {true, 1, ENEMY_TEAM, true, 45, 40},
      {true, 1, ENEMY_TEAM, false, 100, 60}, {true, 1, ENEMY_TEAM, true, 100, 90},
      {true, 1, ENEMY_TEAM, false, 25, 15},  {true, -1, ENEMY_TEAM, false, 45, 27},
      {false, 1, ENEMY_TEAM, true, 45, 45},  {true, 1, MY_TEAM, true, 45, 45},
  };
  unit_base_stat table;
  for (const row& r : rows) {
    maze_scene scene(r.maze, r.chapter);
    unit_stat s;
    // With no increase and level 1, HP before the maze rule is exactly r.hp.
    const auto fix = rolled(r.hp, 0);
    ASSERT_TRUE(stat_mgr::instance().refresh_stat(r.team, PET, &s, &table, &fix, 1, 0, r.boss));
    EXPECT_EQ(s.hp(), r.expect) << "maze " << r.maze << " chapter " << r.chapter << " team " << r.team << " boss "
                                << r.boss << " hp " << r.hp;
    EXPECT_EQ(s.attack(), r.hp);  // only HP changes
  }
}

}  // namespace
