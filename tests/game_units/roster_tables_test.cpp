// The game's own creature tables load through the creature loaders and hold
// what the rules expect of them: positions equal to "i", every kind valid
// with its stats, four or more kinds of each type, a rising level curve, and
// skills that exist for every kind.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>

#include "engine/core/runtime.h"
#include "game/core/random/random_source.h"
#include "game/core/game_info_mgr.h"
#include "game/startup/startup.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_mgr.h"

namespace {

using namespace ns_unit::pet;
using team = ns_team::team_enum::team_type;

struct roster_tables : ::testing::Test {
  void SetUp() override {
    rt = std::make_unique<engine::runtime>(std::make_unique<engine::manual_clock>());
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    game_info_mgr::instance().init();
    ns_startup::boot(*rt);
    for (local_json_data::local_data_base* t :
         std::initializer_list<local_json_data::local_data_base*>{&local_data::instance(), &local_data_lv::instance(),
                                                                 &ns_skill::local_data::instance(),
                                                                 &ns_skill::local_data_lv::instance()}) {
      t->dispose();
      ASSERT_TRUE(t->load_data(false)) << t->filename();
    }
    game_random::seed(5);
  }
  void TearDown() override {
    game_random::set_global(nullptr);
    rt.reset();
  }
  std::unique_ptr<engine::runtime> rt;
};

TEST_F(roster_tables, every_kind_loads_and_can_be_made) {
  ASSERT_TRUE(load_tables());
  const auto& rows = local_data::instance();
  ASSERT_GE(rows.item_count(), 48);
  std::map<int, int> per_type;
  for (int pos : *rows.index_list()) {
    auto row = rows.get_data_using_index(pos);
    ASSERT_TRUE(row) << pos;
    EXPECT_EQ(row->index(), pos);
    if (!row->is_valid()) continue;
    ++per_type[row->property()];
    EXPECT_FALSE(row->name_lang().empty()) << pos;
    const auto* b = row->base_stat();
    EXPECT_GT(b->base_attack, 0) << pos;
    EXPECT_GT(b->base_mp, 0) << pos;  // else its records are rolled again on every load

    pet_info r(pos, team::MY_TEAM, false);
    ASSERT_TRUE(r.stat_base()) << pos;
    EXPECT_TRUE(r.stat_base()->is_valid()) << pos;
    ASSERT_TRUE(r.add_skill_from_data(1)) << pos;
    EXPECT_GE(r.skill_count(), 1) << pos;
    if (row->skill_index_unique() != -1) {
      EXPECT_TRUE(r.is_exist_skill(row->skill_index_unique())) << pos;
    }
    ASSERT_TRUE(r.refresh_stat(1, true)) << pos;
    EXPECT_GT(r.stat()->hp(), 0);
  }
  EXPECT_EQ(per_type.size(), 12u);
  for (const auto& [type, count] : per_type) EXPECT_GE(count, 4) << "type " << type;
}

TEST_F(roster_tables, the_level_curve_rises_from_zero) {
  const auto* rows = local_data_lv::instance().data();
  ASSERT_TRUE(rows);
  int prev_lv = 0, prev_exp = -1;
  for (int pos : rows->index_list()) {
    auto row = rows->get_item(pos);
    ASSERT_TRUE(row);
    if (prev_exp < 0) {
      EXPECT_EQ(row->exp(), 0);
    }
    EXPECT_EQ(row->lv(), prev_lv + 1);
    EXPECT_GT(row->exp(), prev_exp);
    prev_lv = row->lv();
    prev_exp = row->exp();
  }
  auto& m = pet_mgr::instance();
  EXPECT_EQ(m.lv_max(), prev_lv);
  EXPECT_EQ(m.get_lv(prev_exp + 1000000), prev_lv);  // past the top: the top level
}

TEST_F(roster_tables, the_level_alone_matches_the_level_record_on_every_curve) {
  // The clash rules read only the level; it must be the full record's.
  using past = level_table::past_last_row;
  for (const level_table::level_curve* curve : {&local_data_lv::instance().curve(),
                                               &ns_skill::local_data_lv::instance().curve()}) {
    ASSERT_FALSE(curve->empty());
    const int top = curve->get_exp_need(curve->lv_max());
    for (past mode : {past::no_level, past::last_level})
      for (int exp = -3; exp <= top + 40; ++exp) {
        const auto full = curve->make_level_data(exp, mode);
        ASSERT_EQ(curve->get_lv(exp, mode), full ? full->lv() : 0) << exp;
      }
  }
  EXPECT_EQ(level_table::level_curve{}.get_lv(0), 0);
}

}  // namespace
