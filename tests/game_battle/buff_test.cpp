// Buff-type skills on their targets' play data, and the ageing of buffs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/resources.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_play_data.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using ns_buff::buff_mgr;
using team = ns_team::team_enum::team_type;
using res = ns_property::property_enum::result;

const char* BUFF_ROWS = R"({"infos": [
 {"i": 0, "t": 0}, {"i": 1, "t": 1}, {"i": 2, "t": 0}, {"i": 3, "t": 1}, {"i": 4, "t": 1}, {"i": 5, "t": 0},
 {"i": 9, "t": 0}]})";

constexpr int FIRE = 1, NORMAL = 0, GRASS = 4, WATER = 2, ICE = 5, ELECTRIC = 3;

// Every draw gives the same number, so a test decides which side of a
// chance a roll falls on.
struct fixed_draw : random_source {
  float value = 0.0f;
  int range_int(int a, int) override { return a; }
  float range_float(float, float) override { return value; }
};

struct buffs : pet_test::tables {
  void SetUp() override {
    pet_test::tables::SetUp();
    pet_test::load(ns_buff::local_data::instance(), BUFF_ROWS);
    // The rule's own buff types, from the buff rows.
    ns_skill::skill_data::set_buff_type_source([](int i) { return buff_mgr::instance().get_buff_type(i); });
    ns_unit::pet::pet_info_mgr_my::instance().init();
    auto& p = ns_property::property_mgr::instance();
    p.reset();
    std::array<res, 12> fire;
    fire.fill(res::DRAW);
    fire[GRASS] = res::STRONG;
    fire[WATER] = res::WEAK;
    fire[ICE] = res::STRONG_SOME;
    fire[ELECTRIC] = res::WEAK_SOME;
    p.set_row(FIRE, fire);
  }
  void TearDown() override {
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_property::property_mgr::instance().reset();
    game_random::seed(1);
    pet_test::tables::TearDown();
  }
  std::unique_ptr<ns_unit::unit_play_data> member() {
    auto r = ns_unit::pet::pet_info_mgr::add_item(team::MY_TEAM, 2, false, 1, 1);
    auto p = std::make_unique<ns_unit::unit_play_data>(team::MY_TEAM, r->list_index());
    p->reset_stat(true);
    return p;
  }
  static std::shared_ptr<ns_skill::skill_info> skill(int i) { return std::make_shared<ns_skill::skill_info>(i, team::ENEMY_TEAM); }
};

TEST_F(buffs, stat_buffs_stun_and_heal) {
  auto a = member(), b = member();
  const int atk = a->stat()->attack();
  ASSERT_TRUE(buff_mgr::instance().make_buff(skill(8), {a.get(), nullptr, b.get()}));  // attack -20 %
  ASSERT_EQ(a->buff_list().size(), 1u);
  EXPECT_EQ(a->buff_list()[0]->id(), 0);
  EXPECT_EQ(a->buff_list()[0]->turn_remain(), 3);
  EXPECT_FLOAT_EQ(a->stat()->get_buff_ratio(ns_unit::stat_enum::index::ATTACK, 0), -0.2f);
  EXPECT_EQ(a->stat()->attack(), static_cast<int>(std::nearbyint(static_cast<float>(atk) * 0.8f)));
  EXPECT_EQ(b->buff_list().size(), 1u);

  ASSERT_TRUE(buff_mgr::instance().make_buff(skill(9), {a.get()}));  // stun
  ASSERT_EQ(a->buff_list().size(), 2u);
  EXPECT_EQ(a->buff_list()[1]->id(), 1);
  EXPECT_EQ(a->buff_list()[1]->turn_remain(), 4);
  EXPECT_TRUE(a->has_buff(1));

  a->reset_hp(10, 100);
  ASSERT_TRUE(buff_mgr::instance().make_buff(skill(10), {a.get()}));  // heals 40 x 0.5 = 20 %
  EXPECT_EQ(a->hp(), 30);
  EXPECT_EQ(a->buff_list().size(), 2u);  // a heal leaves no buff

  EXPECT_FALSE(buff_mgr::instance().make_buff(skill(12), {a.get()}));  // power 0
  EXPECT_FALSE(buff_mgr::instance().make_buff(skill(13), {a.get()}));  // row index outside the effects
  EXPECT_FALSE(buff_mgr::instance().make_buff(skill(3), {a.get()}));   // no buff row
  EXPECT_FALSE(buff_mgr::instance().make_buff(nullptr, {a.get()}));
  EXPECT_FALSE(buff_mgr::instance().make_buff(skill(8), {}));
}

TEST_F(buffs, a_stat_buff_goes_at_its_third_ageing) {
  auto a = member();
  const int def = a->stat()->defense();
  ASSERT_TRUE(buff_mgr::instance().make_buff(std::make_shared<ns_skill::skill_info>(4, team::MY_TEAM), {a.get()}));
  EXPECT_FLOAT_EQ(a->stat()->get_buff_ratio(ns_unit::stat_enum::index::DEFENSE, 0), 0.01f);  // power 1
  std::vector<int> removed;
  EXPECT_TRUE(buff_mgr::instance().buff_unit().update_buff_turn(a.get(), NORMAL, &removed));
  EXPECT_TRUE(buff_mgr::instance().buff_unit().update_buff_turn(a.get(), NORMAL, &removed));
  EXPECT_EQ(a->buff_list().size(), 1u);
  EXPECT_TRUE(buff_mgr::instance().buff_unit().update_buff_turn(a.get(), NORMAL, &removed));
  EXPECT_TRUE(a->buff_list().empty());
  EXPECT_EQ(removed, std::vector<int>{0});
  EXPECT_EQ(a->stat()->get_buff_ratio(ns_unit::stat_enum::index::DEFENSE, 0), 0.0f);  // its modifier went with it
  EXPECT_EQ(a->stat()->defense(), def);
  EXPECT_FALSE(buff_mgr::instance().buff_unit().update_buff_turn(a.get(), NORMAL));  // nothing left to age
  EXPECT_FALSE(buff_mgr::instance().buff_unit().update_buff_turn(nullptr, NORMAL));
}

TEST_F(buffs, debuff_chances_follow_the_matchup) {
  EXPECT_FLOAT_EQ(0.75f + buff_mgr::debuff_prob_offset(FIRE, GRASS), 0.9f);
  EXPECT_FLOAT_EQ(0.5f + buff_mgr::debuff_prob_offset(FIRE, GRASS), 0.65f);
  EXPECT_FLOAT_EQ(0.75f + buff_mgr::debuff_prob_offset(FIRE, WATER), 0.25f);
  EXPECT_FLOAT_EQ(0.5f + buff_mgr::debuff_prob_offset(FIRE, WATER), 0.0f);
  // Against a water creature the fire debuff falls to 0 at the second ageing
  // and always goes then.
  for (int seed = 1; seed <= 20; ++seed) {
    game_random::seed(static_cast<std::uint64_t>(seed));
    auto a = member();
    ASSERT_TRUE(buff_mgr::instance().make_buff(skill(8), {a.get()}));
    buff_mgr::instance().buff_unit().update_buff_turn(a.get(), WATER);
    if (!a->buff_list().empty()) {
      EXPECT_FLOAT_EQ(a->buff_list()[0]->prob(), 0.75f);
      buff_mgr::instance().buff_unit().update_buff_turn(a.get(), WATER);
    }
    EXPECT_TRUE(a->buff_list().empty()) << seed;
  }
}

TEST_F(buffs, a_debuff_stays_while_the_draw_is_within_its_chance_for_every_grade_and_turn) {
  struct grade {
    int unit_type;
    float offset;
  };
  // Fire attack-down against each matchup grade of the defending creature.
  const grade grades[] = {{GRASS, 0.15f}, {ICE, 0.05f}, {NORMAL, 0.0f}, {ELECTRIC, -0.25f}, {WATER, -0.5f}};
  auto draw = std::make_shared<fixed_draw>();
  game_random::set_global(draw);
  for (const grade& g : grades) {
    EXPECT_FLOAT_EQ(buff_mgr::debuff_prob_offset(FIRE, g.unit_type), g.offset) << g.unit_type;
    for (int ageing = 1; ageing <= 2; ++ageing) {
      const float chance = 1.0f - 0.25f * static_cast<float>(ageing);
      const float p = chance + buff_mgr::debuff_prob_offset(FIRE, g.unit_type);
      for (const bool within : {true, false}) {
        auto a = member();
        ASSERT_TRUE(buff_mgr::instance().make_buff(skill(8), {a.get()}));
        // The earlier ageings pass with a draw of 0 (sure for any chance above 0).
        draw->value = 0.0f;
        for (int k = 1; k < ageing; ++k) ASSERT_TRUE(buff_mgr::instance().buff_unit().update_buff_turn(a.get(), g.unit_type));
        if (a->buff_list().empty()) {
          // Only a chance of 0 or less fails a draw of 0: fire on water at the second ageing.
          EXPECT_LE(chance + 0.25f + g.offset, 0.0f);
          continue;
        }
        draw->value = within ? p : std::nextafter(p, 2.0f);
        ASSERT_TRUE(buff_mgr::instance().buff_unit().update_buff_turn(a.get(), g.unit_type));
        const bool stays = within && p > 0.0f;
        EXPECT_EQ(a->buff_list().size(), stays ? 1u : 0u)
            << "type " << g.unit_type << " ageing " << ageing << " draw " << draw->value;
        if (stays) {
          EXPECT_FLOAT_EQ(a->buff_list()[0]->prob(), chance);
        }
      }
    }
    // The third ageing takes it whatever the draw.
    auto a = member();
    ASSERT_TRUE(buff_mgr::instance().make_buff(skill(8), {a.get()}));
    draw->value = 0.0f;
    for (int k = 0; k < 3; ++k) buff_mgr::instance().buff_unit().update_buff_turn(a.get(), g.unit_type);
    EXPECT_TRUE(a->buff_list().empty()) << g.unit_type;
  }
  // A buff (not a debuff) is never taken by chance: a draw above any chance.
  draw->value = 1.0f;
  auto a = member();
  ASSERT_TRUE(buff_mgr::instance().make_buff(std::make_shared<ns_skill::skill_info>(4, team::MY_TEAM), {a.get()}));
  buff_mgr::instance().buff_unit().update_buff_turn(a.get(), WATER);
  buff_mgr::instance().buff_unit().update_buff_turn(a.get(), WATER);
  EXPECT_EQ(a->buff_list().size(), 1u);
}

}  // namespace
