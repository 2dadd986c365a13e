// What the command menu and the skill screens read of the skill rules: the
// skill found by type, grade and buff row, the checks of the ability layer,
// the range and description texts, the type icons and the boxed formula
// constants.
#include "tests/game_ui/ui_fixture.h"

#include <cmath>
#include <string>
#include <variant>

#include "game/battle/buff/buff_mgr.h"
#include "game/units/rules/formula/formula_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_mgr.h"

namespace {

using grade = ns_skill::skill_enum::grade;
using target = ns_skill::skill_enum::target_type;

template <class TABLE>
void load(TABLE& in_table, const char* in_rows) {
  in_table.dispose();
  const engine::text_asset asset(in_rows);
  ASSERT_TRUE(in_table.load_data(&asset));
}

// Buff row 1 is a damage-over-time attack; rows 0 and 2 are not.
const char* BUFF_ROWS = R"({"infos": [{"i": 0, "t": 0, "d_a": 0}, {"i": 1, "t": 1, "d_a": 1}, {"i": 2, "t": 0}]})";
// Two fire grade-D skills without a buff row (10 first in the file, then
// 11), a fire grade-D skill of buff row 1, a water grade-C skill, a skill
// naming a buff row the table lacks, and two skills whose descriptions
// hold placeholders.
const char* SKILL_ROWS = R"({"infos": [
 {"i": 10, "pp": 1, "g": 0, "mp": 5, "pw": 10, "en": 1},
 {"i": 11, "pp": 1, "g": 0, "mp": 5, "pw": 12, "en": 1},
 {"i": 12, "pp": 1, "g": 0, "mp": 5, "pw": 5, "b_i": 1, "en": 1},
 {"i": 13, "pp": 2, "g": 1, "mp": 5, "pw": 10, "en": 1},
 {"i": 14, "pp": 2, "g": 1, "mp": 5, "pw": 10, "b_i": 7, "en": 1},
 {"i": 15, "pp": 3, "g": 0, "mp": 5, "pw": 10, "d": "ABILITY_DESC_CRITICAL_FORCE", "en": 1},
 {"i": 16, "pp": 3, "g": 0, "mp": 5, "pw": 10, "d": "NOT_ENOUGH_GOODS", "en": 1}
]})";

struct skill_rules : ui_fixture {
  void SetUp() override {
    ui_fixture::SetUp();
    load(ns_buff::local_data::instance(), BUFF_ROWS);
    load(ns_skill::local_data::instance(), SKILL_ROWS);
  }
  void TearDown() override {
    ns_buff::local_data::instance().dispose();
    ns_skill::local_data::instance().dispose();
    ns_formula::local_data::instance().dispose();
    ui_fixture::TearDown();
  }
  ns_skill::skill_mgr& skills() { return ns_skill::skill_mgr::instance(); }
};

TEST_F(skill_rules, the_skill_of_a_type_grade_and_buff_row_is_the_first_in_the_file) {
  struct row {
    int property;
    grade g;
    int buff;
    int want;
  } rows[] = {
      {1, grade::D, -1, 10},  // 10 and 11 both match: the first in the file
      {1, grade::D, 1, 12},   {2, grade::C, -1, 13}, {2, grade::C, 7, 14},
      {1, grade::C, -1, -1},  // no fire grade C
      {4, grade::D, -1, -1},  {1, grade::D, 2, -1},
  };
  for (const auto& r : rows)
    EXPECT_EQ(skills().find_skill_index(r.property, r.g, r.buff), r.want)
        << "type " << r.property << " grade " << static_cast<int>(r.g) << " buff " << r.buff;
}

TEST_F(skill_rules, a_damage_over_time_attack_is_read_from_the_skills_buff_row) {
  EXPECT_TRUE(skills().is_dps_attack(12));   // buff row 1
  EXPECT_FALSE(skills().is_dps_attack(10));  // no buff row
  EXPECT_FALSE(skills().is_dps_attack(14));  // a buff row the table lacks
  EXPECT_FALSE(skills().is_dps_attack(99));  // no skill row
  EXPECT_FALSE(skills().is_dps_attack(-1));
}

TEST_F(skill_rules, the_checks_of_the_ability_layer) {
  struct row {
    int index;
    float ratio, prob, cooltime;
    int target_type;
    bool want;
  } rows[] = {
      {10, 1.0f, 0.5f, 1.0f, 1, false},  // usable values
      {-1, 0.0f, 0.0f, 0.0f, -1, false},  // no skill: nothing to object to
      {10, 1.0f, 0.5f, 0.99f, 1, true},  // cooldown below 1
      {10, 0.0f, 0.5f, 2.0f, 1, true},   // no ratio
      {10, 1.0f, -0.1f, 2.0f, 1, true},  // a negative probability
      {99, 1.0f, 0.5f, 2.0f, 1, true},   // no row
      {10, 1.0f, 0.5f, 2.0f, -1, true},  // no target type
  };
  for (const auto& r : rows)
    EXPECT_EQ(skills().check_exception(r.index, r.ratio, r.prob, r.cooltime, r.target_type), r.want)
        << "skill " << r.index << " ratio " << r.ratio << " prob " << r.prob << " cooltime " << r.cooltime;

  EXPECT_TRUE(skills().is_percent_ratio(10));
  EXPECT_FALSE(skills().is_percent_ratio(99));
  for (int t = -1; t <= static_cast<int>(target::PET); ++t) {
    const bool team = t == static_cast<int>(target::TEAM_MY) || t == static_cast<int>(target::TEAM_ENEMY);
    EXPECT_EQ(skills().is_target_type_team(t), team) << t;
  }
  EXPECT_FALSE(skills().is_multi_skill(10));
  EXPECT_FALSE(skills().is_active_but_passive(10));
  EXPECT_TRUE(skills().is_prob_independant(10));
  EXPECT_TRUE(skills().is_skill_use_enable_state(3));
}

TEST_F(skill_rules, range_and_description_texts_fill_their_placeholders) {
  EXPECT_EQ(skills().str_range(0.0f), "");
  EXPECT_EQ(skills().str_range(-2.0f), "");
  EXPECT_EQ(skills().str_range(1.5f, "#FF0000"), "range 1.5");  // the colour is not applied
  EXPECT_EQ(skills().str_range(2.126f), "range 2.13");

  // "{1} chance of certain critical hits for {3}s, every {2}s": {2} stays.
  EXPECT_EQ(skills().str_desc(15, 20.0f, 0.5f, 4.0f, 2.5f, 0.0f, 1, 0.0f, "", false, false),
            "50% chance of certain critical hits for 2.5s, every {2}s");
  // "Not enough {0}. ({2}/{3})": the ratio as a share of the skill's power.
  EXPECT_EQ(skills().str_desc(16, 25.0f, 0.0f, 0.0f, 3.0f, 0.0f, 1, 0.0f, "", false, false),
            "Not enough 0.25x skill power. ({2}/3)");
  EXPECT_EQ(skills().str_desc(16, 25.0f, 0.0f, 0.0f, 3.0f, 0.0f, 1, 0.0f, "#FFF999", false, false),
            "Not enough <color=#FFF999>0.25x skill power</color>. ({2}/3)");
  EXPECT_EQ(skills().str_desc(10, 25.0f, 0.5f, 0.0f, 3.0f, 0.0f, 1, 0.0f, "", false, false), "");  // no description
  EXPECT_EQ(skills().str_desc(99, 25.0f, 0.5f, 0.0f, 3.0f, 0.0f, 1, 0.0f, "", false, false), "");  // no row
  EXPECT_EQ(skills().str_desc(-1, 25.0f, 0.5f, 0.0f, 3.0f, 0.0f, 1, 0.0f, "", false, false), "");
}

TEST_F(skill_rules, a_type_icon_is_the_common_atlas_sprite_and_none_outside_the_twelve_types) {
  auto& types = ns_property::property_mgr::instance();
  for (int t = 0; t < 12; ++t) {
    auto pic = types.get_pic(t);
    ASSERT_TRUE(pic) << t;
    EXPECT_EQ(pic, ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON,
                                                               "element_icon-Sheet" + std::to_string(t + 1)));
  }
  EXPECT_NE(types.get_pic(0), types.get_pic(1));
  EXPECT_EQ(types.get_pic(-1), nullptr);
  EXPECT_EQ(types.get_pic(12), nullptr);
}

TEST_F(skill_rules, a_boxed_formula_constant_is_the_first_kind_that_reads_above_zero) {
  // An integer, a decimal and a percent, a refused negative integer and a
  // zero float.
  load(ns_formula::local_data::instance(),
       R"({"infos": [{"st_wv": 12, "st_hp_m_1": 0.1, "st_ex_p": 25, "tp_p_a_c": -1, "st_b_h_s_t": 0}]})");
  auto data = ns_formula::formula_mgr::instance().get_data();
  ASSERT_TRUE(data);
  using index = ns_formula::formula_enum::index;
  const obj wave = data->get_obj(index::STAGE_WAVE);
  ASSERT_TRUE(std::holds_alternative<std::int32_t>(wave.value()));
  EXPECT_EQ(std::get<std::int32_t>(wave.value()), 12);
  const obj hp = data->get_obj(index::STAGE_MONSTER_HP_VALUE_1);
  ASSERT_TRUE(std::holds_alternative<decimal>(hp.value()));
  EXPECT_EQ(std::get<decimal>(hp.value()), *decimal::parse("0.1"));
  const obj prob = data->get_obj(index::STAGE_EXP_PROB);
  ASSERT_TRUE(std::holds_alternative<float>(prob.value()));
  EXPECT_EQ(std::get<float>(prob.value()), 25.0f * 0.01f);
  EXPECT_TRUE(data->get_obj(index::TROPHY_PICK_AGAIN_AD_COUNT).is_empty());
  EXPECT_TRUE(data->get_obj(index::STAGE_BOSS_HARD_SHIELD_SHOW_TIME).is_empty());
  EXPECT_TRUE(data->get_obj(index::NONE).is_empty());
}

}  // namespace
